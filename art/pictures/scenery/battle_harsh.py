"""The harsh battle grounds: desert, snowfield, iceberg, volcano and tornado. The fighters stand below y 500."""

import math

from ..kit.catalogue import picture
from ..kit.palette import ORANGE, WHITE, Material, mix
from ..kit.svg import box, ellipse, line, paint, polygon, smooth
from .battle_green import ARENA, clearing, near_leaves
from .brushes import blob, blurred, each, glow, hazed, puff, put, row, strew, wash
from .buildings import cottage, fence, igloo, pyramid, snowman, windmill
from .land import (BASALT, ICE, ROCK, SANDSTONE, birds, cliff, cloud_bank, clouds, crystal, floe, ground, hill, iceberg,
                   mote, mountain, pebbles, ripples, rock, sky, smoke, sparkle, sun, volcano)
from .plants import BLADE, BUSHES, DEEP, LEAF, SNOW, cactus, dead_tree, leaves, palm, pine, tree, tuft

DUNE = Material("#f8cf7c", "#e4a25c", "#ffe8a8")
DRIFT = Material("#e6f2fe", "#b4d0f2", WHITE)
FLOOR = (0, 530, 1920, 1080)
CRACKS = ("M-90 0L-40 -8L-10 6L40 -4L96 6M-10 6L-24 22L6 32M40 -4L56 -18",
          "M-70 8L-24 0L4 -14L60 -10M-24 0L20 16L70 14")


def dune(colours=DUNE):
    """A crest of sand 900 wide, with its lee side in shadow."""
    return (wash("M-450 0C-260 -20 -130 -120 0 -130C130 -110 260 -20 450 0Z", colours.light, colours.base)
            + wash("M0 -130C130 -110 260 -20 450 0H20C130 -40 -40 -70 0 -130Z", colours.shade,
                   mix(colours.shade, colours.base, 0.7)))


def _corners(thing, size=1.0):
    """The same thing in both lower corners, close to the eye."""
    return each(thing, (50, 1090, 1.5 * size), (230, 1110, 0.9 * size), (1860, 1096, 1.6 * size),
                (1680, 1116, 0.85 * size))


def _snowfall(seed):
    return strew([paint(ellipse(0, 0, radius), WHITE, 0.85) for radius in (3, 4, 6)], 130, (0, 0, 1920, 1080),
                 (0.8, 1.2), seed, gap=50)


@picture("battle/battle_bg_3.png", 1920, 1080)
def desert():
    air = "#ffe8c0"
    wind_marks = line("M-90 0q45 -16 90 0t90 0M-50 18q35 -12 70 0t70 0", DUNE.shade, 4, 0.45)
    ribs = "".join(line(f"M{x} 0C{x - 30} {-h * 0.5} {x - 14} {-h} {x + 22} {-h}", colour, width)
                   for colour, width in (("#d8b48c", 14), ("#fff6e0", 9))
                   for x, h in ((0, 60), (36, 84), (74, 92), (112, 76), (146, 52)))
    oasis = (paint(blob(0, 0, 170, 17, 2), LEAF.light) + paint(blob(0, 2, 130, 10, 3), "#54cce4")
             + each(palm(), (-120, -2, 0.32), (-76, -8, 0.24, True), (130, -2, 0.3, True))
             + put(BUSHES[1], 90, -6, 0.25))
    return (sky("#52b0ec", "#a8dcec", "#ffecc0", "#ffd898") + sun(560, 140, 74)
            + clouds((1000, 130, 0.7), (1620, 170, 0.9), (250, 250, 0.55), shade="#fbe4cc")
            + hazed(air, 0.55, put(cliff(260, 150, SANDSTONE, 1), 420, 430),
                    put(cliff(90, 200, SANDSTONE, 2), 620, 430, 0.8),
                    each(dune(), (200, 450, 0.9), (850, 450, 0.7), (1700, 450, 1)),
                    paint(box(0, 440, 1920, 80), DUNE.base))
            + hazed(air, 0.25, each(pyramid(), (1500, 440, 0.62), (960, 442, 0.45))) + put(pyramid(), 1230, 456, 1.0)
            + each(dune(), (330, 510, 0.85), (1600, 510, 0.75)) + put(oasis, 780, 474)
            + ground([(0, 486), (420, 500), (900, 504), (1400, 488), (1920, 498)], DUNE, 2)
            + strew([wind_marks, wind_marks, pebbles(DUNE)], 52, FLOOR, (0.45, 1.15), 4, gap=110)
            + put(cliff(240, 400, SANDSTONE, 5), 30, 550) + put(cliff(130, 210, SANDSTONE, 6), 190, 556)
            + put(cliff(220, 300, SANDSTONE, 7), 1890, 546) + put(ribs, 1380, 530, 0.7)
            + each(cactus(), (340, 556, 0.75), (1740, 580, 1.05), (1060, 516, 0.3))
            + each(rock(SANDSTONE), (110, 596, 0.8), (1860, 610, 0.7), (560, 524, 0.35))
            + strew([tuft("#c09a4c")], 22, FLOOR, (0.6, 1.4), 2, ARENA, 90) + put(birds("#9a6c58"), 820, 220, 0.6)
            + each(leaves(Material("#6cb484", "#40846c", "#b0dc9c")), (200, 1070, 0.8), (1730, 1080, 0.7))
            + _corners(rock(SANDSTONE), 1.15))


@picture("battle/battle_bg_4.png", 1920, 1080)
def snowfield():
    air, fir = "#dcecfc", pine(Material("#3a9488", "#256c78", "#68bca0"), snowy=True)
    mound = wash("M-130 0Q-60 -40 0 -38Q70 -34 130 0Z", WHITE, (DRIFT.shade, 0.5), (DRIFT.base, 0))
    tracks = "".join(paint(ellipse(900 + 60 * math.sin(i / 2.4) + i % 2 * 16, 512 + i * (5 + i * 0.3), 5 + i * 0.4,
                                   2 + i * 0.16), DRIFT.shade, 0.8 - i * 0.04) for i in range(16))
    return (sky("#6ca8ec", "#b4d8fa", "#fceef0") + sun(420, 130, 48) + cloud_bank(380, 8, shade=air)
            + hazed(air, 0.5, each(mountain(), (180, 440, 0.8), (900, 430, 0.7), (1750, 440, 0.9)))
            + hazed(air, 0.12, each(mountain(), (600, 460, 0.85), (1240, 460, 1.15)))
            + hazed(air, 0.55, row([fir], 0, 1920, 462, 34, 0.2, 1))
            + hill([(0, 420), (300, 430), (760, 470), (1200, 462), (1600, 426), (1920, 440)], DRIFT, 540)
            + hazed(air, 0.22, row([fir], 0, 520, 480, 66, 0.42, 2), row([fir], 1500, 1920, 478, 66, 0.42, 3))
            + ground([(0, 500), (400, 486), (900, 504), (1500, 492), (1920, 502)], DRIFT, 5, tracks)
            + strew([mound], 20, FLOOR, (0.4, 1.1), 3, gap=170) + put(igloo(), 1360, 516, 0.85)
            + put(snowman(), 600, 526, 0.75)
            + each(fir, (230, 556, 0.95), (60, 600, 1.4), (1700, 548, 0.85), (1870, 600, 1.35))
            + each(rock(ROCK, WHITE), (370, 548, 0.5), (1730, 606, 0.6))
            + strew([sparkle()], 26, FLOOR, (0.4, 0.9), 1) + _corners(rock(ROCK, WHITE), 1.1) + _snowfall(1))


def _aurora(y, colour, phase):
    return "".join(wash(box(x, y + 60 * math.sin(x / 260 + phase) - 170, 26, 170 + 14 * math.sin(x / 31)),
                        (colour, 0), (colour, 0.2), (colour, 0.7)) for x in range(-24, 1944, 24))


@picture("battle/battle_bg_5.png", 1920, 1080)
def ice_shelf():
    air, sheet = "#b4e0f4", Material("#b4e4f6", "#78bce8", "#e4f8fe")
    gleam = paint("M-60 14L20 -14H60L-20 14ZM0 14L80 -14H92L12 14Z", WHITE, 0.3)
    brink = [(0, 490), (240, 484), (240, 484), (420, 506), (420, 506), (760, 494), (760, 494), (960, 512), (960, 512),
             (1340, 496), (1340, 496), (1520, 508), (1520, 508), (1920, 482)]
    return (sky("#2c50a8", "#4c90d8", "#a0e0f0", "#fce8e0", bottom=400)
            + strew([sparkle()], 46, (0, 0, 1920, 220), (0.45, 0.25), 3, gap=50)
            + blurred(7, _aurora(130, "#d49cff", 2.2), _aurora(190, "#7cffd0", 0))
            + wash(box(0, 380, 1920, 150), "#78c4ec", "#2c84cc", "#2470bc")
            + ripples((0, 390, 1920, 490), 60, (0.4, 1), 5)
            + hazed(air, 0.5, each(iceberg(), (440, 386, 0.36), (800, 384, 0.2), (1620, 386, 0.42)))
            + each(iceberg(), (1170, 420, 0.86), (610, 424, 0.36))
            + strew([floe(1), floe(2), floe(5)], 14, (200, 430, 1750, 476), (0.3, 0.6), 2, gap=90)
            + ground(brink, sheet, 7, glow(1000, 720, 800, 190, "#d0fff0", 0.5),
                     line(smooth(*brink, closed=False), WHITE, 30))
            + strew([gleam] + [line(crack, WHITE, 3, 0.6) for crack in CRACKS], 40, FLOOR, (0.6, 1.5), 6, gap=150)
            + put(cliff(260, 380, ICE, 2, SNOW), 40, 550) + put(cliff(150, 190, ICE, 4, SNOW), 220, 552)
            + put(cliff(260, 320, ICE, 3, SNOW), 1880, 548)
            + each(crystal(), (340, 560, 0.7), (90, 610, 1.1), (1720, 570, 1.1), (1860, 620, 0.8), (1560, 530, 0.4))
            + paint(blob(60, 1070, 380, 70, 1) + blob(1860, 1076, 380, 70, 2), SNOW.base) + _corners(crystal())
            + strew([sparkle()], 22, (0, 300, 1920, 1080), (0.5, 1.1), 9))


@picture("battle/battle_bg_7.png", 1920, 1080)
def crater():
    air, ash = "#e8745c", Material("#86606a", "#56405a", "#b47c6c")
    seams = [line(crack, "#ff6a30", 12, 0.25) + line(crack, "#ffb040", 4) for crack in CRACKS]
    crust = [paint(blob(0, 0, 50, 7, seed), "#a83c30") for seed in (1, 2)]
    return (sky("#48285c", "#a8405c", "#f4804c", "#ffc468") + cloud_bank(20, 3, "#3c2450", "#7c3858", 0.9)
            + clouds((420, 250, 1.1), (1560, 230, 1.2), light="#b04c64", shade="#dc7060")
            + hazed(air, 0.55, each(mountain(BASALT, False), (200, 460, 0.8), (520, 460, 0.55), (1480, 460, 0.65),
                                    (1780, 460, 0.9)))
            + put(smoke("#6c4468", "#c8605c"), 990, 150, 1.2, lean=24) + put(volcano(), 980, 446, 0.78)
            + wash(box(0, 456, 1920, 80), "#ffdc58", "#ff8c2c", "#e8482c")
            + strew(crust, 26, (0, 466, 1920, 500), (0.5, 1), 2, gap=60) + glow(960, 466, 1200, 90, "#ffb040", 0.55)
            + each(rock(BASALT), (420, 474, 0.45), (600, 480, 0.3), (1330, 478, 0.4), (1540, 472, 0.5))
            + ground([(0, 490), (300, 502), (640, 496), (1000, 514), (1400, 498), (1920, 492)], ash, 3,
                     glow(960, 500, 1100, 170, "#ff9040", 0.5))
            + strew([line(crack, ash.shade, 4, 0.6) for crack in CRACKS] + [pebbles(ash)], 44, FLOOR, (0.5, 1.3), 5,
                    gap=120)
            + strew(seams, 15, FLOOR, (0.6, 1.4), 7, ARENA, 190)
            + put(cliff(230, 400, BASALT, 2), 30, 560) + put(cliff(130, 200, BASALT, 8), 190, 564)
            + put(cliff(240, 330, BASALT, 4), 1890, 556)
            + each(dead_tree("#3c2840"), (370, 540, 0.65), (1690, 560, 0.9))
            + each(crystal(ORANGE), (120, 610, 0.7), (1810, 610, 0.6)) + _corners(rock(BASALT), 1.3)
            + strew([mote("#ff9838")], 60, (0, 60, 1920, 620), (0.4, 1), 4))


def _funnel():
    """The whirlwind, 480 high."""
    coils = ""
    for i in range(25):
        x, y, radius = 44 * math.sin(i / 3.6), -i * 20, 20 + i * 3 + i * i * 0.36
        coils += (wash(ellipse(x, y, radius, 16 + radius * 0.13), "#dce4ec", "#a4b0cc", "#626c98", towards=(1, 0))
                  + line(f"M{x - radius - 8:.0f} {y}q{radius * 0.3:.0f} {radius * 0.3:.0f} "
                         f"{radius * (1 + i % 3 * 0.4):.0f} {radius * 0.16:.0f}", WHITE, 4, 0.55))
    return coils + each(smoke("#d4ccbc", "#98949c"), (0, 20, 0.5, False, 40), (0, 20, 0.5, True, -40))


@picture("battle/battle_bg_8.png", 1920, 1080)
def tornado():
    air, grass = "#a4b8bc", Material("#7cac68", "#4c8460", "#acc87c")
    bolt = polygon((470, 90), (420, 220), (456, 214), (400, 400), (506, 184), (466, 190), (520, 90))
    gust = line("M-160 0Q-20 -30 80 -6C130 4 140 -50 104 -48Q84 -44 92 -28M-110 24Q0 2 120 24", WHITE, 4, 0.4)
    thunderheads = [wash(puff(0, 0, 150, 66, seed, 11), "#2c3458", colour)
                    for seed, colour in enumerate(("#6874a0", "#5c6894", "#444c78", "#3c4470"))]
    bent_grass = [put(tuft(colour), 0, 0, lean=24) for colour in (grass.shade, grass.light)]
    return (sky("#3c4470", "#687ca0", "#d4dcbc") + cloud_bank(420, 4, "#a4b0c4", air)
            + glow(460, 240, 260, 260, "#fff8c0", 0.45) + paint(bolt, "#fff8c0")
            + hazed(air, 0.5, hill([(0, 400), (400, 420), (900, 450), (1500, 400), (1920, 420)], grass, 540),
                    put(windmill(), 1560, 416, 0.45, lean=-5), put(cottage(), 680, 450, 0.4))
            + ground([(0, 480), (600, 494), (1300, 490), (1920, 478)], grass, 9) + put(_funnel(), 1060, 480)
            + row(thunderheads[:2], 0, 1920, 44, 170, 1, 2) + row(thunderheads[2:], 0, 1920, -30, 210, 1.1, 5)
            + fence(200, 640, lambda x: 514) + fence(1400, 1760, lambda x: 510)
            + hazed("#40587c", 0.25, put(tree(DEEP, 2), 70, 560, 1.1, lean=13),
                    put(tree(DEEP, 3), 1860, 556, 1, lean=-12),
                    near_leaves())
            + strew(bent_grass, 70, FLOOR, (0.5, 1.2), 2, ARENA, 50)
            + clearing(Material("#b0a488", "#8c8474", "#c4b898"), grass, 5)
            + each(rock(), (250, 580, 0.6), (1700, 580, 0.5))
            + each(gust, (700, 300), (1420, 250, 1.1, True), (1340, 420, 0.7, True), (330, 420, 0.8))
            + strew([put(paint(BLADE, LEAF.light), 0, 0, 0.24, lean=lean) for lean in (40, 100, 160)], 40,
                    (500, 140, 1600, 480), (1, 0.7), 3))
