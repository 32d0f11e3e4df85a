"""Where the posters hang: backgrounds, the tiles of the main menu and the cards of the conquest."""

from icons.glyphs import glyph
from icons.metal import DEFS, medallion
from kit.palette import BRASS, INK, SLATE
from kit.picture import Picture, sheet
from kit.svg import linear_gradient, place, rect
from screens import scenes, staff
from screens.scenery import HEIGHT, WIDTH

# Campaign: the key of its tile and its scene.
CAMPAIGNS = {
    "tutorial": ("TU", scenes.spain),
    "poland": ("PE", scenes.poland),
    "norway": ("NO", scenes.norway),
    "france": ("FR", scenes.france),
    "england": ("UK", scenes.england),
    "africa": ("AF", scenes.africa),
    "balkan": ("BK", scenes.balkans),
    "conquer": ("BA", staff.conquest),
}
TILE_WIDTH, TILE_HEIGHT, SHORT_TILE_HEIGHT, TITLE_HEIGHT = 180, 130, 50, 26


def background(path, poster):
    poster.vignette()
    return Picture(path, WIDTH, HEIGHT, poster.body(), poster.defs())


def tile(path, poster, height, zoom, middle):
    """The part of a poster around the height `middle`, framed and darkened under the title."""
    scene = place(poster.body(), x=(TILE_WIDTH - WIDTH * zoom) / 2, y=height / 2 - middle * zoom, scale=zoom)
    foot = rect(0, height - TITLE_HEIGHT, TILE_WIDTH, TITLE_HEIGHT, "url(#foot)")
    frame = rect(0, 0, TILE_WIDTH, height, stroke=INK, stroke_width=2)
    frame += rect(1.2, 1.2, TILE_WIDTH - 2.4, height - 2.4, stroke=BRASS, stroke_width=0.6)
    defs = poster.defs() + linear_gradient("foot", [(0, "#0c1014", 0), (1, "#0c1014", 0.8)])
    return Picture(path, TILE_WIDTH, height, scene + foot + frame, defs)


def tiles(key, poster):
    stem = f"assets/events/{key}_starter_image"
    yield tile(f"{stem}.jpg", poster, TILE_HEIGHT, TILE_HEIGHT / HEIGHT, HEIGHT / 2)
    yield tile(f"{stem}_reduced.jpg", poster, SHORT_TILE_HEIGHT, TILE_WIDTH / WIDTH, 170 if key == "UK" else 245)


def coming_soon():
    """Wordless, so that it serves every language."""
    band = rect(0, 47, TILE_WIDTH, 26, SLATE, stroke=BRASS, fill_opacity=0.85)
    seal = medallion(90, 60, 24, SLATE) + glyph("hourglass", 90, 60, 28)
    return Picture("assets/events/commingSoon.png", TILE_WIDTH, TILE_HEIGHT, band + seal, DEFS)


def conquest_cards():
    cards = [staff.card(index, design) for index, design in enumerate(staff.cards())]
    return sheet(
        "assets/sprite/conquest_mission_sprite.png",
        [card.body() for card in cards],
        len(cards),
        (staff.CARD_WIDTH, staff.CARD_HEIGHT),
        defs="".join(card.defs() for card in cards),
    )


def pictures():
    for campaign, (key, paint) in CAMPAIGNS.items():
        poster = paint()
        yield from tiles(key, poster)
        yield background(f"assets/background/{campaign}.jpg", poster)
    duel = scenes.duel()
    yield from tiles("VS", duel)
    yield background("assets/background/background17.jpg", duel)
    yield background("background2.jpg", scenes.title())
    yield background("assets/background/background3.jpg", staff.map_table())
    yield background("assets/background/background4.jpg", staff.blueprint())
    works = scenes.works()
    yield Picture(
        "assets/background/background5.jpg", 400, 280, place(works.body(), x=-21, scale=280 / HEIGHT), works.defs()
    )
    yield coming_soon()
    yield conquest_cards()
