"""Kind 5: the shark, the alligator, the great serpent and the fish-tailed lion."""

import math

from ..kit.palette import BLUE, CREAM, Material, ORANGE, OUTLINE, PINK, RED, TEAL, WHITE, YELLOW
from ..kit.svg import clipped, ellipse, group, line, paint
from .anatomy import (INK, IVORY, THROAT, TONGUE, along, behind, blob, blush, creature_line, crown, eyes, face,
                      four_legged, jewel, leaf, leg, leg_shape, limb, mouth, nose, part, patch, rings, spikes, spots,
                      stroke, toes, tube, tufts)

OCEAN = Material("#5490cc", "#3c68a8", "#92c4ee")
FOAM = Material("#f2f6fa", "#c4d0e6", "#ffffff")
SWAMP = Material("#3fa07a", "#2c7866", "#7cd09a")
GARNET = Material("#dc5468", "#b03a5c", "#f89490")
HOOD = Material("#8c3458", "#6a2850", "#b85870")
TAWNY = Material("#f2b858", "#d48c40", "#ffdc94")
SURF = Material("#3ab4e0", "#2a84c4", "#9ce6fa")


def maw(outline, upper, lower, tongue):
    """An open mouth with rows of teeth; `upper` and `lower` are each a path "x,y,size ..." and a count."""
    shape = blob(outline)
    teeth = (group(patch("-6,0! 0,-10! 6,0! 0,10!", WHITE), at=(x, y), scale=size / 10, rotate=math.degrees(heading))
             for path, count in (upper, lower) for x, y, size, heading in along(path, count))
    return clipped(shape, paint(shape, THROAT), spots(tongue, TONGUE), *teeth) + line(shape, width=3.4)


def shark_body(outline, fins, belly, *markings):
    return part([blob(outline), *map(blob, fins)], OCEAN, patch(belly, FOAM.base), *markings, depth=8)


@creature_line(5, 0, (152, 194, 225))
def shark(grade):
    if grade == 0:
        return group(
            part(leaf(130, 176, 150, 198, 18), behind(OCEAN), depth=3),
            shark_body("36,150 64,126 110,108 150,120 168,148 148,180 104,188 62,174",
                       ("80,124 84,98 78,82! 104,90 122,114",
                        "50,150 30,140 14,116! 16,142 24,154! 16,180! 36,172 54,166"),
                       "40,166! 90,164 130,154 175,146! 150,200 70,200",
                       stroke("78,140 76,150 | 86,138 84,150", OCEAN.shade)),
            part(leaf(96, 168, 72, 198, 22), OCEAN, depth=3),
            face(130, 142, 38, 11.5, lips="roar", iris=BLUE.light, width=22))
    if grade == 1:
        return group(
            part(leaf(134, 166, 152, 198, 22), behind(OCEAN), depth=3),
            shark_body("20,134 60,116 112,94 162,102 194,126 166,166 112,180 58,162",
                       ("76,114 80,80 68,54! 104,66 126,100",
                        "36,132 16,116 0,80! -4,114 6,138! -6,170! 20,160 40,150"),
                       "20,148! 80,152 130,138 200,126! 160,200 60,200",
                       stroke("78,126 75,142 | 87,124 84,142 | 96,123 93,140", OCEAN.shade)),
            part(blob("104,158 88,186 62,200! 68,176 78,154"), OCEAN, depth=4), blush(114, 136),
            eyes(148, 120, 40, 11.5, "bold", BLUE.light),
            maw("124,143! 152,144 178,138! 164,158 142,162", ("172,139,7 152,144,8 132,143,7", 4),
                ("142,163,6 164,158,6", 2), "150,164,12,9"))
    return group(
        part(blob("140,160 164,180 170,204! 144,192 124,172"), behind(OCEAN), depth=3),
        shark_body("14,150 44,122 88,78 150,60 204,78 192,122 164,168 108,182 54,172",
                   ("66,102 62,64 40,28! 74,32 88,44! 86,52! 96,50! 122,70",
                    "36,140 14,124 0,72! -16,112 -4,150! -18,190! 14,182 40,168"),
                   "10,164! 70,156 110,122 150,102 215,88! 180,200 60,200",
                   stroke("74,114 72,134 | 84,108 82,130 | 94,104 92,124", OCEAN.shade, 3.6),
                   patch("40,120! 54,140! 54,108! 62,120! 68,92!", OCEAN.shade),
                   stroke("108,74 118,102 | 106,88 118,84", FOAM.shade)),
        part(blob("102,150 86,186 48,208! 60,178 72,146"), OCEAN, depth=4), eyes(158, 86, 44, 12.5, "fierce", RED.base),
        maw("116,120! 152,112 190,106! 178,138 152,160 128,150", ("184,107,10 152,112,13 124,118,10", 5),
            ("128,151,9 152,161,11 178,139,9", 4), "148,156,18,17"))


def alligator_head(x, y, snout, mood, gape=0):
    """The head in profile; the lower jaw hangs open by `gape` degrees."""
    count = snout // 19
    jaw = group(spikes(f"{snout - 22},17,10 {snout},17,11", 2, IVORY) if gape else "",
                limb(f"-14,16,17 24,24,10 {snout},24,9", SWAMP, stroke(f"-20,34 {snout + 6},33", CREAM.base, 14)),
                rotate=gape)
    throat = part(blob(f"-10,6! {snout},8! {snout * 0.78},30 {snout * 0.78},56! -10,24!"),
                  Material(THROAT, THROAT, THROAT),
                  spots("26,36,22,11", TONGUE), depth=0) if gape else ""
    return group(
        throat, jaw, spikes(f"{snout - 2},15,11 18,16,11", count, IVORY),
        part([blob(f"-34,6 -24,-20 10,-20 34,-10 {snout},-12 {snout + 14},2 {snout + 6},17 20,18 -4,14 -22,24"),
              ellipse(-8, -20, 18, 19),
              ellipse(21, -21, 15, 17), ellipse(snout - 1, -10, 10, 8)], SWAMP,
             spots(f"{snout - 4},-9,2.2,3 {snout + 4},-8,2,2.8", OUTLINE),
             spots("32,0,2.4 41,4,2 43,-3,1.8", SWAMP.shade), depth=5),
        blush(-16, 5), eyes(7, -19, 29, 11, mood, YELLOW.base), at=(x, y))


@creature_line(5, 1, (152, 200, 225))
def alligator(grade):
    if grade == 0:
        return group(spikes("30,160,9 52,164,11 78,146,11", 4, ORANGE),
                     four_legged(tube("102,168,23 72,174,18 42,176,11 24,156,3"), SWAMP, 66, 102, 182, 8,
                                 spots("116,178,14,16", CREAM.base)),
                     alligator_head(106, 134, 44, "round"),
                     part(blob("72,114! 70,90 90,74 112,78 122,92! 110,90! 103,98! 94,93! 87,104! 80,101!"), IVORY,
                          spots("88,84,4 104,82,3", TEAL.light), depth=3))
    if grade == 1:
        return group(spikes("6,130,10 22,150,13 58,138,16 98,128,15", 6, ORANGE),
                     four_legged(tube("118,154,27 76,162,27 34,166,17 6,150,9 2,122,3"), SWAMP, 54, 112, 178, 11,
                                 spots("142,160,15,20", CREAM.base),
                                 spots("60,150,5,3.6 76,148,5,3.6 68,160,5,3.6", SWAMP.shade),
                                 stride=5), alligator_head(128, 124, 62, "bold"))
    return group(
        spikes("-8,140,12 14,166,16 44,144,22 60,104,24 80,66,20", 8, ORANGE), leg(130, 170, 199, 14, behind(SWAMP), 6),
        part([blob("50,160 62,108 88,70 124,84 140,140 126,182 80,188"),
              tube("70,164,24 24,180,16 -8,166,10 -14,134,3"),
              leg_shape(80, 170, 200, 16, -3)], SWAMP, spots("122,144,26,46", CREAM.base),
             stroke("100,128 140,126 | 97,146 144,144 | 100,164 140,164", CREAM.shade), toes(77, 200, 16),
             spots("62,150,5,4 44,168,5,4 26,175,4,3", SWAMP.shade)),
        limb("80,118,12 78,140,10 96,146,10", SWAMP), stroke("100,143 107,143 | 99,150 105,151", width=2.4),
        group(alligator_head(0, 0, 74, "fierce", 30), at=(108, 66), scale=1.12, rotate=-10))


def serpent_head(x, y, mood, lips):
    fork = [tube("30,20,2.6 50,28,2.6 60,24,2.2"), tube("60,24,2 68,16,1"), tube("60,24,2 70,28,1")]
    return group(part(fork, RED, depth=0, ink=2.6) if lips != "roar" else "",
                 part(blob("-38,2 -26,-26 6,-32 34,-18 48,6 32,26 -16,28"), GARNET, spots("14,32,38,14", CREAM.base),
                      patch("2,-32! 9,-24! 2,-15! -5,-24!", YELLOW.base)),
                 blush(-20, 13), eyes(8, -3, 36, 11, mood, YELLOW.base), mouth(14, 13, 26, lips), at=(x, y))


def coil(path, diamonds):
    marks = (group(patch("0,-9! 6,0! 0,9! -6,0!", YELLOW.base), at=(x, y), scale=r / 16, rotate=math.degrees(heading))
             for x, y, r, heading in along(path, diamonds + 2)[1:-1])
    return limb(path, GARNET, *marks)


def raised_neck(path, belly):
    return limb(path, GARNET, paint(tube(belly), CREAM.base), line(rings(belly, 5), CREAM.shade, 2.6))


@creature_line(5, 2, (140, 186, 225))
def serpent(grade):
    if grade == 0:
        return group(coil("70,184,13 44,176,9 36,154,6 42,142,3", 2),
                     raised_neck("104,130,15 112,156,16 104,180,17", "112,136,9 121,158,9 114,180,9"),
                     coil("68,182,16 98,185,16 128,182,16", 3), serpent_head(104, 116, "round", "smile"))
    if grade == 1:
        return group(coil("48,182,14 18,168,11 14,136,8 26,118,5", 3), part(leaf(24, 122, 36, 92, 18), YELLOW, depth=3),
                     part(blob("84,76 112,54 146,76 146,106 122,134 92,112"), HOOD,
                          spots("116,100,22,26", ORANGE.light)),
                     raised_neck("116,76,16 122,110,16 108,138,18 96,160,18", "124,84,9 129,112,10 116,142,10"),
                     coil("64,156,16 94,162,17 126,156,16", 3), coil("50,181,18 94,184,17 140,181,18", 4),
                     serpent_head(120, 62, "bold", "fang"))
    return group(
        coil("36,178,16 2,158,13 -2,120,10 14,98,7", 3),
        *(part(ellipse(x, y, r, r * 0.72), YELLOW, depth=2) for x, y, r in
                                                           ((14, 96, 12), (18, 84, 10), (20, 73, 7))),
        spikes("66,92,15 54,48,19 84,8,19", 4, YELLOW), spikes("148,8,17 176,48,17 164,92,14", 4, YELLOW),
        part(blob("54,54 72,14 116,0 160,14 176,54 156,102 120,134 78,104"), HOOD, spots("116,84,46,36", ORANGE.light),
             stroke("72,78 104,84 | 78,98 106,100 | 162,78 134,84 | 156,98 134,100", ORANGE.shade)),
        raised_neck("116,56,18 122,96,19 110,128,21 100,150,21", "122,64,11 127,98,12 116,134,13"),
        coil("56,140,14 72,152,18 102,157,19 132,152,18 148,140,14", 4),
        coil("36,168,17 56,180,21 102,185,20 148,180,21 168,168,17", 5),
        group(serpent_head(0, 0, "fierce", "roar"), jewel(2, -27, 7, RED), at=(122, 46), scale=1.14))


def lion_head(x, y, mood, lips):
    ears = (part(ellipse(ex, -28, 11), TAWNY, spots(f"{ex},-27,5.5", PINK.light), depth=2) for ex in (-26, 27))
    return group(*ears,
                 part(blob("-38,6 -28,-24 2,-33 32,-22 41,6 26,30 -20,31"), TAWNY, spots("9,20,21,15", CREAM.light)),
                 blush(-23, 14), eyes(6, -4, 35, 11, mood, TEAL.base), mouth(9, 17, 19, lips),
                 nose(9, 10, 5.5, PINK.shade), at=(x, y))


def fish_tail(path, x, y, scale, rotate):
    """A scaly tail along `path` that ends in a fluke on (x, y)."""
    fluke = part(blob("0,6 -20,-6 -32,-40! -12,-32 0,-20! 12,-32 32,-40! 20,-6"), SURF,
                 stroke("-4,-4 -20,-26 | 4,-4 20,-26", SURF.light), depth=4, ink=INK / scale)
    scales = "".join(f"M{sx + side * r * 0.42 * math.sin(a) - 5:.1f} {sy - side * r * 0.42 * math.cos(a):.1f}q5 8 10 0"
                     for i, (sx, sy, r, a) in enumerate(along(path, 12)[:-2]) for side in ((-1, 1) if i % 2 else (0,)))
    return group(fluke, at=(x, y), scale=scale, rotate=rotate) + limb(path, TEAL, line(scales, TEAL.light, 2.4))


@creature_line(5, 3, (148, 190, 225))
def fish_tailed_lion(grade):
    if grade == 0:
        return group(fish_tail("100,174,23 66,182,17 42,170,10 38,156,6", 38, 156, 0.8, -10),
                     leg(126, 172, 199, 9, behind(TAWNY)),
                     part([ellipse(108, 168, 23, 24), leg_shape(104, 176, 200, 10)], TAWNY, toes(104, 200, 10)),
                     part(tufts(110, 126, 39, 36, 12, 11, sweep=-10), SURF, depth=4),
                     lion_head(112, 128, "round", "cat"))
    if grade == 1:
        return group(fish_tail("106,166,28 62,178,22 26,160,14 22,126,7", 22, 126, 1.1, 0),
                     leg(140, 164, 199, 10.5, behind(TAWNY), 5),
                     part([ellipse(118, 156, 28, 33), leg_shape(112, 168, 200, 12)], TAWNY, toes(112, 200, 12)),
                     part(tufts(120, 102, 44, 42, 11, 15, sweep=-12), SURF), lion_head(125, 102, "bold", "fang"))
    return group(
        fish_tail("112,160,34 62,174,26 18,156,19 6,116,13 18,88,8", 18, 88, 1.45, 8),
        limb("192,198,3.4 192,60,3.4", YELLOW),
        part([tube("192,70,4 192,26,3"), tube("176,40,3 178,62,3.6 192,70,4 206,62,3.6 208,40,3"),
              leaf(192, 36, 192, 12, 12),
              leaf(176, 48, 174, 26, 10), leaf(208, 48, 210, 26, 10)], YELLOW, depth=2),
        limb("140,140,14 168,152,11 190,142,11", TAWNY),
        part([ellipse(120, 148, 33, 42), leg_shape(116, 166, 200, 15)], TAWNY, toes(116, 200, 15)),
        part(tufts(114, 82, 50, 52, 11, 24, sweep=-14), behind(SURF)),
        part(tufts(118, 84, 42, 44, 11, 15, 14, 374, -12), SURF, depth=5),
        lion_head(123, 84, "fierce", "roar"), crown(122, 52, 36, TEAL))
