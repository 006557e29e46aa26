"""Icons and marks: currencies, types, stars, pointers and the small things of the ranch."""

from functools import partial

from ..kit.catalogue import picture
from ..kit.palette import GOLD, GREEN, ORANGE, OUTLINE, PINK, RED, STEEL, TYPE_COLOURS, WHITE, WOOD, Material, mix
from ..kit.svg import box, clipped, ellipse, group, line, paint, polar, solid
from . import signs
from .signs import placed
from .widgets import BRASS, PAPER, SNOW, bold, flat, part, sheet, shine, stud, tube, twinkle


def currencies(width, *kinds):
    return sheet(len(kinds), width, 62, [placed(kind(), 0, 0, 0.5, edge=1.3) for kind in kinds])


picture("farmui/itemicon.png", 168, 62)(partial(currencies, 56, signs.coin, signs.gem, signs.ruby))
picture("quest/quest_ricon.png", 112, 62)(partial(currencies, 56, signs.coin, signs.gem))
picture("wmap/roundicon.png", 120, 62)(partial(currencies, 60, signs.coin, signs.gem))
picture("shop/cashmark.png", 40, 44)(lambda: placed(signs.gem(), 20, 21, 0.35, edge=1.2))
picture("book/cashmark.png", 56, 56)(lambda: placed(signs.gem(), 28, 27, 0.5))
picture("book/starmark.png", 56, 56)(lambda: placed(signs.gold_star(), 28, 30, 0.49))
picture("ruby/ruby.png", 110, 100)(lambda: placed(signs.ruby(), 55, 47, 1, edge=3))


def type_badge(kind):
    """A type's sign on a pale disc with a rim of its colour, 60 across."""
    colour = TYPE_COLOURS[kind]
    return (solid(ellipse(0, 0, 28), colour, outline=3.5, depth=3)
            + paint(ellipse(0, 0, 22), mix(colour.light, WHITE, 0.8))
            + placed(signs.type_signs()[kind], 0, 0, (0.46, 0.42, 0.41, 0.39)[kind], edge=1.1))


def type_strip(cell):
    return sheet(4, cell, cell, [group(type_badge(kind), scale=cell / 64) for kind in range(4)])


picture("farmui/type_icon.png", 256, 64)(partial(type_strip, 64))
picture("battle/icon_type.png", 256, 64)(partial(type_strip, 64))
picture("book/infoicon.png", 328, 82)(partial(type_strip, 82))


@picture("battle/type_help.png", 200, 200)
def type_circle():
    """Each arrow runs from a type, in its colour, to the type that it beats."""
    order = (0, 3, 2, 1)
    arrow = "M28-70Q44-64 52-56L59-63L63-35L35-39L42-46Q35-53 23-57Z"
    return group(paint(ellipse(0, 0, 88), OUTLINE, 0.4), line(ellipse(0, 0, 88), PAPER.base, 2.5, 0.6),
                 *(group(line(arrow, OUTLINE, 6), paint(arrow, TYPE_COLOURS[kind].base), rotate=90 * i)
                   for i, kind in enumerate(order)),
                 *(group(type_badge(kind), at=polar(0, 0, 69, 90 * i), scale=0.97) for i, kind in enumerate(order)),
                 placed(signs.sword(STEEL), 0, 0, 0.36), placed(signs.sword(STEEL), 0, 0, 0.36, -90), at=(100, 100))


def won_star(size):
    return placed(signs.gold_star(), size / 2, size * 0.535, size / 112, edge=size / 55)


def empty_star(size):
    socket = Material("#5b4a5e", "#7a687a", "#3e3044")
    drawing = part(signs.soft_star(), PAPER, depth=3) + group(part(signs.soft_star(), socket, outline=2.5), scale=0.84)
    return placed(drawing, size / 2, size * 0.535, size / 112, edge=size / 55)


for index, (large, small) in enumerate(((180, 90), (150, 76), (150, 76))):
    picture(f"battle/star_{index}.png", large, large)(partial(won_star, large))
    picture(f"battle/star_back_{index}.png", large, large)(partial(empty_star, large))
    picture(f"wmap/battle_star_{index}.png", small, small)(partial(won_star, small))


@picture("farmui/emark.png", 140, 104)
def exclamation_mark():
    """The picture stands on the middle of a button, so the badge keeps to its corner, clear of the caption."""
    mark = "M15 15Q15 11 22 11Q29 11 29 15L26 35Q22 38 18 35Z" + ellipse(22, 47, 5.2)
    badge = box(5, 5, 34, 54, 17)
    plate = line(badge, OUTLINE, 8) + part(badge, RED, depth=4, outline=0) + line(badge, GOLD.base, 3)
    return group(plate, paint(mark, WHITE), at=(96, 0))


@picture("book/qmark.png", 60, 80)
def question_mark():
    return (tube("M15 25C15 7 46 7 46 25C46 37 30 36 30 48", GOLD, 13, 3.5)
            + part(ellipse(30, 68, 8), GOLD, depth=3, outline=3.5))


@picture("farmui/ddong.png", 110, 100)
def dropping():
    brown = Material("#b0713c", "#87502c", "#d69c5c")
    eyes = "".join(flat(ellipse(x, 57, 8, 9), WHITE, 2) + paint(ellipse(x + 1, 58, 4.5, 5.5), OUTLINE)
                   + paint(ellipse(x - 0.5, 55.5, 1.8), WHITE) for x in (43, 67))
    return bold(part(box(7, 61, 96, 33, 17), brown), part(box(19, 38, 72, 32, 16), brown),
                part("M34 42C26 28 42 23 49 19C54 16 54 10 52 6C68 8 82 24 77 38C74 48 42 50 34 42Z", brown),
                eyes, flat("M47 75Q55 78 63 75Q62 86 55 86Q48 86 47 75Z", RED.base, 2.5), shine(43, 30, 6, 2.5),
                paint(ellipse(30, 77, 6, 3.5) + ellipse(80, 77, 6, 3.5), PINK.base, 0.7))


def sack(material, emblem):
    """A tied bag that fills a picture of 130."""
    return (part("M48 38C40 28 34 18 40 12Q49 9 55 16Q64 4 74 15Q83 9 91 13C95 20 88 30 82 38Z", material,
                 line("M57 36L55 22M72 36L75 22", material.shade, 3))
            + part("M48 38C24 50 10 74 12 96C14 118 38 124 65 124C92 124 116 118 118 96C120 74 106 50 82 38Z", material,
                   line("M50 44Q42 50 38 58M80 44Q88 50 92 58", material.shade, 3), depth=9)
            + tube("M78 41Q94 42 99 53", RED, 5, 2.5) + part(box(43, 33, 44, 12, 6), RED, depth=3)
            + group(emblem, at=(65, 86), scale=0.58))


@picture("farmui/event_gold.png", 130, 130)
def bag_of_gold():
    return bold(sack(Material("#e2b274", "#bd8550", "#f6d9a0"), signs.coin()))


@picture("farmui/event_cash.png", 130, 130)
def great_gem():
    return placed(signs.gem(), 65, 62, 1.22, edge=2.4) + twinkle(108, 26, 15) + twinkle(30, 98, 10)


@picture("farmui/event_wing.png", 110, 90)
def event_wing():
    return placed(signs.wing(SNOW), 53, 44, 0.86, -8, 2)


@picture("lvup/goldicon.png", 110, 110)
def heap_of_coins():
    def stack(x, bottom, count):
        return "".join(part(f"M{x - 25} {y - 11}v11a25 10 0 0 0 50 0v-11Z", BRASS, depth=3, outline=2.5)
                       + part(ellipse(x, y - 11, 25, 10), GOLD, line(ellipse(x, y - 11, 15, 5), GOLD.shade, 2),
                              depth=1, outline=2.5)
                       for y in range(bottom, bottom - 12 * count, -12))
    return (bold(stack(66, 78, 5), stack(31, 88, 3), group(signs.coin(), at=(74, 75), scale=0.62, rotate=10))
            + twinkle(22, 28, 12, GOLD.light))


@picture("lvup/titlewing.png", 280, 220)
def title_wing():
    def feather(turn, length, material):
        shape = (f"M0 0C-30-22 {-length * 0.6}-14 {-length}-30C{-length - 4} 10 {-length * 0.6} 34-10 20Z")
        return group(part(shape, material, line(f"M-20 4Q{-length * 0.55} 12 {-length * 0.82}-6", material.shade, 3),
                          depth=6, outline=4), at=(236, 132), rotate=turn)
    long = [feather(turn, length, SNOW) for turn, length in ((-42, 96), (-25, 138), (-9, 176), (7, 208), (23, 232))]
    short = [feather(turn, length, GOLD) for turn, length in ((-28, 72), (-2, 96), (24, 124))]
    return bold(*long, *short, part(ellipse(240, 134, 28), GOLD, outline=4),
                group(signs.gem(), at=(240, 135), scale=0.34),
                width=3)


@picture("popup/getegg.png", 240, 300)
def gift_egg():
    loop = part("M0 0C-14-34-58-44-60-12C-62 18-20 14 0 0Z", RED, line("M-8-2Q-24-14-40-12", RED.shade, 4), outline=4)
    tail = part("M-2 2L-40 44L-22 44L-16 62L8 8Z", RED, outline=4)
    half = tail + loop
    band = group(clipped(signs.EGG, part("M-44 12Q0 28 44 12V26Q0 42-44 26Z", RED, depth=2, outline=1.6)),
                 at=(120, 154), scale=2.55)
    return (bold(group(signs.egg(GOLD), at=(120, 154), scale=2.55), band,
                 group(half, group(half, scale=(-1, 1)), part(box(-14, -15, 28, 30, 10), RED, outline=4),
                       at=(120, 220)),
                 width=3)
            + twinkle(206, 52, 24, GOLD.light) + twinkle(30, 70, 15, GOLD.light) + twinkle(218, 268, 14, GOLD.light))


@picture("farmui/guide.png", 110, 140)
def pointing_hand():
    glove = ("M43 17C43 2 67 2 67 17V50C72 43 83 46 84 55C92 50 103 56 103 68V86C103 100 96 108 91 114H44"
             "C34 104 20 92 11 78C4 65 20 56 30 66L43 78Z")
    return bold(part(glove, SNOW, line("M67 50V68M84 55V71M58 88V100M71 88V100M84 88L83 100", OUTLINE, 3), depth=7),
                part(box(37, 111, 61, 23, 10), ORANGE))


@picture("popup/facebook.png", 56, 56)
def thumbs_up():
    hand = ("M9 30Q15 27 19 21Q23 15 23 8C24 2 35 4 34 14L33 21H44C52 21 52 29 47 30C52 33 50 38 46 38"
            "C49 42 46 45 42 45C43 50 39 51 34 51H22Q14 51 9 46Q5 38 9 30Z")
    return bold(part(hand, GOLD, line("M47 30H37M46 38H36M42 45H35", OUTLINE, 2), depth=4, outline=2), width=1.5)


@picture("wmap/lock.png", 110, 130)
def padlock():
    return bold(tube("M30 62V38C30 6 80 6 80 38V62", STEEL, 14),
                part(box(8, 54, 94, 69, 18), BRASS, shine(24, 68, 9, 4), depth=8),
                paint(ellipse(55, 81, 11) + "M50 84H60L64 108H46Z", OUTLINE))


@picture("wmap/starbox.png", 140, 130)
def treasure_chest():
    straps = "".join(part(f"M{x} 118V46Q{x} 22 {x + lean} 14h16Q{x + 16} 22 {x + 16} 46V118Z", BRASS, depth=3)
                     for x, lean in ((22, 7), (102, -7)))
    return bold(part("M12 62H128L123 112Q122 118 115 118H25Q18 118 17 112Z", WOOD,
                     line("M0 84H140M0 101H140", WOOD.shade, 3)),
                part("M9 62V48Q9 15 40 15H100Q131 15 131 48V62Z", RED, line("M0 36H140", RED.shade, 3), depth=7),
                straps,
                part(box(6, 55, 128, 14, 6), BRASS, depth=3), stud(30, 104, 3), stud(110, 104, 3),
                shine(54, 26, 10, 3, 0),
                group(signs.egg(), at=(70, 66), scale=0.46), width=2.5)


@picture("wmap/starclear.png", 100, 100)
def check_mark():
    return bold(bold(part("M10 54L25 39L41 55L76 15L91 29L42 86Z", GREEN), width=3, colour=WHITE), width=2)


@picture("battle/target.png", 90, 100)
def target_marker():
    return bold(bold(part("M30 9H60V44H81L45 90L9 44H30Z", RED, shine(37, 25, 11, 3, 90, 0.7), depth=7),
                     width=3, colour=WHITE), width=2)


@picture("battle/retry_icon.png", 70, 70)
def retry_sword():
    return placed(signs.sword(STEEL), 35, 35, 0.66, edge=2)


@picture("ruby/change.png", 40, 40)
def exchange_arrow():
    return part("M13 4H27V18H36L20 36L4 18H13Z", GOLD, depth=3, outline=3.5)


@picture("gym/arrow.png", 28, 20)
def gym_arrow():
    return flat("M2.5 6.5H14V2L26 10L14 18V13.5H2.5Z", GREEN.light, 2.2)


@picture("intro/cusor.png", 24, 24)
def text_cursor():
    return part("M3 5H21L12 20Z", GOLD, depth=2, outline=2.4)


@picture("egglab/arrow.png", 24, 90)
def needle():
    """It turns about (12, 72)."""
    return part("M12 3L18 68L16 86H8L6 68Z", RED, depth=2, outline=2.5) + stud(12, 72, 9.5)
