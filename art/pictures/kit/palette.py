"""The one palette. A material is a flat colour with one shade and one highlight."""

from typing import NamedTuple


class Material(NamedTuple):
    base: str
    shade: str
    light: str


def mix(a, b, amount):
    """The colour `amount` (0..1) of the way from `a` to `b`, both "#rrggbb"."""
    channels = ((int(a[i:i + 2], 16), int(b[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(x + (y - x) * amount):02x}" for x, y in channels)


def material(base):
    """A material whose shade leans to plum and whose highlight leans to sunlight."""
    return Material(base, mix(base, "#4a2450", 0.26), mix(base, "#fffbe0", 0.42))


OUTLINE = "#43261a"
WHITE = "#ffffff"

WOOD = Material("#c98848", "#a06232", "#e6b070")
DARK_WOOD = Material("#8a5530", "#6b3e24", "#ab7243")
CREAM = Material("#fbe9c0", "#e8c994", "#fff8e4")
STONE = Material("#a9a6b0", "#817c90", "#d3d1d6")
STEEL = Material("#b8c6d6", "#8392ae", "#eaf2f8")
GRASS = Material("#8ed155", "#68b447", "#b9e678")
WATER = Material("#4cc0ee", "#3396d8", "#a5e6fb")

RED = Material("#ee5045", "#bf3340", "#ff8f78")
ORANGE = Material("#fb9a32", "#dc6d26", "#ffc56e")
YELLOW = Material("#ffd23c", "#eaa226", "#fff09a")
GREEN = Material("#62c649", "#3c9a42", "#a4e671")
TEAL = Material("#3cc4b0", "#279590", "#8ce8d2")
BLUE = Material("#449cf0", "#316ecb", "#8fcdff")
PURPLE = Material("#9a68dc", "#7046b2", "#c7a0f5")
PINK = Material("#ff86b0", "#dc5a92", "#ffbcd2")

# Attack, defense, agility and health, in the order of the creature types.
TYPE_COLOURS = (RED, BLUE, GREEN, PINK)
GOLD, GEM, RUBY = YELLOW, BLUE, RED
