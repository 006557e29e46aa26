"""The doctor: a round, kindly old naturalist in a straw hat, who holds up a hatching egg."""

from ..kit.palette import CREAM, DARK_WOOD, GREEN, Material, OUTLINE, RED, TEAL, WATER, WHITE, YELLOW
from ..kit.svg import box, ellipse, group, line, paint
from .anatomy import blob, blush, eyes, figure, fluff, leaf, limb, mouth, part, spots, stroke, tube

SKIN = Material("#fbcda4", "#e8a484", "#ffe6c8")
WHISKERS = Material("#f6f2ee", "#cfc6d4", "#ffffff")
COAT = Material("#f4f6f4", "#c6cede", "#ffffff")
STRAW = Material("#f2cc70", "#d4a04c", "#ffe9a6")


def body():
    waistcoat = part(blob("82,140! 134,140! 148,190 144,232! 76,232! 74,190"), TEAL,
                     stroke("112,166 113,232", TEAL.shade),
                     spots("119,190,3 120,206,3", YELLOW.base), depth=5, ink=3)
    lapels = (part(blob(text), COAT, depth=2, ink=3)
              for text in ("82,140! 62,152! 70,166! 64,172! 80,196!", "134,140! 150,152! 146,164! 152,170! 144,190!"))
    return group(*(part(blob(f"{x - 17},256! {x - 14},238 {x + 8},238 {x + 23},250 {x + 20},256!"), DARK_WOOD,
                        depth=3) for x in (82, 128)),
                 part(blob("40,238! 42,182 66,144 108,134 148,144 166,186 170,238! 106,243"), COAT, waistcoat,
                      part(box(76, 222, 70, 30), DARK_WOOD, depth=0, ink=3), depth=9), *lapels)


def arms():
    egg = part(blob("186,112 202,126 206,148 186,162 166,148 170,126"), WATER,
               stroke("164,146 176,149 186,144 196,149 208,144", WHITE, 5),
               stroke("176,122! 182,130! 188,126! 190,136!", width=2), depth=4)
    notebook = group(part(box(-17, -22, 34, 44, 4), RED, paint(box(-17, -22, 7, 44), RED.shade),
                          spots("3,-4,7,9", CREAM.base), depth=3),
                     at=(72, 200), rotate=-12)
    return group(limb("152,166,14 168,190,13 182,178,12", COAT), egg,
                 part([ellipse(187, 167, 16, 9), tube("174,166,5 168,156,4.4")], SKIN, depth=3),
                 limb("56,164,14 36,192,13 48,208,12", COAT), notebook, part(ellipse(60, 211, 11, 10), SKIN, depth=3))


def head():
    lenses = ellipse(90, 88, 18) + ellipse(133, 88, 16.5, 18)
    return group(
        part(fluff("40,80 52,62 70,70 66,110 46,102"), WHISKERS, depth=4),
        part(fluff("148,66 164,66 172,86 164,104 148,104"), WHISKERS, depth=4),
        part(ellipse(108, 90, 54, 50), SKIN, spots("108,48,60,16", SKIN.shade)),
        part(ellipse(56, 96, 8, 10), SKIN, stroke("57,92 54,96 57,100", SKIN.shade, 2.4), depth=0, ink=3),
        part(fluff("66,116 90,118 134,118 156,112 152,134 136,150 114,158 92,152 74,138"), WHISKERS, depth=5),
        blush(76, 109, 10), blush(148, 107, 7), mouth(114, 124, 24, "open"),
        paint(lenses, WHITE, 0.45), eyes(112, 89, 42, 10), line(lenses, OUTLINE, 6), line(lenses, YELLOW.shade, 2.8),
        stroke("72,86 62,86"),
        *(part(blob(text), WHISKERS, depth=3, ink=3) for text in (
            "114,110 98,108 86,116 76,114! 84,127 102,126", "114,110 128,108 140,115 149,112! 143,125 126,126",
            "102,64 88,57 72,68! 88,66", "122,64 136,57 150,68! 136,66")),
        part(ellipse(114, 104, 10, 8.5), Material("#f8a890", "#e08478", "#ffd0b8"), depth=3, ink=3))


def hat():
    return group(part(ellipse(0, 0, 80, 15), STRAW, depth=4),
                 part(blob("-46,-2! -40,-30 0,-42 40,-30 46,-2! 0,4"), STRAW, stroke("-50,-9 0,-2 50,-9", RED.base, 12),
                      stroke("-14,-30 -4,-31 | 10,-24 22,-24 | -28,-21 -20,-21", STRAW.shade, 2.2), depth=5),
                 part(leaf(-32, -8, -62, -42, 17), GREEN, depth=3, ink=3),
                 part(leaf(-32, -8, -32, -48, 15), GREEN, depth=3, ink=3),
                 part(ellipse(-31, -7, 6), YELLOW, depth=2, ink=3), at=(104, 38), rotate=-6)


@figure("intro/gp.png", 320, 400, crop=False)
def doctor():
    """Drawn facing right like the creatures, then turned to face left."""
    return group(body(), arms(), head(), hat(), at=(200, 0), scale=(-1, 1))
