"""Windows, boards, cards and bars. Their ribbons and wells lie where the screens put titles and lists."""

from ..kit.catalogue import picture
from ..kit.palette import (BLUE, CREAM, DARK_WOOD, GOLD, GREEN, ORANGE, OUTLINE, PINK, RED, STEEL, TEAL, WHITE, WOOD,
                           Material)
from ..kit.svg import box, clipped, ellipse, group, line, paint, polar, polygon, solid
from . import signs
from .buildings import awning
from .widgets import (BRASS, COCOA, IRON, PAPER, PARCHMENT, TOFFEE, bold, corner_caps, flat, frame, glow, gradient,
                      grain, leaf, part, plank, ribbon, spots, sprig, stitches, stud, tube, twinkle, well)


def papered(width, height):
    """A frame that fills its picture, round patterned paper."""
    return frame(4, 4, width - 8, height - 8, spots(20, 20, width, height, TOFFEE.shade, 0.25),
                 glow(width / 2, height / 2, width * 0.5, TOFFEE.light, 0.6),
                 line(box(29, 29, width - 58, height - 58, 16), CREAM.base, 7), border=20, inside=TOFFEE)


def dark_board(width, height, border):
    """A frame that fills its picture, round a dark field for running text."""
    field = gradient(box(0, 0, width, height), (0, COCOA.base, 1), (1, COCOA.light, 1))
    return frame(4, 4, width - 8, height - 8, field, spots(20, 12, width, height, COCOA.shade, 0.16),
                 border=border, radius=36, inside=COCOA)


picture("newpopup/newpopupwin.png", 640, 480)(lambda: papered(640, 480))
picture("popup/event_box.png", 620, 480)(lambda: papered(620, 480))
picture("battle/retry_box.png", 580, 270)(lambda: dark_board(580, 270, 16))
picture("intro/textbox.png", 1600, 300)(lambda: dark_board(1600, 300, 15))
picture("popup/textpop_box.png", 1100, 140)(lambda: dark_board(1100, 140, 15))


@picture("farmui/lvinfobox.png", 600, 440)
def level_information():
    rows = "".join(paint(box(38, y - 57, 524, 114, 26), TOFFEE.base) for y in (90, 220, 350))
    return frame(4, 4, 592, 432, rows, border=18, inside=CREAM)


@picture("farmui/top_board.png", 300, 220)
def level_board():
    return (plank(5, 22, 290, 190, 34) + well(19, 104, 262, 88, 24, COCOA)
            + stud(30, 66) + stud(270, 66) + sprig(46, 34, -24, 0.72) + sprig(254, 34, 24, 0.72))


@picture("farmui/top_bar.png", 400, 80)
def currency_bar():
    return (plank(20, 6, 360, 68, 34, outline=5) + well(62, 16, 306, 47, 23, COCOA, outline=3)
            + solid(box(36, 4, 78, 72, 36), CREAM, outline=5, depth=5))


@picture("farmui/monster_slot.png", 132, 132)
def team_slot():
    return (plank(3, 3, 126, 126, 28, outline=5)
            + well(14, 14, 104, 103, 18, COCOA, glow(66, 80, 64, WOOD.base, 0.55),
                   stitches(box(23, 24, 86, 84, 12), WOOD.base, 2),
                   outline=3))


@picture("wmap/namebox.png", 520, 150)
def area_name():
    return (plank(6, 26, 508, 116, 30) + well(22, 42, 476, 84, 18, COCOA) + corner_caps(6, 26, 508, 116, 30, 16)
            + leaf(246, 30, -76, 1) + leaf(274, 30, 76, 1) + signs.placed(signs.gold_star(), 260, 27, 0.46))


@picture("book/bookwin.png", 800, 780)
def book_window():
    """The list scrolls between y 140 and 740. The title stands on the bare cover, because a line's page has none."""
    cover = Material("#3f9f7c", "#2b7764", "#6cc79c")
    rings = "".join(paint(ellipse(50, y, 7), OUTLINE) + tube(f"M50 {y}C36 {y - 14} 8 {y - 12} 10 {y + 4}", BRASS, 8)
                    for y in range(180, 720, 86))
    return (solid(box(14, 12, 782, 762, 38), cover, stitches(box(25, 24, 760, 736, 28), cover.light, 2.5))
            + flat(box(40, 124, 732, 630, 18), CREAM.shade, 4)
            + line("M60 747H752Q765 747 765 732V144", OUTLINE, 1.5, 0.5)
            + part(box(34, 116, 724, 625, 16), CREAM, spots(30, 150, 740, 600, PARCHMENT.shade, 0.22),
                   gradient(box(34, 100, 60, 641), (0, WOOD.base, 0.4), (1, WOOD.base, 0), across=True), outline=4,
                   depth=3)
            + corner_caps(14, 12, 782, 762, 38, 20) + rings + sprig(120, 76, 0, 1.1))


@picture("book/bookbox.png", 156, 156)
def book_box():
    sky = Material("#a8dff2", "#7fc2e4", WHITE)
    return (solid(box(3, 3, 150, 150, 26), PAPER, outline=4.5, depth=4)
            + well(13, 13, 130, 129, 17, sky, glow(78, 72, 70, WHITE, 0.75),
                   paint("M0 116Q78 92 156 116V156H0Z", "#aadd7c"), outline=2.5))


@picture("quest/questwin.png", 1000, 680)
def quest_board():
    """A notice board under a roof. The list scrolls between y 140 and 640."""
    def note(x, y, turn, sign):
        return group(part("M-30-38H30V28L20 38H-30Z", PAPER, depth=3), group(sign, at=(0, -4), scale=0.36),
                     line("M-18 22H16M-18 29H4", WOOD.light, 3), stud(0, -36, 5, RED), at=(x, y), rotate=turn)

    tiles = "".join(f"M{x + row * 30} {y}v14a30 20 0 0 0 60 0" for row, y in enumerate((34, 68))
                    for x in range(-20, 1000, 60))
    boards = line("".join(f"M{x} 140V640" for x in range(219, 860, 94)), COCOA.shade, 3)
    return (plank(34, 90, 932, 582, 26) + well(126, 139, 748, 502, 12, COCOA, boards)
            + solid("M70 26H930Q944 26 950 38L992 108Q998 122 980 122H20Q2 122 8 108L50 38Q56 26 70 26Z", TEAL,
                    line(tiles, TEAL.shade, 4))
            + note(80, 220, -7, signs.coin()) + note(78, 400, 6, signs.egg()) + note(920, 270, 7, signs.gem())
            + note(922, 460, -6, signs.sword()) + sprig(72, 634, -20, 1.15) + sprig(928, 634, 20, 1.15)
            + ribbon(500, 88, 440, ORANGE, 94, tails_up=True))


@picture("quest/quest_box.png", 430, 128)
def quest_row():
    return (solid(box(3, 3, 424, 122, 20), CREAM, outline=4, depth=5) + paint(box(12, 12, 406, 103, 13), TOFFEE.base)
            + paint(box(26, 70, 378, 38, 19), COCOA.light))


@picture("quest/quest_rbox.png", 126, 128)
def quest_reward():
    return (solid(box(3, 3, 120, 122, 20), CREAM, glow(63, 48, 46, GOLD.base, 0.7), outline=4, depth=5)
            + paint(box(11, 79, 104, 31, 15), COCOA.light))


@picture("shop/shopwin.png", 1480, 820)
def shop_window():
    """A stall with two shelves for the cards."""
    boards = line("".join(f"M{x} 100V800" for x in range(120, 1440, 103)), COCOA.shade, 4)
    shelves = plank(20, 456, 1440, 26, 4, outline=4)
    return (plank(12, 70, 1456, 744, 30) + well(38, 100, 1404, 682, 10, COCOA, boards, shelves)
            + bold(awning(50, 30, 1380, 74, 17, 38, outline=4), plank(36, 16, 1408, 26, 13, outline=4))
            + plank(510, 16, 460, 130, 40) + well(526, 31, 428, 99, 27, Material("#2f9c8c", TEAL.shade, TEAL.light))
            + sprig(514, 80, -90, 1.2) + sprig(966, 80, 90, 1.2))


@picture("shop/card.png", 440, 300)
def shop_card():
    """The drink stands in the light on a counter, whose dark edge carries the text of its effect."""
    rays = "".join(polygon((220, 112), polar(220, 112, 300, a), polar(220, 112, 300, a + 12))
                   for a in range(-6, 354, 24))
    sparks = "".join(twinkle(x, y, size, WHITE) for x, y, size in ((150, 92, 13), (124, 118, 7), (288, 112, 12),
                                                                   (312, 86, 7)))
    wall = paint(rays, PARCHMENT.light) + glow(220, 108, 90, WHITE, 0.9) + sparks
    sign = (paint(box(0, 0, 440, 62), TEAL.base) + paint(box(0, 56, 440, 6), TEAL.shade)
            + line("M0 62H440", OUTLINE, 3) + line("M30 14H410", TEAL.light, 4))
    counter = (paint(box(0, 134, 440, 170), WOOD.light) + grain(0, 200, 440, 90, WOOD)
               + paint(box(0, 284, 440, 20), WOOD.base) + line("M0 134H440", WOOD.shade, 2.5)
               + paint(ellipse(220, 144, 46, 6), WOOD.shade, 0.6) + flat(box(0, 150, 440, 35), COCOA.base, 2.5))
    return solid(box(4, 4, 432, 292, 28), PARCHMENT, wall, sign, counter, outline=5) + stud(28, 36) + stud(412, 36)


def gym_equipment():
    """What the four creatures train with, each where its creature works out."""
    track = (flat(box(240, 496, 680, 44, 22), "#e0704e", 4) + stitches("M264 518H900", PAPER.base))
    bag = (tube("M470 730V660", STEEL, 9) + part(ellipse(470, 738, 44, 13), IRON, depth=3)
           + part(box(438, 570, 64, 128, 28), RED, paint(box(430, 612, 80, 24), PAPER.base), depth=9, outline=4))
    trampoline = (tube("M546 650v26M674 650v26M610 660v26", STEEL, 7) + part(ellipse(610, 644, 88, 24), BLUE, outline=4)
                  + flat(ellipse(610, 642, 68, 15), IRON.shade))
    glove = (part(box(700, 590, 22, 104, 6), DARK_WOOD) + line("M722 612l8-14l10 28l10-28l8 14", OUTLINE, 5)
             + part("M760 598C776 580 808 588 808 612C808 636 776 642 760 626Z", RED,
                    line("M774 616q10 8 18 0", OUTLINE, 2.5))
             + part(box(753, 596, 12, 32, 4), PAPER, depth=2))
    return (track + glove + trampoline + bag + part(ellipse(890, 672, 84, 20), GREEN, depth=3)
            + group(signs.dumbbell(BLUE), at=(1060, 742), scale=0.9)
            + group(signs.dumbbell(), at=(110, 560), scale=0.7))


@picture("gym/gym_box.png", 1180, 820)
def gym_window():
    cup = (tube("M-16-22C-38-26-34 2-12 2M16-22C38-26 34 2 12 2", GOLD, 4) + part(box(-5, 4, 10, 22), GOLD, depth=2)
           + part("M-21-32H21C21-2 14 12 0 12C-14 12-21-2-21-32Z", GOLD)
           + part(box(-17, 24, 34, 13, 3), DARK_WOOD, depth=2))
    trophy = group(cup, plank(-36, 37, 72, 12, 4, outline=3), at=(590, 290))
    flags = "".join(flat(f"M{x} 128h44l-22 40Z", (RED, GOLD, BLUE, GREEN, PINK)[i % 5].base)
                    for i, x in enumerate(range(44, 1130, 58)))
    floor = "".join(f"M{590 + i * 70} 470L{590 + i * 108} 800" for i in range(-8, 9))
    room = (paint(box(0, 410, 1180, 60), TEAL.base) + line("M0 410H1180", PAPER.base, 8)
            + paint(box(0, 470, 1180, 350), WOOD.light)
            + line(floor, WOOD.base, 3) + line("M0 470H1180", OUTLINE, 4) + line("M0 128H1180", OUTLINE, 3) + flags
            + trophy + gym_equipment())
    return (frame(6, 56, 1168, 758, room, inside=CREAM)
            + ribbon(590, 84, 440, RED, 104))


@picture("gym/gym_inbox.png", 480, 300)
def gym_card():
    """A clear pane that shows the creatures training behind it, smoked only where the figures stand."""
    navy = "#16264f"
    shape, table = box(5, 5, 470, 290, 28), box(52, 40, 384, 164, 16)
    gleam = paint("M-10 250L120 60H170L-10 320ZM400 310L490 180V210L422 310Z", WHITE, 0.2)
    rows = "".join(paint(box(60, y - 15, 368, 30, 10), WHITE, 0.1) for y in (120, 184))
    return (clipped(shape, paint(shape, "#8fd0ff", 0.3), gleam, paint(table, navy, 0.74), rows,
                    paint(box(0, 0, 480, 68), "#27509c"), line("M30 15H450", "#4f7fd0", 4),
                    line("M0 68H480", OUTLINE, 3))
            + line(shape, OUTLINE, 9) + line(shape, CREAM.base, 4))
