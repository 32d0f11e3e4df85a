"""SVG elements as strings. Attributes are keywords, with `_` for `-`: circle(0, 0, 4, stroke_width=2)."""


def number(value):
    return f"{value:.2f}".rstrip("0").rstrip(".") if isinstance(value, float) else str(value)


def element(name, *children, **attributes):
    text = "".join(
        f' {key.rstrip("_").replace("_", "-")}="{number(value)}"'
        for key, value in attributes.items()
        if value is not None
    )
    return f"<{name}{text}>{''.join(children)}</{name}>" if children else f"<{name}{text}/>"


def group(*children, **attributes):
    return element("g", *children, **attributes)


def place(*children, x=0, y=0, scale=1, rotate=0, mirror=False, **attributes):
    """Children mirrored left to right, scaled and turned about their origin, which then moves to (x, y)."""
    turn = f"translate({number(x)} {number(y)}) rotate({number(rotate)})"
    return group(*children, transform=f"{turn} scale({-scale if mirror else scale:.4g} {scale:.4g})", **attributes)


def path(d, fill="none", **attributes):
    return element("path", d=d, fill=fill, **attributes)


def stroke(d, colour, width, **attributes):
    """A line along `d` with round ends and corners."""
    return path(d, stroke=colour, stroke_width=width, **{"stroke_linecap": "round", "stroke_linejoin": "round", **attributes})


def rect(x, y, width, height, fill="none", **attributes):
    return element("rect", x=x, y=y, width=width, height=height, fill=fill, **attributes)


def circle(x, y, radius, fill="none", **attributes):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def ellipse(x, y, rx, ry, fill="none", **attributes):
    return element("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **attributes)


def outline(points, closed=True):
    """Path data through the points."""
    return "M" + "L".join(f"{number(x)} {number(y)}" for x, y in points) + ("Z" if closed else "")


def polygon(points, fill="none", **attributes):
    return path(outline(points), fill, **attributes)


def _stops(stops):
    return [element("stop", offset=s[0], stop_color=s[1], stop_opacity=s[2] if len(s) > 2 else None) for s in stops]


def linear_gradient(name, stops, x1=0, y1=0, x2=0, y2=1, **attributes):
    """Stops are (offset, colour) or (offset, colour, opacity). Use it as fill="url(#name)"."""
    return element("linearGradient", *_stops(stops), id=name, x1=x1, y1=y1, x2=x2, y2=y2, **attributes)


def radial_gradient(name, stops, **attributes):
    return element("radialGradient", *_stops(stops), id=name, **attributes)
