"""What sets the armies apart: paint, uniforms and markings."""

from dataclasses import dataclass, replace

from flags.designs import star
from kit.svg import path
from units.parts import SIGNAL_BLUE, SIGNAL_RED, SIGNAL_YELLOW, WHITE, at, box, dot, join, patch, solid

BLACK = "#202122"

#: Soft bands of camouflage, 40 wide and 80 high; they repeat along a vehicle.
BANDS = (
    "2 -30C9 -18 -3 -8 4 2S0 14 7 20S4 36 10 50L19 50C12 38 21 28 15 19S18 8 11 0S19 -16 11 -30",
    "23 -30C29 -16 20 -6 26 4S22 16 28 24S26 40 31 50L37 50C33 38 39 30 34 22S38 10 32 2S37 -14 30 -30",
)
#: The same with straight edges.
SPLINTERS = ("0 -30 9 -8 2 0 14 14 8 26 18 50 28 50 21 24 27 15 14 -1 21 -10 14 -30", "28 -30 36 0 31 6 38 30 38 -30")


def camouflage(colours, pattern=BANDS):
    tile = [patch(band, colour) for band, colour in zip(pattern, colours)]
    return join(at(x, 0, tile) for x in (-38, 0, 38, 76)) if tile else ""


def roundel(*rings):
    return join(dot(0, 0, radius, colour) for radius, colour in rings)


def five_points(radius, colour):
    return at(0, 0, star(0, 0, radius, colour), turn=180)


def cross(width, reach, colour):
    return path(f"M{-reach} 0H{reach}M0 {-reach}V{reach}", stroke=colour, stroke_width=width)


# Markings have a radius of about 1.
BEAM_CROSS = cross(0.9, 1, WHITE) + cross(0.44, 1, BLACK)
BRITISH_ROUNDEL = roundel((1.12, SIGNAL_YELLOW), (0.96, SIGNAL_BLUE), (0.62, WHITE), (0.34, SIGNAL_RED))
FRENCH_ROUNDEL = roundel((1, SIGNAL_RED), (0.68, WHITE), (0.36, "#4a7fc0"))
ITALIAN_ROUNDEL = roundel((1, SIGNAL_RED), (0.68, WHITE), (0.36, "#2f8049"))
AMERICAN_STAR = roundel((1.1, SIGNAL_BLUE)) + five_points(1.05, WHITE)
RED_STAR = five_points(1.45, WHITE) + five_points(1.08, SIGNAL_RED)
CHEQUERS = (
    patch(box(-1, -1, 2, 2), SIGNAL_RED) + patch(box(0, 0, 0.8, 0.8), WHITE) + patch(box(-0.8, -0.8, 0.8, 0.8), WHITE)
)
NORWEGIAN_STRIPES = join(
    patch(box(-w, -1, 2 * w, 2), c) for w, c in ((1, SIGNAL_RED), (0.5, WHITE), (0.25, SIGNAL_BLUE))
)
DOUBLE_CROSS = path("M0 -1V1M-0.45 0.5H0.45M-0.7 -0.05H0.7", stroke=WHITE, stroke_width=0.32)
SLOVAK_CROSS = cross(0.9, 1, WHITE) + cross(0.5, 0.9, SIGNAL_BLUE) + dot(0, 0, 0.4, SIGNAL_RED)
ORANGE_TRIANGLE = patch("-1.3 1 1.3 1 0 -1.3", BLACK) + patch("-0.9 0.76 0.9 0.76 0 -0.84", "#ee8f2e")
ARMOUR_FLASH = patch(box(-1, -0.75, 2, 1.5), WHITE) + patch(box(-0.35, -0.75, 0.7, 1.5), SIGNAL_RED)
COMPANY_FLASH = patch(box(-1, -0.6, 2, 1.2), SIGNAL_RED) + patch(box(-0.18, -0.6, 0.36, 1.2), WHITE)


@dataclass(frozen=True)
class Army:
    """`paint`, `wing_paint` and `sea_paint` are a ground colour followed by the colours of its camouflage."""

    paint: tuple[str, ...]
    badge: str
    tunic: str
    trousers: str
    leggings: str
    webbing: str
    helmet: str
    helmet_colour: str
    wing_paint: tuple[str, ...]
    belly: str
    roundel: str
    sea_paint: tuple[str, ...]
    navy: str = ""
    pattern: tuple[str, ...] = BANDS
    coat: bool = False

    @property
    def colour(self):
        return self.paint[0]

    def plate(self, outline, *decals, **style):
        """Armour in this army's paint."""
        return solid(outline, self.colour, camouflage(self.paint[1:]), *decals, **style)

    def mark(self, x, y, radius=2):
        return at(x, y, self.badge, scale=radius)

    def painted(self, *paint):
        return replace(self, paint=paint)

    def winged(self, *paint, belly=None):
        return replace(self, wing_paint=paint, belly=belly or self.belly)

    def dressed(self, **uniform):
        return replace(self, **uniform)


GERMANY = Army(
    paint=("#7f8993",),
    badge=BEAM_CROSS,
    tunic="#7c8876",
    trousers="#666c70",
    leggings="#2c2b2a",
    webbing="#33302c",
    helmet="flared",
    helmet_colour="#5b6466",
    wing_paint=("#7f9084", "#55665e"),
    belly="#b4cad3",
    roundel=BEAM_CROSS,
    pattern=SPLINTERS,
    sea_paint=("#a3adb4", "#5f6a74"),
    navy="german",
)
ITALY = Army(
    paint=("#c4a868", "#77804c", "#96603c"),
    badge=COMPANY_FLASH,
    tunic="#849078",
    trousers="#7b8670",
    leggings="#626c58",
    webbing="#555d48",
    helmet="pot",
    helmet_colour="#69755c",
    wing_paint=("#cdb070", "#6f7d48", "#94643e"),
    belly="#c4c8c4",
    roundel=ITALIAN_ROUNDEL,
    sea_paint=("#c0c5c6", "#6d767e"),
)
SLOVAKIA = Army(
    paint=("#7c8555", "#b89f62", "#6d5238"),
    badge=DOUBLE_CROSS,
    tunic="#90855a",
    trousers="#857b54",
    leggings="#6b6244",
    webbing="#5c3f28",
    helmet="pot",
    helmet_colour="#5d6a78",
    wing_paint=("#7f8455",),
    belly="#bcc6c8",
    roundel=SLOVAK_CROSS,
    sea_paint=GERMANY.sea_paint,
)
BRITAIN = Army(
    paint=("#a89865", "#6a6843"),
    badge=ARMOUR_FLASH,
    tunic="#9a7f4e",
    trousers="#91774a",
    leggings="#c2b586",
    webbing="#cbbf92",
    helmet="dish",
    helmet_colour="#736f48",
    wing_paint=("#9b7c50", "#5b6a43"),
    belly="#c5d2b9",
    roundel=BRITISH_ROUNDEL,
    sea_paint=("#c6cdcd", "#6f93a8", "#8b9a98"),
    navy="british",
)
FRANCE = Army(
    paint=("#85935f", "#c5ad6c", "#7b583c"),
    badge=FRENCH_ROUNDEL,
    tunic="#9b8b55",
    trousers="#8a7c4e",
    leggings="#766a44",
    webbing="#6d4426",
    helmet="crested",
    helmet_colour="#617182",
    wing_paint=("#8496a2", "#66764c", "#7b5d42"),
    belly="#c3ccd0",
    roundel=FRENCH_ROUNDEL,
    sea_paint=("#aebbc6",),
    coat=True,
)
POLAND = Army(
    paint=("#b3a46e", "#6b7848", "#74523a"),
    badge="",
    tunic="#86804e",
    trousers="#7b7549",
    leggings="#3b3129",
    webbing="#6d4426",
    helmet="square cap",
    helmet_colour="#7b7549",
    wing_paint=("#86814f",),
    belly="#aec8d4",
    roundel=CHEQUERS,
    sea_paint=("#aab4b8",),
)
NORWAY = Army(
    paint=("#7d8b7c",),
    badge=NORWEGIAN_STRIPES,
    tunic="#76887e",
    trousers="#6b7c74",
    leggings="#d8d4c4",
    webbing="#6d4426",
    helmet="ski cap",
    helmet_colour="#66786f",
    wing_paint=("#c2c6c4",),
    belly="#d3d6d3",
    roundel=NORWEGIAN_STRIPES,
    sea_paint=("#9ba7ac",),
)
NETHERLANDS = replace(BRITAIN, wing_paint=("#b5a878", "#5f7048", "#6d4e38"), roundel=ORANGE_TRIANGLE)
USA = Army(
    paint=("#8c8451",),
    badge=five_points(1.25, WHITE),
    tunic="#b0a474",
    trousers="#7e6945",
    leggings="#bdb183",
    webbing="#7f7d50",
    helmet="bowl",
    helmet_colour="#676b41",
    wing_paint=("#8b8453",),
    belly="#aeb3b3",
    roundel=AMERICAN_STAR,
    sea_paint=("#9eabb8",),
    navy="american",
)
SOVIET_UNION = Army(
    paint=("#6b8a55",),
    badge=RED_STAR,
    tunic="#a3935a",
    trousers="#85794c",
    leggings="#2c2b2a",
    webbing="#6a452a",
    helmet="tall",
    helmet_colour="#54714a",
    wing_paint=("#6e9154", "#3d4b3d"),
    belly="#9fc8dc",
    roundel=RED_STAR,
    sea_paint=("#93a5a0",),
    navy="soviet",
)

# Paint of the later campaigns.
PANZER_SAND = GERMANY.painted("#c2a86c")
PANZER_MOTTLE = GERMANY.painted("#bba468", "#6d7a4a", "#855a3c")
BRITISH_DESERT = BRITAIN.painted("#cdb67c", "#7f8f92")
BRITISH_GREEN = BRITAIN.painted("#7d7f4e")
SOVIET_WINTER = SOVIET_UNION.painted("#d5d9d0", "#6d8860")
