"""Contact sheets of the interface's art, at the size of a 1920 by 1080 screen, on the slate of its panels."""

import math

from generals import insignia, skills
from icons import buttons, currencies, marks, nodes, panels
from kit.palette import SLATE
from kit.picture import Picture
from kit.svg import element, rect
from screens import logo, posters

PIXELS_PER_UNIT = 3.4
GAP = 4


def image(path, x, y, width, height):
    return element("image", href=path.replace(".png", "@4x.png"), x=x, y=y, width=width, height=height)


def shown(picture, x, y, width, height):
    if picture.path.endswith(".png"):
        return image(picture.path, x, y, width, height)
    # The renderer would trust the ending ".jpg" rather than the bytes, so such a picture is drawn again.
    view = f"0 0 {picture.width} {picture.height}"
    return element("svg", picture.defs, picture.body, x=x, y=y, width=width, height=height, viewBox=view)


def shelves(name, width, pictures, largest):
    """The pictures in rows, the tallest first, each shrunk to at most `largest` (width, height)."""

    def size(picture):
        scale = min(1, largest[0] / picture.width, largest[1] / picture.height)
        return picture.width * scale, picture.height * scale

    images, x, top, bottom = [], GAP, GAP, 0
    for picture in sorted(pictures, key=lambda picture: -size(picture)[1]):
        wide, tall = size(picture)
        if x + wide > width:
            x, top = GAP, bottom
        images.append(shown(picture, x, top, wide, tall))
        x, bottom = x + wide + GAP, max(bottom, top + tall + GAP)
    body = rect(0, 0, "101%", "101%", SLATE) + "".join(images)
    return Picture(name, width, math.ceil(bottom), body, scales=(PIXELS_PER_UNIT,))


def drawn_by(*modules):
    return [picture for module in modules for picture in module.pictures()]


def contact_sheets():
    small = drawn_by(buttons, currencies, marks, nodes, panels)
    sheets = [picture for picture in small if picture.grid != (1, 1)]
    yield shelves("icons.png", 568, [picture for picture in small if picture not in sheets], (200, 40))
    yield shelves("icon_sheets.png", 568, sheets + drawn_by(skills, insignia), (300, 260))
    yield shelves("posters.png", 830, drawn_by(posters, logo), (819, 130))
    heads = image("assets/sprite/general_detail_head.png", 0, 0, 500, 900)
    yield Picture("portraits.png", 500, 900, rect(0, 0, 500, 900, SLATE) + heads, scales=(PIXELS_PER_UNIT,))
