"""What the interface is made of: brass, steel and enamel, lit from the upper left."""

from icons.glyphs import polar, star_points
from kit.palette import BRASS, BRASS_DARK, BRASS_LIGHT, INK, PAPER, darker, lighter
from kit.picture import Picture
from kit.svg import circle, element, linear_gradient, outline, path, place, polygon, radial_gradient, stroke

METALS = {
    "gold": ("#fbeab0", "#d9ae4a", "#8a6220"),
    "brass": (BRASS_LIGHT, BRASS, BRASS_DARK),
    "silver": ("#f6f6f0", "#b4bcc0", "#626d76"),
    "bronze": ("#e6b584", "#ab7040", "#5e3a1e"),
    "iron": ("#66727c", "#414c55", "#262d34"),
}

DEFS = "".join(
    linear_gradient(name, [(0, light), (0.5, middle), (1, dark)], x1=0.2, x2=0.8)
    + linear_gradient(f"{name}-sunk", [(0, dark), (0.55, middle), (1, light)], x1=0.2, x2=0.8)
    for name, (light, middle, dark) in METALS.items()
) + "".join(
    [
        radial_gradient("dome", [(0, "#fff6dc", 0.26), (0.55, "#888", 0), (1, "#000", 0.42)], cx=0.4, cy=0.3, r=0.75),
        linear_gradient("sheen", [(0, "#fff6dc", 0.2), (0.45, "#888", 0), (1, "#000", 0.3)]),
        radial_gradient("drop", [(0.8, "#000", 0.55), (1, "#000", 0)]),
    ]
)


def icon(file, size, *parts, view=None, defs=""):
    """The picture "assets/FILE.png". `size` is a side or (width, height); `view` is the width that it is drawn in."""
    width, height = size if isinstance(size, tuple) else (size, size)
    return Picture(f"assets/{file}.png", width, height, place(*parts, scale=width / (view or width)), DEFS + defs)


def medallion(x, y, radius, enamel, metal="brass", rim=0.11):
    """An enamelled disc in a metal rim that takes the share `rim` of the radius."""
    inner = radius * (1 - rim)
    return "".join(
        [
            circle(x, y, radius, f"url(#{metal})", stroke=INK, stroke_width=radius * 0.05),
            circle(x, y, inner, enamel, stroke=f"url(#{metal}-sunk)", stroke_width=radius * 0.05),
            circle(x, y, inner * 0.98, "url(#dome)"),
        ]
    )


def plate(d, enamel, metal="brass", rim=1.4):
    """An enamelled shape of any outline in a metal rim."""
    return stroke(d, INK, rim * 1.8) + path(d, enamel) + stroke(d, f"url(#{metal})", rim, fill="url(#sheen)")


def cut_star(x, y, radius, metal="gold", points=5, waist=0.45):
    """A star with a ridge along each ray."""
    light, middle, dark = METALS[metal]
    corners = star_points(x, y, radius, points, waist)
    facets = [
        polygon([(x, y), corner, corners[index - 1]], darker(middle, 0.22) if index % 2 else lighter(light, 0.1))
        for index, corner in enumerate(corners)
    ]
    return stroke(outline(corners), darker(dark, 0.65), radius * 0.15, fill=middle) + "".join(facets)


def laurel(x, y, radius, metal="gold", leaves=9, reach=150, leaf=0.3, apart=0):
    """Two branches that rise from the bottom of a circle through `reach` degrees each, moved `apart`."""
    light, middle, dark = METALS[metal]
    blade = path("M0 0Q4.5-3.2 10 0Q4.5 3.2 0 0Z", middle, stroke=darker(dark, 0.55), stroke_width=0.45)
    blade += path("M.6 0Q4.5-2.8 9.4 0Z", light)
    size = radius * leaf / 10
    end = polar(radius, 180 - reach)
    branch = [
        stroke(
            f"M{-radius * 0.12:.2f} {radius * 1.04:.2f}L0 {radius}A{radius} {radius} 0 0 0 "
            f"{end[0]:.2f} {end[1]:.2f}",
            dark,
            size * 0.9,
        )
    ]
    for step in range(leaves, -1, -1):
        bearing = 176 - reach * step / leaves
        at_x, at_y = polar(radius, bearing)
        for spread in (0,) if step == leaves else (34, -42):
            branch.append(place(blade, x=at_x, y=at_y, rotate=bearing - 180 + spread, scale=size))
    return place(*branch, x=x + apart, y=y) + place(*branch, x=x - apart, y=y, mirror=True)


def lettering(text, x, y, size, fill=PAPER, **attributes):
    """Centred capitals in the headline face, standing on `y`."""
    style = {"font_family": "Bebas Neue", "font_weight": "bold", "text_anchor": "middle", **attributes}
    return element("text", text, x=x, y=y, font_size=size, fill=fill, **style)


def hexagon(x, y, radius):
    return outline(polar(radius, 60 * corner, x, y) for corner in range(6))
