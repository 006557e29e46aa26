"""Kind 1: the bat, the curly-horned goat, the hedgehog and the slime."""

from ..kit.palette import BLUE, CREAM, GREEN, Material, PINK, PURPLE, RED, WHITE, YELLOW
from ..kit.svg import ellipse, group, line, paint, star
from .anatomy import (bat_wing, behind, blob, blush, creature_line, ear, eyes, face, fluff, four_legged, horn, jewel,
                      leaf, leg, leg_shape, limb, mirrored, mouth, nose, part, spots, stroke, toes, tube, tufts)

DUSK = Material("#8668c8", "#624aa2", "#b49cec")
FLEECE = Material("#f4e6cc", "#d6bca0", "#fffaee")
TAN = Material("#dcae7c", "#bb8660", "#f3d2a2")
AMBER = Material("#eaa844", "#c47c30", "#ffd884")
QUILL = Material("#9a6440", "#74462f", "#c48c58")
JELLY = Material("#46d0d8", "#2ba2c4", "#aaf6f0")


def bat_head(x, y, ear_length, mood, lips):
    return group(
        ear(-20, -18, -30 - ear_length * 0.35, -24 - ear_length, 38, DUSK, PINK.base),
        ear(22, -18, 30 + ear_length * 0.35, -24 - ear_length, 36, DUSK, PINK.base),
        part([ellipse(0, 0, 45, 38), leaf(0, -30, -6, -52, 14), leaf(4, -30, 10, -48, 10)], DUSK,
             spots("7,20,26,17", DUSK.light)),
        face(6, 0, 38, 12, mood, lips, YELLOW.base, 20), nose(8, 7, 4, PINK.base), at=(x, y))


def bat_wings(x, y, gap, scale, rotate, membrane):
    return mirrored(x, bat_wing((x - gap, y), scale, DUSK, membrane, rotate))


@creature_line(1, 0, (156, 196, 225))
def bat(grade):
    if grade == 0:
        return group(bat_wings(100, 152, 36, 0.52, -4, PINK),
                     part([ellipse(100, 166, 25, 21), tube("90,180,6 88,191,5"), tube("110,180,6 113,191,5")], DUSK,
                          spots("103,174,14,10", CREAM.base)), bat_head(100, 130, 40, "round", "fang"))
    if grade == 1:
        return group(bat_wings(100, 146, 24, 0.92, -6, PINK),
                     part([ellipse(100, 154, 30, 32), tube("88,176,8 82,194,5"), tube("112,176,8 116,194,5")], DUSK,
                          spots("104,166,17,15", DUSK.light)),
                     part(tufts(102, 134, 28, 16, 5, 11, 80, 280), CREAM, depth=3),
                     bat_head(100, 104, 54, "round", "roar"))
    return group(
        mirrored(100, part(blob("84,140! 40,150 10,186! 36,176 48,196! 64,178 86,182!"), RED,
                           stroke("80,146 48,194", DUSK.base)),
                 bat_wing((78, 132), (1.05, 1.5), DUSK, RED, 8)),
        limb("100,176,5 94,202,4 78,210,2", DUSK), part(leaf(84, 209, 62, 208, 16), RED, depth=2),
        part([ellipse(100, 148, 33, 40), tube("86,176,10 78,196,6"), tube("114,176,10 122,198,6")], DUSK,
             spots("104,160,19,22", DUSK.light)),
        part(tufts(101, 116, 36, 24, 7, 15, 60, 300), CREAM, depth=4), jewel(104, 138, 8, RED),
        bat_head(100, 86, 68, "fierce", "roar"))


GOAT_HORNS = ("-14,-28,9 -24,-46,7 -40,-48,4 -44,-38,2.5",
              "-10,-28,11 -30,-50,13 -56,-40,12 -60,-14,9 -44,-6,6 -38,-20,3",
              "-8,-28,14 -30,-62,18 -70,-58,17 -84,-20,14 -60,6,11 -38,-8,8 -48,-28,5 -58,-22,3")


def goat_head(x, y, grade):
    curl = horn(GOAT_HORNS[grade], AMBER, 3 + 4 * grade)
    beard = (14, 28, 46)[grade]
    return group(
        group(curl, at=(10, 0), scale=(-0.78, 0.95)),
        part(leaf(20, 24, 26, 38 + beard, 13 + beard * 0.3), QUILL, depth=3),
        part([ellipse(0, 0, 39, 35), ellipse(16, 18, 26, 20)], TAN, spots("19,23,23,17", FLEECE.light)),
        ear(-30, 4, -62, 22, 19, TAN) if grade < 2 else "", curl,
        part(fluff("-16,-30 -4,-40 12,-39 22,-28 10,-21 -4,-21"), FLEECE, depth=3),
        blush(-18, 16), eyes(8, -1, 35, 11, ("round", "round", "bold")[grade], AMBER.base),
        nose(21, 16, 5, PINK.shade), mouth(20, 23, 17, "cat"), at=(x, y))


@creature_line(1, 1)
def goat(grade):
    if grade == 0:
        return group(part(leaf(48, 158, 28, 136, 16), FLEECE, depth=3),
                     four_legged(ellipse(80, 164, 36, 22), TAN, 58, 94, 172, 8.5, spots("66,150,20,12", FLEECE.base),
                                 hoofed=True),
                     goat_head(110, 124, 0))
    if grade == 1:
        return group(part(leaf(34, 140, 12, 114, 18), FLEECE, depth=3),
                     four_legged(ellipse(76, 150, 44, 24), TAN, 46, 98, 162, 9.5, hoofed=True, stride=4),
                     part(fluff("28,146 38,124 62,116 88,116 114,124 122,150 104,168 80,168 56,170 36,164"), FLEECE),
                     goat_head(124, 100, 1))
    return group(part(leaf(18, 128, -6, 98, 22), FLEECE, depth=3),
                 four_legged(ellipse(74, 142, 56, 30), TAN, 34, 106, 158, 12, hoofed=True, stride=7),
                 part(blob("10,140 22,108 70,98 110,80 146,110 144,146 130,170! 120,158! 106,176! 94,160! "
                           "78,174! 68,158! 50,172! 42,156! 22,166! 22,154! 6,158!"), FLEECE,
                      stroke("40,128 36,144 | 64,130 62,148 | 90,134 90,150", FLEECE.shade)),
                 goat_head(132, 78, 2))


def hedgehog_head(x, y, mood, lips):
    return group(
        part(blob("-38,4 -28,-26 4,-34 30,-18 42,2 56,6 50,20 20,34 -18,32"), CREAM),
        part(blob("-44,0! -38,-32 0,-44 30,-24! 16,-24! 8,-14! -2,-24! -14,-16! -22,-22!"), QUILL, depth=0, ink=0),
        part(ellipse(-32, -14, 11), CREAM, spots("-31,-13,5.5", PINK.light), depth=2),
        blush(-18, 17), eyes(8, 0, 32, 10.5, mood), nose(54, 8, 6.5), mouth(22, 18, 16, lips), at=(x, y))


def apple(x, y, r):
    return group(part(leaf(0, -15, 17, -27, 10), GREEN, depth=2, ink=3),
                 part(blob("0,-12! 12,-15 18,0 10,15 0,15 -10,15 -18,0 -12,-15"), RED, depth=4), stroke("0,-10 -3,-22"),
                 at=(x, y), scale=r / 17)


@creature_line(1, 2, (140, 186, 224))
def hedgehog(grade):
    if grade == 0:
        return group(part(tufts(92, 150, 50, 46, 11, 14, -150, 80, -7), QUILL,
                          stroke("56,140 64,146 | 66,118 72,126 | 56,166 65,167", QUILL.light)),
                     part(ellipse(108, 174, 32, 23), CREAM), hedgehog_head(110, 144, "round", "smile"),
                     *(part(ellipse(x, 191, 11, 9), TAN, spots(f"{x},192,5,4", PINK.light), depth=2) for x in (86,
                                                                                                               132)))
    if grade == 1:
        return group(four_legged(ellipse(90, 168, 56, 20), TAN, 52, 112, 178, 9),
                     part(tufts(88, 152, 62, 54, 10, 26, -118, 62, -13), QUILL,
                          line(tufts(96, 156, 44, 38, 7, 17, -125, 30, -13), QUILL.light, 3)),
                     apple(84, 84, 20), hedgehog_head(134, 152, "round", "open"))
    return group(part(tufts(96, 120, 64, 62, 10, 46, -118, 62, -13), AMBER),
                 part(tufts(98, 124, 54, 54, 10, 30, -132, 74, -13), QUILL,
                      line(tufts(104, 126, 38, 42, 8, 20, -150, 30, -13), QUILL.light, 3)),
                 leg(138, 176, 199, 11, behind(TAN), 6), limb("140,146,9 160,162,8 178,160,9", TAN),
                 part([ellipse(116, 154, 38, 36), leg_shape(98, 176, 200, 12, -5)], TAN,
                      spots("124,160,24,25", CREAM.light),
                      toes(93, 200, 12)),
                 limb("92,144,9 86,162,8 102,166,9", TAN), apple(184, 146, 15),
                 limb("92,128,7 120,138,8 146,128,6", GREEN), part(leaf(122, 138, 130, 164, 20), GREEN, depth=3),
                 hedgehog_head(122, 100, "fierce", "fang"))


def jelly(shapes, core, *inside):
    """A wobbling, see-through body with a paler `core`."""
    return part(shapes, JELLY, spots(core, JELLY.light, 0.45), *inside, depth=8)


def bubbles(text):
    return spots(text, WHITE, 0.6)


@creature_line(1, 3, (136, 182, 224))
def slime(grade):
    if grade == 0:
        return group(jelly([blob("36,192 48,176 54,136 96,114 140,132 150,174 164,190 146,200 100,200 54,200"),
                            tube("92,120,9 86,104,4.5 78,96,5"), ellipse(74, 92, 11)], "104,176,38,16",
                           bubbles("64,176,4 72,186,2.5 71,89,3"), stroke("64,146 76,130", WHITE, 6)),
                     face(110, 154, 40, 12, lips="open", iris=BLUE.shade))
    if grade == 1:
        return group(jelly([blob("20,192 40,176 50,120 66,78 108,64 144,90 150,140 158,176 178,190 "
                                 "158,200 100,200 40,200"),
                            tube("140,142,15 166,128,10 174,106,13"), tube("56,136,14 32,140,9 22,154,11"),
                            tube("92,72,11 82,52,5 70,44,6"), ellipse(64, 40, 13), tube("120,72,9 128,54,4"),
                            ellipse(131, 49, 8)],
                           "102,168,44,24", bubbles("58,176,5 68,188,3 142,180,4 61,36,4 171,102,4"),
                           stroke("64,104 72,86 86,78", WHITE, 6), paint(star(100, 170, 17, 9), YELLOW.base, 0.9)),
                     face(110, 114, 42, 13, lips="open", iris=BLUE.shade, width=22))
    return group(
        jelly([blob("-6,192 22,174 36,120 48,66 90,40 140,48 168,92 170,146 184,178 208,190 186,200 100,200 20,200"),
               tube("160,128,20 192,112,14 198,78,19"), tube("46,126,20 12,114,14 4,84,18"),
               tube("8,108,8 2,138,4 2,148,7"),
               tube("196,108,8 203,132,3.5 203,140,6")], "104,162,60,32",
              bubbles("44,176,7 58,188,4 160,180,5 150,164,3 0,78,5 194,72,5"), stroke("54,88 64,66 82,54", WHITE, 7),
              group(jewel(78, 168, 11, RED), jewel(132, 172, 9, PURPLE),
                    part(ellipse(106, 172, 13), YELLOW, depth=3, ink=2.6),
                    opacity=0.72)),
        part([blob("66,48! 58,18! 82,28 100,2! 116,28 142,14! 138,48! 102,54"), ellipse(56, 12, 8), ellipse(100, -2, 9),
              ellipse(144, 9, 8), tube("78,48,7 77,64,5"), tube("124,48,7 125,58,5")], PINK,
             bubbles("97,-5,3 54,10,2.5"), depth=5),
        face(116, 98, 52, 15, "bold", "roar", BLUE.shade, 34))
