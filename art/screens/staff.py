"""The posters of the staff's rooms: the map table, the drawing office and the cards of the conquest."""

from typing import NamedTuple

from icons.glyphs import polar, star
from kit.palette import BRASS, INK, PAPER, SEPIA
from kit.svg import circle, outline, path, place, rect, stroke
from screens import scenery as s
from screens.europe import FOE, OWN, theatre
from screens.scenery import HEIGHT, WIDTH, Poster
from screens.scenes import FIELD_GREY, NAVY_GREY, OLIVE_DRAB, SAND
from screens.solids import Light
from screens.vehicles import battleship, biplane, bomber, cast_tank, cruiser_tank, fighter, howitzer, light_tank, tank

LAMP = Light("#171614", "#fff0c4", "#c8b488", (-0.5, 0.75, 0.4))
EUROPE_OWN = "11 51 7 51.5 3.5 49.3;14 52 19 55 26 54;10 54 8 57 10 60.5;15 48 20 47 21.5 43"
EUROPE_FOE = "39 55 35 52 29 51.5;-2 53 -4 50.5 -1 48.5;31 29.5 27 29 23 30.5"


def compass_rose(x, y, radius):
    rings = circle(x, y, radius * 0.72, stroke=PAPER, stroke_width=0.8) + circle(
        x, y, radius * 0.64, stroke=PAPER, stroke_width=0.4
    )
    lesser = place(path(star(0, 0, radius * 0.62, 4, 0.25), SEPIA), x=x, y=y, rotate=45)
    return rings + lesser + stroke(star(x, y, radius, 4, 0.2), INK, 0.5, fill=PAPER)


def pencil(x, y, turn, colour):
    body = rect(0, -3, 110, 6, colour) + rect(0, -3, 110, 2, "#fff", fill_opacity=0.25)
    point = path("M0-3L-14 0L0 3Z", "#e4c894") + path("M-9-1.1L-14 0L-9 1.1Z", colour)
    return place(path("M-12 2L0 0H112V7H0Z", INK, fill_opacity=0.35), body, point, x=x, y=y, rotate=turn)


def map_table():
    poster = Poster("map", LAMP)
    poster.add(theatre((12, 47.5), 284, 180, 1.25, EUROPE_OWN, EUROPE_FOE, 9), compass_rose(62, 130, 34))
    for x in (142, 284, 426):
        poster.add(rect(x, 0, 1, HEIGHT, INK, fill_opacity=0.12), rect(x + 1, 0, 1, HEIGHT, PAPER, fill_opacity=0.15))
    poster.add(pencil(462, 300, -28, OWN), pencil(476, 314, -17, FOE))
    poster.add(rect(0, 0, WIDTH, HEIGHT, "#2a2014", fill_opacity=0.22))
    poster.vignette()
    return poster


def conquest():
    poster = Poster("conquest", LAMP)
    poster.add(theatre((11, 49), 284, 160, 1.6, EUROPE_OWN, EUROPE_FOE, 15))
    poster.add(
        rect(0, 220, WIDTH, 140, poster.fall(220, HEIGHT, (LAMP.shadow, 0), (LAMP.shadow, 0.6), (LAMP.shadow, 0.95)))
    )
    poster.vehicle(tank(FIELD_GREY), 150, 292, 170, yaw=28, pitch=20)
    poster.machine(fighter(FIELD_GREY), 455, 195, 105, yaw=150, pitch=35, roll=-10, distance=3)
    return poster


def draughtsman_lines(model, x, y, size, axes):
    """The edges of a model, looking along the axis that `axes` leaves out."""
    edges = (
        [(x + point[axes[0]] * size, y - point[axes[1]] * size) for point in face]
        for solid in model
        for face, _ in solid.faces
    )
    return stroke("".join(map(outline, edges)), "#cfe4f0", 0.45, stroke_opacity=0.7)


def blueprint():
    poster = Poster("blueprint", Light("#0c1824", "#cfe4f0", "#24506e"))
    s.sky(poster, HEIGHT, "#25557a", "#1b3f5e")
    for pitch, opacity in ((8, 0.07), (40, 0.16)):
        grid = "".join(f"M{at} 0V{HEIGHT}M0 {at}H{WIDTH}" for at in range(4, WIDTH, pitch))
        poster.add(stroke(grid, "#cfe4f0", 0.4, stroke_opacity=opacity))
    poster.add(draughtsman_lines(tank(INK), 150, 160, 36, (0, 1)), draughtsman_lines(tank(INK), 150, 255, 36, (0, 2)))
    poster.add(
        draughtsman_lines(fighter(INK), 430, 115, 19, (2, 0)),
        draughtsman_lines(battleship(INK), 430, 305, 1.05, (0, 1)),
    )
    measures = "M45 176H302M45 171v10M302 171v10M324 36H536M324 31v10M536 31v10M28 61V160M23 61h10M23 160h10"
    poster.add(
        stroke(measures, "#cfe4f0", 0.6), rect(12, 12, WIDTH - 24, HEIGHT - 24, stroke="#cfe4f0", stroke_width=0.8)
    )
    return poster


class Card(NamedTuple):
    """A theatre of the conquest: the map above, and the machine that stands for it below."""

    centre: tuple[float, float]
    zoom: float
    own: str
    foe: str
    glow: str
    machine: list
    length: int
    angles: dict


CARD_WIDTH, CARD_HEIGHT = 117, 159


def cards():
    aloft = {"pitch": 12, "distance": 3}
    return [
        Card(
            (-3.7, 40.2),
            0.92,
            "-6 36.5 -8 39 -5.3 40;-5 43 -3 43 -3.4 41.7",
            "1.5 41.8 0 42 -1 41;-.6 38.3 -1 39.6 -2.2 39.8",
            "#b8682c",
            biplane("#b8a070"),
            62,
            {"yaw": 40, "roll": 8, "tilt": -8, **aloft},
        ),
        Card(
            (20, 52.3),
            1,
            "14 53.5 17 54 19.3 52.9;16 49.5 19 49.5 20.3 51.2",
            "29 54 26 54.5 24 53.2;28 49.5 25 49.5 23.5 51",
            "#9c3a2c",
            light_tank(FIELD_GREY),
            74,
            {"yaw": 32},
        ),
        Card(
            (12, 62),
            0.68,
            "9.5 54 12 56 10.8 58.5;7.5 55 1 59 5 62.5",
            "-2 59 2 67 12 68.3",
            "#3c7088",
            battleship(NAVY_GREY),
            112,
            {"yaw": 42, "pitch": 2, "distance": 1.3},
        ),
        Card(
            (3, 49.3),
            1.05,
            "8.5 50 5 49 2.8 50;8 52.5 6.5 52.6 5.3 52;7 48.8 5 48.5 4 47",
            "-1 47 0 48.5 1.3 49;-2 52.5 0 52 1 51.2",
            "#66803c",
            cast_tank(OLIVE_DRAB),
            72,
            {"yaw": 140},
        ),
        Card(
            (-1, 53.5),
            0.9,
            "3 49.5 1 49.6 0 50.8;7 53.5 4 55 1 54",
            "-4 57 -4 54.5 -2 53",
            "#4c6c9c",
            bomber(FIELD_GREY),
            70,
            {"yaw": 138, "roll": -8, "tilt": 6, **aloft},
        ),
        Card(
            (13, 50),
            0.36,
            "11 51 7 52 3 49;15 52 20 55 27 54;14 48 20 47 21.5 43",
            "42 55 38 50 32 50;-6 56 -8 50 -3 47",
            "#7c4468",
            howitzer(FIELD_GREY),
            92,
            {"yaw": 28},
        ),
        Card(
            (22, 34),
            0.6,
            "13 32 18 27 22.5 30.8;14.5 38 12.5 36.5 13.3 34.3",
            "32 29.5 29 28.7 26.3 30.3",
            "#d09440",
            cruiser_tank(SAND),
            84,
            {"yaw": 44, "tilt": -4},
        ),
    ]


def card(index, design):
    poster = Poster(f"card{index}-", LAMP)
    poster.add(theatre(design.centre, 58, 52, design.zoom, design.own, design.foe, 5))
    poster.add(
        rect(0, 84, CARD_WIDTH, 75, poster.fall(84, 159, (design.glow, 0), design.glow, design.glow, LAMP.shadow))
    )
    beams = (
        outline([(58, 142), polar(75, turn, 58, 142), polar(75, turn + 7, 58, 142)]) for turn in range(-86, 86, 15)
    )
    poster.add(path("".join(beams), poster.soft(LAMP.sun, 0.55, gradientUnits="userSpaceOnUse", cx=58, cy=142, r=72)))
    poster.add(rect(0, 140, CARD_WIDTH, 19, poster.fall(140, 159, (LAMP.shadow, 0.6), LAMP.shadow)))
    flying = "roll" in design.angles
    x = 66 if design.angles["yaw"] > 90 and not flying else 58 if flying else 52
    poster.machine(design.machine, x, 120 if flying else 144, design.length, **design.angles)
    poster.add(rect(0, 0, CARD_WIDTH, CARD_HEIGHT, stroke=INK, stroke_width=5))
    poster.add(rect(2.5, 2.5, CARD_WIDTH - 5, CARD_HEIGHT - 5, stroke=BRASS, stroke_width=1))
    return poster
