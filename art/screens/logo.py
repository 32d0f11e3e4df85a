"""The game's name and its emblem: a tank on a hexagon between wings."""

from icons.metal import cut_star, hexagon, icon, plate
from kit.palette import BRASS, INK, SLATE_DARK
from kit.svg import element, group, linear_gradient, path, place, rect, stroke
from screens.solids import Light, view
from screens.vehicles import tank

# Stencilled capitals, 40 high, with their advance.
LETTERS = (
    ("M0 0H28V8H0ZM9.5 10H18.5V40H9.5Z", 27),
    ("M0 40L9.5 2.5L13.8 19L8.8 40ZM11 0H20L31 40H22L20.2 33H12.5L14.3 25.5H18.2Z", 35),
    ("M0 0H9V40H0ZM11 0H21L28 7V17L23 22L29 40H19.6L14.6 24H11V16H17.5L19 14.5V9.5L17.5 8H11Z", 33),
    ("M0 0H9V40H0ZM11 17L20 0H29.5L19.5 18.5L30 40H20L11 21Z", 32),
    (
        "M7 0H13.5V8H10.5L9 9.5V30.5L10.5 32H13.5V40H7L0 33V7Z"
        "M22 0H15.5V8H18.5L20 9.5V30.5L18.5 32H15.5V40H22L29 33V7Z",
        34,
    ),
    ("M0 7L8.5 24V40H0ZM0 0H9.5L30 40H20.5L0 2ZM21.5 0H30V35L21.5 18.5Z", 30),
)
DEFS = (
    linear_gradient("letters", [(0, "#fffaea"), (0.5, "#ecdcae"), (0.52, "#d4b56a"), (1, "#b08a3c")])
    + linear_gradient("dawn", [(0, "#7a2a22"), (0.5, "#c8622e"), (0.75, "#f6c070")])
    + element("clipPath", path(hexagon(0, 0, 40), INK), id="cell")
)


def emblem():
    """About its centre, 40 in radius."""
    rays = (
        place(path("M0 0L-5-70H5Z", "#ffe8b0", fill_opacity=0.16), y=18, rotate=turn) for turn in range(-80, 81, 20)
    )
    machine = view(tank("#56605e"), Light("#12171c", "#ffe0a0", INK), -4, 19, 58, yaw=40)
    scene = group(
        rect(-40, -40, 80, 80, "url(#dawn)"), *rays, rect(-40, 16, 80, 30, SLATE_DARK), machine, clip_path="url(#cell)"
    )
    return scene + plate(hexagon(0, 0, 40), "none", "gold", 3.6) + cut_star(0, -23, 7)


def name():
    letters, x = [], 0
    for shape, advance in LETTERS:
        letters.append(place(place(stroke(shape, INK, 2.4, fill=INK), y=1), path(shape, "url(#letters)"), x=x))
        x += advance
    return place(*letters, x=-x / 2)


def logo():
    bars = [
        stroke(f"M42 {y}H{reach}l-7 7H42Z", INK, 1, fill="url(#brass)")
        for y, reach in ((-15, 112), (-4.5, 96), (6, 80))
    ]
    crest = place(*bars) + place(*bars, mirror=True) + emblem()
    rule = stroke("M22 145H228", BRASS, 1)
    return icon(
        "game_logo", (250, 150), place(crest, x=125, y=45), place(name(), x=125, y=94, scale=1.1), rule, defs=DEFS
    )


def pictures():
    yield logo()
    yield icon(
        "gameIcon", 96, rect(0, 0, 96, 96, SLATE_DARK, rx=16), place(emblem(), x=48, y=48, scale=1.04), defs=DEFS
    )
