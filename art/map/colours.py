"""The colours of the landscape, as the player sees them."""

GROUNDS = {
    "land": "#8e9d5f",
    "gras": "#7d9655",
    "desert": "#d6bb82",
    "ice": "#e2e8ec",
    "tundra": "#95937a",
    "beach": "#dfcd9c",
}
SEA = "#4f8497"
DEEP_SEA = "#20455f"
SHALLOWS = "#7db7b4"
RIVER = "#5f9fae"
FOAM = "#eef4ea"
SAND = "#d9cca6"
EARTH = "#7a6543"
SHADOW = "#17231f"
SUNLIGHT = "#fff3c4"
FOG = "#141c26"

# Every cell lies under its nation tile: a pale wash, until a conqueror's colour tints it.
WASH = "#f2f2f2"
WASH_OPACITY = 0.19
