"""The twelve creatures that gather on the title screen: tall ones behind, babies in front, all facing the middle."""

from functools import partial

from ..kit.svg import group
from . import kind_00, kind_01, kind_02, kind_06, kind_07, kind_08, kind_09
from .anatomy import figure

LEFT, RIGHT = -1, 1

# Line, grade, longer side in pixels and the way it faces, in the order of the pictures.
CAST = (
    (kind_09.red_dragon, 2, 240, RIGHT),
    (kind_08.eastern_dragon, 2, 240, LEFT),
    (kind_07.triceratops, 0, 160, LEFT),
    (kind_06.lion, 2, 226, RIGHT),
    (kind_00.penguin, 1, 180, RIGHT),
    (kind_06.elephant, 0, 166, RIGHT),
    (kind_07.long_neck, 2, 240, LEFT),
    (kind_01.slime, 0, 116, LEFT),
    (kind_00.mushroom, 0, 126, LEFT),
    (kind_01.hedgehog, 0, 116, RIGHT),
    (kind_06.yeti, 0, 134, RIGHT),
    (kind_02.bee, 1, 176, LEFT),
)


def cast_member(draw, grade, facing):
    # Mirrored about the middle of the sheet, so that it stays on it.
    return group(draw(grade), at=(100 - 100 * facing, 0), scale=(facing, 1))


for index, (*creature, size, facing) in enumerate(CAST):
    figure(f"title/tmon_{index}.png", size)(partial(cast_member, *creature, facing))
