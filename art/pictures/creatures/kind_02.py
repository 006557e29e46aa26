"""Kind 2: the field mouse, the fiery crab, the bee and the tree sprite."""

from ..kit.palette import BLUE, CREAM, DARK_WOOD, GREEN, Material, ORANGE, PINK, RED, WOOD, YELLOW
from ..kit.svg import box, ellipse, group, line, polar
from .anatomy import (HOOF, INK, IVORY, behind, blob, blush, creature_line, crown, eyes, face, flame, fluff, horn,
                      jewel, leaf, limb, mirrored, mouth, nose, part, patch, rings, spots, stroke, toes, tube)

HAZEL = Material("#cf9a68", "#a97450", "#edc494")
ROSE = Material("#f7a8a8", "#dc8490", "#ffd0c8")
CORAL = Material("#f2623e", "#c63e38", "#ff9c70")
GAUZE = Material("#d6f2ff", "#a2cfee", "#ffffff")
STRIPE = Material("#64423a", "#4a2e30", "#8c6454")
FOLIAGE = Material("#3fae5a", "#2a8450", "#86dc72")


def mouse_head(x, y, ear_size, mood, lips):
    def round_ear(ex, ey, r):
        return part(ellipse(ex, ey, r), HAZEL, spots(f"{ex + 1},{ey + 2},{r * 0.66}", ROSE.base), depth=4)

    return group(
        round_ear(26, -22 - ear_size * 0.7, ear_size * 0.88), round_ear(-30, -16 - ear_size * 0.7, ear_size),
        part(blob("-40,6 -28,-24 4,-33 32,-18 46,6 42,22 14,34 -22,30"), HAZEL, spots("22,24,30,17", CREAM.light)),
        blush(-18, 16), eyes(9, -1, 34, 11, mood),
        part(box(19, 20, 9, 10, 2), IVORY, depth=0, ink=2.4), mouth(23, 17, 20, lips), nose(25, 12, 5, PINK.base),
        stroke("42,12 60,6 | 42,19 60,21 | -26,14 -48,10 | -26,21 -46,25", width=2), at=(x, y))


def wheat(x, y, length, rotate):
    """A stalk held at (x, y)."""
    grains = [leaf(0, -length + 12 * i, side * 14, -length + 12 * i - 20, 12) for i in range(3) for side in (-1, 1)]
    return group(limb(f"0,40,2.4 0,{-length},2.4", YELLOW),
                 part(leaf(0, -length, 0, -length - 32, 13), YELLOW, depth=2, ink=3),
                 *(part(grain, YELLOW, depth=2, ink=3) for grain in grains), at=(x, y), rotate=rotate)


def mouse_body(x, y, rx, ry):
    feet = (part(ellipse(x + dx, 194, 14, 6.5), ROSE, toes(x + dx + 2, 200, 9), depth=2) for dx in (-rx * 0.5,
                                                                                                    rx * 0.6))
    return part(ellipse(x, y, rx, ry), HAZEL,
                spots(f"{x + 8},{y + 6},{rx * 0.62},{ry * 0.72}", CREAM.light)) + "".join(feet)


@creature_line(2, 0)
def field_mouse(grade):
    if grade == 0:
        return group(limb("74,186,4 48,186,3.6 36,168,3 46,158,2.4", ROSE), mouse_body(100, 172, 32, 24),
                     mouse_head(102, 128, 24, "round", "cat"),
                     part(blob("104,174 124,174 124,188 114,196! 104,188"), ORANGE, depth=3),
                     part(blob("100,177 104,166 124,166 128,177"), DARK_WOOD, depth=2),
                     limb("86,170,6 98,180,5.5", HAZEL))
    if grade == 1:
        return group(limb("70,180,5 34,180,4.4 20,152,4 34,128,3 24,112,2.4", ROSE), wheat(160, 158, 76, 8),
                     limb("122,146,8 144,158,7 159,154,7", HAZEL), mouse_body(98, 160, 37, 36),
                     limb("74,146,8 66,162,7 78,170,6", HAZEL),
                     part(blob("70,124! 130,124! 124,140 110,156! 86,142"), BLUE, depth=3),
                     mouse_head(98, 100, 30, "round", "cat"))
    return group(
        limb("64,178,6 20,186,5 -8,160,4.6 -6,124,4 -16,104,2.6", ROSE),
        part(blob("84,102! 44,108 8,136! 26,140! 14,166! 38,160! 42,184! 80,164"), FOLIAGE,
             stroke("76,112 28,152", FOLIAGE.light)),
        wheat(174, 158, 116, 5), limb("126,128,10 152,144,8 175,140,8", HAZEL), mouse_body(102, 150, 42, 46),
        limb("66,154,4 104,164,5 142,152,4", DARK_WOOD), limb("72,108,7 104,118,7 132,108,6", FOLIAGE),
        part(ellipse(76, 150, 25), WOOD, line(ellipse(76, 150, 16), WOOD.shade, 3), depth=4), jewel(76, 150, 7, RED),
        mouse_head(104, 76, 35, "bold", "cat"),
        part([blob("76,52 84,32 108,26 128,36 132,50 104,48"), tube("106,30,4 110,14,3")], DARK_WOOD,
             stroke("88,34 96,48 | 102,28 110,46 | 116,30 123,46", DARK_WOOD.light, 2.4), depth=3))


def pincer(x, y, scale, rotate, flip=1):
    shape = blob("0,6 -20,-6 -24,-30 -4,-54! -2,-38 -6,-30! 2,-22! 10,-30 14,-44! 24,-24 18,-4")
    return group(part(shape, CORAL, spots("-4,-54,14,15 16,-44,9,11", YELLOW.base), depth=5, ink=INK / scale),
                 at=(x, y), scale=(scale * flip, scale), rotate=rotate)


def crab_legs(*paths):
    return mirrored(100, *(limb(path, CORAL) for path in paths))


@creature_line(2, 1, (148, 190, 225))
def crab(grade):
    if grade == 0:
        return group(crab_legs("68,176,6 50,182,5.5 46,197,3", "80,182,6 70,188,5.5 70,198,3"), flame(98, 130, 46),
                     mirrored(100, limb("62,164,6 46,156,5", CORAL), pincer(46, 158, 0.66, -22)),
                     part(ellipse(100, 156, 46, 35), CORAL, spots("104,190,36,14", CREAM.base)),
                     face(105, 153, 38, 12, lips="open", iris=ORANGE.base, width=13))
    if grade == 1:
        return group(crab_legs("58,166,7 32,170,6 22,196,3", "68,176,7 50,180,6 46,198,3",
                               "82,180,7 72,188,6 74,199,3"),
                     flame(74, 122, 44, -24), flame(98, 116, 66),
                     limb("54,152,7 32,142,6", CORAL), pincer(32, 144, 0.75, -20),
                     limb("146,152,8 168,140,8 170,126,8", CORAL), pincer(170, 130, 1.25, 8, -1),
                     part(blob("42,146! 60,120 100,108 140,120 158,146! 140,176 100,186 60,176"), CORAL,
                          spots("104,186,42,16", CREAM.base), spots("66,132,3 76,124,2.4", YELLOW.base)),
                     face(106, 143, 42, 12.5, "bold", "fang", ORANGE.base, 22))
    return group(
        crab_legs("50,156,9 12,156,8 -4,194,3", "58,168,9 30,172,8 24,198,3", "76,176,9 56,184,7 58,199,3"),
        flame(100, 80, 96, 0, RED, ORANGE), flame(100, 78, 54),
        part(blob("52,120! 68,92 76,70! 90,78! 100,70! 112,78! 124,70! 132,92 148,120!"), HOOF,
             stroke("86,80 82,94! 88,106 | 114,80 120,92! 114,106", ORANGE.base, 4)),
        mirrored(100, flame(14, 66, 52, -8), limb("44,138,10 16,128,9 16,108,10", CORAL), pincer(18, 112, 1.35, -4)),
        part(blob("26,138! 42,128! 40,112! 60,112 100,100 140,112 160,112! 158,128! 174,138! 146,172 100,186 54,172"),
             CORAL,
             spots("104,188,50,20", CREAM.base),
             stroke("86,170 86,186 | 106,169 106,186 | 126,170 126,184", CREAM.shade)),
        face(105, 134, 48, 14, "fierce", "roar", YELLOW.base, 24))


def bee_wings(x, y, length, pairs):
    shapes = [tube(f"0,0,3 0,{-length * size * 0.72},{length * size * 0.27}") for size in (1, 0.85, 0.62)]
    return "".join(group(part(shape, GAUZE, stroke(f"0,-8 0,{-length * 0.5}", GAUZE.shade, 2.4), depth=3), at=(x, y),
                         rotate=turn)
                   for shape, turn in reversed(list(zip(shapes[:pairs], (-22, -58, -90)))))


def feelers(x, y, length):
    return part([tube(f"{x - 10},{y},2 {x - 12},{y - length * 0.6},2 {x - 4},{y - length},2"),
                 ellipse(x - 3, y - length, 5),
                 tube(f"{x + 14},{y},2 {x + 20},{y - length * 0.6},2 {x + 32},{y - length * 0.85},2"),
                 ellipse(x + 33, y - length * 0.85, 5)], STRIPE, depth=2, ink=2.6)


def striped_abdomen(path, stripes):
    return part(tube(path), YELLOW, line(rings(path, stripes), STRIPE.base, 11))


@creature_line(2, 2, (142, 186, 224))
def bee(grade):
    if grade == 0:
        return group(bee_wings(88, 122, 56, 2), feelers(118, 116, 28), horn("50,158,8 26,164,1"),
                     limb("84,186,5 80,198,4.5", STRIPE), limb("116,186,5 118,198,4.5", STRIPE),
                     part(ellipse(100, 150, 56, 43), YELLOW,
                          stroke("66,112 54,150 66,190 | 92,104 78,150 92,196", STRIPE.base, 12)),
                     face(125, 147, 32, 11, lips="open", width=12))
    if grade == 1:
        return group(bee_wings(92, 116, 82, 2), horn("44,174,9 20,192,1"),
                     striped_abdomen("92,142,24 70,156,32 54,166,22", 2),
                     limb("104,156,5 102,180,5", STRIPE),
                     part(fluff("86,118 110,110 134,126 132,146 112,152 92,142"), CREAM, depth=4),
                     feelers(126, 74, 32), part(ellipse(126, 102, 41, 36), YELLOW,
                                                patch("84,90! 100,60 160,64! 134,74 126,84! 112,76", STRIPE.base)),
                     face(134, 103, 34, 11.5, lips="open"),
                     part(blob("130,156! 164,156! 170,174 160,190 134,190 124,174"), WOOD,
                          patch("120,150! 174,150! 166,166 156,166 150,178 144,166 126,166", ORANGE.light), depth=4),
                     limb("112,150,5 118,164,5 130,166,5.5", STRIPE))
    return group(
        bee_wings(96, 98, 112, 3), horn("74,192,10 88,210,6 108,216,1"),
        striped_abdomen("98,124,18 72,150,36 68,176,24", 3), limb("112,136,6 122,160,5 116,178,5", STRIPE),
        part(ellipse(112, 120, 24, 26), STRIPE),
        part(blob("158,126! 206,52! 184,138!"), YELLOW, stroke("166,112 186,120 | 180,92 192,98", ORANGE.shade)),
        limb("154,124,4 188,140,4", RED), limb("170,134,4 162,154,4", WOOD),
        limb("120,120,6 142,140,5.5 165,143,7", STRIPE),
        part(fluff("82,92 106,84 134,86 154,98 144,116 122,122 98,116"), CREAM, depth=4), feelers(130, 42, 38),
        part(ellipse(124, 68, 42, 37), YELLOW, patch("80,58! 98,26 160,30! 134,40 124,50! 110,42", STRIPE.base)),
        face(132, 70, 35, 11.5, "fierce", "fang", RED.base), crown(104, 38, 34, RED, -24))


def sprig(x0, y0, x1, y1, width):
    return part(leaf(x0, y0, x1, y1, width), FOLIAGE,
                stroke(f"{x0},{y0} {(x0 + x1 * 2) / 3},{(y0 + y1 * 2) / 3}", FOLIAGE.light, 2.4),
                depth=3)


def blossom(x, y, r):
    return part([ellipse(*polar(x, y, r * 0.62, 72 * i), r * 0.46) for i in range(5)] + [ellipse(x, y, r * 0.5)], PINK,
                spots(f"{x},{y},{r * 0.34}", YELLOW.light), depth=0, ink=2.4)


def canopy(outline, *markings):
    return part(fluff(outline), FOLIAGE, *markings, depth=9)


@creature_line(2, 3)
def tree_sprite(grade):
    if grade == 0:
        return group(
            part([blob("62,118! 138,118! 140,170 150,198! 118,199 104,190! 88,199 50,198! 60,170"),
                  tube("64,160,7 46,150,5"),
                  tube("136,160,7 154,148,5")], WOOD,
                 stroke("70,134 69,150 | 72,178 68,192 | 130,180 133,192", WOOD.shade)),
            part(ellipse(100, 118, 38, 12), CREAM, line(ellipse(100, 118, 22, 6), WOOD.light, 2.6), depth=0),
            limb("100,118,4 98,102,3.5 102,90,3", FOLIAGE), sprig(100, 94, 60, 74, 26), sprig(102, 92, 146, 62, 30),
            face(106, 153, 36, 11, lips="open", iris=GREEN.base, width=12))
    if grade == 1:
        return group(
            sprig(164, 126, 182, 100, 17), sprig(40, 156, 14, 148, 15),
            part([blob("66,90! 136,90! 134,166 148,198! 118,199 102,184! 86,199 54,198! 68,166"),
                  tube("70,146,9 52,158,6 38,156,4"),
                  tube("132,148,9 154,142,6 164,126,4")], WOOD, spots("100,100,50,16", WOOD.shade),
                 stroke("78,166 74,188 | 122,168 128,188 | 100,164 100,172", WOOD.shade)),
            sprig(102, 40, 120, 10, 18),
            canopy("42,92 42,62 68,38 104,32 138,40 160,66 158,96 128,102 98,98 70,104",
                   stroke("66,72 76,78 86,72 | 108,58 118,64 128,58", FOLIAGE.shade)),
            blossom(138, 78, 12), face(106, 131, 34, 11, lips="open", iris=GREEN.base))
    return group(
        part(fluff("6,84 8,54 40,36 100,36 160,36 194,54 196,86 164,100 100,96 40,100"), behind(FOLIAGE)),
        part([blob("58,70! 146,70! 142,150 154,182 176,199! 128,200 104,184! 80,200 28,199! 52,180 62,150"),
              tube("64,136,14 32,146,10 14,128,9"), tube("14,130,6 0,118,3"), tube("16,128,6 18,110,3"),
              tube("140,136,14 172,146,10 190,128,9"), tube("190,130,6 205,120,3"), tube("188,128,6 187,110,3")], WOOD,
             spots("100,80,60,18", WOOD.shade), stroke("72,158 68,176 54,190 | 136,160 140,178 152,190", WOOD.shade),
             depth=8),
        canopy("26,66 24,34 52,6 88,-8 124,-6 156,8 178,36 174,68 142,80 104,78 62,82",
               stroke("52,46 62,52 72,46 | 98,20 108,26 118,20 | 118,54 128,60 138,54", FOLIAGE.shade)),
        blossom(66, 20, 12), blossom(152, 38, 13), blossom(94, 54, 10), blossom(22, 78, 10), blossom(182, 80, 9),
        part(blob("80,138 108,132 134,138 128,160! 120,156! 108,178! 96,156! 86,162!"), FOLIAGE, depth=4),
        face(107, 113, 40, 12, "bold", "open", GREEN.base, 22))
