"""The island from above: by day, by night and blighted.

The map zooms in on each area, so each landmark stands near the middle of its zoom, clear of its button.
"""

import colorsys

from ..kit.catalogue import picture
from ..kit.palette import PURPLE, RED, WHITE, YELLOW, Material, mix
from ..kit.svg import box, clipped, element, ellipse, line, paint, smooth
from .battle_green import SAND
from .battle_harsh import CRACKS, DRIFT, DUNE, dune
from .brushes import SCREEN, blob, blurred, each, glow, outside, patch, puff, put, ragged, recoloured, row, strew, wash
from .buildings import PANE, barn, cottage, fence, haystack, igloo, lighthouse, pyramid, sailboat, snowman, windmill
from .land import (BASALT, MEADOW, SANDSTONE, birds, cliff, clouds, crystal, floe, iceberg, mossy_rock, mote,
                   mountain, pebbles, rainbow, ripples, rock, smoke, sparkle, volcano, waterfall)
from .plants import (AMBER, BARK, BLOSSOM, BUSHES, DEEP, FLOWERS, GROVE, LEAF, LIME, cactus, clump, dead_tree, palm,
                     pine, sapling, toadstool, tree, tuft)
from .ranch import EARTH

COAST = ragged([
    (110, 850), (130, 740), (230, 660), (370, 630), (470, 570), (600, 540), (730, 500), (830, 430), (860, 330),
    (810, 230), (700, 196), (600, 216), (500, 254), (400, 284), (290, 312), (160, 300), (100, 220), (150, 130),
    (290, 92),
    (480, 84), (640, 66), (820, 92), (980, 70), (1160, 84), (1340, 66), (1520, 84), (1630, 150), (1640, 250),
    (1570, 330), (1540, 420), (1470, 500), (1420, 590), (1390, 670), (1460, 738), (1600, 762), (1740, 780),
    (1830, 860), (1810, 960), (1680, 1010), (1480, 1014), (1300, 990), (1170, 930), (1040, 910), (900, 950),
    (740, 940), (600, 984), (420, 1000), (260, 980), (160, 930)], 50, 8, 3)
ISLET = smooth((490, 376), (526, 346), (600, 330), (680, 334), (724, 364), (684, 396), (600, 398), (530, 402))
ROAD = ("M400 802C410 850 560 860 640 820S740 740 830 730S1010 760 1080 690S1180 570 1300 550"
        "M1080 690C1140 760 1200 800 1290 850S1400 950 1500 940M1150 610C1060 540 1010 440 1040 360S1120 270 1150 240"
        "M1040 360C960 300 960 220 870 180S700 140 640 156")
RIVER = "M1400 262C1460 290 1500 270 1540 296S1590 320 1620 330"
BROOK = "M1010 560C960 620 1010 680 980 750S920 860 960 960"


def _sea():
    shallows = "".join(line(shape, colour, width, 0.55) for colour, width in (("#4cc8ec", 170), ("#7ce4ec", 90))
                       for shape in (COAST, ISLET))
    crest = line("M-22 0q11 2 16 -8q6 10 16 8q8 0 12 -6", WHITE, 2.6, 0.5)
    return (wash(SCREEN, "#3aa4e8", "#2e8edc") + put(blurred(14, shallows), 0, 22)
            + strew([crest], 330, (0, 0, 1920, 1080), (0.8, 1), 1, gap=62)
            + ripples((0, 0, 1920, 1080), 150, (0.4, 0.5), 2, 0.3))


def _shore(shape, height, rock_face):
    """Surf, a beach and the bluff that a piece of land stands on."""
    foot = line(shape, WHITE, 62, 0.3) + line(shape, WHITE, 40) + line(shape, SAND.base, 30)
    strata = "".join(put(paint(shape, mix(rock_face.shade, rock_face.base, 1 - drop / height)), 0, drop)
                     + put(element("path", d=shape, fill="none", stroke=rock_face.shade, stroke_width=3, opacity=0.3,
                                   stroke_dasharray="9 23 16 31 5 19", stroke_linecap="butt"), 0, drop - 2)
                     for drop in range(height, 0, -3))
    return put(foot, 0, height + 2) + strata


def _regions():
    """The colour of the land, with its roads and streams."""
    def region(shape, colours):
        marks = [paint(blob(0, 0, 46, 11, i), tone, 0.3) for i, tone in enumerate((colours.light, colours.shade))]
        return (line(shape, colours.base, 20, 0.35) + put(paint(shape, colours.shade), 0, 3)
                + wash(shape, colours.light, colours.base, colours.base)
                + clipped(shape, strew(marks, 420, (80, 60, 1840, 1020), (0.8, 1), 6, gap=44)))

    def stream(course, width):
        return (line(course, MEADOW.shade, width + 9) + line(course, "#54c4ec", width)
                + line(course, "#98e4f8", width / 3))

    patches = [paint(blob(0, 0, 70, 22, i), colour, 0.35) for i, colour in enumerate((MEADOW.light, MEADOW.shade) * 2)]
    return (wash(SCREEN, MEADOW.base, "#a0dc60") + strew(patches, 170, (80, 60, 1840, 1020), (0.7, 1.1), 1, gap=50)
            + strew([tuft(MEADOW.shade)], 330, (80, 60, 1840, 1020), (0.26, 0.3), 2, gap=26)
            + strew(FLOWERS, 260, (80, 60, 1400, 1020), (0.18, 0.2), 3)
            + glow(790, 610, 300, 160, DEEP.base, 0.8)
            + region(patch(340, 190, 330, 170, 2, 36), Material("#8c6c74", BASALT.shade, "#a8848a"))
            + region(patch(1350, 472, 260, 144, 5, 30), Material("#f4c470", "#d8985c", "#fcd888"))
            + region(patch(1590, 890, 330, 200, 4, 40), DRIFT)
            + stream(RIVER, 24) + stream(BROOK, 15) + paint(blob(1020, 556, 48, 22, 3), "#54c4ec")
            + line(ROAD, EARTH.shade, 20, 0.7) + line(ROAD, EARTH.light, 15)
            + element("path", d=ROAD, fill="none", stroke=EARTH.shade, stroke_width=3.5, stroke_dasharray="5 12"))


def _land():
    bridge = paint(box(-22, -14, 44, 28, 5), "#c98848") + line("M-22 -14Q0 -22 22 -14M-22 13Q0 5 22 13", "#8a5530", 4)
    return (_shore(COAST, 27, Material("#d49c64", "#9c6650", SAND.light)) + put(paint(COAST, "#503040", 0.35), 0, 4)
            + clipped(COAST, _regions(), line(COAST, "#fffbe0", 7, 0.4)) + put(bridge, 987, 732, lean=-12))


def _volcano():
    seams = [line(crack, "#ff8a30", 7) for crack in CRACKS]
    return (strew(seams, 12, (150, 150, 400, 280), (0.26, 0.3), 3, gap=60)
            + each(mountain(BASALT, False), (220, 180, 0.26), (560, 150, 0.22))
            + glow(420, 264, 70, 30, "#ffb040", 0.7) + wash(blob(422, 262, 44, 12, 2), "#ffd84a", "#ff7a2a")
            + put(volcano(), 400, 236, 0.42) + put(smoke(), 404, 64, 0.26, lean=22)
            + each(dead_tree(), (150, 200, 0.15), (606, 196, 0.12), (290, 130, 0.11))
            + each(rock(BASALT), (190, 280, 0.22), (300, 290, 0.18)))


def _islet():
    return (line(ISLET, WHITE, 30, 0.3) + line(ISLET, WHITE, 14) + put(paint(ISLET, SAND.shade), 0, 3)
            + wash(ISLET, SAND.light, SAND.base) + wash(blob(610, 360, 84, 22, 3), MEADOW.light, MEADOW.shade)
            + put(lighthouse(), 668, 350, 0.36) + each(palm(), (548, 362, 0.17, True), (574, 354, 0.2))
            + put(cottage(AMBER), 614, 368, 0.26) + each(BUSHES[2], (560, 370, 0.17), (690, 366, 0.15))
            + put(sailboat(), 776, 400, 0.24) + each(rock(), (430, 420, 0.2), (760, 320, 0.14)))


def _waterfall(trees):
    stone = Material("#9ca4b8", "#687098", "#ccd0d4")
    massif = (row(trees, -230, 240, -330, 60, 0.26, 2)
              + put(cliff(520, 330, stone, 1, LIME), 0, -14) + row(trees, -400, -200, -206, 60, 0.26, 3)
              + row(trees, 200, 380, -186, 60, 0.26, 4) + put(cliff(260, 230, stone, 2, LIME), -290, 10)
              + put(cliff(250, 210, stone, 3, LIME), 280, 10))
    # The great fall is the middle of the zoom; a lesser one stands over the area's button.
    lesser = (paint(blob(0, 30, 190, 56, 1), MEADOW.shade) + put(cliff(340, 250, stone, 4, LIME), 0, 0)
              + wash(blob(0, 34, 170, 44, 1), "#98e4f8", "#54c4ec") + put(waterfall(130, 262, 1), 0, 10))
    return (paint(blob(1396, 256, 104, 34, 2), MEADOW.shade) + put(massif, 1396, 232, 0.44)
            + put(lesser, 1156, 178, 0.36)
            + wash(blob(1396, 256, 94, 28, 2), "#98e4f8", "#54c4ec") + put(waterfall(170, 350, 2), 1396, 236, 0.44)
            + ripples((1340, 256, 1460, 276), 4, (0.35, 0.4), 1, 0.8)
            + each(mossy_rock(), (1312, 272, 0.2), (1486, 258, 0.2)))


def _desert():
    oasis = (paint(blob(0, 0, 46, 16, 1), MEADOW.base) + paint(blob(0, 1, 32, 10, 2), "#54c4ec")
             + each(palm(), (-34, 0, 0.14), (34, -2, 0.12, True)))
    return (each(dune(), (1190, 410, 0.2), (1440, 400, 0.2), (1400, 500, 0.14), (1340, 580, 0.14))
            + strew([pebbles(DUNE)], 18, (1130, 400, 1420, 600), (0.3, 0.35), 2, gap=40)
            + put(cliff(150, 150, SANDSTONE, 1), 1480, 400, 0.32)
            + each(pyramid(), (1380, 440, 0.26), (1272, 462, 0.44))
            + put(oasis, 1150, 470) + put(rock(SANDSTONE), 1350, 610, 0.2)
            + each(cactus(), (1440, 466, 0.17), (1146, 404, 0.14), (1400, 520, 0.13), (1290, 600, 0.13)))


def _icebergs():
    return (glow(1640, 590, 260, 150, "#c8f4ff", 0.5)
            + each(iceberg(), (1780, 560, 0.2), (1620, 600, 0.42), (1500, 660, 0.15), (1830, 640, 0.13))
            + each(floe(2), (1560, 690, 0.3), (1740, 630, 0.32), (1850, 760, 0.4), (1710, 480, 0.24))
            + each(floe(5), (1660, 664, 0.26), (1880, 580, 0.26))
            + each(sparkle(), (1616, 436, 0.8), (1690, 500, 0.5), (1540, 540, 0.5)))


def _snowfield():
    fir = pine(Material("#2c8878", "#206070", "#50ac8c"), snowy=True)
    return (each(mountain(), (1690, 850, 0.3), (1460, 836, 0.27), (1570, 856, 0.42))
            + paint(blob(1720, 920, 54, 17, 3), "#a8e2f8") + line("M1700 924l20 -10M1720 926l14 -7", WHITE, 2.5)
            + strew([fir], 9, (1330, 790, 1430, 880), (0.14, 0.16), 2, gap=36)
            + each(fir, (1310, 940, 0.15), (1346, 966, 0.16), (1390, 984, 0.13))
            + each(fir, (1770, 850, 0.15), (1796, 890, 0.16), (1750, 880, 0.13), (1776, 950, 0.15), (1660, 890, 0.13))
            + put(igloo(), 1540, 914, 0.36) + put(snowman(), 1616, 922, 0.26) + put(crystal(), 1462, 900, 0.2))


def _forest(trees, giant):
    def in_wood(x, y):
        return not outside(780, 610, 215, 105)(x, y) and y > 790 - x * 0.36

    wood = trees + [pine()]
    return (strew(wood, 44, (560, 500, 1000, 620), (0.2, 0.22), 1, in_wood, 30) + put(giant, 796, 640, 0.5)
            + strew(wood, 30, (560, 626, 960, 710), (0.2, 0.22), 2,
                    lambda x, y: in_wood(x, y) and abs(x - 796) > 84, 30)
            + each(toadstool(), (762, 664, 0.2), (836, 668, 0.15), (744, 672, 0.12)))


def _back_hill(trees):
    def knoll(x, y, size):
        dome = "M-150 0C-120 -30 -90 -96 0 -96C90 -96 120 -30 150 0Q0 40 -150 0Z"
        return put(glow(10, -20, 210, 100, LEAF.shade, 0.5)
                   + wash(dome, "#dcf68c", "#a4dc60", "#5cb04c", towards=(0.3, 1))
                   + line("M-112 -44C-84 -78 -54 -96 0 -96", "#ecfcb0", 4), x, y, size)

    def field(x, y, crop):
        plot = "M-50 -18H56L44 20H-64Z"
        crops = each(crop, *((u - v * 0.3, v) for v in (-9, 3, 15) for u in range(-44, 46, 14)))
        soil = put(line(plot, BARK.base, 8), 0, 3) + line(plot, BARK.light, 8) + paint(plot, BARK.light)
        return put(soil + crops, x, y)

    pond = (paint(blob(206, 850, 48, 19, 2), MEADOW.shade) + wash(blob(206, 851, 43, 15, 2), "#54c4ec", "#98e4f8")
            + each(tuft(LEAF.shade), (168, 848, 0.5), (244, 862, 0.4)))
    return (knoll(260, 760, 0.62) + knoll(490, 750, 0.6) + knoll(370, 790, 0.95)
            + line("M372 716C350 740 410 750 400 800", EARTH.light, 9) + put(windmill(), 370, 716, 0.32)
            + put(barn(), 220, 800, 0.3) + put(cottage(), 500, 796, 0.3)
            + each(trees[0], (296, 730, 0.14), (450, 716, 0.14), (560, 780, 0.16), (156, 800, 0.16))
            + field(330, 944, put(tuft(YELLOW.light), 0, 2, 0.45))
            + field(456, 948, put(clump(0, 0, 60, LEAF, 1), 0, -2, 0.11))
            + each(haystack(), (540, 936, 0.22), (562, 946, 0.17))
            + put(fence(0, 1200, lambda x: 0), 250, 912, 0.24) + pond
            + each(BUSHES[2], (276, 812, 0.2), (556, 812, 0.18), (236, 944, 0.2))
            + each(trees[-2], (590, 930, 0.17), (176, 916, 0.16)))


def _copses(trees):
    areas = (((700, 100, 1070, 128), 16), ((950, 150, 1060, 200), 5), ((890, 320, 970, 480), 10),
             ((1060, 760, 1130, 880), 6),
             ((660, 870, 900, 920), 12), ((1130, 310, 1260, 326), 3), ((1560, 190, 1610, 270), 3),
             ((1230, 680, 1350, 760), 7))
    return ("".join(strew(trees + BUSHES[:3], count, area, (0.16, 0.18), count, gap=32) for area, count in areas)
            + each(cottage(), (1060, 630, 0.22), (830, 800, 0.22)) + put(mossy_rock(), 1090, 520, 0.22))


def _island(trees, giant):
    return (_sea() + _land() + _volcano() + _waterfall(trees) + _islet() + _copses(trees) + _desert() + _icebergs()
            + _forest(trees, giant) + _back_hill(trees) + _snowfield())


def _green_island():
    whale = (paint(ellipse(0, 2, 62, 8), WHITE, 0.6)
             + wash("M-44 2C-50 -44 14 -46 26 -8Q40 -8 42 -24L32 -34Q44 -38 47 -30Q54 -38 63 -32L52 -22Q52 4 24 4Z",
                    "#6c8cd8", "#4460b0")
             + paint(ellipse(-26, -12, 2.6), "#20284c")
             + line("M-14 -38q0 -16 -12 -16M-12 -38q2 -20 14 -17", WHITE, 3.5))
    trees = GROVE[:4] * 2 + [sapling(BLOSSOM, 2), sapling(AMBER, 3)]
    return (_island(trees, tree(LEAF, 2, RED)) + put(whale, 250, 490) + put(sailboat(), 1060, 1030, 0.28))


def _clouds():
    places = ((60, 440, 0.75), (90, 600, 0.5), (1830, 70, 0.9), (1740, 400, 0.45), (760, 1090, 0.7), (20, 70, 0.7))
    shade = glow(20, 50, 190, 36, "#1c58b0", 0.35)
    return each(shade, *places) + clouds(*places)


def _is_fire(colour):
    hue, saturation, value = _hsv(colour)
    return value == 1 and saturation > 0.68 and hue < 0.15 and colour != YELLOW.base


def _hsv(colour):
    return colorsys.rgb_to_hsv(*(int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5)))


def _colour(channels):
    return "#" + "".join(f"{round(channel * 255):02x}" for channel in channels)


def _by_moonlight(colour):
    if colour == PANE:
        return "#ffe070"
    if _is_fire(colour):
        return colour
    red, green, blue = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    moonlit = (red + green) / 510
    channels = (red * (0.3 + 0.38 * moonlit), green * (0.22 + 0.52 * moonlit), 44 + blue * 0.34 + 112 * moonlit ** 2)
    return _colour(channel / 255 for channel in channels)


def _withered(colour):
    """Greens turn to heather and blues to wine; everything darkens but fire."""
    if colour == PANE:
        return "#b8ff60"
    if _is_fire(colour):
        return colour
    hue, saturation, value = _hsv(colour)
    if 0.17 < hue < 0.47:
        hue, saturation, value = 0.9 - (hue - 0.17) * 0.7, saturation * 0.5, value * 0.88
    elif 0.47 <= hue < 0.62:
        hue, value = 1.0 - (hue - 0.47) * 1.1, value * (1 - saturation * 0.8)
    return mix(_colour(colorsys.hsv_to_rgb(hue, saturation, value)), "#40204c", 0.18)


@picture("wmap/wmap.png", 1920, 1080)
def by_day():
    return (_green_island() + rainbow(1396, 250, 92, 4, 0.6) + _clouds()
            + each(birds(), (330, 400, 0.4), (1180, 1020, 0.36)))


@picture("wmap/wmap_n.png", 1920, 1080)
def by_night():
    lamps = ((370, 690), (220, 776), (506, 786), (620, 358), (1524, 910), (1064, 622), (836, 792), (668, 274))
    beam = wash("M0 0L260 -46V34Z", ("#fff4b0", 0.7), ("#fff4b0", 0), towards=(1, 0))
    moon = glow(0, 0, 150, 150, "#c8dcff", 0.45) + paint("M8 -46A47 47 0 1 0 46 14A38 38 0 0 1 8 -46Z", "#fff6c8")
    return (recoloured(_by_moonlight, _green_island(), _clouds()) + put(moon, 1660, 50, 0.75) + put(beam, 672, 274)
            + each(glow(0, 0, 52, 44, "#ffd060", 0.45), *lamps) + glow(400, 110, 200, 150, "#ff7a3a", 0.3)
            + glow(1620, 540, 190, 150, "#8cf0ff", 0.25) + glow(1396, 200, 110, 130, "#8cf0ff", 0.25)
            + strew([mote("#e4ff80")], 70, (560, 470, 1120, 900), (0.3, 0.45), 3)
            + strew([sparkle("#d4e4ff")], 70, (0, 0, 1920, 1080), (0.3, 0.45), 5, outside(960, 540, 900, 520)))


@picture("wmap/wmap_m.png", 1920, 1080)
def blighted():
    trees = [dead_tree(), sapling(DEEP, 1), dead_tree("#5c4058"), sapling(LEAF, 2)]
    shard = glow(0, -50, 150, 130, "#d070ff", 0.5) + crystal(PURPLE)
    bog = (glow(0, 0, 90, 44, "#a0f050", 0.4) + wash(blob(0, 0, 48, 15, 4), "#c8f868", "#68c048")
           + paint(ellipse(-14, -4, 5) + ellipse(16, -1, 3.5), "#e8ffb0"))
    rifts = [line(crack, "#ff5070", 14, 0.3) + line(crack, "#ff98a0", 4) for crack in CRACKS]
    fog = "".join(wash(puff(x, y, 150, 54, x, 13), ("#7c4890", 0.85), ("#38184c", 0.6))
                  for x, y in ((40, 440), (90, 580), (1850, 40), (1800, 400), (760, 1080), (20, 30), (1150, 1070)))
    return (recoloured(_withered, _island(trees, put(dead_tree("#3c2840"), 0, 0, 1.35)))
            + each(rifts[0], (1090, 440, 0.5), (680, 790, 0.5), (1200, 720, 0.4))
            + each(rifts[1], (1000, 210, 0.4), (1200, 890, 0.5), (250, 690, 0.4))
            + each(bog, (1020, 556), (590, 900, 0.7), (1396, 266, 1.2))
            + each(shard, (570, 700, 0.36), (1010, 230, 0.4), (1170, 810, 0.42), (1500, 450, 0.3), (130, 860, 0.3),
                   (716, 372, 0.24), (1690, 950, 0.3), (910, 560, 0.3))
            + glow(400, 90, 240, 170, "#ff4a3a", 0.35) + fog
            + strew([mote("#ff7898"), mote("#c890ff")], 90, (0, 0, 1920, 1080), (0.3, 0.5), 7)
            + each(birds("#281430"), (300, 430, 0.6), (880, 420, 0.45), (1640, 400, 0.45)))
