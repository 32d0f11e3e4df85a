"""Rank insignia for the twenty levels, and the ornaments of the three editions of a general's card."""

from icons.glyphs import polar
from icons.metal import DEFS, METALS, cut_star, icon, laurel, plate
from kit.palette import INK, darker
from kit.picture import sheet
from kit.svg import circle, path, place, rect, stroke

# Levels come in four grades of five: the grade gives cloth and metal, the level within it the number of stars.
AXIS_GRADES = (("#2a2e29", "bronze"), ("#2f4a3e", "silver"), ("#8e2622", "gold"), ("#1d1f24", "gold"))
ALLIED_GRADES = (("#352e1c", "bronze"), ("#3f5a72", "silver"), ("#27407a", "gold"), ("#5a2450", "gold"))
CONSTELLATIONS = (
    (27, [(0, 0)]),
    (18, [(-16, 0), (16, 0)]),
    (16.5, [polar(17, turn) for turn in (0, 120, 240)]),
    (14.5, [polar(20, turn) for turn in (0, 90, 180, 270)]),
    (12.5, [polar(21, turn) for turn in range(0, 360, 72)]),
)
EDITION_METALS = {1: "bronze", 2: "silver", 3: "gold"}


def insignia(level, axis):
    grade, step = divmod(level - 1, len(CONSTELLATIONS))
    cloth, metal = (AXIS_GRADES if axis else ALLIED_GRADES)[grade]
    tab = "M22 8H78L92 22V78L78 92H22L8 78V22Z" if axis else "M50 8A42 42 0 1 0 50 92A42 42 0 1 0 50 8Z"
    radius, spots = CONSTELLATIONS[step]
    stars = (cut_star(50 + x, 50 + y, radius * 1.08, metal, *((8, 0.62) if axis else (5, 0.5))) for x, y in spots)
    wreath = laurel(50, 50, 39, leaves=8, leaf=0.36) if grade == 3 else ""
    return plate(tab, cloth, metal, 5) + wreath + "".join(stars)


def backing(edition):
    """Behind the flag, which covers 110 by 66 in the middle of 154 by 110."""
    metal = EDITION_METALS[edition]
    _, middle, dark = METALS[metal]
    lance = stroke("M0 78V-74", INK, 3.2) + stroke("M0 78V-74", middle, 1.8)
    lance += path("M0-88L3.6-76L0-71L-3.6-76Z", f"url(#{metal})", stroke=INK, stroke_width=0.6)
    lances = "".join(place(lance, x=77, y=55, rotate=turn) for turn in (56, -56))
    sprays = laurel(77, 56, 43, metal, leaves=10, reach=118, leaf=0.29, apart=24)
    board = rect(17, 17, 120, 76, darker(dark, 0.55), rx=2, stroke=INK)
    return (lances if edition > 2 else "") + (sprays if edition > 1 else "") + board


def frame(edition):
    metal = EDITION_METALS[edition]
    moulding = rect(20.5, 20.5, 113, 69, stroke=INK, stroke_width=5.4, rx=1)
    moulding += rect(20.5, 20.5, 113, 69, stroke=f"url(#{metal})", stroke_width=4, rx=1)
    moulding += rect(21.5, 21.5, 111, 67, stroke=f"url(#{metal}-sunk)", stroke_width=1)
    studs = (
        circle(x, y, 3.4, f"url(#{metal})", stroke=INK, stroke_width=0.7) for x in (20.5, 133.5) for y in (20.5, 89.5)
    )
    stars = (cut_star(58 + 14 * (index - (edition - 1) / 2), 17, 7, metal) for index in range(edition))
    return moulding + "".join((*studs, *stars))


def pictures():
    for side in ("axis", "allied"):
        frames = [insignia(level, side == "axis") for level in range(1, 21)]
        yield sheet(f"assets/sprite/general_rank_{side}.png", frames, 1, (30, 30), view=(0, 0, 100, 100), defs=DEFS)
    for edition in EDITION_METALS:
        yield icon(f"flag/flag_ornament_{edition}_background", (154, 110), backing(edition))
        yield icon(f"flag/flag_ornament_{edition}", (154, 110), frame(edition))
