"""A unit in its frame: the figure, and the ground, sea or sky that it stands against.

A frame is 120 wide. The figure's origin lies in the middle of the ground line; the map's hexagon leaves the whole
width free up to 58 above that line and narrows to a point beyond.
"""

from dataclasses import dataclass, replace

from kit.palette import INK
from units.armies import five_points
from units.parts import SIGNAL_YELLOW, WHITE, at, blot, join, line, patch

FRAME = 120
GROUND_LINE = 87
SHADOW = "#10161c"


@dataclass(frozen=True)
class Scene:
    """Only `figure` gets the dark outline."""

    figure: str
    below: str = ""
    above: str = ""


def decorated(scene):
    """With the gold star of an elite unit."""
    star = at(-42, 62, five_points(10, INK), five_points(7.4, SIGNAL_YELLOW))
    return replace(scene, above=scene.above + star)


def on_land(*figure, width=96):
    ground = blot(1, -0.5, width / 2 + 4, 6, SHADOW, 0.14) + blot(1, -0.5, width / 2, 4, SHADOW, 0.24)
    return Scene(join(*figure), below=ground)


def in_the_air(*figure, width=96):
    ground = blot(2, -11, width * 0.34, 3.6, SHADOW, 0.1) + blot(2, -11, width * 0.27, 2.3, SHADOW, 0.14)
    return Scene(at(0, 29, figure, turn=5), below=ground)


def at_sea(*figure, width=108, under_way=True):
    """The figure's ground line is its waterline."""
    half = width / 2
    water = blot(0, -1.5, half + 3, 6.5, "#12303f", 0.22) + blot(0, -1, half, 4, "#12303f", 0.3)
    swell = f"{-half + 2} -0.6" + f"q{width / 16 - 0.4:.2f} -2 {width / 8 - 0.8:.2f} 0" * 8
    foam = line(swell, WHITE, 1.5) + line(f"{-half + 6} -4.4h16m9 1h20m10 -0.8h14", WHITE, 0.9, stroke_opacity=0.55)
    if under_way:
        foam += at(half - 5, -1, patch("2 0Q1 5.6 -5 4.4Q-9 1.6 -19 0.6Q-8 -2.4 2 0", WHITE))
        foam += at(-half, -1, patch("-3 0Q0 3.6 4 2Q7 0.8 12 0.4Q4 -2 -3 0", WHITE))
    return Scene(at(0, 5, figure), below=at(0, 5, water), above=at(0, 5, foam))
