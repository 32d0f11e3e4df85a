"""The colours of the whole game: a staff officer's map, muted and warm."""

INK = "#1b1d1e"
SLATE_DARK = "#1c2228"
SLATE = "#2b343c"
SLATE_LIGHT = "#46535e"
STEEL = "#8a969e"
PAPER = "#efe8d6"
PAPER_DARK = "#cfc3a4"
BRASS_DARK = "#8a6a2c"
BRASS = "#c9a24b"
BRASS_LIGHT = "#ecd590"
SEPIA = "#6b5236"
RED = "#b5412f"
AMBER = "#dd8f35"
GREEN = "#6c9a4a"
OLIVE = "#69704a"
BLUE = "#4a7896"


def mix(first, second, share):
    """The colour `share` of the way from `first` to `second`."""
    channels = ((int(first[i : i + 2], 16), int(second[i : i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in channels)


def lighter(colour, share=0.25):
    """Towards warm daylight."""
    return mix(colour, "#fff6dc", share)


def darker(colour, share=0.25):
    """Towards cool shadow."""
    return mix(colour, "#10161c", share)
