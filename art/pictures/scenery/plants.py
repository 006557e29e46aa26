"""Trees, bushes and flowers. Each stands on the origin; a tree is about 400 high and a flower 50."""

import random

from ..kit.palette import PINK, RED, WHITE, YELLOW, Material, mix
from ..kit.svg import clipped, ellipse, group, line, paint, polar
from .brushes import darker, each, fringe, puff, put, shadow, wash

LEAF = Material("#5dbb4c", "#35914f", "#a2df62")
LIME = Material("#8fcf4a", "#56a647", "#d0ee78")
DEEP = Material("#35995c", "#20705a", "#6cc468")
BLOSSOM = Material("#ffaec8", "#e57fae", "#ffdfe6")
AMBER = Material("#f8b644", "#dd8239", "#ffe07e")
BARK = Material("#a06e48", "#754c3c", "#c79660")
SNOW = Material("#f2f9ff", "#bcd6f2", WHITE)

BLADE = "M0 0C-20 -22 -18 -62 0 -100C18 -62 20 -22 0 0Z"


def clump(x, y, radius, colours, seed):
    """One rounded mass of leaves."""
    rng = random.Random(seed)
    dab = paint(ellipse(0, 0, radius * 0.085, radius * 0.05), colours.light, 0.8)
    return (wash(puff(x, y, radius, radius * 0.78, seed, 13), colours.base, colours.shade, colours.shade)
            + wash(puff(x - radius * 0.08, y - radius * 0.17, radius * 0.87, radius * 0.62, seed + 1, 12),
                   mix(colours.base, colours.light, 0.35), colours.base)
            + wash(puff(x - radius * 0.24, y - radius * 0.4, radius * 0.52, radius * 0.32, seed + 2, 9),
                   colours.light, mix(colours.light, colours.base, 0.45))
            + "".join(put(dab, x + radius * rng.uniform(-0.6, 0.6), y + radius * rng.uniform(-0.1, 0.35), lean=-30)
                      for _ in range(5)))


def tree(colours=LEAF, seed=0, fruit=None):
    trunk = ("M-48 2C-24 -14 -20 -50 -22 -100C-26 -130 -56 -156 -84 -180L-66 -196C-44 -178 -24 -164 -10 -146L-8 -230"
             "H18L16 -150C32 -166 50 -180 70 -196L84 -178C54 -156 26 -132 24 -100C22 -50 28 -14 52 2"
             "Q30 10 14 2Q0 14 -16 3Q-32 10 -48 2Z")
    bark = clipped(trunk, wash(trunk, BARK.shade, BARK.shade, BARK.base, BARK.base),
                   paint("M6 14C14 -50 4 -100 8 -230H100V14Z", BARK.shade, 0.65),
                   line("M-12 -96Q-10 -60 -15 -30", BARK.light, 5))
    masses = ((0, -255, 118, True), (-104, -216, 70, True), (106, -214, 72, True), (62, -300, 78, False),
              (-18, -338, 80, False), (-78, -272, 74, False), (22, -236, 74, False))
    crown = "".join(clump(x, y, radius, darker(colours) if back else colours, seed * 31 + i * 3)
                    for i, (x, y, radius, back) in enumerate(masses))
    if fruit:
        berry = paint(ellipse(0, 0, 12), fruit.base) + paint(ellipse(-4, -4, 4), fruit.light)
        crown += each(berry, (-112, -204), (-62, -256), (8, -306), (86, -278), (44, -214), (126, -200), (-36, -346))
    return shadow(125) + bark + crown


def sapling(colours=LEAF, seed=0):
    """A plain round tree for the distance."""
    return (shadow(105, 30) + paint("M-26 4Q-14 -40 -16 -130H16Q14 -40 26 4Z", BARK.shade)
            + clump(0, -170, 122, darker(colours, 0.3), seed) + clump(-6, -246, 84, colours, seed + 5))


def poplar(colours=LEAF):
    crown = "M0 -400C44 -370 78 -240 74 -150C72 -80 40 -50 0 -50C-40 -50 -72 -80 -74 -150C-78 -240 -44 -370 0 -400Z"
    return (shadow(70) + paint("M-13 2L-9 -70H9L13 2Z", BARK.shade)
            + clipped(crown, paint(crown, colours.shade),
                      wash(puff(-30, -260, 74, 170, 3, 14), colours.light, colours.base, colours.base)))


def bush(colours=LEAF, seed=0, bloom=None):
    leaves = (clump(-66, -32, 48, darker(colours), seed) + clump(70, -30, 46, darker(colours), seed + 3)
              + clump(0, -52, 68, colours, seed + 6))
    if bloom:
        leaves += each(blossom(bloom), (-72, -40, 0.5), (-26, -76, 0.6), (30, -58, 0.65), (-12, -28, 0.5),
                       (76, -34, 0.5))
    return shadow(120, 18) + leaves


def pine(colours=DEEP, snowy=False):
    tier = "M0 -150C22 -100 62 -48 112 -14Q104 8 68 0Q52 22 22 10Q0 26 -22 10Q-52 22 -68 0Q-104 8 -112 -14" \
           "C-62 -48 -22 -100 0 -150Z"
    snow = wash(fringe(-120, 120, -44, 38, 26, 4, -160), SNOW.light, SNOW.base) if snowy else ""
    bough = clipped(tier, wash(tier, colours.shade, colours.base, mix(colours.base, colours.light, 0.6)), snow,
                    paint("M0 -150Q14 -60 34 30H130V-150Z", "#3a68b0" if snowy else colours.shade,
                          0.24 if snowy else 0.6))
    under = paint("M-74 -4Q0 70 74 -4Z", "#174a50", 0.3)
    return (shadow(100, colour="#2a5a88") + paint("M-18 4L-13 -70H13L18 4Z", BARK.shade) + put(bough, 0, -56, 1.08)
            + each(under + bough, (0, -140, 0.88), (0, -220, 0.68), (0, -292, 0.52)))


def frond(colours):
    """A notched palm leaf that arches to the right."""
    return (wash("M0 0C40 -74 150 -84 214 22L178 -2L172 -24L160 -8L132 -14L124 -38L112 -16L84 -14L76 -36L64 -10Z",
                 colours.base, colours.shade)
            + paint("M0 0C40 -74 150 -84 214 22C150 -58 60 -58 0 0Z", colours.light, 0.75))


def palm(colours=LEAF):
    trunk = "M-26 4C-22 -120 10 -250 62 -346L86 -334C44 -240 22 -120 28 4Q0 14 -26 4Z"
    rings = "".join(line(f"M-40 {-y}Q20 {34 - y} 110 {6 - y}", "#a9743f", 5) for y in range(40, 340, 34))
    back, front = frond(darker(colours, 0.8)), frond(colours)
    nut = paint(ellipse(0, 0, 17), BARK.shade) + paint(ellipse(-4, -4, 10), BARK.base)
    return (shadow(90) + clipped(trunk, paint(trunk, "#dba864"), rings,
                                 paint("M8 14C4 -120 30 -250 78 -346H120V14Z", BARK.shade, 0.3))
            + each(back, (74, -340, 0.8, False, 52), (74, -340, 0.8, True, -52), (74, -340, 0.8, False, -54),
                   (74, -340, 0.76, True, 62))
            + each(nut, (56, -322), (90, -320), (73, -306))
            + each(front, (74, -340, 1, False, 16), (74, -340, 1, True, -14), (74, -340, 0.92, False, -20),
                   (74, -340, 0.9, True, 24)))


def cactus():
    green = Material("#5cb470", "#3c8c68", "#9adb86")
    limbs = "M0 -22V-216M0 -84H-34Q-66 -84 -66 -116V-156M0 -116H36Q64 -116 64 -146V-186"
    return (shadow(80, colour="#8a4a30") + line(limbs, green.shade, 46) + put(line(limbs, green.base, 33), -5, -3)
            + line("M-10 -20V-216M-74 -120V-158M56 -150V-188", green.light, 6)
            + line("M6 -30V-206", green.shade, 4, 0.6) + put(blossom(PINK.base), 6, -238, 0.9))


def dead_tree(colour="#4a3448"):
    return shadow(70) + paint(
        "M-44 4C-14 -20 -26 -80 -16 -130C-40 -150 -96 -150 -108 -226C-88 -186 -70 -180 -56 -176L-60 -224L-40 -172"
        "L-12 -164C-4 -210 -34 -240 -6 -310C-10 -270 4 -256 10 -240L46 -272L16 -214L18 -150C50 -160 84 -170 102 -222"
        "C102 -190 96 -176 86 -164L124 -160C80 -140 40 -130 22 -110C16 -60 20 -20 50 4Q0 12 -44 4Z", colour
    ) + line("M-14 -24Q-12 -80 -6 -126", mix(colour, WHITE, 0.18), 6)


def leaves(colours=DEEP):
    """A fan of broad leaves, for the corners nearest the eye."""
    def leaf(tones):
        return (wash(BLADE, tones.light, tones.base, tones.shade) + paint("M0 0V-100C18 -62 20 -22 0 0Z",
                                                                          tones.shade, 0.45))
    return (each(leaf(darker(colours, 0.9)), *((0, 0, 1.7, False, lean) for lean in (-72, -32, 8, 44, 76)))
            + each(leaf(colours), *((0, 4, 1.35, False, lean) for lean in (-54, 60, -14, 26))))


def fern(colours=LEAF):
    def stem(tones):
        leaflet = wash("M0 0C-34 -22 -28 -72 0 -100C28 -72 34 -22 0 0Z", tones.light, tones.base)
        return "".join(each(leaflet, (i * i * 0.7, -26 - i * 17, 0.38 - i * 0.03, False, -62 + i * 9),
                            (i * i * 0.7, -26 - i * 17, 0.38 - i * 0.03, False, 70 + i * 3))
                       for i in range(8)) + line("M0 0Q0 -90 34 -146", tones.shade, 3)

    return (shadow(80) + each(stem(darker(colours, 1)), (0, 0, 1, True, -10), (0, 0, 0.9, False, 16))
            + each(stem(colours), (0, 0, 0.8, True, -48), (0, 0, 0.8, False, 48)))


def tuft(colour):
    return paint("M-13 0Q-15 -12 -24 -21Q-10 -17 -5 -7Q-7 -21 -1 -33Q6 -20 5 -7Q11 -18 23 -22Q14 -11 13 0Q0 3 -13 0Z",
                 colour)


def clover(colour):
    leaf = paint("M0 0C-16 -8 -9 -20 0 -14C9 -20 16 -8 0 0Z", colour)
    sprig = group(each(leaf, *((0, 0, 1, False, lean) for lean in (0, 120, 240))), scale=(1, 0.62))
    return each(sprig, (0, 0), (30, 10, 0.75), (-22, 16, 0.6))


def blossom(colour, heart=YELLOW.shade):
    petals = "".join(ellipse(*(round(value, 1) for value in polar(0, 0, 11, 72 * i)), 8.5) for i in range(5))
    return paint(petals, colour) + paint(ellipse(0, 0, 6.5), heart)


def flower(colour):
    return (line("M0 0Q-4 -18 0 -34", LEAF.shade, 3.5)
            + each(paint(BLADE, LEAF.shade), (0, 0, 0.26, False, -52), (0, 0, 0.24, False, 50))
            + group(blossom(colour), at=(0, -38), scale=(0.85, 0.75)))


def toadstool(colours=RED):
    cap = "M-52 -46C-52 -84 -26 -104 0 -104C26 -104 52 -84 52 -46C30 -32 -30 -32 -52 -46Z"
    spots = ellipse(-24, -74, 11, 9) + ellipse(14, -88, 9, 6) + ellipse(28, -60, 10, 8) + ellipse(-4, -52, 6, 5)
    return (shadow(40) + wash("M-13 -46H13Q24 -8 16 0Q0 7 -16 0Q-24 -8 -13 -46Z", "#cfae8c", "#fbe9c8", "#fbe9c8")
            + wash(cap, colours.light, colours.base, colours.shade, towards=(0.4, 1)) + paint(spots, "#fff6e4"))


FLOWERS = [flower(colour) for colour in (WHITE, WHITE, "#ffe45c", "#ffa3c4", "#c9b0ff")]
BUSHES = [bush(LEAF, 1), bush(LIME, 2), bush(LEAF, 3, WHITE), bush(DEEP, 4), bush(LEAF, 5, PINK.light)]
GROVE = [sapling(LEAF, 1), sapling(LIME, 2), sapling(DEEP, 3), sapling(LEAF, 4), poplar()]
