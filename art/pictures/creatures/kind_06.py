"""Kind 6, the great beasts: lion, elephant, sabre-tooth cat and yeti."""

from ..kit.palette import BLUE, RED, STONE, WATER, WHITE, YELLOW, Material, material
from ..kit.svg import box, ellipse, line, paint
from .anatomy import (IVORY, behind, blob, blush, creature_line, ear, eyes, face, horn, jewel, leaf, leg, limb, mouth,
                      nose, part, patch, rings, spikes, spots, stroke, toes, tube, tufts)
from .bodies import heavy_beast, nails, placed, seated, two_legs

LION = Material("#f7b844", "#dd8c30", "#ffdd88")
MANE = Material("#d65a2a", "#a83c2a", "#f58a48")
ELEPHANT = Material("#9aa6dc", "#757bbc", "#c6d0f6")
SABRE = Material("#58b4b0", "#3c8894", "#96dcd0")
SABRE_STRIPE = "#2a5a74"
YETI = Material("#dfe6f6", "#a9b4de", "#ffffff")
YETI_SKIN = Material("#74aee8", "#5684cc", "#a8d4f8")
ICE = Material("#8fe2f6", "#54b2e4", "#e2fbff")
MUZZLE = "#fff2d2"


def lion_head(grade):
    ears = "".join(part(ellipse(x, y, 13), LION, spots(f"{x},{y},7", "#e8806a"), depth=3)
                   for x, y in ((-32, -32), (32, -35)))
    skull = part(blob("-44,0 -32,-32 2,-42 35,-31 46,0 39,28 8,42 -29,31"), LION,
                 patch("-12,22 0,10 13,6 28,10 36,22 28,42 -2,42", MUZZLE))
    forelock = ("-12,-34! -14,-50 -4,-60! 0,-50! 14,-60! 14,-48! 24,-48! 16,-36 4,-28!",
                "-22,-36! -12,-54 10,-60 30,-54! 20,-48! 28,-38! 14,-34 4,-24! -4,-34",
                "-24,-34! -16,-54 10,-64 36,-58! 26,-50! 34,-38! 16,-34 6,-22! -4,-33")[grade]
    return (ears + skull + part(blob(forelock), MANE, depth=3) + blush(-24, 16) + blush(39, 13, 5)
            + eyes(8, -4, 38, (12, 11, 10.5)[grade], ("round", "bold", "fierce")[grade])
            + mouth(13, (20, 21, 21)[grade], (18, 20, 28)[grade], ("cat", "open", "roar")[grade])
            + nose(13, 13, 6.5, "#8a3c34"))


@creature_line(6, 0)
def lion(grade):
    if grade == 0:
        return (limb("66,184,5 42,176,4.5 36,152,4", LION) + part(leaf(36, 158, 40, 126, 20), MANE, depth=3)
                + seated(LION, MUZZLE, spots("76,152,3 84,143,3 86,156,2.5", LION.shade))
                + placed(lion_head(0), 108, 98, 1.05, -6))
    if grade == 1:
        return (limb("44,142,5 20,128,4.5 18,100,4", LION) + part(leaf(17, 108, 28, 70, 24), MANE, depth=3)
                + heavy_beast([blob("36,150 56,126 110,120 144,146 130,176 60,178")], 54, 118, 164, 13, LION,
                              paint(ellipse(92, 186, 28, 14), MUZZLE), stride=4)
                + part(tufts(130, 100, 50, 48, 12, 14, sweep=-6), MANE) + placed(lion_head(1), 136, 100, 0.95))
    rock = part(blob("140,200! 144,178 166,168 196,174 204,200!"), STONE, stroke("176,172 172,184 180,192", width=2))
    return (limb("26,138,6 0,120,5 4,86,4.5", LION)
            + part(blob("4,94 -12,80 -8,58! -2,66! 10,42! 14,62! 24,60! 20,82"), MANE, depth=4) + rock
            + leg(62, 160, 196, 14, behind(LION), 6) + leg(156, 136, 172, 15, behind(LION), 14)
            + part([blob("18,146 38,120 100,104 150,124 140,166 50,174"), tube("40,152,22 26,176,14 28,187,13"),
                    tube("118,146,21 118,186,14"), ellipse(34, 190, 19, 10), ellipse(123, 189, 21, 11)], LION,
                   paint(ellipse(80, 178, 22, 14), MUZZLE), toes(36, 200, 14), toes(126, 200, 15))
            + part([tufts(126, 72, 64, 62, 13, 22, sweep=-9), leaf(132, 100, 142, 172, 56)], behind(MANE))
            + part(tufts(131, 74, 50, 49, 11, 17, 8, 368, -8), MANE) + placed(lion_head(2), 140, 74, 0.95, -4))


def elephant_head(grade):
    trunk = ("20,12,16 46,24,11 70,18,8.5 78,0,8", "20,12,17 40,34,12 46,58,9 60,66,8 70,56,8",
             "20,10,18 52,16,14 78,-8,11 76,-44,9 88,-68,9.5")[grade]
    near_tusk = ("", "4,28,6 12,44,5 28,50,1.5", "2,26,9 18,52,8.5 50,58,6 76,40,1.5")[grade]
    far_tusk = horn("34,24,7 58,38,6.5 82,30,4.5 94,12,1.5") if grade == 2 else ""
    plate = (paint(blob("-26,-44! 40,-44! 34,-26 20,-20 12,-6! 2,-20 -20,-26"), YELLOW.base)
             + stroke("38,-32 20,-20 12,-6! 2,-20 -26,-30")) if grade == 2 else ""
    return (part(blob("18,-28 34,-50 52,-44 54,-18 38,6"), behind(ELEPHANT), depth=4) + far_tusk
            + (stroke("0,-40 -4,-52 | 5,-40 8,-54 | 9,-40 18,-49") if grade == 0 else "")
            + part([blob("-40,0 -28,-32 4,-42 34,-30 43,0 32,28 0,38 -28,28"), tube(trunk)], ELEPHANT,
                   line(rings(trunk.split(" ", 1)[1], 3), ELEPHANT.shade, 2.6), plate)
            + part(blob("-26,-22 -48,-46 -78,-38 -86,-6 -74,14! -72,28 -52,38 -30,18"), ELEPHANT,
                   patch("-32,-12 -50,-33 -71,-28 -74,-4 -62,12 -52,26 -36,12", "#f6aac0"))
            + blush(-14, 15) + eyes(10, -6, 34, 10.5 - grade * 0.6, ("round", "round", "fierce")[grade], "#4a6ad0")
            + (horn(near_tusk) if grade else mouth(6, 23, 13, "open")) + (jewel(11, -27, 6, RED) if grade == 2 else ""))


@creature_line(6, 1)
def elephant(grade):
    if grade == 0:
        def sole(x, y):
            return part(ellipse(x, y, 15, 17), ELEPHANT, spots(f"{x + 1},{y + 4},7", "#f6aac0"),
                        spots(f"{x - 7},{y - 7},3 {x},{y - 10},3 {x + 7},{y - 7},3", IVORY.base), depth=3)
        drops = part([leaf(184, 58, 187, 86, 15), leaf(208, 68, 194, 88, 11)], WATER, depth=2)
        return (limb("70,184,4 50,178,3", ELEPHANT) + limb("130,146,10 146,158,10", behind(ELEPHANT))
                + part(ellipse(104, 164, 40, 35), ELEPHANT, spots("114,170,22", ELEPHANT.light))
                + limb("84,146,10 96,163,10", ELEPHANT) + sole(142, 183) + sole(90, 185)
                + placed(elephant_head(0), 108, 102) + drops)
    tail = limb("26,134,4 10,146,3 8,160,3", ELEPHANT) + part(leaf(8, 156, 4, 178, 12), behind(ELEPHANT), depth=2)
    if grade == 1:
        rug = part(blob("40,108! 68,99 98,100! 96,146 70,152 42,146!"), RED,
                   stroke("42,139 70,145 96,139", YELLOW.base, 5))
        return (tail + heavy_beast([ellipse(82, 142, 60, 41)], 46, 110, 164, 17, ELEPHANT, foot=nails) + rug
                + placed(elephant_head(1), 142, 104, 0.98, 4))
    tower = (part(box(26, 34, 56, 50, 4), IVORY, paint(box(45, 48, 18, 40, 9), "#5a3050"), depth=4)
             + limb("54,6,2 54,-18,2", YELLOW) + part(blob("56,-20! 82,-14! 56,-4!"), RED, depth=0)
             + part(blob("14,40! 34,24 54,0! 74,24 94,40! 54,44"), BLUE, stroke("16,39 54,42 92,39", YELLOW.base, 6)))
    rug = part(blob("20,92! 54,76 96,78! 98,146! 80,158! 60,148! 42,158! 22,146!"), RED,
               stroke("22,141! 42,152! 60,142! 80,152! 98,141", YELLOW.base, 6)) + jewel(52, 120, 9, YELLOW)
    return (placed(tail, -16, -4) + tower
            + heavy_beast([ellipse(76, 128, 72, 52)], 34, 112, 160, 21, ELEPHANT,
                          paint(box(0, 180, 150, 7), YELLOW.base), foot=nails)
            + rug + placed(elephant_head(2), 146, 96, 1, -4))


def sabre_head(grade):
    length = (15, 32, 50)[grade]
    sabres = "".join(horn(f"{x},22,{4.5 + grade * 1.2} "
                          f"{x + 2},{22 + length * 0.55},{3.6 + grade} {x - 4},{24 + length},1")
                     for x in (33, 1))
    skull = blob("-38,-14 -24,-34 6,-39 34,-29 45,-4 54,6! 44,12 38,28 8,36 -26,30 -48,26! -40,16! -58,6! -42,-2!")
    stripes = part([leaf(6, -44, 8, -18, 8), leaf(-10, -42, -3, -24, 6), leaf(22, -42, 18, -24, 6),
                    leaf(-54, 2, -26, 6, 8), leaf(-46, 20, -24, 16, 7)], material(SABRE_STRIPE), depth=0, ink=0)
    return (ear(26, -24, 40, -56, 24, behind(SABRE)) + ear(-20, -22, -40, -56, 28, SABRE)
            + part(skull, SABRE, stripes, paint(ellipse(14, 32, 22, 14), MUZZLE)) + sabres
            + part([ellipse(4, 18, 14, 10), ellipse(29, 17, 13, 10)], IVORY,
                   spots("-2,17,1.2 3,21,1.2 32,20,1.2 36,16,1.2", "#8a6a58"), stroke("17,12 17,24", width=2.4),
                   depth=2, ink=3)
            + eyes(10, -7, 37, (11.5, 10.5, 10)[grade], ("round", "bold", "fierce")[grade], "#f6b020")
            + nose(17, 9, 6, "#f0788c"))


def sabre_stripes(*roots):
    return paint("".join(leaf(x, y, x + 6, y + 40, 12) for x, y in roots), SABRE_STRIPE)


@creature_line(6, 2)
def sabre_tooth(grade):
    def paw(text, coat):
        x, y, r = map(float, text.split()[-1].split(","))
        return limb(text, coat, paint(ellipse(x + 6, y, r + 2), MUZZLE), toes(x, y + r, r))

    if grade == 0:
        return (limb("50,132,8 40,112,9", SABRE, spots("38,104,10", SABRE_STRIPE))
                + leg(72, 164, 197, 10, behind(SABRE))
                + paw("130,184,10 162,189,10", behind(SABRE))
                + part([blob("36,148 54,124 90,134 124,160 110,190 64,178"), tube("52,156,17 44,189,11")], SABRE,
                       sabre_stripes((52, 112), (70, 118)), toes(45, 200, 10))
                + paw("96,180,12 102,190,10 122,190,10", SABRE) + placed(sabre_head(0), 128, 134, 0.98, 6))
    if grade == 1:
        return (limb("30,130,8 14,112,10", SABRE, spots("10,104,11", SABRE_STRIPE))
                + heavy_beast([blob("22,144 40,120 76,122 110,110 140,140 122,172 50,170")], 40, 108, 158, 13, SABRE,
                              sabre_stripes((38, 108), (58, 110), (78, 108)), stride=14)
                + placed(sabre_head(1), 152, 116, 0.98, 3))
    return (limb("14,138,9 -6,122,12", SABRE, spots("-12,114,13", SABRE_STRIPE))
            + paw("44,160,16 50,184,12 58,185,12", behind(SABRE))
            + paw("132,130,18 140,168,14 158,184,14", behind(SABRE))
            + spikes("36,116,16 64,84,28 96,58,36 134,50,30", 6, material(SABRE_STRIPE), -32)
            + part([blob("4,146 22,116 56,98 100,58 146,70 152,130 116,164 40,174"),
                    tube("26,152,24 4,176,14 6,187,13"),
                    tube("106,124,28 100,162,18 110,184,16"), ellipse(117, 188, 23, 12), ellipse(12, 190, 19, 10)],
                   SABRE,
                   sabre_stripes((20, 104), (40, 92), (60, 80), (80, 62)), paint(ellipse(68, 176, 18, 16), MUZZLE),
                   stroke("82,150 100,152 | 84,166 100,166", SABRE_STRIPE, 6),
                   spots("122,192,22,13 16,194,18,11", MUZZLE),
                   toes(120, 200, 16), toes(15, 200, 13))
            + placed(sabre_head(2), 166, 76, 1.12, -8))


def yeti_face(grade):
    mask = blob("-32,0 -26,-20! -14,-17! -8,-26! 2,-17! 12,-26! 18,-17! 29,-20! 34,0 28,24 2,33 -24,24")
    return part(mask, YETI_SKIN, depth=3, ink=3) + face(2, -3, 29, (10, 9.5, 9)[grade],
                                                        ("round", "bold", "fierce")[grade],
                                                       ("fang", "grin", "roar")[grade], "#3860c8", (16, 26, 32)[grade])


def ice_shard(x, y, length, rotate):
    shard = part(blob(f"-8,0! -13,{-length * 0.7}! 0,{-length}! 13,{-length * 0.7}! 8,0!"), ICE,
                 patch(f"0,0! 0,{-length}! 14,{-length * 0.7}! 9,0!", ICE.shade),
                 stroke(f"-5,{-length * 0.45} -7,{-length * 0.68}", WHITE), depth=0)
    return placed(shard, x, y, 1, rotate)


@creature_line(6, 3)
def yeti(grade):
    def fist(x, y, r):
        return part(ellipse(x, y, r, r * 0.9), YETI_SKIN, toes(x - r * 0.3, y + r * 0.9, r), depth=4)

    if grade == 0:
        return (two_legs(102, 44, 180, 12, YETI_SKIN) + limb("140,146,11 162,126,10", YETI) + fist(165, 120, 10)
                + part([tufts(100, 136, 50, 50, 15, 7, sweep=5), leaf(96, 96, 112, 62, 22), leaf(94, 96, 84, 70, 16)],
                       YETI)
                + placed(yeti_face(0), 108, 128) + limb("62,148,11 46,164,10", YETI) + fist(43, 170, 10))
    if grade == 1:
        return (two_legs(100, 46, 172, 15, YETI_SKIN, 3) + horn("128,66,8 146,54,6 146,36,1.5", ICE)
                + limb("138,112,15 164,126,14 176,102,14", YETI) + part(ellipse(182, 66, 23), YETI) + fist(178, 92, 14)
                + part([tufts(100, 138, 46, 42, 13, 8, sweep=6), tufts(104, 88, 42, 38, 11, 8, sweep=-6),
                        leaf(100, 60, 116, 26, 24)], YETI, spots("108,152,25,22", YETI_SKIN.light))
                + horn("76,68,8 56,56,6 56,36,1.5", ICE) + placed(yeti_face(1), 111, 92)
                + part([tube("62,118,15 40,142,15 36,164,16"), leaf(44, 134, 16, 150, 16)], YETI) + fist(37, 180, 15))
    return ("".join(ice_shard(*shard) for shard in ((40, 80, 56, -52), (54, 62, 70, -22), (150, 60, 52, 22)))
            + two_legs(100, 58, 170, 18, YETI_SKIN, 5)
            + part([tube("150,92,24 188,96,20 200,64,20"), leaf(184, 100, 214, 124, 22)], YETI) + fist(202, 40, 23)
            + part([tufts(100, 134, 52, 44, 13, 10, sweep=5), tufts(98, 88, 66, 44, 15, 10, sweep=-5)], YETI,
                   spots("108,140,34,30", YETI_SKIN.light),
                   stroke("84,134 98,138 109,131! 120,138 132,133", YETI_SKIN.shade))
            + horn("138,44,9 160,30,8 158,4,1.5", ICE, 2)
            + part([tufts(112, 70, 40, 38, 11, 9, sweep=-6), leaf(108, 44, 120, 6, 26)], YETI)
            + horn("84,48,10 66,30,8 74,4,1.5", ICE, 2) + placed(yeti_face(2), 117, 72)
            + part([tube("46,94,25 18,126,22 16,156,24"), leaf(24, 110, -16, 124, 22), leaf(14, 134, -22, 156, 22),
                    leaf(40, 84, 2, 88, 20)], YETI) + fist(20, 180, 23))
