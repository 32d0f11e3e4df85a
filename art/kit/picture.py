"""A picture that the build renders."""

import base64
from dataclasses import dataclass


@dataclass(frozen=True)
class Picture:
    """One drawing, rendered once per scale: "a/b.png", "a/b@2x.png", and so on.

    `width` and `height` are the pixels of the plain variant and the user units of `body` and `defs`.
    `grid` is a sheet's (columns, rows); frames count from 1, row by row.
    """

    path: str
    width: int
    height: int
    body: str
    defs: str = ""
    grid: tuple[int, int] = (1, 1)
    scales: tuple[int, ...] = (1, 2, 3, 4)

    def svg(self):
        return (
            '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{self.width}" height="{self.height}" viewBox="0 0 {self.width} {self.height}">'
            f"<defs>{self.defs}</defs>{self.body}</svg>"
        )


def sheet(path, frames, columns, frame_size, view=None, rows=None, **options):
    """Lays SVG fragments out as a sheet. Each is drawn in `view` (x, y, width, height) and clipped to its cell."""
    width, height = frame_size
    rows = rows or -(-len(frames) // columns)
    box = " ".join(map(str, view or (0, 0, width, height)))
    body = "".join(
        f'<svg x="{index % columns * width}" y="{index // columns * height}" width="{width}" height="{height}" '
        f'viewBox="{box}" preserveAspectRatio="none">{frame}</svg>'
        for index, frame in enumerate(frames)
        if frame
    )
    return Picture(path, columns * width, rows * height, body, grid=(columns, rows), **options)


def insert(body, defs, width, height, density):
    """A fragment that is rendered by itself, at `density` pixels a unit.

    A filter takes time for every pixel of its canvas, so the frames of a large sheet can afford filters only this way.
    """
    pixels = round(width * density), round(height * density)
    drawing = Picture("", *pixels, f'<g transform="scale({density})">{body}</g>', defs).svg()
    data = base64.b64encode(drawing.encode()).decode()
    return f'<image width="{width}" height="{height}" href="data:image/svg+xml;base64,{data}"/>'
