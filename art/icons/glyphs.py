"""The pictograms of the interface: one colour and one line weight on a grid of 24 by 24."""

import math
from typing import NamedTuple

from kit.palette import INK, PAPER, SLATE_DARK
from kit.svg import outline, path, place, stroke

LINE = 1.9
DETAIL = 1.1


class Glyph(NamedTuple):
    """Path data: filled shapes, lines, and fine lines cut out of both."""

    solid: str = ""
    line: str = ""
    cut: str = ""


def ring(x, y, radius):
    return f"M{x - radius:g} {y:g}a{radius} {radius} 0 1 0 {2 * radius} 0a{radius} {radius} 0 1 0 {-2 * radius} 0Z"


def polar(radius, degrees, x=0, y=0):
    """The point at a compass bearing from (x, y)."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def star_points(x, y, radius, points=5, waist=0.42):
    return [polar(radius * (waist if i % 2 else 1), i * 180 / points, x, y) for i in range(2 * points)]


def star(x, y, radius, points=5, waist=0.42):
    return outline(star_points(x, y, radius, points, waist))


def cog(x, y, radius, teeth=8):
    profile = ((0.76, -0.3), (1, -0.17), (1, 0.17), (0.76, 0.3))
    corners = (polar(radius * r, (tooth + turn) * 360 / teeth, x, y) for tooth in range(teeth) for r, turn in profile)
    return outline(corners) + ring(x, y, round(radius * 0.36, 1))


def _waves(*heights):
    return "".join(f"M2 {y}q2.5-2.6 5 0t5 0t5 0t5 0" for y in heights)


_SHIELD = "M12 2Q16 4.5 20.5 4.5V11Q20.5 18.5 12 22.5Q3.5 18.5 3.5 11V4.5Q8 4.5 12 2Z"

FORCES = {
    "soldier": Glyph(
        "M5 9.5Q5 2 12 2T19 9.5L20.5 11.5H3.5ZM7.3 12.6H16.7Q16.2 17.6 12 17.6T7.3 12.6Z"
        "M2.5 22.5Q3 18.5 7.6 17.4L12 20.5L16.4 17.4Q21 18.5 21.5 22.5Z"
    ),
    "tank": Glyph(
        "M5.5 10.3L7 6.5H9V5.2H12V6.5H13.5L15 7.4H23.5V8.9H15.3V10.3Z"
        "M1 14L2.5 11.2H18L22 14ZM1 14.9H22Q21.5 19.5 17.5 19.5H5.5Q1.5 19.5 1 14.9Z",
        cut="".join(ring(x, 17.1, 0.5) for x in (5.2, 9.4, 13.6, 17.8)),
    ),
    "fighter": Glyph(
        "M12 1.5Q13.7 3 13.7 7L22 8.6Q24 10.6 21.5 11.6L13.5 13L12.9 18.4L16.5 19.7V21.5"
        "L12 22L7.5 21.5V19.7L11.1 18.4L10.5 13L2.5 11.6Q0 10.6 2 8.6L10.3 7Q10.3 3 12 1.5Z",
        cut="M12 8.5v2",
    ),
    "bomber": Glyph(
        "M12 2Q13.5 3 13.5 8L15.8 8.4V5.6L16.9 4.5L18 5.6V8.9L23.5 10.4V12.4L13.4 13.2"
        "L13 18.2L17.5 18.6V21.5H6.5V18.6L11 18.2L10.6 13.2L.5 12.4V10.4L6 8.9V5.6"
        "L7.1 4.5L8.2 5.6V8.4L10.5 8Q10.5 3 12 2Z"
    ),
    "ship": Glyph(
        "M.5 14.8H17L23.7 13.6L20.5 19H2.5ZM3.5 14V12H7V7.5H9.6V10.5H11V6.5H12V3H13.2V6.5"
        "H14.6V11.5H17.3L21.3 9.7L21.8 10.7L18.3 12.4V13.7L17 14Z"
    ),
    "submarine": Glyph(
        "M3.5 13.5Q6 11.5 9.5 11.5L10 7.5H12V3.5H15V4.8H13.3V7.5H14.8L15.3 11.5H19"
        "Q23.5 11.5 23.5 14.7T19 18H9.5Q6 18 3.5 16L1 18V11.5Z",
        cut="M10 14.8h.1M14 14.8h.1M18 14.8h.1",
    ),
    "gun": Glyph(
        "M5.5 11.5L21.5 3.5L22.7 5.7L14 10.8Q8 9.3 6.7 13.8Z" + ring(11.5, 16.3, 1.4),
        ring(11.5, 16.3, 4.3) + "M7.3 16.5L1.8 20.5",
    ),
    "fort": Glyph("M4 3H7.5V6H10.2V3H13.8V6H16.5V3H20V9L18 11L19 21.5H14.3V17Q12 13.5 9.7 17V21.5" "H5L6 11L4 9Z"),
    "lorry": Glyph(
        "M1 7.5Q1 5.5 3 5.5H13.5V15.5H1ZM14.5 8H18.5L20.3 11.5L23 12.3V15.5H14.5Z"
        "M16 9.4V11.6H18.7L17.6 9.4Z" + ring(5.8, 17.3, 2.6) + ring(18, 17.3, 2.6),
        cut="M2.7 16a3.3 3.3 0 0 1 6.2 0M14.9 16a3.3 3.3 0 0 1 6.2 0",
    ),
    "train": Glyph(
        "M1.5 4.5H10V9H16L15.3 4.5H19.7L19 9Q21.5 9 21.5 12V15L23.5 19H21L19.5 15.3H2.5V6.3"
        "H1.5ZM4.5 6.8V10H8V6.8Z" + ring(5.5, 18.3, 2.3) + ring(11, 18.3, 2.3) + ring(16.5, 18.3, 2.3)
    ),
    "parachute": Glyph(
        "M2.5 10.5Q3 2 12 2T21.5 10.5Q18.3 8 15.2 10.5Q12 8 8.8 10.5Q5.7 8 2.5 10.5Z" "M9.5 18H14.5V22.5H9.5Z",
        "M4 11L11 18M20 11L13 18M12 10V18",
    ),
    "bomb": Glyph(
        "M7.5 1.5L12 4L16.5 1.5V6L14 8Q17 10.5 17 15Q17 20 12 23Q7 20 7 15Q7 10.5 10 8L7.5 6Z",
        cut="M7 14.5H17M7.4 17H16.6",
    ),
    "pierce": Glyph(
        "M1 9.5H15Q20 9.5 23.5 12Q20 14.5 15 14.5H1ZM8.5 1.5H12.5L14.5 8L8.5 7Z" "M8.5 22.5H12.5L14.5 16L8.5 17Z",
        cut="M4 9.5v5",
    ),
    "charge": Glyph("M7 9.5H17V22H7Z", _waves(5) + "M3.5 13v4M20.5 13v4", "M7 12.5H17M7 19H17"),
    "swords": Glyph(
        "M2 2L6 3L18 15.5L15.5 18L3 6ZM22 2L21 6L16.2 10.6L13.5 7.7L18 3Z" "M8 13.2L10.7 16L8.5 18L6 15.5Z",
        "M14 19.5L19.5 14M17.5 17.5L21 21M10 19.5L4.5 14M6.5 17.5L3 21",
    ),
    "anchor": Glyph(
        "M1.8 17L3 12L7.2 15.2ZM22.2 17L21 12L16.8 15.2Z",
        ring(12, 4.5, 2.2) + "M12 7V21M8 10H16M4.3 15Q6 20.5 12 21Q18 20.5 19.7 15",
    ),
    "wing": Glyph(
        "M23 3.5Q22.5 8.5 18 10L20.5 10.3Q19 14 14.5 14.3L16.7 15.2Q14.5 18 10.5 17.5"
        "Q8 22 3.5 20Q0 17.5 3.5 12Q7 7 23 3.5Z",
        cut="M18 10L10 12M14.5 14.3L8.5 15",
    ),
    "shield": Glyph(_SHIELD, cut="M12 5.5V19Q6.5 16 6.3 11V7.2Q9.5 6.8 12 5.5"),
    "cracked": Glyph(_SHIELD, cut="M13 2L10 8L14.5 11.5L10 15.5L12.5 22M13.8 2L10.8 8L15.3 11.5"),
    "umbrella": Glyph(
        "M1.5 12.5Q2.5 3 12 3T22.5 12.5Q19 9.8 15.5 12.5Q12 9.8 8.5 12.5" "Q5 9.8 1.5 12.5Z",
        "M12 11V19.5Q12 21.5 9.8 21.5T7.7 19.5",
    ),
    "sight": Glyph(ring(12, 12, 1.7), ring(12, 12, 7.5) + "M12 1.8V7M12 17V22.2M1.8 12H7M17 12H22.2"),
    "range": Glyph("M22 20.5L16.8 16L22.8 14Z" + ring(3.5, 19, 2.3), "M3.5 19Q11-8 20 16"),
    "burst": Glyph(star(12, 12, 11, 9, 0.55)),
    "bolt": Glyph("M15 1L4.5 13.5H10.8L8.5 23L19.5 9.8H13Z"),
    "radar": Glyph(
        ring(12, 12, 2) + ring(8, 15.5, 1.2), ring(12, 12, 9.7) + "M12 12L18.5 5M6.5 11.5A5.5 5.5 0 0 1 12 6.5"
    ),
    "periscope": Glyph("M9 16V7Q9 3 13 3H18.5V8.5H13.5V16Z", _waves(19.5), "M16.3 3v5.5"),
    "binoculars": Glyph(
        "M6 4H10V8H14V4H18L21.5 13Q16.5 9.5 13 13.5H11Q7.5 9.5 2.5 13Z", ring(6.3, 16.5, 3.8) + ring(17.7, 16.5, 3.8)
    ),
    "flag": Glyph("M6.5 3.5Q10.5 1.5 14 3.5T21.5 3.5V13.5Q17.5 15.5 14 13.5T6.5 13.5Z", "M4.5 2.5V22"),
    "crown": Glyph("M2 6.5L7.5 11L12 3.5L16.5 11L22 6.5L19.5 17H4.5ZM4.5 18.3H19.5V20.5H4.5Z"),
    "cap": Glyph(
        "M1.5 8.5Q7 4 12 4T22.5 8.5L19 12.5H5ZM5 13.5H19V15.5H5Z"
        "M5 16.5H19Q17.5 20.5 12 20.5T5 16.5Z" + star(12, 8.8, 2.9)
    ),
}

PLACES = {
    "city": Glyph(
        "M1.5 21.5V12L5.5 8L9.5 12V21.5ZM10.5 21.5V7.5L13.2 1.5L16 7.5V21.5Z" "M17 21.5V11H22.5V21.5Z",
        cut="M5.5 14v2.5M13.2 9v2M13.2 14v2M19.7 14v.8M19.7 17.5v.8",
    ),
    "factory": Glyph(
        "M2 21.5V13L7.5 9.5V13L13 9.5V13H16.5L17.2 2.5H20.8L22 21.5Z", cut="M5 17.3h2M10 17.3h2M15 17.3h2"
    ),
    "mountain": Glyph("M.5 20.5L9 4L14 13L16.7 9L23.5 20.5Z", cut="M5.7 10.7L8 12.5L9.7 10.3L12 12M14 13L16.5 17.5"),
    "bridge": Glyph("M1 6H23V16H19.5Q18.5 10 12 10T4.5 16H1Z", _waves(20)),
    "waves": Glyph(line=_waves(6.5, 12, 17.5)),
    "tree": Glyph("M12 1L17 8H14.7L19.3 13.5H16.3L21 19H13.3V23H10.7V19H3L7.7 13.5H4.7L9.3 8H7Z"),
    "bush": Glyph("M21 3Q23 19 10 19.5Q4.5 19 5 13Q6.5 4.5 21 3Z", "M3 21.5L8 16", "M7.5 16.5L16.5 8M12 12.3l4 .7"),
    "globe": Glyph(line=ring(12, 12, 9.7) + "M12 2.3Q3 12 12 21.7Q21 12 12 2.3M2.5 12H21.5"),
    "compass": Glyph(star(12, 12, 11.5, 4, 0.27), ring(12, 12, 7.3)),
}

THINGS = {
    "star": Glyph(star(12, 12.9, 11)),
    "stars": Glyph(star(12, 7.2, 6.3) + star(5.9, 16.8, 5.8) + star(18.1, 16.8, 5.8)),
    "heart": Glyph("M12 21.5Q2 14.5 2 8.5Q2 3.5 7 3.5Q10.5 3.5 12 7Q13.5 3.5 17 3.5Q22 3.5 22 8.5Q22 14.5 12 21.5Z"),
    "plus": Glyph("M8.7 2.5H15.3V8.7H21.5V15.3H15.3V21.5H8.7V15.3H2.5V8.7H8.7Z"),
    "can": Glyph(
        "M4.5 8L9 3H18Q19.5 3 19.5 4.5V20.5Q19.5 22 18 22H6Q4.5 22 4.5 20.5Z"
        "M11 4.8V6.5H17.5V4.8ZM3 5.5L5.7 2.5L7 3.7L4.3 6.7Z",
        cut="M8 10.5L10.5 13V16L8 18.8M16 10.5L13.5 13V16L16 18.8M10.5 13h3M10.5 16h3",
    ),
    "crate": Glyph("M3 3.5H21V20.5H3Z", cut="M3 7H21M3 17H21M6.5 7V17M17.5 7V17M6.5 15L15 7M9 17L17.5 9"),
    "crates": Glyph(
        "M7.3 2.5H16.7V11.4H7.3ZM2 12.6H11.4V21.5H2ZM12.6 12.6H22V21.5H12.6Z", cut="M12 2.5v3M6.7 12.6v3M17.3 12.6v3"
    ),
    "coins": Glyph(
        "M2 3.5H15V6.3H2ZM3 7.3H16V8.6Q13 8.6 11 10.1H3ZM1.5 11.1H9.9Q8.9 12.3 8.5 13.9H1.5ZM2.5 14.9H8.3V17.7H2.5Z"
        "M2 18.7H8.6Q9 20.3 10.2 21.5H2Z" + ring(16, 16, 6.5) + star(16, 16.3, 4.2)
    ),
    "wheat": Glyph(
        "M12 1Q15 4.5 12 7.5Q9 4.5 12 1Z"
        + "".join(
            f"M12 {y}q{side}1-5 {side}6-5q0 5 {back}6 5Z" for y in (11, 15.3, 19.6) for side, back in ("+-", "-+")
        ),
        "M12 9V22.5",
    ),
    "cog": Glyph(cog(12, 12, 10.7)),
    "flask": Glyph(
        "M7.6 14.5H16.4L19.5 20.5H4.5Z",
        "M8.5 2.8H15.5M9.8 3V9.5L4 19.5Q3.3 21.3 5.3 21.3" "H18.7Q20.7 21.3 20 19.5L14.2 9.5V3",
    ),
    "trophy": Glyph(
        "M6.5 2.5H17.5V9Q17.5 13.5 13.2 14.7V18H15.5L17 21.5H7L8.5 18H10.8V14.7Q6.5 13.5 6.5 9Z",
        "M6.5 5H3Q3 11 7.5 11.5M17.5 5H21Q21 11 16.5 11.5",
    ),
    "paper": Glyph(
        "M5.5 3.5H22V18Q22 20.5 19.5 20.5H4Q5.5 20 5.5 18ZM1.8 8H4.4V18Q3.1 20.6 1.8 18Z" "M8 10.3V15H13V10.3Z",
        cut="M8.5 7H19M15.3 11H19M15.3 14.3H19M8.5 17.6H19",
    ),
    "orders": Glyph("M4 4H8V2H16V4H20V22.5H4Z", cut="M8 4V6.3H16V4M7.5 10.5H16.5M7.5 14.3H16.5M7.5 18H13"),
    "book": Glyph("M1.5 5Q7 3 11.4 6V20.5Q7 17.7 1.5 19.5ZM22.5 5Q17 3 12.6 6V20.5Q17 17.7 22.5 19.5Z"),
    "scholar": Glyph("M12 3.5L23.5 9L12 14.5L.5 9ZM5.5 12.8L12 15.9L18.5 12.8V17.5Q12 22.5 5.5 17.5Z", "M21.5 10V17"),
    "knight": Glyph(
        "M10 1.5L12 4Q20 5.5 18.5 18H7Q7.5 14 12 11L8.5 11.5L6 13.3L3.5 10.8L8.5 5Z" "M5 19H20V22H5Z", cut="M10 7.3h.1"
    ),
    "fox": Glyph(
        "M3 2L9 7H15L21 2L21.5 11L23 13.5L16 17.5L12 22.5L8 17.5L1 13.5L2.5 11Z",
        cut="M6.5 12L9.3 13.7M17.5 12L14.7 13.7M11 19h2",
    ),
    "boot": Glyph(
        "M5 2.5H13.5V11Q15 13.5 19.5 14.5Q22 15.3 22 18H4.5Q3.8 14 5 11ZM4.5 19H22V21H11.5" "L10.5 20V21.5H4.5Z",
        cut="M11 6h2.5M11 9h2.5",
    ),
    "steps": Glyph(
        "M7 7Q10.5 7 10 16H5Q3 7 7 7ZM5 17.3H10Q10.3 22 7.5 22T5 17.3Z"
        "M17 2Q21 2 19 11H14Q13.5 2 17 2ZM14 12.3H19Q19.3 17 16.5 17T14 12.3Z"
    ),
    "unseen": Glyph(ring(12, 12, 3), "M1.8 12Q12-.5 22.2 12Q12 24.5 1.8 12ZM4 21L20 3"),
    "anvil": Glyph("M1 7H7V5.5H22.5V8.5Q16.5 9.5 16.5 13.5Q16.5 16 20 17V19.5H6.5V17Q10 16 10 12Q3 12 1 7Z"),
    "hammer": Glyph("M9 3.5Q13 .5 16 3.5L22.5 10L19 13.5L13.5 8L12.5 5ZM12.7 8.8L15.3 11.4L4.7 22L2 19.4Z"),
    "wrench": Glyph(
        "M18.5 2.3L14.8 6L15.3 8.7L18 9.2L21.7 5.5Q23.5 13.5 14.8 13.3L6.2 21.5"
        "Q1 23 2.5 17.8L10.7 9.2Q10.5 .5 18.5 2.3Z"
    ),
    "spade": Glyph("M7 11.5L12.5 17L9 20.5Q6 22.7 2 22Q1.3 18 3.5 15Z", "M9 15L17 7M15 5L18 2L22 6L19 9Z"),
    "film": Glyph(
        "M2 4.5H22V19.5H2ZM9.5 8V16L16 12Z", cut="M4.5 7.5v.5M4.5 11.7v.5M4.5 16v.5M19.5 7.5v.5M19.5 11.7v.5M19.5 16v.5"
    ),
    "camera": Glyph("M2 7H7L8.5 4.5H15.5L17 7H22V20H2Z" + ring(12, 13, 4.5) + ring(12, 13, 2.8)),
    "speech": Glyph(
        "M5 3.5H19Q22 3.5 22 6.5V14Q22 17 19 17H11.5L6 21.5V17H5Q2 17 2 14V6.5Q2 3.5 5 3.5Z",
        cut="M6.5 8.3H17.5M6.5 12.2H14",
    ),
    "card": Glyph(
        "M1.5 4.5H22.5V19.5H1.5ZM4 16.8H12Q12 13 8 13T4 16.8Z" + ring(8, 9.7, 2.3),
        cut="M14.5 9H20M14.5 12H20M14.5 15H18",
    ),
    "mast": Glyph(
        ring(12, 8.5, 2.2),
        "M12 9L7.5 22M12 9L16.5 22M9.3 18H14.7M7.5 5Q5 8.5 7.5 12M16.5 5Q19 8.5 16.5 12"
        "M4.3 2.5Q0 8.5 4.3 14.5M19.7 2.5Q24 8.5 19.7 14.5",
    ),
}

SIGNS = {
    "hourglass": Glyph(
        "M8.7 7H15.3L12 11ZM7.5 20.5L12 16L16.5 20.5Z",
        "M5 2.5H19M5 21.5H19M6.8 2.5Q6.3 8.5 11 12Q6.3 15.5 6.8 21.5" "M17.2 2.5Q17.7 8.5 13 12Q17.7 15.5 17.2 21.5",
    ),
    "lock": Glyph(
        "M4.5 10.5H19.5V22H4.5Z" + "M11 16.3A2 2 0 1 1 13 16.3V19.3H11Z", "M7.8 10.5V7Q7.8 2.8 12 2.8T16.2 7V10.5"
    ),
    "check": Glyph("M2.5 13L5.5 10L9.5 14L18.7 4.3L21.7 7.3L9.5 20Z"),
    "cross": Glyph(line="M6 6L18 18M18 6L6 18"),
    "info": Glyph(ring(12, 4.7, 2.5) + "M8 9.3H14.2V19H16.5V21.5H7.5V19H9.8V11.8H8Z"),
    "reload": Glyph("M22 3V10.5H14.5Z", "M19 7.5A8.3 8.3 0 1 0 19.7 15"),
    "repeat": Glyph(
        "M17 2L22.5 6.5L17 11ZM7 13L1.5 17.5L7 22Z", "M3.5 11.5Q3.5 6.5 9 6.5H17M20.5 12.5Q20.5 17.5 15 17.5H7"
    ),
    "next": Glyph("M23.5 9L17 9.5L21.5 3.5Z", "M19.3 6A9.5 9.5 0 1 0 21.2 14.3"),
    "forward": Glyph("M2 4.5H6.8L13 12L6.8 19.5H2L8.2 12ZM11 4.5H15.8L22 12L15.8 19.5H11L17.2 12Z"),
    "upgrade": Glyph("M12 1.5L21 10.5H15.7V15H8.3V10.5H3ZM8.3 16.3H15.7V18.8H8.3ZM8.3 20H15.7V22H8.3Z"),
    "down": Glyph("M4 7.5H20L12 17.5Z"),
    "fork": Glyph(
        "M12 1L16 6.5H8ZM1 8.5L7.5 7.5L3.5 14ZM23 8.5L16.5 7.5L20.5 14Z",
        "M12 22V6M12 20Q12 14 5.5 11M12 20Q12 14 18.5 11",
    ),
    "download": Glyph("M9.5 2.5H14.5V9H19L12 16.5L5 9H9.5Z", "M3.5 16V21H20.5V16"),
}

GLYPHS = FORCES | PLACES | THINGS | SIGNS


def glyph(name, x, y, size, colour=PAPER, ground=SLATE_DARK, edge=0):
    """A pictogram centred at (x, y). Its cuts take the `ground` colour; `edge` is the width of a dark outline."""
    solid, line, cut = GLYPHS[name]
    layers = []
    if edge:
        layers += [stroke(solid, INK, 2 * edge, fill=INK), stroke(line, INK, LINE + 2 * edge)]
    layers += [path(solid, colour, fill_rule="evenodd"), stroke(line, colour, LINE), stroke(cut, ground, DETAIL)]
    return place(place(*layers, x=-12, y=-12), x=x, y=y, scale=size / 24)
