"""The twelve creatures that gather on the title screen: tall ones behind, babies in front, all facing the middle."""

from functools import partial

from ..kit.svg import group
from . import kind_00, kind_01, kind_02, kind_06, kind_07, kind_08, kind_09
from .anatomy import figure

LEFT, RIGHT = -1, 1

# Line, grade, longer side in pixels, the way it faces and the clear rows under its feet, in the order of the pictures.
# The caution line runs between y 118 and 162: the back row is lifted above it, and the front row stays below.
CAST = (
    (kind_09.red_dragon, 2, 240, RIGHT, 40),
    (kind_08.eastern_dragon, 2, 240, LEFT, 0),
    (kind_07.triceratops, 0, 140, LEFT, 0),
    (kind_06.lion, 2, 220, RIGHT, 46),
    (kind_00.penguin, 1, 164, RIGHT, 89),
    (kind_06.elephant, 0, 130, RIGHT, 0),
    (kind_07.long_neck, 2, 240, LEFT, 30),
    (kind_01.slime, 0, 98, LEFT, 0),
    (kind_00.mushroom, 0, 100, LEFT, 92),
    (kind_01.hedgehog, 0, 92, RIGHT, 0),
    (kind_06.yeti, 0, 100, RIGHT, 0),
    (kind_02.bee, 1, 170, LEFT, 52),
)


def cast_member(draw, grade, facing):
    # Mirrored about the middle of the sheet, so that it stays on it.
    return group(draw(grade), at=(100 - 100 * facing, 0), scale=(facing, 1))


for index, (*creature, size, facing, lift) in enumerate(CAST):
    figure(f"title/tmon_{index}.png", size, lift=lift)(partial(cast_member, *creature, facing))
