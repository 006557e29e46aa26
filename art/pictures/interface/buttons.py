"""Everything that is pressed: plates that carry a caption and round buttons that carry a symbol."""

from functools import partial

from ..kit.catalogue import picture
from ..kit.palette import BLUE, CREAM, GOLD, GREEN, ORANGE, OUTLINE, PINK, PURPLE, RED, TEAL, WOOD
from ..kit.svg import box, ellipse, group, line, paint, solid
from . import signs
from .signs import placed
from .widgets import (BRASS, COCOA, PAPER, PARCHMENT, bold, disc, flat, glyph, medallion, part, plate, sheet, stitches,
                      stud, twinkle, well)

CROSS = "M-12-22L0-10L12-22L22-12L10 0L22 12L12 22L0 10L-12 22L-22 12L-10 0L-22-12Z"
RETURN = "M-38-10L-8-36V-21C22-22 38-6 36 12C34 28 20 36 2 36C14 28 16 18 12 11C8 4 0 2-8 2V16Z"


def caption_plate(width, height, radius, material):
    return plate(4, 4, width - 8, height - 8, radius, material)


for path, *look in (("farmui/autobt_btn.png", 160, 64, 24, BLUE), ("book/reward_btn.png", 280, 100, 30, GREEN),
                    ("quest/quest_rbtn.png", 130, 100, 26, GREEN), ("egglab/up_btn.png", 460, 100, 38, GREEN),
                    ("ruby/change_btn.png", 330, 110, 34, TEAL), ("gym/lvup_btn.png", 170, 60, 22, GREEN),
                    ("option/opt_sub_btn.png", 180, 90, 26, ORANGE), ("popup/event_btn.png", 230, 90, 28, GREEN),
                    ("battle/x2_btn.png", 140, 110, 32, ORANGE)):
    picture(path, *look[:2])(partial(caption_plate, *look))


@picture("farmui/hatch_btn.png", 360, 170)
def hatch_button():
    return (solid(box(4, 4, 352, 162, 50), CREAM, depth=6) + plate(16, 15, 328, 137, 39, ORANGE, 4)
            + stitches(box(27, 25, 306, 104, 30), ORANGE.light, 2.5))


@picture("wmap/wmap_btn.png", 300, 90)
def area_sign():
    """The name stands on a dark well, because master mode writes it in the orange of the wood."""
    return (solid("M18 6H282Q294 6 294 18V34L288 39L294 44V70Q294 82 282 82H18Q6 82 6 70V54L13 49L6 45V18Q6 6 18 6Z",
                  WOOD, outline=5, depth=7)
            + well(25, 16, 250, 55, 12, COCOA) + "".join(stud(x, y, 3) for x in (17, 283) for y in (20, 66)))


@picture("wmap/round_btn.png", 280, 280)
def round_button():
    return (solid(box(5, 5, 270, 270, 92), WOOD, outline=7) + plate(21, 19, 238, 238, 78, BLUE, 4.5)
            + paint(ellipse(140, 138, 62), BLUE.shade, 0.55) + stitches(ellipse(140, 138, 68), BLUE.light)
            + "".join(stud(x, y, 5) for x, y in ((13, 140), (267, 140), (140, 266))))


picture("egglab/back_btn.png", 90, 90)(lambda: medallion(45, 45, 41, RED) + glyph(CROSS, 45, 44, 0.76))
picture("wmap/back_btn.png", 130, 120)(lambda: medallion(65, 60, 56, ORANGE) + glyph(RETURN, 64, 58, 0.8))
picture("battle/pause_back_btn.png", 200, 200)(lambda: medallion(100, 100, 95, RED) + glyph(RETURN, 99, 98, 1.35))
picture("battle/pause_play_btn.png", 200, 200)(
    lambda: medallion(100, 100, 95, GREEN) + glyph("M-20-28Q-20-37-12-32L32-5Q38 0 32 5L-12 32Q-20 37-20 28Z", 101, 98,
                                                   1.35))
picture("battle/pause_btn.png", 100, 100)(
    lambda: medallion(50, 50, 46, BLUE) + glyph(box(-17, -18, 11, 36, 4) + box(6, -18, 11, 36, 4), 50, 49))
picture("newpopup/info_btn.png", 70, 70)(
    lambda: disc(35, 35, 31, BLUE) + glyph(ellipse(0, -14, 5) + box(-4.5, -2, 9, 21, 3.5), 35, 34))


@picture("book/close_btn.png", 164, 82)
def close_and_back():
    return sheet(2, 82, 82, [medallion(0, 0, 37, RED) + glyph(CROSS, 0, -1, 0.68),
                             medallion(0, 0, 37, BLUE) + glyph(RETURN, 0, -1, 0.52)])


def option_button(material, symbol):
    return plate(5, 5, 120, 120, 32, material) + symbol


@picture("option/opt_btn_0.png", 130, 130)
def music_button():
    notes = ("M-16-26L30-36V16C30 32 4 34 4 20C4 11 14 8 21 10V-15L-7-9V24C-7 40-33 42-33 28C-33 19-23 16-16 18Z")
    return option_button(PINK, glyph(notes, 65, 59))


@picture("option/opt_btn_1.png", 130, 130)
def effects_button():
    waves = "M81 48Q89 60 81 72M94 37Q110 60 94 83"
    return option_button(BLUE, glyph("M-22-13H-8L16-31V31L-8 13H-22Z", 50, 60) + line(waves, OUTLINE, 14)
                         + line(waves, PAPER.base, 6))


@picture("option/opt_btn_2.png", 130, 130)
def vibration_button():
    buzz = "M29 41l-7 10l7 10l-7 10l7 10M101 41l7 10l-7 10l7 10l-7 10"
    phone = glyph(box(-18, -32, 36, 64, 7), 0, 0) + flat(box(-12, -24, 24, 40, 2), TEAL.light, 2.5)
    return option_button(GREEN, group(phone, paint(ellipse(0, 24, 3), OUTLINE), at=(65, 61), rotate=10)
                         + line(buzz, OUTLINE, 11) + line(buzz, PAPER.base, 4))


def menu_button(material, sign, rotate=0, scale=0.8):
    """One of the ranch's menu buttons: a sign that overlaps its medallion."""
    return medallion(60, 62, 54, material) + placed(sign, 60, 59, scale, rotate, 2)


picture("farmui/opt_btn.png", 120, 120)(lambda: menu_button(BLUE, signs.gear(PAPER), 10, 0.72))
picture("farmui/ruby_btn.png", 120, 120)(lambda: menu_button(PURPLE, signs.ruby(), -8, 0.74) + twinkle(94, 28, 13))


@picture("farmui/book_btn.png", 120, 120)
def book_button():
    book = (part(box(-36, -34, 74, 80, 9), RED) + flat("M-28 28H35Q31 34 35 40H-28Q-34 34-28 28Z", PAPER.base, 2.5)
            + flat("M10 32H23V54L16 48L10 54Z", GOLD.base, 2.5)
            + part(box(-38, -46, 78, 76, 9), RED, paint(box(-40, -50, 15, 90), RED.shade),
                   line("M-38-30h12M-38 14h12", GOLD.base, 4))
            + group(signs.egg(), at=(8, -8), scale=0.52))
    return menu_button(GOLD, book, -10, 0.7)


@picture("farmui/quest_btn.png", 120, 120)
def quest_button():
    rows = "".join(line(f"M-22 {y}l5 5l8-10", GREEN.shade, 4.5) + line(f"M-1 {y}H20", WOOD.base, 4.5)
                   for y in (-16, 1, 18))
    scroll = (part("M-32-38H32Q27 0 32 38H-32Q-27 0-32-38Z", PAPER) + rows
              + "".join(part(box(-46, y - 4, 92, 9, 4), WOOD, depth=2)
                        + part(box(-37, y - 8, 74, 17, 7), PARCHMENT, depth=4)
                        for y in (-39, 38)))
    return menu_button(TEAL, scroll, 8, 0.7)


@picture("farmui/share_btn.png", 120, 120)
def share_button():
    camera = (part(box(-20, -38, 36, 20, 6), PAPER)
              + part(box(-46, -26, 92, 62, 14), PAPER, paint(box(-50, -8, 100, 26), RED.base))
              + part(ellipse(0, 5, 24), BRASS) + disc(0, 5, 15, BLUE, 3) + stud(33, -16, 4))
    return menu_button(GREEN, camera, -8, 0.7)


@picture("farmui/autoc_btn.png", 180, 180)
def helper_button():
    """Two creatures bump together under a star."""
    return (medallion(90, 90, 84, PURPLE)
            + bold(group(signs.pebblekin(GREEN), at=(58, 112), scale=0.68, rotate=12),
                   group(signs.pebblekin(ORANGE), at=(122, 112), scale=(-0.68, 0.68), rotate=-12), width=1.5)
            + placed(signs.gold_star(), 90, 62, 0.56, 8) + twinkle(48, 66, 10) + twinkle(133, 62, 12))
