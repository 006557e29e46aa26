"""The landscapes of the opening: the title's valley, lawn and clouds, and the island seen from the sea."""

from ..kit.catalogue import picture
from ..kit.palette import RED, WHITE
from ..kit.svg import box, ellipse, line, paint
from .battle_green import SAND, islet
from .brushes import each, glow, hazed, put, row, strew, wash
from .buildings import barn, cottage, fence, haystack, lighthouse, sailboat, windmill
from .land import (AIR, BASALT, MEADOW, ROCK, birds, cliff, cloud, cloud_bank, clouds, hill, iceberg, mountain, rainbow,
                   ripples, rock, sky, smoke, sparkle, sun, volcano, waterfall)
from .plants import BLOSSOM, BUSHES, FLOWERS, GROVE, LEAF, LIME, palm, pine, sapling, tree, tuft
from .ranch import horizon_glow


@picture("title/title_bg.png", 1920, 800)
def valley():
    lake = (wash(box(0, 392, 1920, 140), "#a4e8f8", "#48b8ec") + ripples((560, 402, 1400, 480), 26, (0.4, 0.9), 1)
            + put(sailboat(), 1010, 440, 0.26))
    return (horizon_glow(0, 400) + rainbow(960, 560, 520, 15, 0.7) + cloud_bank(400, 3, size=0.75)
            + hazed(AIR, 0.42, each(mountain(), (250, 400, 0.8), (520, 400, 0.55), (1330, 400, 0.45)),
                    put(smoke(), 1560, 196, 0.34), put(volcano(), 1560, 390, 0.5))
            + hazed(AIR, 0.5, row(GROVE, 500, 1400, 398, 26, 0.13, 2)) + lake
            + hazed(AIR, 0.18, hill([(0, 330), (240, 340), (480, 390), (720, 466), (980, 520)], MEADOW, 640),
                    hill([(900, 530), (1200, 462), (1480, 390), (1720, 356), (1920, 350)], MEADOW, 640),
                    put(windmill(), 400, 384, 0.5), put(barn(), 1500, 412, 0.44), put(cottage(), 540, 432, 0.32),
                    each(haystack(), (1380, 440, 0.3), (1412, 446, 0.22)), row(GROVE, 0, 300, 384, 48, 0.24, 1),
                    row(GROVE, 1640, 1920, 400, 48, 0.24, 4))
            + hill([(0, 470), (400, 490), (960, 506), (1500, 488), (1920, 466)], MEADOW, 800)
            + strew(FLOWERS, 90, (0, 510, 1920, 580), (0.25, 0.4), 2)
            + row(BUSHES, 200, 520, 560, 130, 0.7, 3) + row(BUSHES, 1400, 1740, 560, 130, 0.7, 5)
            + fence(-10, 1950, lambda x: 590)
            + put(tree(LEAF, 1, RED), 90, 610, 1.25) + put(tree(BLOSSOM, 2), 1830, 610, 1.2))


@picture("title/title_bg_f.png", 1920, 260)
def lawn():
    area = (0, 70, 1920, 260)
    return (each(BUSHES[2], (40, 76, 0.65), (1740, 62, 0.5)) + each(BUSHES[4], (200, 66, 0.5), (1890, 76, 0.65))
            + row([tuft(MEADOW.light)], 0, 1920, 54, 44, 0.9, 1)
            + hill([(0, 54), (480, 46), (960, 42), (1440, 44), (1920, 54)], MEADOW, 260,
                   glow(960, 120, 900, 90, "#e6f690", 0.45))
            + strew([tuft(MEADOW.shade), tuft(MEADOW.light)], 80, area, (0.55, 1.1), 3, gap=50)
            + strew(FLOWERS, 40, area, (0.55, 1), 4, lambda x, y: abs(x - 960) > 560, 44))


def _register_cloud(kind):
    picture(f"title/tc_{kind}.png", 340, 140)(lambda: put(cloud(kind), 170, 131))


for _kind in range(4):
    _register_cloud(_kind)


def _island_from_the_sea():
    trees = GROVE + [sapling(BLOSSOM, 2), pine()]
    return (hazed(AIR, 0.25, put(smoke(), 700, 288, 0.45), put(volcano(), 700, 540, 0.64),
                  each(mountain(), (1290, 560, 0.62), (1040, 560, 0.98)))
            + paint(ellipse(960, 646, 690, 30), WHITE, 0.7)
            + wash("M300 640Q420 580 960 580Q1500 580 1620 640Q960 692 300 640Z", SAND.light, SAND.base)
            + wash("M370 622C470 600 520 492 660 494C800 496 820 540 960 530C1200 470 1420 540 1550 622"
                   "Q960 660 370 622Z", MEADOW.light, MEADOW.base, MEADOW.shade)
            + put(windmill(), 540, 570, 0.36) + row(trees, 990, 1260, 470, 40, 0.2, 2)
            + put(cliff(520, 280, ROCK, 1, LIME), 1120, 622, 0.58)
            + wash("M1070 620H1170L1200 664H1040Z", "#a4ecf4", "#60d8e4") + put(waterfall(130, 290, 1), 1120, 624, 0.58)
            + row(trees, 780, 960, 580, 36, 0.22, 5) + row(trees, 1290, 1440, 590, 36, 0.22, 6)
            + put(barn(), 650, 600, 0.34) + put(cottage(), 760, 622, 0.3) + put(lighthouse(), 1510, 624, 0.5)
            + row(BUSHES, 800, 1000, 632, 56, 0.28, 1) + row(BUSHES, 1260, 1440, 630, 56, 0.28, 2)
            + each(palm(), (420, 634, 0.3, True), (456, 638, 0.24), (860, 650, 0.24))
            + put(rock(BASALT), 1580, 648, 0.3))


@picture("intro/bg.png", 960, 540)
def landfall():
    view = (sky("#3c9cf4", "#84d0fa", "#e8f8f4", bottom=580) + sun(420, 200, 56) + rainbow(1080, 640, 500, 14, 0.7)
            + cloud_bank(560, 2, size=0.85)
            + clouds((1480, 250, 1.0), (160, 330, 0.8), (860, 130, 0.6), (1800, 120, 0.7))
            + wash(box(0, 560, 1920, 520), "#58c0ec", "#38a8e8", "#2884d8") + glow(960, 660, 950, 130, "#9cf4e4", 0.9)
            + ripples((0, 580, 1920, 1080), 130, (0.5, 1.9), 3)
            + hazed(AIR, 0.3, put(iceberg(), 1760, 576, 0.3), put(islet(), 150, 584, 0.4)) + _island_from_the_sea()
            + line("M1330 722q60 12 170 4", WHITE, 5, 0.6) + put(sailboat(), 1290, 716, 0.5, True)
            + strew([sparkle()], 24, (100, 670, 1800, 1000), (0.6, 1.2), 2) + put(birds(), 1300, 330, 0.9))
    return put(view, 0, 0, 0.5)
