"""The posters of the campaigns and of the game itself. A title is written over the lower right, so that stays dark."""

from kit.svg import path, place, polygon, rect, stroke
from screens import scenery as s
from screens.scenery import Poster
from screens.solids import Light
from screens.vehicles import battleship, biplane, bomber, cast_tank, cruiser_tank, fighter, howitzer, light_tank, tank

FIELD_GREY, OLIVE_DRAB, SAND, NAVY_GREY = "#68706c", "#6d7246", "#c2a064", "#8793a0"


def flight(poster, model, spots, **angles):
    """A formation; a spot is (x, y, length, haze)."""
    for x, y, length, haze in spots:
        poster.machine(model, x, y, length, haze=haze, distance=3, **angles)


def patrol(poster, line, spots, colour, mirror=False):
    for index, (x, tall) in enumerate(spots):
        s.soldier(poster, x, s.height_at(line, x) + 2, tall, colour, index % 2, mirror)


def title():
    """Armour and aircraft advance into the dawn over the staff's grid."""
    poster = Poster("title", Light("#141c24", "#ffdc98", "#d9a06a"))
    s.sky(poster, 235, "#22394a", "#4f6c74", "#c9976a", "#f6c67c")
    s.sun(poster, 425, 200, 17)
    s.streaks(poster, 30, 170, "#f6cf98", 14, 0.2)
    s.cloud(poster, 90, 200, 330, "#f8d29a", "#8a7870")
    s.cloud(poster, 545, 185, 190, "#ffe2a8", "#b58c70")
    s.mountains(poster, (205, 186, 208, 196, 214, 220, 216, 196, 206), "#96796c", "#f2c488", "#dba872")
    hills = s.land(poster, (222, 214, 232, 236, 228, 222), "#8c6f56", "#c49560", depth=20)
    s.town(poster, 455, 525, 230, 9, "#7a624f", "#e8b878", spire=486)
    s.smoke(poster, 520, 226, 105, "#4c4040", opacity=0.6)
    s.woods(poster, hills, 290, 400, 3.5, "#927252", 70)
    s.land(poster, (244, 240, 243, 240), "#b08a4c", "#2e3226", depth=105)
    s.hex_field(poster, 222, "#ffe0a0", 0.4)
    flight(
        poster,
        bomber(FIELD_GREY),
        ((232, 84, 36, 0.3), (165, 56, 54, 0.15), (100, 88, 32, 0.35)),
        yaw=56,
        pitch=-24,
        tilt=-6,
    )
    flight(poster, fighter(FIELD_GREY), ((330, 118, 44, 0.3), (425, 78, 100, 0)), yaw=42, pitch=-8, roll=32, tilt=-16)
    for x, y, length, haze in ((470, 256, 44, 0.5), (388, 274, 88, 0.28)):
        poster.glow(x - length * 0.6, y - 5, length * 0.7, length * 0.2, "#e8bc80", 0.7)
        poster.vehicle(tank(FIELD_GREY), x, y, length, yaw=28, haze=haze)
    poster.glow(50, 275, 130, 50, "#d9a870", 0.6)
    poster.vehicle(tank(FIELD_GREY), 175, 310, 250, yaw=38, pitch=5, tilt=-3)
    front = s.land(poster, (326, 322, 338, 334, 322, 314), "#1c221f", "#10151a")
    s.grass(poster, front, 14, "#1a201e")
    patrol(poster, front, ((440, 56), (492, 64)), "#161c1e")
    return poster


def spain():
    poster = Poster("spain", Light("#2a1c1c", "#ffe6ac", "#e4b47c", (-0.6, 0.65, 0.3)))
    s.sky(poster, 230, "#37687a", "#86a49a", "#ecc98c", "#f8d898")
    s.sun(poster, 120, 120, 20)
    s.cloud(poster, 440, 165, 280, "#fff0c8", "#b8a890")
    s.mountains(poster, (212, 190, 206, 182, 204, 192, 210), "#a98a7c", "#f6d6a0", "#e2b884")
    s.land(poster, (250, 246, 236, 200, 186, 204), "#a86f44", "#d8a462", depth=10)
    for x, y, tall in ((392, 208, 44), (452, 195, 56), (508, 198, 42)):
        windmill(poster, x, y, tall)
    groves = s.land(poster, (246, 256, 266, 252, 246), "#c98f48", "#6e4228", depth=70)
    s.woods(poster, groves, 400, 568, 6, "#6c6236", 34)
    s.town(poster, 40, 130, 249, 12, "#a8764e", "#ffe6b4", spire=84)
    s.fields(poster, 262, 120, "#f6cc80")
    flight(poster, biplane("#a89468"), ((215, 128, 38, 0.35), (300, 72, 84, 0)), yaw=142, pitch=-10, roll=-14, tilt=8)
    poster.vehicle(howitzer(OLIVE_DRAB), 290, 314, 235, yaw=152, pitch=5)
    front = s.land(poster, (310, 322, 334, 330, 318), "#3a261e", "#1e1516")
    s.grass(poster, front, 12, "#38251e")
    patrol(poster, front, ((92, 78), (152, 72)), "#2a1c1a", mirror=True)
    return poster


def windmill(poster, x, y, tall):
    body = path("M-17 8L-14-62H14L17 8Z", "#f6e2b8") + path("M2 8V-62H14L17 8Z", "#b8946e")
    sail = stroke("M0 0V-58", "#4a3226", 2) + rect(1, -58, 11, 42, "#4a3226", fill_opacity=0.55)
    sails = (place(sail, x=-7, y=-64, rotate=turn + tall) for turn in range(0, 360, 90))
    poster.add(place(body, path("M-17-62L0-84L17-62Z", "#54382a"), *sails, x=x, y=y, scale=tall / 100))


def poland():
    poster = Poster("poland", Light("#1e1618", "#ffd08a", "#c8764c"))
    s.sky(poster, 240, "#38262e", "#82403a", "#d4743e", "#f6bc6a")
    s.sun(poster, 466, 178, 26, 0.07)
    s.streaks(poster, 40, 200, "#5a2c2e", 14, 0.35)
    s.smoke(poster, 395, 232, 200, "#3a2226", lean=-0.7)
    s.smoke(poster, 540, 232, 130, "#4c2a2a", lean=-0.3, opacity=0.7)
    far = s.land(poster, (232, 228, 234, 232), "#8c4a36", "#b86c40", depth=14)
    s.firs(poster, far, 0, 330, 20, "#84453a", 150)
    poster.glow(400, 228, 50, 24, "#ffd070", 0.9)
    s.town(poster, 350, 540, 236, 14, "#5e3230", "#d8844c", spire=420)
    s.land(poster, (244, 242, 244, 243), "#c98a42", "#3a2420", depth=100)
    s.fields(poster, 244, 450, "#ffd080")
    flight(
        poster,
        bomber(FIELD_GREY),
        ((90, 100, 40, 0.4), (245, 96, 48, 0.3), (165, 58, 74, 0.08)),
        yaw=54,
        pitch=-24,
        tilt=4,
    )
    for x, y, length, haze in ((78, 258, 62, 0.45), (440, 272, 84, 0.3), (235, 312, 255, 0)):
        poster.glow(x - length * 0.55, y - length * 0.1, length * 0.5, length * 0.2, "#e8a060", 0.6)
        poster.vehicle(light_tank(FIELD_GREY), x, y, length * 0.85, yaw=30, haze=haze)
    s.grass(poster, s.land(poster, (330, 336, 332, 322), "#261a1a", "#161114"), 24, "#261a1a", 700)
    return poster


def norway():
    poster = Poster("norway", Light("#0f1c28", "#fff0d0", "#9dbcc4", (0.7, 0.55, 0.15)))
    s.sky(poster, 240, "#1f4058", "#5a8a9c", "#c4d4c8", "#f6e2b8")
    s.sun(poster, 372, 168, 12, 0.05)
    s.streaks(poster, 20, 130, "#e0ecea", 12, 0.2)
    s.mountains(poster, (150, 110, 160, 124, 178, 214, 176, 132, 160), "#7fa0b4", "#fffaf0", "#c0d2cc")
    s.mountains(poster, (110, 66, 140, 118, 204, 256, 258, 246, 160, 104, 134), "#42667e", "#e6f0f0", "#7fa4b0", 0)
    s.mountains(poster, (150, 186, 172, 240, 262, 262, 262, 262, 258, 212, 176), "#27465c", "#8fb0c0", "#5c8494", 0)
    s.sea(poster, 250, "#8fb4b8", "#10283a", 372)
    poster.glow(200, 250, 300, 14, "#dce8e2", 0.6)
    poster.machine(battleship(NAVY_GREY), 470, 259, 90, yaw=40, pitch=1, haze=0.5)
    s.smoke(poster, 232, 222, 90, "#1c2c38", lean=-1.3, opacity=0.7)
    poster.glow(270, 296, 210, 20, "#0a1420", 0.9)
    poster.machine(battleship(NAVY_GREY), 245, 284, 410, yaw=48, pitch=3.5, distance=1.15)
    s.spray(poster, (130, 282), (440, 304), 12, "#eef6f2")
    flight(poster, fighter(NAVY_GREY), ((400, 62, 34, 0.2), (350, 44, 24, 0.35)), yaw=35, pitch=-12, roll=20, tilt=-8)
    shore = s.land(poster, (300, 335, 372, 380, 380, 380, 380), "#0e1a22", "#0a1218")
    s.firs(poster, shore, 0, 95, 105, "#0d1820", 9)
    return poster


def france():
    poster = Poster("france", Light("#16201e", "#fff0b8", "#c4ccaa", (-0.6, 0.7, 0.25)))
    s.sky(poster, 230, "#2f5a80", "#6f9ab0", "#c8d6c0", "#f4e6b4")
    poster.glow(60, 60, 300, 220, poster.light.sun, 0.7)
    s.cloud(poster, 400, 190, 420, "#fff8e0", "#8fa4ae")
    s.cloud(poster, 110, 205, 220, "#fff8e0", "#b4c0b8")
    far = s.land(poster, (216, 206, 222, 226, 212), "#8ea69a", "#bcc8a0", depth=16)
    s.woods(poster, far, 380, 568, 5, "#86a094", 40)
    s.town(poster, 60, 170, 226, 13, "#70847c", "#f0ecc4", spire=112)
    s.smoke(poster, 185, 230, 100, "#48504e", opacity=0.6)
    s.land(poster, (236, 232, 238, 236), "#a8b060", "#2c4028", depth=105)
    s.fields(poster, 238, 560, "#f0e08c", 0.25)
    for x, y, tall in ((408, 240, 44), (428, 244, 58), (455, 250, 80), (490, 260, 114), (540, 276, 170)):
        s.poplar(poster, x, y, tall, "#5c7a5c" if tall < 70 else "#34523c")
    s.blast(poster, 72, 276, 62)
    flight(
        poster,
        fighter(FIELD_GREY, "#d8b040"),
        ((275, 50, 38, 0.25), (205, 84, 62, 0.05)),
        yaw=150,
        pitch=8,
        roll=-38,
        tilt=-18,
    )
    poster.vehicle(cast_tank(OLIVE_DRAB), 150, 264, 64, yaw=150, haze=0.3)
    poster.vehicle(cast_tank(OLIVE_DRAB), 305, 312, 205, yaw=130, pitch=6, tilt=3)
    s.grass(poster, s.land(poster, (322, 336, 338, 326), "#1a281e", "#0f1714"), 16, "#1a281e", 600)
    return poster


def england():
    poster = Poster("england", Light("#121c28", "#fff4d4", "#b4c8d0", (0.45, 0.8, 0.35)))
    s.sky(poster, 255, "#24456c", "#5586a8", "#b0c8cc", "#f2e4c0")
    poster.glow(500, 40, 260, 200, poster.light.sun, 0.55)
    for trail in (
        "M20 120C90-10 250 20 170 74S40 30 210 8",
        "M330 20C420 90 520 150 560 90",
        "M300 130C380 150 470 90 420 30",
    ):
        poster.add(stroke(trail, "#fff", 3.5, stroke_opacity=0.1), stroke(trail, "#fff", 1, stroke_opacity=0.3))
    s.cloud(poster, 440, 240, 360, "#fffaea", "#94aab8")
    s.cloud(poster, 90, 232, 260, "#fffaea", "#a4b8c0")
    s.sea(poster, 256, "#6f9ca8", "#122c40", 470)
    headland(poster, 330, 240, 262, "#d4dcd6", "#8aa490")
    headland(poster, 240, 236, 286, "#e8e8d8", "#6c8c62")
    headland(poster, 135, 240, 335, "#f6f0dc", "#48683e")
    flight(
        poster, bomber(FIELD_GREY), ((470, 150, 36, 0.4), (515, 176, 30, 0.5), (430, 186, 26, 0.55)), yaw=150, pitch=-10
    )
    flight(poster, fighter("#77794e"), ((105, 140, 66, 0.2), (295, 128, 215, 0)), yaw=52, pitch=10, roll=14, tilt=-14)
    return poster


def headland(poster, right, top, foot, chalk, turf):
    """A chalk cliff that runs from the left edge out to `right`."""
    tall = foot - top
    brink, shore = (right - tall * 0.2, top), (0, foot + tall * 0.4)
    face = [(0, top), brink, (right - tall * 0.12, top + tall * 0.5), (right, foot), shore]
    poster.add(polygon(face, poster.fall(top, shore[1], chalk, chalk, "#54707e")))
    for _ in range(26):
        x, width = poster.between(0, right - tall * 0.25), tall * poster.between(0.02, 0.09)
        gully = [
            (x + width * across, top + tall * down) for across, down in ((0, 0), (1, 0.45), (0.8, 1), (-0.4, 0.65))
        ]
        poster.add(polygon(gully, "#4c6478", fill_opacity=0.22))
    down = f"M0 {top - tall * 0.24}Q{right * 0.6} {top - tall * 0.34} {brink[0]} {top}"
    poster.add(path(f"{down}Q{right * 0.5} {top + tall * 0.02} 0 {top + tall * 0.14}Z", turf))
    s.spray(poster, shore, (right, foot + 1), 3, "#e8f0ec")


def africa():
    poster = Poster("africa", Light("#2c1c18", "#fff0bc", "#ecc080", (0.65, 0.65, 0.25)))
    s.sky(poster, 230, "#4c8088", "#b4b890", "#f2cc84", "#fadc9c")
    s.sun(poster, 400, 108, 32, 0.14)
    s.streaks(poster, 130, 200, "#fff0c8", 8, 0.3)
    poster.add(
        path(
            "M20 232L52 204L60 186H150L160 202L205 232ZM190 232L214 212H262L290 232Z",
            poster.fall(186, 232, "#c08c60", "#ecc080"),
        )
    )
    s.land(poster, (232, 226, 236, 218, 228), "#e2ac64", "#f2cc88", depth=14)
    s.smoke(poster, 330, 238, 120, "#4a342c", lean=-0.8, opacity=0.75)
    poster.vehicle(tank("#6a5440"), 332, 241, 30, yaw=160, haze=0.35)
    s.land(poster, (240, 262, 250, 238, 258), "#c88a48", "#eab870", depth=24)
    poster.glow(365, 258, 60, 16, "#fbe2ac", 0.9)
    poster.vehicle(cruiser_tank(SAND), 415, 268, 78, yaw=24, haze=0.3)
    s.land(poster, (290, 272, 290, 300, 280), "#dca258", "#5a3424", depth=55)
    for x, y in ((120, 296), (70, 284), (10, 270)):
        poster.glow(x, y, 110, 44, "#fbe0a8", 0.7)
    poster.vehicle(cruiser_tank(SAND), 215, 304, 240, yaw=33, pitch=3, tilt=-7)
    s.land(poster, (338, 342, 330, 316, 322), "#4a2c20", "#24161a")
    for x, tall, lean in ((530, 175, -16), (494, 120, -20), (556, 125, 6)):
        s.palm(poster, x, 330, tall, lean, "#34211c")
    return poster


def balkans():
    poster = Poster("balkans", Light("#1c1a28", "#ffe0b0", "#b89ca0", (-0.65, 0.6, 0.2)))
    s.sky(poster, 240, "#2e3458", "#73648a", "#d89c88", "#f8d098")
    s.sun(poster, 190, 180, 16, 0.07)
    s.streaks(poster, 40, 160, "#f6c0a0", 14, 0.25)
    s.mountains(poster, (200, 214, 210, 160, 184, 128, 170, 150), "#86749a", "#ffd8b4", "#d0a498")
    s.mountains(poster, (236, 250, 240, 256, 214, 228, 180, 204), "#524a6c", "#dca48c", "#94788a")
    flight(poster, bomber(FIELD_GREY), ((470, 44, 44, 0.3), (205, 74, 104, 0)), yaw=128, pitch=-24, tilt=6)
    for x, y, size in (
        (300, 96, 7),
        (332, 122, 10),
        (272, 150, 12),
        (378, 100, 13),
        (500, 108, 9),
        (432, 146, 25),
        (340, 190, 17),
    ):
        s.parachute(poster, x, y, size, "#fbe8c8", "#6a5a78")
    hill = s.land(poster, (284, 272, 292, 316, 322, 300), "#2c2a3c", "#15141e", 0.1)
    columns = "".join(f"M{x} 272l1-52h7l1 52Z" for x in range(58, 160, 19))
    poster.add(
        path(
            columns + "M48 270H172V290H48ZM54 221V211H128L134 221ZM52 210L108 192L118 199L114 210Z",
            poster.fall(190, 290, "#4a3c54", "#292738"),
        )
    )
    for x, tall in ((196, 62), (214, 44), (520, 84), (544, 64)):
        s.poplar(poster, x, s.height_at(hill, x) + 8, tall, "#22202f")
    return poster


def duel():
    """Two tanks face each other, one out of the cold and one out of the fire."""
    cold, fire = Light("#101822", "#d8ecf4", "#6088a4", (0.7, 0.6, 0.1)), Light(
        "#1c1214", "#ffd8a0", "#b86040", (-0.7, 0.6, 0.1)
    )
    poster = Poster("duel", cold)
    s.sky(poster, 250, "#152638", "#30587a", "#86acbc")
    poster.add(path("M322 0H568V360H250Z", poster.fall(0, 250, "#3a1a1e", "#8c3226", "#ec9450")))
    s.cloud(poster, 90, 215, 300, "#a8c8d8", "#3c6484")
    poster.light = fire
    s.cloud(poster, 480, 215, 300, "#f8b878", "#94402c")
    s.sun(poster, 276, 228, 0, 0.3)
    poster.add(path("M321 0H324L273 250H271Z", "#ffeec4"))
    s.land(poster, (246, 254, 258, 254, 246), "#5c4c44", "#101216", depth=70)
    s.hex_field(poster, 236, "#ffe0a0", 0.35)
    s.blast(poster, 280, 262, 66)
    for light, model, paint, side in ((cold, tank, "#5c7488", -1), (fire, cruiser_tank, "#96583c", 1)):
        poster.light = light
        flight(
            poster,
            fighter(paint),
            ((284 + side * 135, 78, 74, 0.1),),
            yaw=90 + side * 55,
            pitch=5,
            roll=-side * 30,
            tilt=-side * 12,
        )
        poster.vehicle(model(paint), 284 + side * 140, 300, 178, yaw=90 + side * 56)
    s.grass(poster, s.land(poster, (322, 332, 334, 322), "#131418", "#0c0d10"), 10, "#131418")
    return poster


def works():
    """A tank leaves the night shift."""
    poster = Poster("works", Light("#10151a", "#f0c888", "#54585a"))
    s.sky(poster, 270, "#141b22", "#28323a", "#6c5c48")
    for x, bearing in ((90, 22), (470, -26), (330, 8)):
        s.beam(poster, x, 260, bearing, "#e8d8b0", 0.16)
    for x, top in ((70, 120), (104, 140), (430, 110), (466, 128), (502, 146)):
        s.smoke(poster, x, top, 110, "#11161b", lean=0.8, opacity=0.6)
        poster.add(path(f"M{x - 8} 260L{x - 5} {top}h10L{x + 8} 260Z", "#1b2228"))
    poster.add(path("M0 270V215" + "l48-26v26" * 12 + "V270Z", "#1b2228"))
    poster.add(*(rect(x, 228, 7, 18, "#c8944c", fill_opacity=poster.between(0.1, 0.45)) for x in range(8, 568, 12)))
    s.land(poster, (266, 266), "#33342f", "#10151a", depth=80)
    poster.vehicle(tank("#444c4c"), 270, 322, 250, yaw=36)
    return poster
