"""The building sheet, whose frames are the ids of the building table, with the bars and the bridges."""

from functools import partial

from kit.palette import BRASS, INK, SLATE
from kit.picture import sheet
from kit.svg import circle, path, place

from . import towns, trees, works
from .models import Site, rectangle
from .structures import IRON, KHAKI, STONE, TIMBER, heap
from .symbols import sign

VIEW = (-25, -25, 50, 50)


def _levels(build, count):
    return [partial(build, level=level) for level in range(1, count + 1)]


BUILDINGS = [
    *_levels(towns.town, 8),
    *_levels(works.factory, 4), works.steelworks, works.motor_works, works.chemical_works, works.arsenal,
    *_levels(works.airfield, 4), *_levels(works.harbour, 4),
    *_levels(works.depot, 4), works.mine, works.sea_area, towns.village,
    None,  # a strategic point is only its flag, and a used-up site turns into this frame
    towns.farmstead, towns.ruins, works.oil_field, works.radio_station, towns.citadel, works.headquarters,
    *(partial(works.deploy_site, arm=arm) for arm in ("soldier", "tank", "air", "naval")),
    towns.palace, towns.cathedral, works.lighthouse, towns.desert_town, towns.desert_fort, towns.oasis,
]  # fmt: skip
BAR_SIGNS = ("town", "factory", "air", "anchor", "fuel", "pick", "waves", "star")


def _built(build, seed):
    site = Site(seed)
    build(site)
    return site.drawing()


def _bar(name):
    """A tab beside the owner's flag, which shows through the ring at its left."""
    tab = "M-.6 -4.9H8A4.9 4.9 0 0 1 8 4.9H-.6A7.3 7.3 0 0 0 -.6 -4.9Z"
    return (
        path(tab, SLATE, stroke=INK, stroke_width=0.9)
        + path(tab, stroke=BRASS, stroke_width=0.4)
        + circle(-6, 0, 7, stroke=INK, stroke_width=0.9)
        + circle(-6, 0, 7, stroke=BRASS, stroke_width=0.45)
        + place(sign(name), x=6.8, scale=0.52)
    )


def _span(site, start, end):
    """A stretch of girder bridge between two points along the crossing."""
    span = site.model(0, 1.5, 14)
    span.prism(rectangle(end - start, 6, (start + end) / 2), 1, STONE, "#e6dcc0", z=1)
    posts = range(start, end + 1, 2)
    for v in (-3, 3):
        arch = [(u, v, 2 + 5 * (1 - (u / 10) ** 2)) for u in posts]
        span.line(arch, "#1d2022", 1)
        for u, _, z in arch:
            span.line([(u, v, 2), (u, v, z)], "#1d2022", 0.45)


def _bridge(site):
    _span(site, -10, 10)


def _damaged_bridge(site):
    _span(site, 4, 10)
    _span(site, -10, -4)
    for x, y in ((-1.5, 4), (2, 1)):
        heap(site, x, y, 2, IRON)
    site.stand(20, path("M-3 -4L3 3M3 -4L-3 3", stroke="#e02818", stroke_width=1.9, stroke_linecap="round"))


def _pontoon_bridge(site):
    bridge = site.model(0, 0.5, 14)
    for u in (7.5, 2.5, -2.5, -7.5):
        hull = [(0, -7.5), (1.5, -5), (1.5, 5), (0, 7.5), (-1.5, 5), (-1.5, -5)]
        bridge.prism([(u + du, v) for du, v in hull], 1, KHAKI, "#2c3226")
    bridge.prism(rectangle(21, 5), 0.5, TIMBER, "#e2bf80", z=1)
    for u in range(-9, 10, 2):
        bridge.line([(u, -2.5, 1.5), (u, 2.5, 1.5)], "#4a3520", 0.3)


def pictures():
    frames = [build and _built(build, seed) for seed, build in enumerate(BUILDINGS)]
    yield sheet("assets/building/building_sheet.png", frames, 8, (88, 100), VIEW, defs=trees.DEFS)
    bars = [_bar(name) for name in BAR_SIGNS]
    yield sheet("assets/sprite/building_bar_sprite.png", bars, 8, (27, 16), (-13.5, -8, 27, 16))
    for name, build in (("bridge", _bridge), ("damagedBridge", _damaged_bridge), ("potonbridge", _pontoon_bridge)):
        yield sheet(f"assets/icons/icon_{name}.png", [_built(build, 0)], 1, (24, 24), (-12, -12, 24, 24))
