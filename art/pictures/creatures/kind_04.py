"""Kind 4: the wolf, the bull, the horse and the tusked boar."""

from ..kit.palette import BLUE, CREAM, Material, ORANGE, OUTLINE, RED, WATER, WOOD, YELLOW
from ..kit.svg import ellipse, group, line
from .anatomy import (IVORY, behind, blob, blush, creature_line, ear, eye, eyes, four_legged, hoof, horn, jewel, leaf,
                      leg, leg_shape, limb, mouth, nose, part, patch, spots, stroke, toes, tube, tufts)

SLATE = Material("#8496bc", "#626fa0", "#b4c4e0")
FROST = Material("#f2f4fa", "#c6cce4", "#ffffff")
OXBLOOD = Material("#a8503c", "#7e3834", "#d27c58")
MUZZLE = Material("#f6c0a4", "#dc9888", "#ffe0c8")
DAPPLE = Material("#f0dcc0", "#cfae9c", "#fff6e4")
MANE = Material("#4a90e4", "#3564bc", "#8cc8ff")
UMBER = Material("#94705c", "#6e4e48", "#bc987c")
BRISTLE = Material("#5c4048", "#442e3a", "#8a6464")


def wolf_head(x, y, snout, mood, lips):
    return group(
        ear(22, -16, 36, -62, 30, behind(SLATE), FROST.shade), ear(-20, -14, -34, -64, 34, SLATE, FROST.base),
        part([ellipse(0, 0, 40, 34), blob("-30,-12 -56,6! -44,10! -52,24! -24,30 20,30 20,0"),
              tube(f"14,14,18 {24 + snout},13,13")], SLATE,
             patch("-60,16! -30,10 -8,16 10,6 30,6 80,4! 70,44 -40,44", FROST.base),
             spots("-10,-22,5,3 20,-23,4,2.6", FROST.base)),
        blush(-24, 16), eyes(6, -5, 34, 10.5, mood, YELLOW.base), nose(30 + snout, 7, 7),
        mouth(16 + snout * 0.6, 18, 18 + snout * 0.6, lips), at=(x, y))


def brush(outline, tip):
    return part(blob(outline), SLATE, spots(tip, FROST.base))


@creature_line(4, 0, (148, 190, 225))
def wolf(grade):
    if grade == 0:
        return group(brush("76,190 44,186 28,164 34,136! 46,152 54,148! 60,166 78,172", "30,138,22"),
                     leg(120, 170, 199, 8.5, behind(SLATE)),
                     part([blob("62,186 76,150 116,144 124,180 104,198 74,199"), leg_shape(102, 172, 200, 9)], SLATE,
                          spots("112,162,14,18 104,200,13,10", FROST.base), toes(102, 200, 9)),
                     limb("68,193,7 82,193,7", FROST), wolf_head(106, 122, 4, "round", "open"))
    if grade == 1:
        return group(brush("44,158 14,146 2,116 14,82! 24,102 34,100! 34,116 44,118! 48,138", "10,84,26"),
                     four_legged(ellipse(80, 154, 46, 25), SLATE, 48, 104, 164, 10.5,
                                 spots("44,202,18,14 106,202,18,14", FROST.base),
                                 stride=5),
                     part(tufts(118, 134, 22, 22, 5, 12, 70, 280), FROST, depth=4),
                     wolf_head(128, 104, 15, "bold", "fang"))
    return group(
        brush("34,150 0,140 -16,108! -6,110! -14,76 8,40! 14,66 28,62! 26,84 40,86! 34,108 42,128", "2,44,34"),
        four_legged(blob("16,146 36,120 84,112 132,116 138,156 108,174 70,166 32,170"), SLATE, 34, 112, 158, 13,
                    spots("24,203,24,17 114,203,22,17", FROST.base),
                    patch("40,116! 46,142! 56,114! 64,138! 74,110!", SLATE.shade),
                    stride=10),
        part(tufts(122, 100, 42, 42, 10, 20, 110, 390, -10), behind(SLATE), depth=5),
        part(tufts(134, 116, 27, 28, 6, 18, 70, 280), FROST, depth=4), jewel(138, 134, 8, WATER),
        wolf_head(140, 78, 22, "fierce", "roar"))


BULL_HORNS = ("-24,-24,8 -36,-34,6 -38,-46,2", "-26,-20,10 -52,-28,8 -58,-58,1.5",
              "-26,-18,13 -62,-22,12 -76,-48,8 -62,-82,1.5")


def bull_head(x, y, grade):
    near = horn(BULL_HORNS[grade], IVORY, grade * 2)
    return group(
        group(near, at=(4, 0), scale=(-0.85, 1)), near, ear(32, -2, 58, 6, 17, behind(OXBLOOD)),
        ear(-32, -4, -62, 8, 21, OXBLOOD),
        part(ellipse(0, 0, 41, 37), OXBLOOD),
        part(blob("-16,-32 2,-44 12,-48! 12,-40 22,-32 14,-20! 6,-26! -2,-18! -6,-26"), BRISTLE, depth=3),
        eyes(6, -5, 36, 10.5, ("round", "bold", "fierce")[grade], RED.base if grade == 2 else WOOD.base),
        part(ellipse(10, 24, 31, 18), MUZZLE, spots("-1,19,3,4 23,19,3,4", OXBLOOD.shade), depth=4),
        line(ellipse(11, 36, 10), OUTLINE, 9) + line(ellipse(11, 36, 10), YELLOW.base,
                                                     4.4) if grade else mouth(11, 29, 16), at=(x, y))


def tasselled_tail(path, material, tassel):
    return limb(path, material) + part(leaf(*tassel, 17), BRISTLE, depth=3)


@creature_line(4, 1, (148, 190, 225))
def bull(grade):
    if grade == 0:
        return group(tasselled_tail("44,160,4 30,160,3.4 24,150,3", OXBLOOD, (25, 154, 22, 130)),
                     four_legged(ellipse(78, 162, 40, 25), OXBLOOD, 54, 94, 174, 10, spots("56,148,16,13", CREAM.base),
                                 hoofed=True),
                     bull_head(116, 130, 0))
    if grade == 1:
        return group(tasselled_tail("26,144,4 8,140,3.6 4,122,3", OXBLOOD, (4, 126, 8, 98)),
                     four_legged(blob("18,152 32,122 70,114 100,102 132,126 126,168 90,180 40,176"), OXBLOOD, 40, 100,
                                 168, 12.5,
                                 spots("42,128,19,16 68,150,9,8", CREAM.base), hoofed=True, stride=5),
                     bull_head(132, 120, 1))
    return group(
        tasselled_tail("10,134,5 -8,118,4 -4,94,3.4", OXBLOOD, (-5, 98, 10, 68)),
        part(tufts(98, 88, 44, 46, 6, 15, -85, 45, -10), BRISTLE, depth=4),
        four_legged(blob("0,146 14,112 44,94 66,52 110,40 146,84 144,156 104,180 60,174 20,174"), OXBLOOD, 26, 104, 164,
                    16,
                    spots("22,120,19,17", CREAM.base),
                    patch("36,92! 50,36 130,26 150,110! 104,146! 94,126! 78,138! 74,116! 56,122! 56,102!",
                          OXBLOOD.shade),
                    hoofed=True, stride=12),
        group(bull_head(0, 0, 2), at=(140, 106), scale=1.1, rotate=5))


def horse_head(x, y, length, mood):
    return group(
        ear(14, -22, 20, -58, 18, behind(DAPPLE)),
        part([ellipse(0, 0, 35, 33), tube(f"6,6,26 {length},{length * 0.6},19")], DAPPLE,
             spots(f"{length + 8},{length * 0.6 + 6},22,25", MUZZLE.base)),
        ear(-16, -20, -26, -58, 21, DAPPLE),
        part(blob("-14,-30 6,-40 28,-32 36,-14! 22,-20 14,-14! 6,-22 -6,-18"), MANE, depth=3),
        blush(-15, 17), eye(-5, 0, 11.5, mood, BLUE.base), eye(27, -3, 9, mood, BLUE.base, -1, 0.75),
        spots(f"{length + 9},{length * 0.6 - 2},2.4,3.2", OUTLINE), mouth(length + 1, length * 0.6 + 8, 14), at=(x, y))


@creature_line(4, 2, (148, 190, 225))
def horse(grade):
    if grade == 0:
        return group(part(blob("54,154 36,146 24,162 22,184! 38,176 46,164"), MANE, depth=4),
                     part(tufts(102, 118, 30, 36, 5, 13, 200, 370, -10), MANE, depth=4),
                     four_legged(blob("46,160 60,142 92,138 116,136 114,168 90,178 58,177"), DAPPLE, 60, 96, 168, 8.5,
                                 hoofed=True),
                     horse_head(114, 114, 24, "round"))
    if grade == 1:
        return group(part(blob("38,138 18,122 -2,138 0,164 -10,182! 14,176 24,154"), MANE,
                          stroke("14,136 8,166", MANE.light), depth=4),
                     part(blob("122,48 92,48 70,66! 82,70! 62,92! 76,92! 60,120! 100,126"), MANE, depth=4),
                     four_legged(blob("28,146 44,124 82,120 100,80 132,88 126,150 98,168 48,166"), DAPPLE, 44, 102, 156,
                                 9.5,
                                 spots("44,138,4 56,134,3 54,146,3", DAPPLE.shade), hoofed=True, stride=8),
                     part(blob("62,120! 92,118! 92,146 78,152 64,146"), RED, depth=3), horse_head(126, 76, 30, "round"))
    return group(
        part(blob("44,138 20,112 -6,118 -16,146 -32,158! -12,164! -20,186! 6,176 22,152"), MANE,
             stroke("12,126 -2,146 -6,168", MANE.light)),
        part(blob("130,14 96,6 62,20! 78,26! 42,46! 62,50! 32,78! 56,76! 42,104! 96,104"), MANE,
             stroke("98,22 76,42 | 84,54 62,72", MANE.light)),
        leg(76, 160, 198, 11, behind(DAPPLE), 8, True),
        part(tube("128,104,12 164,98,9 178,116,9"), behind(DAPPLE), spots("182,124,14,13", YELLOW.base), depth=3),
        part([blob("30,148 44,118 84,96 102,48 136,56 140,112 112,150 62,172"), leg_shape(52, 156, 200, 13, -8),
              tube("118,128,14 152,134,10 154,158,10")], DAPPLE, hoof(44, 200, 13, YELLOW.base),
             spots("155,167,15,13", YELLOW.base),
             spots("44,142,4 56,134,3.4 56,148,3", DAPPLE.shade)),
        part(blob("58,108! 88,92! 104,126 92,140 74,140"), RED, stroke("70,136 92,135 106,120", YELLOW.base, 6),
             depth=3),
        limb("98,90,4 118,100,4 140,94,4", YELLOW), jewel(124, 104, 7, RED), horse_head(132, 44, 34, "bold"))


TUSKS = ("10,27,4.5 2,22,3.4 0,14,1", "8,29,6.5 -10,25,6 -19,8,1", "6,30,8 -18,30,9 -36,14,6 -38,-10,1")
FAR_TUSKS = ("44,26,4 52,20,3 53,12,1", "44,28,6 60,22,5 64,0,1", "40,30,8 60,27,8 70,6,6 64,-20,1")


def boar_head(x, y, grade):
    return group(
        ear(20, -22, 36, -50, 22, behind(UMBER)), horn(FAR_TUSKS[grade]),
        part([ellipse(0, 0, 41, 36), tube("10,14,22 30,16,18")], UMBER), ear(-22, -18, -44, -48, 27, UMBER),
        blush(-22, 13) if grade < 2 else "", eyes(7, -7, 34, 10.5, ("round", "bold", "fierce")[grade], ORANGE.base),
        part(ellipse(33, 15, 18, 15), MUZZLE, spots("28,15,3,5 40,15,2.8,5", OXBLOOD.shade), depth=3),
        horn(TUSKS[grade]), at=(x, y))


@creature_line(4, 3, (144, 188, 225))
def boar(grade):
    if grade == 0:
        return group(limb("38,158,3 24,154,3 24,144,2.6 32,146,2", UMBER),
                     part(tufts(100, 130, 24, 18, 3, 13, -60, 40, -12), BRISTLE, depth=3),
                     four_legged(ellipse(78, 160, 44, 29), UMBER, 52, 96, 178, 8.5,
                                 stroke("42,146 62,139 88,140 | 36,161 58,154 84,155 | 42,174 60,169 82,170",
                                        CREAM.base, 5), hoofed=True),
                     boar_head(114, 150, 0))
    if grade == 1:
        return group(tasselled_tail("20,150,3.4 8,146,3 4,136,3", UMBER, (5, 140, 0, 118)),
                     part(tufts(80, 144, 54, 42, 7, 20, -75, 50, -10), BRISTLE, depth=4),
                     four_legged(blob("14,156 30,120 80,102 126,116 132,164 96,183 40,181"), UMBER, 38, 98, 174, 11,
                                 stroke("36,138 46,132 | 50,148 62,142 | 34,156 44,151", UMBER.light, 4), hoofed=True,
                                 stride=4),
                     boar_head(128, 142, 1))
    return group(
        tasselled_tail("2,146,4 -10,136,3.4 -10,122,3", UMBER, (-10, 126, -12, 100)),
        part(tufts(84, 128, 66, 60, 8, 38, -80, 52, -12), RED, depth=5),
        part(tufts(84, 130, 66, 58, 9, 20, -88, 56, -10), BRISTLE, depth=4),
        four_legged(blob("-4,152 14,112 56,82 104,72 144,102 142,160 98,184 28,180"), UMBER, 24, 96, 172, 14,
                    stroke("24,128 28,142 36,152 | 38,118 43,136 53,150 | 53,112 57,128 65,138", UMBER.light, 5),
                    hoofed=True, stride=10),
        group(boar_head(0, 0, 2), at=(134, 136), scale=1.12))
