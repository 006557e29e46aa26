"""The ranch: a calm meadow inside a fence, with a farm on the hills behind and a yard under the buttons."""

import math

from ..kit.catalogue import picture
from ..kit.palette import RED, WHITE, Material
from ..kit.svg import box, group, line, paint
from .brushes import blob, each, fringe, glow, hazed, outside, put, row, strew, wash
from .buildings import barn, fence, haystack, windmill
from .land import AIR, MEADOW, clouds, ground, hill, meadow_growth, mossy_rock, mountain, pebbles
from .plants import BLOSSOM, BUSHES, DEEP, FLOWERS, GROVE, LEAF, LIME, blossom, clover, leaves, toadstool, tree

EARTH = Material("#ecce8e", "#d2a96c", "#f8e4ae")


def horizon_glow(top, bottom):
    """Pales a flat sky towards the horizon and leaves it untouched at `top`."""
    return wash(box(0, top, 1920, bottom - top), (AIR, 0), (AIR, 0.45), (AIR, 1))


def _fence_foot(x):
    return 252 + 22 * ((x - 960) / 960) ** 2 + 3 * math.sin(x / 130)


def _countryside():
    far = hill([(0, 150), (260, 128), (560, 168), (900, 176), (1250, 136), (1560, 160), (1920, 110)], MEADOW, 300)
    furrows = "".join(line(f"M{x} 150q-20 40 -110 90", "#f4e27c", 13, 0.75) for x in range(900, 1130, 34))
    near = hill([(0, 180), (250, 196), (480, 178), (700, 198), (960, 186), (1300, 208), (1640, 176), (1920, 190)],
                MEADOW, 300, furrows)
    return (horizon_glow(0, 210) + clouds((330, 110, 0.7), (1010, 120, 0.7), (1690, 96, 0.7))
            + hazed(AIR, 0.4, each(mountain(), (660, 190, 0.34), (1480, 180, 0.4), (1290, 180, 0.3), (820, 195, 0.24)))
            + hazed(AIR, 0.42, far, row(GROVE, 1100, 1900, 172, 34, 0.11, 1), row(GROVE, 0, 420, 160, 34, 0.11, 2))
            + hazed(AIR, 0.14, near, row(GROVE, 1180, 1640, 228, 52, 0.24, 5), put(windmill(), 480, 206, 0.36),
                    each(GROVE[4], (400, 212, 0.2), (562, 208, 0.18), (660, 216, 0.2)),
                    put(barn(), 760, 216, 0.5), each(haystack(), (884, 220, 0.34), (916, 226, 0.26))))


def _yard(turf):
    """Bare earth along the bottom, under a lip of turf."""
    lip = fringe(-20, 1920, 878, 64, 22, 4, 850)
    return (wash(box(0, 870, 1920, 210), EARTH.light, EARTH.base, EARTH.shade)
            + strew([pebbles(EARTH), paint(blob(0, 0, 90, 12, 3), EARTH.shade, 0.3)], 44, (0, 930, 1920, 1080),
                    (0.7, 1.2), 4, gap=80)
            + put(paint(lip, EARTH.shade), 4, 16) + put(paint(lip, "#58a648"), 0, 7)
            + wash(fringe(-20, 1920, 878, 64, 22, 4, 790), (turf, 0), turf, turf))


@picture("farm/farmbg.png", 1920, 1080)
def ranch():
    lawn = Material(MEADOW.base, "#72c050", MEADOW.light)
    trail = wash("M1790 182H1802C1770 206 1800 224 1818 250C1850 290 1860 340 1800 372C1750 396 1670 390 1664 362"
                 "C1660 330 1760 300 1752 250C1748 220 1760 196 1790 182Z", EARTH.light, EARTH.base)
    step = put(paint(blob(0, 0, 36, 13, 2), EARTH.shade), 0, 3) + paint(blob(0, 0, 36, 13, 2), EARTH.light)
    mown = "".join(line(f"M-40 {y + 24}Q960 {y - 44} 1960 {y + 24}", MEADOW.light, y * 0.085, 0.2)
                   for y in (320, 384, 460, 550, 656, 780))
    daisies = [each(blossom(colour, "#ffd84a"), (0, 0, 0.42), (24, 9, 0.3)) for colour in (WHITE, WHITE, "#fff4a0")]
    field = (40, 300, 1880, 850)
    return (_countryside()
            + ground([(0, 250), (480, 232), (960, 226), (1440, 232), (1920, 250)], lawn, 3,
                     glow(900, 520, 900, 300, "#e6f690", 0.4), mown,
                     strew([clover(lawn.shade)], 24, field, (0.6, 1), 9, gap=150),
                     group(strew(daisies, 34, field, (0.7, 1.05), 6, gap=140), opacity=0.8))
            + row(BUSHES, 0, 1620, 244, 150, 0.42, 8)
            + put(tree(LIME, 2), 1910, 256, 0.62) + put(tree(BLOSSOM, 3), 1640, 250, 0.42)
            + fence(-10, 1660, _fence_foot) + fence(1880, 1960, _fence_foot)
            + _yard("#82ca54") + meadow_growth(280, 5, outside(960, 570, 900, 290), lawn, 856)
            + trail + each(step, (1660, 406), (1594, 428, 0.85), (1530, 440, 0.65))
            + put(tree(LEAF, 1, RED), 20, 360, 0.85) + put(BUSHES[2], 40, 410, 0.7) + put(toadstool(), 128, 424, 0.32)
            + put(BUSHES[4], 1900, 440, 0.7) + put(mossy_rock(), 1880, 500, 0.55) + put(mossy_rock(), 20, 760, 0.7)
            + put(BUSHES[1], -10, 830, 0.85) + put(BUSHES[2], 1910, 880, 0.9)
            + each(FLOWERS[3], (112, 842), (1796, 884, 0.9))
            + each(leaves(DEEP), (-10, 1100, 0.9), (1930, 1100, 0.9)))
