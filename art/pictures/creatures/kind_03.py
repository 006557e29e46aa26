"""Kind 3: the reindeer, the armoured ammonite, the wild-eyed hare and the salamander."""

from ..kit.palette import BLUE, CREAM, GREEN, Material, ORANGE, PINK, RED, STEEL, TEAL, YELLOW
from ..kit.svg import box, ellipse, group, line, polar
from .anatomy import (HOOF, IVORY, behind, blob, blush, creature_line, curve, ear, eye, eyes, face, flame, four_legged,
                      hoof, horn, leaf, leg, leg_shape, limb, mouth, nose, part, spikes, spots, stroke, tube, tufts)

RUSSET = Material("#c47c48", "#9c5a38", "#e6a86c")
ANTLER = Material("#f4d8a0", "#d2a870", "#fff2d0")
NACRE = Material("#f0c088", "#cc9268", "#ffe6b8")
SQUID = Material("#ec7ea8", "#c45890", "#ffb4cc")
OAT = Material("#e2bc8c", "#be9070", "#f8e0b4")
CINDER = Material("#7462b4", "#554692", "#a294da")

ANTLERS = (("-14,-28,5 -20,-48,4.5 -18,-56,4", "-19,-44,4 -31,-50,3.6"),
           ("-12,-28,6 -28,-52,5.5 -28,-84,3.6", "-24,-46,5 -44,-50,4.4 -54,-64,3.4", "-29,-60,4.4 -12,-72,3.4"),
           ("-12,-26,7 -40,-48,6.5 -68,-66,6 -76,-100,3", "-28,-40,5.5 -18,-60,4.6 -8,-70,3",
            "-44,-50,5.5 -40,-76,5 -30,-96,3",
            "-62,-60,5 -56,-84,4.4 -54,-102,3", "-58,-58,5 -82,-54,4.4 -98,-68,3"))


def reindeer_head(x, y, grade):
    antler = part([tube(tine) for tine in ANTLERS[grade]], ANTLER, depth=3)
    return group(
        group(antler, at=(6, 0), scale=(-0.75, 0.95)), antler, ear(28, -14, 58, -26, 18, behind(RUSSET)),
        ear(-28, -10, -66, -18, 23, RUSSET),
        part([ellipse(0, 0, 38, 34), ellipse(22, 15, 26, 18)], RUSSET, spots("24,22,28,17", CREAM.light),
             spots("-2,-24,3 8,-26,2.4 -11,-21,2.2", CREAM.light)),
        blush(-20, 15), eyes(6, -3, 34, 11, "bold" if grade == 2 else "round"), nose(33, 11, 7), mouth(24, 21, 15),
        at=(x, y))


def bell(x, y, r):
    return part(ellipse(x, y, r), YELLOW, stroke(f"{x},{y + r * 0.2} {x},{y + r}", width=2.4), depth=2, ink=3)


@creature_line(3, 0, (150, 192, 225))
def reindeer(grade):
    if grade == 0:
        return group(part(leaf(50, 160, 30, 142, 18), CREAM, depth=3),
                     four_legged(ellipse(80, 163, 35, 20), RUSSET, 58, 94, 170, 8,
                                 spots("58,156,3.4 70,152,3.4 68,164,3 80,161,3", CREAM.light), hoofed=True),
                     reindeer_head(112, 122, 0))
    if grade == 1:
        return group(part(leaf(38, 144, 16, 122, 21), CREAM, depth=3),
                     four_legged(blob("30,150 46,130 86,128 104,104 130,116 124,158 96,172 50,170"), RUSSET, 46, 100,
                                 158, 9,
                                 spots("48,142,3.6 62,138,3.6 58,151,3 73,147,3", CREAM.light),
                                 spots("124,146,16,24", CREAM.light),
                                 hoofed=True, stride=6),
                     limb("96,124,4 112,136,4.5 130,132,4", RED), reindeer_head(120, 94, 1), bell(118, 143, 8))
    return group(part(leaf(22, 138, -4, 112, 25), CREAM, depth=3), leg(56, 156, 198, 10, behind(RUSSET), 0, True),
                 part(tube("124,148,12 152,156,9 150,178,9"), behind(RUSSET), spots("150,186,14,12", HOOF.base),
                      depth=3),
                 part([blob("12,146 30,120 80,118 100,90 136,100 134,150 102,172 36,168"),
                       leg_shape(32, 154, 200, 11, -6),
                       leg_shape(104, 156, 200, 11)], RUSSET, hoof(26, 200, 11), hoof(104, 200, 11)),
                 part(blob("44,118! 86,116! 86,152 66,158 46,152"), RED, stroke("42,146 66,153 90,146", YELLOW.base, 6),
                      depth=4),
                 part(tufts(120, 112, 27, 28, 7, 14, 50, 300), IVORY, depth=4), reindeer_head(124, 78, 2),
                 bell(126, 128, 9))


def spiral_shell(x, y, r, material, bands, trim=None):
    """A coiled shell whose mouth is at the lower right."""
    def point(step):
        radius = r * (1 - step / 30)
        return "{:.1f},{:.1f}".format(*polar(x, y, radius, 150 - 30 * step))

    coil = " ".join(point(step) for step in range(28))
    ribs = " | ".join(f"{point(step + 12)} {point(step)}" for step in range(-12, 16))
    seam = stroke(coil, width=11) + stroke(coil, trim.base, 6) if trim else stroke(coil, width=3.4)
    return part(ellipse(x, y, r), material, stroke(ribs, bands, r * 0.07), seam, depth=8)


def tentacles(*paths):
    return "".join(limb(path, SQUID if i % 2 else behind(SQUID)) for i, path in enumerate(paths))


def ammonite_head(x, y, mood, lips, *arms):
    return group(part([ellipse(0, 0, 37, 31), *map(tube, arms)], SQUID), face(6, 0, 33, 11, mood, lips, TEAL.base, 12),
                 at=(x, y))


def visor(x, y, material):
    return group(part(blob("-42,6! -36,-26 0,-40 34,-30 48,-12! 24,-17 0,-16 -24,-12"), material,
                      spots("-26,-21,2.4 -4,-27,2.4 20,-25,2.4", material.shade), depth=4), at=(x, y))


@creature_line(3, 1, (144, 186, 224))
def ammonite(grade):
    if grade == 0:
        return group(spiral_shell(78, 128, 50, NACRE, RUSSET.base),
                     ammonite_head(122, 158, "round", "pout", "-22,18,9 -28,36,6 -36,40,4", "-4,22,9 -6,42,5",
                                   "14,22,9 18,38,6 24,42,4", "26,14,9 40,26,6 47,22,4"))
    if grade == 1:
        return group(spikes("26,140,14 22,84,17 66,46,18 122,62,15", 6, STEEL),
                     spiral_shell(78, 108, 60, STEEL, BLUE.base),
                     tentacles("150,158,8 178,162,6 188,146,4 180,138,3"),
                     ammonite_head(128, 146, "round", "smile", "-22,18,9 -32,42,6 -48,46,4 -52,38,3",
                                   "-4,22,9 -6,46,6 -14,56,3",
                                   "14,22,9 20,44,6 32,52,3", "26,14,9 42,32,6 56,32,3"), visor(128, 145, BLUE))
    return group(
        spikes("30,148,22 4,96,28 32,34,32 92,20,32 138,58,24", 7, YELLOW, -8),
        spiral_shell(74, 92, 73, BLUE, BLUE.light, YELLOW),
        tentacles("156,150,10 190,146,8 200,118,6 188,104,3", "112,160,10 84,186,8 58,186,5 54,174,3"),
        ammonite_head(136, 142, "fierce", "fang", "-20,18,10 -28,48,7 -44,62,3", "-2,22,10 0,50,7 -8,68,3",
                      "14,22,10 24,48,7 42,58,4 48,50,3", "26,14,10 48,32,7 66,26,3"),
        horn("146,108,9 158,86,6 158,64,1", YELLOW), visor(136, 140, YELLOW))


def hare_head(x, y, ears, lips):
    tips = (part(tube(path), OAT, line(curve(path), PINK.light, 9), spots(tip, HOOF.base), depth=4) for path,
            tip in ears)
    return group(
        *tips,
        part([ellipse(0, 0, 39, 34), blob("-30,-4 -52,10! -42,14! -48,24! -20,30 24,30 50,22! 44,14! 51,8! 30,-4")],
             OAT,
             spots("10,24,28,16", CREAM.light)),
        eye(-11, -5, 15, "wild", ORANGE.base), eye(24, -4, 12, "wild", ORANGE.base), mouth(10, 17, 28, lips),
        part(box(5, 19, 11, 8, 2), IVORY, stroke("10.5,19 10.5,27", width=1.2), depth=0, ink=2),
        nose(10, 12, 4.6, PINK.base), blush(-28, 16, 7), at=(x, y))


def carrot(x, y, length, rotate):
    return group(*(part(leaf(0, 0, dx, 26, 11), GREEN, depth=2, ink=3) for dx in (-13, 13, 0)),
                 part(tube(f"0,-8,{length * 0.17} 0,{-length / 2},{length * 0.14} 0,{-length},2"), ORANGE,
                      stroke(f"-14,{-length * 0.3} -2,{-length * 0.3} | 14,{-length * 0.55} 2,{-length * 0.55}",
                             ORANGE.shade),
                      depth=4), at=(x, y), rotate=rotate)


def cotton_tail(x, y):
    return part(tufts(x, y, 11, 11, 7, 5, sweep=8), CREAM, depth=3)


@creature_line(3, 2, (152, 192, 225))
def hare(grade):
    if grade == 0:
        ears = (("16,-26,7 28,-48,12 46,-50,10 56,-36,5", "58,-32,11"),
                ("-14,-26,7 -22,-52,13 -24,-76,6", "-24,-84,13"))
        return group(cotton_tail(62, 180), part(ellipse(98, 174, 32, 24), OAT, spots("106,180,18,16", CREAM.light)),
                     limb("72,193,7 90,192,8", OAT), limb("116,193,7 132,192,8", OAT), limb("84,168,6 94,178,5.5", OAT),
                     hare_head(102, 132, ears, "open"))
    if grade == 1:
        ears = (("14,-26,7 24,-62,12 44,-74,11 62,-56,5", "64,-52,13"),
                ("-14,-26,7 -30,-60,14 -40,-96,5", "-41,-100,16"))
        return group(cotton_tail(52, 170), carrot(152, 156, 54, 22), limb("120,146,7 148,152,7", OAT),
                     limb("114,192,7 142,191,9", OAT),
                     part(ellipse(96, 162, 34, 33), OAT, spots("108,166,20,24", CREAM.light)),
                     limb("66,192,7 96,191,9", OAT), limb("76,146,7 54,140,6.5 46,128,7", OAT),
                     hare_head(104, 108, ears, "open"))
    ears = (("10,-26,8 -2,-62,14 -26,-84,12 -52,-86,4", "-54,-86,17"),
            ("-16,-22,8 -48,-44,15 -82,-44,12 -104,-26,4", "-104,-26,18"))
    return group(
        cotton_tail(46, 156), part(blob("96,106! 60,96 22,108! 38,114! 26,130! 64,118 96,118!"), RED, depth=3),
        carrot(172, 116, 92, 12), limb("128,122,8 150,130,7 168,118,8", OAT),
        limb("112,160,14 142,168,9", behind(OAT)),
        limb("146,174,9 166,150,11", OAT, spots("166,152,6 156,166,4", PINK.light)),
        part([blob("58,156 78,116 116,104 134,130 120,170 84,180"), tube("78,164,18 68,190,8"),
              tube("64,193,7 98,191,9")], OAT,
             spots("114,144,18,26", CREAM.light)),
        limb("88,130,8 76,146,7 92,152,8", OAT), limb("88,108,6 112,118,7 136,110,6", RED),
        hare_head(114, 76, ears, "open"))


def salamander_head(x, y, frill, mood, lips):
    gills = [flame(fx, fy, frill * size, turn, RED, ORANGE) for fx, fy, size, turn in
             ((30, -16, 0.8, 38), (-34, 6, 0.8, -98), (-30, -10, 1, -60), (-16, -22, 0.95, -26))]
    return group(*gills,
                 part(blob("-44,4 -32,-24 4,-32 38,-20 52,6 34,28 -22,30"), CINDER, spots("14,36,44,17", ORANGE.light),
                              spots("-4,-24,5,3.6 10,-25,3 -34,-6,3.6", YELLOW.base)),
                 face(10, -2, 42, 11.5, mood, lips, YELLOW.base, 24), at=(x, y))


def splayed_leg(x, y, r, reach, material=CINDER):
    fingers = [tube(f"{x + reach},{198 - r},{r * 0.6} {x + reach + dx * r},196,{r * 0.42}") for dx in (-1.1, 0.2, 1.5)]
    return part([tube(f"{x},{y},{r * 1.2} {x + reach - 3},{(y + 196) / 2},{r} {x + reach},{197 - r},{r * 0.8}"),
                 *fingers], material,
                depth=3)


@creature_line(3, 3, (152, 192, 225))
def salamander(grade):
    if grade == 0:
        return group(splayed_leg(126, 178, 7, 10, behind(CINDER)),
                     limb("112,172,20 72,176,18 40,168,10 30,146,7 38,132,3", CINDER,
                          spots("66,168,5 46,165,4 31,149,3.6 82,174,3", YELLOW.base)),
                     splayed_leg(66, 184, 7, -5), splayed_leg(100, 184, 7, 0),
                     salamander_head(120, 144, 28, "round", "open"))
    if grade == 1:
        return group(flame(56, 150, 32, -16), flame(78, 146, 36, -16), splayed_leg(136, 168, 8, 16, behind(CINDER)),
                     limb("130,150,22 96,166,24 52,166,20 18,150,13 10,116,10 28,98,6 40,108,3", CINDER,
                          stroke("50,188 100,192 146,170", ORANGE.light, 16),
                          spots("70,158,7,5 46,158,5 20,146,5 10,120,4.6 26,99,3.4 88,164,4", YELLOW.base)),
                     splayed_leg(54, 176, 9, -10), splayed_leg(110, 174, 9, 0),
                     salamander_head(138, 122, 40, "bold", "fang"))
    return group(
        flame(6, 130, 34, -80), flame(8, 100, 38, -56), flame(22, 74, 40, -26), flame(58, 144, 44, -10),
        flame(84, 138, 52, -22),
        splayed_leg(150, 154, 11, 24, behind(CINDER)), splayed_leg(80, 170, 10, 4, behind(CINDER)),
        limb("144,100,24 132,144,30 92,164,28 44,162,23 12,134,16 14,88,12 40,66,8 56,80,3", CINDER,
             stroke("46,190 104,192 150,160 162,110", ORANGE.light, 26),
             stroke("146,138 166,142 | 138,158 156,168", ORANGE.shade),
             spots("80,152,9,6 50,152,7,5 18,136,6 10,106,6 22,78,5 42,67,3.6 106,144,5", YELLOW.base)),
        splayed_leg(46, 170, 12, -14), splayed_leg(120, 164, 12, 2), flame(148, 62, 52, -8),
        salamander_head(148, 84, 54, "fierce", "roar"))
