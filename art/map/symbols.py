"""The unit symbols of the strategic view, and the signs that they share with the building bars."""

from kit.palette import INK, PAPER, darker, lighter
from kit.picture import sheet
from kit.svg import circle, linear_gradient, path, place

RELATIONS = {"own": "#4f8a3c", "friend": "#3f76a8", "enemy": "#b5382a", "neutral": "#85837a"}

# Silhouettes within seven units of the origin.
SIGNS = {
    "soldier": "M-4.2 -1.6C-4.4 -7.4 4.4 -7.4 4.2 -1.6L5.4 -.8H-5.4ZM-2.9 0H2.9C2.7 3.6 -2.7 3.6 -2.9 0Z"
    "M-5 6C-5 4 -3.6 3.3 -2.4 3L0 4.4L2.4 3C3.6 3.3 5 4 5 6Z",
    "tank": "M-3.8 -1.4L-3 -4H1.2L2 -3.3H7.2V-2.3H2.3L2.5 -1.4ZM-6.4 -.9H4.6L6.4 .7H-6.8Z"
    "M-6.7 1.3H6.4Q6 4.2 4.2 4.2H-4.6Q-6.4 4.2 -6.7 1.3Z",
    "air": "M0 -6.6Q1.1 -6.2 1.1 -3L7 -1.6V.2L1 .6L.6 4.2L2.8 5.2V6.3H-2.8V5.2L-.6 4.2L-1 .6L-7 .2V-1.6L-1.1 -3"
    "Q-1.1 -6.2 0 -6.6Z",
    "naval": "M-7.2 1H7.4L5.2 4.2H-6ZM-4.6 .5V-1.2H-3V-3.6H-1.4V-1.6H-.4V-6H.4V-3.4H1.8V-1.2H3.4V-.9L6.2 -1.7L6.4 -1"
    "L4.2 -.2V.5Z",
    "train": "M-6.4 -4.6H-1.4V-2H2.8L2.4 -5H5.2L4.8 -2Q6.2 -1.6 6 1.6L7 3H-6V-3.6H-6.4ZM-4.8 -3.4V-1.4H-2.6V-3.4Z"
    "M-5.4 3.4A1.9 1.9 0 0 0 -1.6 3.4ZM-1 3.4A1.9 1.9 0 0 0 2.8 3.4ZM3.4 3.4A1.3 1.3 0 0 0 6 3.4Z",
    "building": "M-5 5V-5H-2.8V-3.2H-1.1V-5H1.1V-3.2H2.8V-5H5V5H1.6V2A1.6 1.6 0 0 0 -1.6 2V5Z",
    "town": "M-6.5 5.5V-.5L-3 -3.8L.4 -.5V5.5ZM1.4 5.5V-2.6L3.7 -7L6 -2.6V5.5ZM-4 1.6V5.5H-2V1.6Z",
    "factory": "M-6.5 5.5V-1L-2.5 -3.5V-1L1.5 -3.5V-1H3L3.4 -6.5H5.6L6.2 -1V5.5Z",
    "anchor": "M-.8 -2.9A2 2 0 1 1 .8 -2.9V-2.2H3.2V-.8H.8V4.2Q3.6 3.8 4.4 1.8L3.2 1.4L6.2 -.2L6.4 3.2L5.6 2.6"
    "Q4.2 5.8 0 6.6Q-4.2 5.8 -5.6 2.6L-6.4 3.2L-6.2 -.2L-3.2 1.4L-4.4 1.8Q-3.6 3.8 -.8 4.2V-.8H-3.2V-2.2H-.8Z",
    "fuel": "M0 -6.8C2 -3.4 4.6 -1 4.6 1.8A4.6 4.6 0 0 1 -4.6 1.8C-4.6 -1 -2 -3.4 0 -6.8Z",
    "pick": "M-6.4 -1.2Q-2 -7.4 5 -5.8Q2 -5 .6 -4.4L5.4 5.2L3.6 6.2L-1.2 -3.6Q-4 -2.6 -6.4 -1.2Z",
    "waves": "M-6.5 -3Q-3.2 -6.6 0 -3.6T6.5 -4.4V-2Q3.2 1.6 0 -1.2T-6.5 -.6ZM-6.5 2.6Q-3.2 -1 0 2T6.5 1.2V3.6"
    "Q3.2 7.2 0 4.4T-6.5 5Z",
    "star": "M0 -6.8L1.7 -2.1L6.6 -2L2.7 1.1L4.1 5.8L0 3L-4.1 5.8L-2.7 1.1L-6.6 -2L-1.7 -2.1Z",
}


def sign(name, colour=PAPER):
    return path(SIGNS[name], colour, fill_rule="evenodd")


def badge(kind, colour):
    """A disc of radius 10 with the sign of a kind of unit."""
    shine = f"badge{colour[1:]}"
    return (
        linear_gradient(shine, [(0, lighter(colour, 0.18)), (1, darker(colour, 0.22))])
        + circle(0, 0, 9.6, f"url(#{shine})", stroke=INK, stroke_width=0.9)
        + circle(0, 0, 8.8, stroke=lighter(colour, 0.5), stroke_width=0.4)
        + place(sign(kind, darker(colour, 0.6)), x=0.3, y=0.4, scale=0.98)
        + place(sign(kind), scale=0.98)
    )


def pictures():
    for relation, colour in RELATIONS.items():
        for kind in ("soldier", "tank", "air", "naval", "train", "building"):
            name = f"assets/icons/{relation}_unit_{kind}.png"
            yield sheet(name, [badge(kind, colour)], 1, (24, 24), (-12, -12, 24, 24))
