"""The portraits: each general of the catalogue in the dress of his country and arm, and the adviser."""

import json
import random
from pathlib import Path

from generals import brush
from generals.brush import Brush, mirrored, tone
from generals.face import EAR, HEAD, Sitter, between, eyewear, face
from generals.hair import hair, whiskers
from generals.headgear import BAND, CROWNS, HEADGEAR
from generals.uniform import NECK, TORSO, bust
from icons.metal import icon, medallion
from kit.palette import SLATE_LIGHT
from kit.picture import insert, sheet
from kit.svg import circle, element, group, place, stroke

CATALOGUE = Path(__file__).resolve().parents[2] / "content/tables/generals.json"
FRAMES, ADVISER_FRAME, EMPTY_FRAME = 150, 51, 120
WIDTH, HEIGHT, EYE_LEVEL = 100, 120, 49
SITTING_YEAR = 1940
SAILORS = {"fleetAdmiral", "submarineAdmiral"}
# Sitters whose drawn traits came out too close to another's get one of their own.
SET_APART = {118: {"whiskers": "walrus"}, 134: {"eyewear": "spectacles"}, 50: {"haircut": "cropped", "hair": 0.2}}

# An army's cloth, cap crown, badge and collar tabs, and the headgear and necklines that its officers choose from.
ARMIES = {
    "german": (
        0.4,
        "saddle",
        "wreath",
        "lace",
        "peaked peaked peaked peaked peaked side field helmet bare bare bare",
        "closed closed closed open open coat fur",
    ),
    "british": (0.46, "flat", "crest", "gorget", "peaked peaked peaked bare", "open"),
    "american": (0.36, "crushed", "shield", "stars", "peaked side bare", "open"),
    "french": (0.48, "flat", "wreath", "stars", "kepi kepi kepi kepi bare", "closed open standing coat"),
    "italian": (0.5, "round", "crest", "stars", "peaked side side bare", "open"),
    "soviet": (0.44, "round", "star", "stars", "peaked peaked fur bare", "standing standing coat"),
    "polish": (0.44, "square", "shield", "zigzag", "peaked peaked peaked bare bare", "closed closed coat fur"),
    "spanish": (0.52, "flat", "crest", "stars", "side side peaked bare", "open closed"),
    "nordic": (0.42, "round", "cockade", "stars", "field kepi fur peaked bare", "standing closed fur"),
    "continental": (0.45, "round", "cockade", "lace", "peaked peaked kepi bare", "standing closed"),
}
COUNTRIES = {
    "german": (2, 26),
    "british": (15, 30),
    "american": (20,),
    "french": (4,),
    "italian": (6,),
    "soviet": (13,),
    "polish": (24,),
    "spanish": (14, 21, 25, 29),
    "nordic": (16, 17, 19, 28),
}


class Dress:
    """What a general of a country wears in the arms named by `kinds`. Keywords overrule single pieces."""

    def __init__(self, seed, country, kinds, **pieces):
        self.random = random.Random(f"dress {seed}")
        vary, pick = self.random.uniform, self.random.choice
        army = next((army for army, countries in COUNTRIES.items() if country in countries), "continental")
        cloth, crown, self.badge, self.tabs, hats, necklines = ARMIES[army]
        self.cloth = cloth + pick((-0.16, -0.08, 0, 0, 0.08, 0.22)) + vary(-0.03, 0.03)
        self.crown, self.rake = pick((crown, crown, crown if crown == "square" else "crushed")), vary(-5, 5)
        self.hat, self.neckline = pick(hats.split()), pick(necklines.split())
        self.collar, self.band = max(0.14, self.cloth - pick((0, 0.2))), vary(0.14, 0.32)
        self.shirt, self.boards, self.fur = vary(0.66, 0.8), vary(0.55, 0.8), pick((0.3, 0.66))
        self.ribbons = pick((3, 4, 4, 7, 8, 12 if "grandGeneral" in kinds else 2))
        self.braided = self.lanyard = "grandGeneral" in kinds
        self.order, self.strap = vary(0, 1) < 0.35, army not in ("german", "american") and vary(0, 1) < 0.4
        self.white_top = self.goggles = False
        self._adapt_to_arm(kinds)
        vars(self).update(pieces)

    def _adapt_to_arm(self, kinds):
        pick = self.random.choice
        if kinds & SAILORS:
            submariner = "submarineAdmiral" in kinds
            self.hat, self.crown = pick(("peaked",) * 5 + ("bare",)), "crushed" if submariner else "flat"
            self.neckline, self.white_top = pick(("roll", "open")) if submariner else "open", pick((True, submariner))
            self.cloth, self.band, self.shirt, self.badge, self.tabs = 0.19, 0.1, 0.92, "anchor", None
            self.braided, self.strap = True, False
        elif kinds & {"aviatorGeneral", "bomberGeneral"}:
            self.hat = pick(("peaked", "peaked", "side", "bare", "flying" if "aviatorGeneral" in kinds else "peaked"))
            self.neckline = "fur" if self.hat == "flying" else pick(("open", "open", "fur"))
            self.cloth, self.shirt, self.badge = max(0.2, self.cloth - 0.08), 0.88, "wings"
        elif "tankGeneral" in kinds:
            self.hat, self.goggles = pick((self.hat, self.hat, "beret")), pick((True, False))
            if self.hat == "beret":
                self.neckline, self.cloth = "open", 0.22


def portrait(sitter, dress):
    wear, brim = HEADGEAR.get(dress.hat, (None, None))
    head = [face(sitter, brim), hair(sitter, dress.hat in ("bare", "side")), whiskers(sitter), eyewear(sitter)]
    if wear:
        rake = dress.rake * (dress.hat not in ("flying", "helmet"))
        head.append(group(wear(sitter, dress), transform=f"rotate({rake:.1f} 0 -14)"))
    return place(bust(sitter, dress), place(*head, y=1.6, rotate=sitter.tilt, scale=0.93), x=WIDTH / 2, y=EYE_LEVEL)


def adviser():
    sitter = Sitter(
        "adviser",
        age=0.8,
        weight=0.5,
        turn=4,
        tilt=-2,
        smile=0.9,
        hair=0.78,
        whiskers="full",
        beard=None,
        eyewear="spectacles",
        brow_height=0.9,
        brow_slant=0.08,
        eye_opening=1,
        skin=0.8,
    )
    return portrait(
        sitter,
        Dress(
            "adviser",
            0,
            {"grandGeneral"},
            hat="peaked",
            neckline="open",
            badge="wreath",
            tabs="gorget",
            strap=False,
            order=False,
            ribbons=8,
        ),
    )


def nobody():
    shapes = [Brush().outline(shape) for shape in (TORSO, NECK, HEAD, EAR, mirrored(EAR), BAND, CROWNS["flat"])]
    rim = (stroke(shape, tone(0.5), 1.4) for shape in shapes)
    return place(*rim, *(stroke(shape, tone(0.24), 0.2, fill=tone(0.24)) for shape in shapes), x=WIDTH / 2, y=EYE_LEVEL)


def sitters():
    """The catalogue's generals by their frame."""
    return {general["pic"]: general for general in reversed(json.loads(CATALOGUE.read_text()))}


def likeness(frame, general):
    if frame in (ADVISER_FRAME, EMPTY_FRAME):
        return adviser() if frame == ADVISER_FRAME else nobody()
    kinds, years = set(general["generalArt"]), SITTING_YEAR - int(general["birth"][-4:])
    sitter = Sitter(frame, between(((28, 0.05), (62, 1)), years))
    if kinds & SAILORS and frame % 3 == 0:
        sitter.beard = "full"
    vars(sitter).update(SET_APART.get(frame, {}))
    return portrait(sitter, Dress(frame, general["country"], kinds))


def pictures():
    generals = sitters()
    frames = [
        insert(likeness(frame, generals[frame]), brush.DEFS, WIDTH, HEIGHT, density=3.2)
        for frame in range(1, FRAMES + 1)
    ]
    yield sheet("assets/sprite/general_detail_head.png", frames, 10, (80, 96), view=(0, 0, WIDTH, HEIGHT))
    yield icon("tutor", (WIDTH, HEIGHT), adviser(), defs=brush.DEFS)
    oval = element("clipPath", circle(50, 50, 45, SLATE_LIGHT), id="locket")
    bust_in_locket = group(place(adviser(), x=7, y=5, scale=0.86), clip_path="url(#locket)")
    yield icon(
        "tutorial/tutor",
        80,
        medallion(50, 50, 49, SLATE_LIGHT, rim=0.07),
        bust_in_locket,
        view=100,
        defs=brush.DEFS + oval,
    )
