"""Kind 0: the puffer fish, the angry beetle, the emperor penguin and the mushroom."""

from ..kit.palette import BLUE, CREAM, Material, ORANGE, PURPLE, RED, TEAL, WATER, WHITE, WOOD, YELLOW
from ..kit.svg import ellipse, group
from .anatomy import (INK, IVORY, PUPIL, THROAT, behind, blob, blush, creature_line, crown, eyes, face, fluff, horn,
                      jewel, leaf, leg, leg_shape, limb, part, patch, spikes, spots, stroke, toes, tube)

SAND = Material("#fbc445", "#e59a30", "#ffe68e")
CARAPACE = Material("#4f7fe0", "#3a56b4", "#93bdff")
CHITIN = Material("#7a6aa8", "#594a88", "#a99ad0")
DOWN = Material("#aab4c8", "#8590ae", "#d8dfec")
TAILCOAT = Material("#46588c", "#333e6c", "#7488bc")
SNOW = Material("#fbf7ee", "#d9d2dc", "#ffffff")
STALK = Material("#f8e2b6", "#e0b98a", "#fff6de")


def fan_fin(x, y, scale, rotate=0):
    """A ribbed fin that spreads to the left of (x, y)."""
    shape = blob("2,-7! -16,-22 -34,-24 -35,-10! -41,0 -35,10! -34,24 -16,22 2,7!")
    ribs = stroke("-10,-4 -35,-10 | -10,4 -35,10", ORANGE.shade, 2.6)
    return group(part(shape, ORANGE, ribs, depth=4, ink=INK / scale), at=(x, y), scale=scale, rotate=rotate)


def puckered_lips(x, y, r):
    return part(ellipse(x, y, r, r * 0.92), RED, spots(f"{x + r * 0.15},{y},{r * 0.34},{r * 0.42}", THROAT), depth=2,
                ink=3)


@creature_line(0, 0, (146, 184, 224))
def puffer_fish(grade):
    if grade == 0:
        return group(
            fan_fin(50, 138, 0.85, 8), spikes("58,112,12 82,91,14 116,88,13", 4, IVORY, -10),
            fan_fin(148, 150, 0.5, 190),
            part(blob("42,138 62,100 108,86 150,106 160,144 138,180 96,188 58,170"), SAND,
                 patch("40,150! 80,160 120,156 165,150! 140,200 60,200", CREAM.light),
                 spots("72,116,4 86,104,3.4 62,130,3 102,99,3", ORANGE.shade)),
            fan_fin(80, 154, 0.55, -22), face(121, 130, 42, 13, lips="pout", iris=TEAL.base, width=11))
    if grade == 1:
        return group(
            fan_fin(42, 120, 1.05, 6),
            spikes("118,178,15 70,172,16 44,140,14", 4, IVORY),
            spikes("46,92,17 80,60,21 128,60,21 162,96,17", 7, IVORY),
            spikes("166,138,14 144,168,14", 2, IVORY),
            part(ellipse(104, 118, 68, 65), SAND, patch("30,128! 70,142 120,136 178,130! 150,195 60,195", CREAM.light),
                 spots("62,98,5 78,78,5 54,116,3.5 100,68,4 80,96,3", ORANGE.shade),
                 stroke("90,160 94,166! 98,160 | 112,166 116,172! 120,166 | 136,158 140,163! 143,157", CREAM.shade)),
            fan_fin(76, 134, 0.7, -18), blush(98, 126, 10), blush(160, 124, 7),
            eyes(128, 106, 46, 14, iris=TEAL.base), puckered_lips(133, 130, 10))
    return group(
        fan_fin(32, 112, 1.35, 4),
        spikes("172,142,20 136,180,24 84,184,24 42,152,20", 6, RED),
        spikes("38,78,26 74,42,36 128,36,38 174,76,28", 7, RED, -6),
        spikes("54,60,18 100,36,22 158,54,18", 6, IVORY, -6), fan_fin(178, 116, 0.75, 172),
        part([ellipse(106, 110, 80, 78), ellipse(168, 128, 24, 22)], SAND,
             patch("20,122! 64,140 120,138 198,128! 160,200 50,200", CREAM.light),
             stroke("40,70 56,76 66,90 | 62,48 78,56 86,70 | 94,36 104,44 108,56", ORANGE.base, 9),
             stroke("84,162 88,169! 93,162 | 108,170 113,177! 118,170 | 136,164 141,170! 145,163", CREAM.shade),
             depth=9),
        fan_fin(74, 128, 0.85, -16),
        blush(104, 124, 13), blush(176, 124, 9), stroke("118,114 124,126 118,139"),
        eyes(134, 94, 52, 16, "bold", TEAL.base), puckered_lips(144, 125, 13))


def beetle_legs(material, *paths):
    return "".join(limb(path, material) for path in paths)


def beetle_head(x, y, scale, horns, lips):
    return group(part([ellipse(0, 0, 40, 35), *horns], CHITIN, spots("8,8,33,25", CREAM.base)),
                 face(8, 3, 32, 11, "fierce", lips, RED.base), at=(x, y), scale=scale)


@creature_line(0, 1, (146, 186, 224))
def beetle(grade):
    if grade == 0:
        return group(
            beetle_legs(CHITIN, "48,176,6 38,186,6 36,196,5", "76,178,6 72,196,5.5", "112,178,6 110,196,5.5",
                        "138,178,6 146,195,5"),
            part(blob("26,168 36,124 78,104 118,126 116,176 70,184"), CARAPACE, stroke("84,104 52,128 40,178"),
                 spots("70,146,7 60,168,4.5 40,142,4", YELLOW.base)),
            beetle_head(124, 150, 1.05, [tube("8,-28,10 17,-46,6.5 14,-60,6")], "frown"))
    if grade == 1:
        horns = [tube("10,-26,13 26,-52,8 26,-74,7"), tube("26,-72,7 12,-84,5 8,-97,2"),
                 tube("26,-72,7 42,-82,5 48,-95,2")]
        return group(
            beetle_legs(CHITIN, "36,168,7 16,178,6 10,196,4", "66,172,7 52,184,6 54,197,4",
                        "104,172,7 98,184,6 104,197,4",
                        "146,168,7 166,180,6 168,197,4"),
            part(blob("12,160 22,112 68,88 116,108 118,168 62,180"), CARAPACE, stroke("76,88 40,116 28,172"),
                 stroke("10,166 60,176 118,164", YELLOW.base, 11), spots("60,136,8 76,114,5", YELLOW.base)),
            part(ellipse(114, 132, 30, 40), CARAPACE), beetle_head(136, 146, 1.02, horns, "grin"))
    horns = [tube("8,-24,15 30,-52,11 34,-84,9"), tube("34,-80,9 14,-96,7 10,-118,2"),
             tube("34,-80,9 58,-92,7 66,-114,2"),
             tube("34,-80,8 37,-108,2"), tube("30,-48,7 52,-56,2")]
    return group(
        part(leaf(84, 112, -8, 128, 38), Material("#d8f4ff", "#a6d4f0", WHITE), stroke("80,113 8,126", "#8cbce0"),
             depth=4),
        leg(128, 168, 199, 12, behind(CHITIN), 8), limb("140,132,9 172,142,8 186,124,8", CHITIN),
        part(ellipse(188, 116, 14), CARAPACE, depth=4),
        part([ellipse(100, 144, 48, 43), leg_shape(80, 168, 200, 13, -8)], CHITIN, spots("116,152,28,30", SAND.base),
             stroke("90,148 116,153 144,146 | 92,164 116,169 140,162", SAND.shade), toes(72, 200, 13)),
        part(blob("102,96! 70,58 24,50 -4,72! 14,104 56,120"), CARAPACE,
             stroke("-4,74 16,104 58,120 100,98", YELLOW.base, 13),
             spots("42,76,8 66,86,5", YELLOW.base)),
        horn("96,76,13 92,42,9 108,16,2", YELLOW),
        limb("72,134,9 62,152,8 80,160,8", CHITIN), part(ellipse(86, 158, 13), CARAPACE, depth=4),
        part(blob("54,132 64,110 90,110 92,132"), CARAPACE, stroke("52,134 92,134", YELLOW.base, 9), depth=4),
        beetle_head(124, 98, 1.08, horns, "roar"))


def beak(x, y, r):
    shape = blob(f"{x - r},{y} {x},{y - r * 0.65} {x + r * 1.6},{y + r * 0.15}! {x},{y + r * 0.8}")
    return part(shape, ORANGE, stroke(f"{x - r * 0.5},{y + r * 0.15} {x + r * 1.5},{y + r * 0.15}", width=2), depth=2,
                ink=3)


def webbed_feet(left, right, r):
    return "".join(part(blob(f"{x - r},200! {x - r * 0.6},187 {x + r * 0.7},188 {x + r * 1.2},200!"), ORANGE,
                        toes(x, 200, 11), depth=3) for x in (left, right))


@creature_line(0, 2, (140, 184, 224))
def penguin(grade):
    if grade == 0:
        return group(
            limb("136,146,10 156,146,8 166,136,3", behind(DOWN)),
            part([blob("54,166 62,124 100,106 138,124 146,166 128,193 72,193"), leaf(70, 182, 42, 196, 16)], DOWN,
                 spots("108,170,28,24", DOWN.light),
                 stroke("98,162 102,167! 106,162 | 112,172 116,177! 120,172", DOWN.shade)),
            limb("66,148,10 46,148,8 34,140,3", DOWN), webbed_feet(82, 122, 14),
            part([ellipse(102, 110, 46, 38), leaf(100, 78, 88, 56, 12), leaf(102, 78, 110, 58, 10)], TAILCOAT,
                 spots("88,114,22,22 126,114,20,22 108,130,34,18", SNOW.base)),
            blush(78, 128), blush(138, 127, 6), eyes(108, 113, 38, 11.5, iris=BLUE.base), beak(109, 127, 8))
    if grade == 1:
        return group(
            limb("138,116,12 164,100,11 176,72,3", behind(TAILCOAT)),
            part([blob("46,156 58,104 64,56 104,32 144,56 148,104 156,156 134,193 70,193"), leaf(60, 176, 26, 194, 24),
                  leaf(98, 40, 72, 18, 14), leaf(102, 38, 98, 14, 12)], TAILCOAT,
                 spots("112,152,38,46 92,76,20,22 128,76,18,22 110,92,34,18", SNOW.base),
                 spots("112,122,28,14", YELLOW.light), spots("64,86,9,15", YELLOW.base)),
            limb("64,122,12 44,140,11 36,164,3", TAILCOAT), webbed_feet(82, 126, 16),
            part(blob("66,104! 44,92 20,96! 28,104! 20,114! 44,112"), RED, depth=3),
            limb("60,104,7 104,114,8 148,104,6", RED),
            blush(82, 91), blush(139, 90, 5), eyes(111, 75, 36, 11, iris=BLUE.base), beak(113, 90, 9))
    return group(
        part(blob("66,78! 34,116 18,164 -6,196! 60,198 150,196! 150,90!"), RED,
             stroke("-4,195 60,198", SNOW.base, 18), stroke("52,116 36,178", RED.shade)),
        limb("184,198,3.5 184,76,3.5", YELLOW), jewel(184, 58, 16, WATER), limb("174,80,3.5 194,80,3.5", YELLOW),
        limb("146,104,13 168,124,11 188,120,8", TAILCOAT),
        part(blob("46,150 58,92 66,40 106,16 146,40 152,92 164,150 140,193 72,193"), TAILCOAT,
             spots("118,146,42,52 96,58,19,20 131,58,17,20 114,74,33,18", SNOW.base),
             spots("118,104,34,22", YELLOW.base), spots("68,62,9,17", ORANGE.base), depth=9),
        limb("66,106,13 52,134,12 76,152,4", TAILCOAT), webbed_feet(84, 132, 18),
        part(fluff("54,84 76,82 98,88 122,88 146,80 156,94 134,103 110,106 84,104 60,100"), SNOW,
             spots("72,93,2,3.5 92,98,2,3.5 138,94,2,3.5", PUPIL), depth=4), jewel(116, 102, 8, RED),
        eyes(114, 56, 36, 11, "bold", BLUE.base), beak(117, 71, 11), crown(102, 24, 50, RED, -6))


def toadstool(x, y, scale, rotate, cap):
    return group(limb("0,0,6 0,-16,5", STALK),
                 part(blob("-18,-16 -11,-30 11,-30 18,-16 0,-13"), cap, spots("-6,-25,3.5 8,-21,3", CREAM.light),
                      depth=3),
                 at=(x, y), scale=scale, rotate=rotate)


@creature_line(0, 3, (134, 182, 224))
def mushroom(grade):
    if grade == 0:
        return group(
            part([blob("62,172 70,126 130,126 140,172 122,193 80,193"), ellipse(82, 193, 13, 7),
                  ellipse(122, 193, 13, 7),
                  tube("68,164,7 54,170,6"), tube("134,164,7 147,158,6")], STALK, spots("100,130,50,13", STALK.shade)),
            face(106, 157, 34, 10.5, lips="open", width=12),
            part(blob("40,120 56,82 100,66 144,82 160,120 140,134 100,132 60,136"), RED,
                 spots("74,96,13,11 120,86,11,9 144,114,10,9 102,116,8,7 50,122,8", CREAM.light)))
    if grade == 1:
        return group(
            group(part(ellipse(100, 100, 80, 20), CREAM,
                       stroke("40,110 70,100 | 62,117 80,100 | 160,110 130,100", CREAM.shade),
                       depth=3), at=(-12, 14), rotate=-8),
            limb("132,150,8 152,142,7 160,128,8", STALK), limb("70,148,8 48,162,7.5", STALK),
            part([blob("62,166 72,100 128,100 140,166 122,188 80,188"), leg_shape(82, 180, 200, 11, -3),
                  leg_shape(120, 180, 200, 11, 3)], STALK, spots("100,98,50,16", STALK.shade)),
            face(106, 134, 36, 11.5, lips="open"),
            part(blob("8,106 34,76 62,42 96,28 130,40 158,62 188,84 168,96 100,96 40,112"), RED,
                 spots("72,62,15,12 122,54,12,10 150,80,11,8 102,82,9,7 40,94,11,9", CREAM.light)),
            toadstool(140, 50, 0.9, 30, ORANGE))
    return group(
        limb("184,198,4 180,150,4 188,116,4", WOOD), toadstool(187, 124, 1.15, 10, WATER),
        part(ellipse(100, 84, 92, 20), CREAM,
             stroke("26,94 60,82 | 50,101 74,84 | 174,94 140,82 | 150,101 128,84", CREAM.shade),
             depth=3),
        limb("136,142,10 160,154,9 180,152,9", STALK),
        part([blob("52,172 68,84 134,84 150,172 130,191 72,191"), ellipse(76, 193, 17, 8), ellipse(128, 193, 17, 8)],
             STALK, spots("100,82,56,18", STALK.shade)),
        part(blob("62,136! 100,146 140,136! 156,162! 138,160 126,172! 112,164 98,175! 86,164 70,170! 62,160 44,160!"),
             RED,
             spots("78,154,4 102,158,4 130,153,4", CREAM.light), depth=4),
        limb("60,148,9 40,140,8 32,124,9", STALK), face(106, 114, 38, 12, "bold", "open"),
        part(blob("-8,84 10,60 48,40 66,6 62,-10 40,-12! 62,-30 100,-18 132,20 156,44 196,62 208,82 "
                  "170,84 100,76 30,88"), RED,
             spots("92,22,14,12 128,52,15,11 66,58,13,10 22,72,10,7 174,68,11,7 84,-12,7", CREAM.light), depth=9),
        toadstool(152, 46, 1.1, 28, ORANGE), toadstool(178, 58, 0.75, 40, YELLOW), toadstool(30, 54, 0.95, -28, PURPLE))
