"""Kind 7, the dinosaurs: tyrannosaur, triceratops, stegosaur and the long-neck."""

from ..kit.palette import CREAM, GREEN, ORANGE, PINK, RED, TEAL, WHITE, YELLOW, Material
from ..kit.svg import ellipse, line, paint, polar
from .anatomy import (IVORY, THROAT, TONGUE, behind, blob, blush, creature_line, eye, eyes, fluff, horn, leaf, mouth,
                      part, patch, rings, spikes, spots, stroke, tube, tufts)
from .bodies import heavy_beast, nails, placed

REX = Material("#f07444", "#c84c3c", "#ffa870")
REX_STRIPE = Material("#a83438", "#80283a", "#cc5450")
TRICERATOPS = Material("#5c9ee0", "#4474bc", "#98ccf6")
STEGOSAUR = Material("#3ca880", "#2a7c6c", "#80d8a4")
LONG_NECK = Material("#c488e0", "#9862c0", "#e6b8f4")


def rex_head(grade):
    if grade == 0:
        return (part(blob("-40,0 -28,-32 4,-40 32,-26 56,-16 64,8 50,30 8,38 -26,30"), REX,
                     patch("-6,40! 8,22 40,22 64,12! 60,40!", CREAM.base))
                + blush(-20, 15) + eye(-4, -6, 13) + spots("48,-6,2.2 57,-6,1.8", REX_STRIPE.shade)
                + part([blob("24,21! 33,22! 28,30!"), blob("42,20! 50,18! 47,27!")], IVORY, depth=0, ink=2)
                + stroke("4,16 16,21 40,21 61,13"))
    gape = (0, 14, 28)[grade]
    jaw = (part(blob("-8,0! 56,-14! 50,18! 0,24!"), Material(THROAT, THROAT, THROAT), spots("28,14,20,9", TONGUE),
                depth=0)
           + spikes("26,14,9 54,13,11", 3, IVORY) + part(blob("-22,0 6,14 58,12! 54,28 20,36 -14,28"), CREAM, depth=4))
    return (spikes("-38,2,12 -30,-28,16 -6,-40,13", 3, REX_STRIPE, -10) + placed(jaw, 0, 12, 1, gape - 6)
            + spikes("64,10,12 18,16,10", 4, IVORY)
            + part(blob("-40,2 -30,-30 0,-42 26,-32 56,-30 72,-14 70,10! 36,14 4,16! -8,32 -30,26"), REX,
                   paint(leaf(30, -38, 28, -18, 8) + leaf(42, -36, 41, -19, 7), REX_STRIPE.base))
            + blush(-20, 12) + eye(-2, -12, 12, ("", "bold", "fierce")[grade], "#f6b020")
            + spots("60,-14,2.6,3.4", REX_STRIPE.shade))


@creature_line(7, 0)
def tyrannosaur(grade):
    def hind_leg(x, y, r, skin):
        return part([ellipse(x, y, r, r * 1.1), tube(f"{x - 3},{y + r * 0.6},{r * 0.6} {x - 4},190,{r * 0.45}"),
                     blob(f"{x - r * 0.6},200! {x - r * 0.5},184 {x + r * 0.6},185 {x + r * 1.05},200!")], skin,
                    nails(x + r * 0.2, 200, r * 0.7), depth=5)

    def hand(x, y):
        return part([tube(f"{x},{y},7 {x + 12},{y + 7},5.5"), tube(f"{x + 12},{y + 6},3.5 {x + 21},{y + 5},2"),
                     tube(f"{x + 12},{y + 8},3.5 {x + 17},{y + 15},2")], REX, depth=2, ink=3.2)

    if grade == 0:
        nubs = spikes("68,108,11 76,78,14 102,65,12", 3, REX_STRIPE, -10)
        return (nubs + hind_leg(120, 178, 14, behind(REX)) + hand(124, 148)
                + part([ellipse(102, 160, 32, 34), tube("90,172,18 60,174,11 40,156,3")], REX,
                       spots("122,166,19,26", CREAM.base))
                + hind_leg(90, 177, 16, REX) + hand(102, 150) + placed(rex_head(0), 106, 104, 1, -5))
    if grade == 1:
        return (spikes("14,142,8 48,146,12 80,112,14", 5, REX_STRIPE) + hind_leg(120, 168, 18, behind(REX))
                + hand(132, 132)
                + part([tube("112,104,26 102,148,37"), tube("90,158,27 44,160,16 8,134,3")], REX,
                       spots("130,150,22,36", CREAM.base))
                + hind_leg(86, 164, 22, REX) + hand(110, 134) + placed(rex_head(1), 118, 74, 1, -4))
    stripes = paint("".join(leaf(x, y, x + 12, y + 30, 11) for x, y in ((8, 118), (30, 116), (50, 98), (66, 78))),
                    REX_STRIPE.base)
    return (spikes("-14,108,10 22,126,17 56,100,23 86,60,22", 7, REX_STRIPE, -12) + hind_leg(128, 160, 24, behind(REX))
            + hand(142, 122)
            + part([tube("118,78,32 100,132,47"), tube("84,144,36 24,144,21 -20,100,3")], REX, stripes,
                   spots("138,136,28,46", CREAM.base), stroke("114,144 146,146 | 114,158 140,160", CREAM.shade))
            + hind_leg(78, 152, 30, REX) + hand(112, 122) + placed(rex_head(2), 126, 48, 1.18, -12))


def triceratops_head(grade):
    radius = (46, 56, 66)[grade]
    rim = [polar(-8, -10, radius, degrees) for degrees in range(-130, 100, (45, 32, 28)[grade])]
    if grade == 2:
        studs = part(tufts(-8, -10, radius - 4, radius - 4, 9, 22, -144, 108), IVORY, depth=3)
    else:
        studs = part([ellipse(x, y, 9) for x, y in rim], YELLOW, depth=3)
    eyespots = "".join(paint(leaf(*polar(-8, -10, radius * 0.5, d), *polar(-8, -10, radius * 0.92, d), 15), YELLOW.base)
                       for d in range(-112, 90, 32)) if grade else ""
    brows = (("28,-24,6 33,-38,3", "-6,-28,7 -5,-44,3"),
             ("28,-22,7 42,-40,5 56,-48,1.5", "-4,-26,8 6,-48,6 22,-62,1.5"),
             ("28,-20,9 56,-38,7 86,-40,1.5", "-4,-26,11 22,-54,8 60,-68,1.5"))[grade]
    return (studs + part(ellipse(-8, -10, radius), (ORANGE, ORANGE, RED)[grade], eyespots) + horn(brows[0])
            + part(blob("-36,4 -26,-26 4,-34 32,-22 46,0 60,14 56,32 20,42 -20,34"), TRICERATOPS,
                   patch("42,44! 40,22 54,6! 70,20 60,44!", YELLOW.base), stroke("41,38 41,21 53,7", width=2.6))
            + horn(brows[1], ridges=grade) + blush(-18, 18)
            + eyes(10, -3, 33, 11 - grade * 0.6, ("round", "bold", "fierce")[grade])
            + horn(f"44,8,6.5 {49 + grade * 2},{-1 - grade * 3},4.5 {51 + grade * 4},{-6 - grade * 7},1.5")
            + stroke("12,23 24,29 42,29 57,25"))


@creature_line(7, 1)
def triceratops(grade):
    trunk, hind, fore, r, head = (([ellipse(88, 164, 40, 26), tube("64,166,14 42,154,3")], 70, 106, 11,
                                   (116, 122, 1, -8)),
                                  ([ellipse(76, 148, 54, 36), tube("44,152,20 16,156,10 0,140,3")], 48, 104, 15,
                                   (130, 110, 1.05, -6)),
                                  ([ellipse(68, 134, 68, 48), tube("28,146,24 -4,152,13 -24,130,3")], 30, 104, 20,
                                   (132, 100, 1.15, -6)))[grade]
    armour = spikes("4,118,10 30,96,15 76,88,15", 5, IVORY) if grade == 2 else ""
    dapples = placed(spots("0,0,6 16,-7,5 14,9,4 -12,10,4", TRICERATOPS.light),
                     *((66, 154), (46, 134), (30, 116))[grade],
                     0.7 + grade * 0.25)
    return (armour + heavy_beast(trunk, hind, fore, 176 - grade * 7, r, TRICERATOPS, dapples, foot=nails,
                                 stride=grade * 3)
            + placed(triceratops_head(grade), *head))


def back_plate(x, y, height, rotate, colours):
    shape = blob("-9,8! -21,-26 0,-56! 21,-26 9,8!")
    scale = height / 56
    return placed(part(shape, colours, patch("0,6! -9,-22 0,-40! 9,-22", YELLOW.base), depth=4, ink=3.8 / scale),
                  x, y, scale, rotate)


@creature_line(7, 2)
def stegosaur(grade):
    head = (part(blob("-34,0 -22,-28 6,-33 30,-20 46,2 42,24 8,33 -22,25"), STEGOSAUR, spots("18,38,34,16", CREAM.base))
            + blush(-17, 13) + eyes(9, -5, 30, 10.5, ("round", "round", "fierce")[grade])
            + mouth(20, 15, 20, ("open", "smile", "fang")[grade]) + spots("34,8,1.7 40,7,1.5", STEGOSAUR.shade))
    if grade == 0:
        return ("".join(back_plate(*plate, ORANGE)
                        for plate in ((56, 152, 32, -52), (72, 138, 44, -26), (96, 132, 46, -4)))
                + heavy_beast([ellipse(90, 160, 42, 30), tube("64,168,14 38,170,8 26,158,4")], 70, 108, 178, 10,
                              STEGOSAUR,
                              spots("72,154,4 86,148,5 84,162,3", STEGOSAUR.light), foot=nails)
                + placed(head, 136, 144, 1, -8))
    if grade == 1:
        plates = ((36, 142, 30, -48), (54, 120, 44, -30), (84, 110, 52, -4), (114, 118, 42, 22))
        return ("".join(back_plate(*plate, ORANGE) for plate in plates)
                + horn("2,144,5 -18,132,1.5") + horn("4,140,5 4,116,1.5")
                + heavy_beast([blob("32,156 50,118 90,106 128,128 146,160 110,182 56,180"),
                               tube("48,160,18 16,160,10 2,140,5")],
                              56, 112, 172, 13, STEGOSAUR,
                              spots("62,138,5 80,128,7 80,146,4 98,138,5", STEGOSAUR.light),
                              spots("90,190,30,14", CREAM.base), foot=nails)
                + placed(head, 152, 146, 1, -4))
    far = ((44, 104, 50, -42), (72, 84, 66, -16), (108, 86, 62, 14), (134, 108, 42, 40))
    near = ((32, 128, 38, -60), (54, 102, 56, -32), (88, 90, 72, -2), (120, 102, 54, 26))
    return ("".join(back_plate(*plate, behind(RED)) for plate in far)
            + "".join(back_plate(*plate, RED) for plate in near)
            + "".join(horn(spike) for spike in ("-12,104,6 -38,90,1.5", "-8,98,6 -16,66,1.5", "-14,122,6 -42,120,1.5",
                                                "-6,102,6 10,76,1.5"))
            + heavy_beast([blob("22,148 44,100 90,82 134,108 158,152 116,180 50,178"),
                           tube("44,154,24 2,148,15 -12,124,10 -8,100,8")], 48, 114, 164, 18, STEGOSAUR,
                          spots("54,126,7 76,110,9 78,134,6 100,120,7 116,132,4", STEGOSAUR.light),
                          spots("86,188,30,18", CREAM.base), foot=nails, stride=4)
            + placed(head, 160, 140, 1.12, -4))


@creature_line(7, 3)
def long_neck(grade):
    neck = ("108,160,20 118,122,16", "108,152,25 128,116,16 126,66,14",
            "108,142,34 142,100,21 136,50,16 138,10,15")[grade]
    trunk = ([ellipse(92, 168, 36, 23), tube("70,170,12 46,166,7 38,150,3")],
             [ellipse(80, 156, 48, 30), tube("50,158,18 16,152,10 6,124,3")],
             [ellipse(72, 144, 62, 40), tube("36,148,25 -6,136,14 -16,100,8 4,80,3")])[grade]
    crest = spikes("24,122,10 70,106,15 110,96,14 122,60,13 122,14,12", 10, TEAL) if grade == 2 else ""
    bud = part(fluff("-18,-26 -14,-42 2,-48 16,-40 18,-26"), TEAL, depth=3) if grade else ""
    sprig = (stroke("36,20 58,28", GREEN.shade, 4)
             + part([leaf(50, 25, 76, 16, 14), leaf(50, 26, 66, 46, 13)], GREEN, depth=2,
                     ink=3)) if grade == 1 else ""
    flower = (part([ellipse(*polar(-24, -24, 9, d), 7) for d in range(0, 360, 72)], PINK, depth=2, ink=3)
              + spots("-24,-24,5", YELLOW.base)) if grade == 2 else ""
    head = (bud + part(blob("-34,0 -23,-27 4,-33 28,-21 46,-2 46,20 12,32 -22,24"), LONG_NECK,
                       spots("20,36,32,15", CREAM.base))
            + blush(-17, 13) + eyes(7, -6, 29, 10.5, ("round", "round", "bold")[grade], "#3c9a8a") + sprig + flower
            + mouth(22, 14, 19, ("smile", "smile", "open")[grade]) + spots("35,4,1.7 42,3,1.5", LONG_NECK.shade))
    throat = placed(paint(tube(neck), CREAM.base) + line(rings(neck, 3 + grade * 3), CREAM.shade, 2.4), 19 + grade * 2,
                    8)
    dapples = placed(spots("0,0,7 18,-6,5 15,10,4 -14,8,4", WHITE, 0.45), *((80, 158), (66, 142), (56, 126))[grade],
                     0.7 + grade * 0.3)
    return (crest + heavy_beast(trunk + [tube(neck)],
                                *((76, 104, 182, 9), (54, 100, 172, 13), (38, 102, 164, 18))[grade],
                                LONG_NECK, throat, dapples, foot=nails)
            + placed(head, *((122, 100, 1, -6), (132, 52, 0.92, 4), (146, 4, 0.95, -6))[grade]))
