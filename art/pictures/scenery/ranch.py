"""The ranch: a calm meadow inside a fence, with a farm on the hills behind and a yard under the buttons."""

import math

from ..kit.catalogue import picture
from ..kit.palette import RED, Material
from ..kit.svg import box, clipped, line, paint, smooth
from .brushes import each, glow, hazed, outside, put, row, strew, wash
from .buildings import barn, fence, haystack, windmill
from .land import AIR, MEADOW, clouds, ground, hill, meadow_growth, mossy_rock, mountain, pebbles, ridge
from .plants import BLOSSOM, BUSHES, DEEP, FLOWERS, GROVE, LEAF, LIME, leaves, toadstool, tree, tuft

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
    return (horizon_glow(0, 210) + clouds((450, 110, 0.8), (1010, 120, 0.7), (1690, 80, 0.7), (90, 100, 0.7))
            + hazed(AIR, 0.4, each(mountain(), (660, 190, 0.34), (1480, 180, 0.4), (1290, 180, 0.3), (820, 195, 0.24)))
            + hazed(AIR, 0.42, far, row(GROVE, 1100, 1900, 172, 34, 0.11, 1), row(GROVE, 0, 420, 160, 34, 0.11, 2))
            + hazed(AIR, 0.14, near, row(GROVE, 1180, 1640, 228, 52, 0.24, 5), put(windmill(), 480, 206, 0.36),
                    each(GROVE[4], (400, 212, 0.2), (562, 208, 0.18), (660, 216, 0.2)),
                    put(barn(), 760, 216, 0.5), each(haystack(), (884, 220, 0.34), (916, 226, 0.26))))


def _yard():
    edge = [(0, 872), (240, 858), (520, 884), (800, 900), (1100, 888), (1400, 902), (1680, 876), (1920, 884)]
    shape = ridge(*edge)
    return (wash(shape, EARTH.light, EARTH.base, EARTH.shade)
            + clipped(shape, line(smooth(*edge, closed=False), EARTH.shade, 26, 0.6),
                      strew([pebbles(EARTH)], 30, (0, 920, 1920, 1080), (0.7, 1.2), 4, gap=80))
            + line(smooth(*edge, closed=False), MEADOW.shade, 9)
            + "".join(each(tuft(MEADOW.shade), (x + 10, y + 9, 1.1), (x + 40, y + 10, 0.7)) for x, y in edge))


@picture("farm/farmbg.png", 1920, 1080)
def ranch():
    lawn = Material(MEADOW.base, "#72c050", MEADOW.light)
    trail = wash("M1740 232H1830C1850 290 1846 340 1780 392C1730 430 1640 452 1560 452C1620 420 1690 380 1706 330"
                 "C1716 296 1726 260 1740 232Z", EARTH.light, (EARTH.base, 0.9), (EARTH.base, 0))
    return (_countryside()
            + ground([(0, 250), (480, 232), (960, 226), (1440, 232), (1920, 250)], lawn, 3,
                     glow(900, 520, 900, 300, "#e6f690", 0.4), trail)
            + row(BUSHES, 0, 1620, 244, 150, 0.42, 8)
            + put(tree(LIME, 2), 1910, 256, 0.62) + put(tree(BLOSSOM, 3), 1640, 250, 0.42)
            + fence(-10, 1660, _fence_foot) + fence(1880, 1960, _fence_foot)
            + _yard() + clipped(box(0, 0, 1920, 856), meadow_growth(280, 5, outside(960, 590, 960, 320), lawn))
            + put(tree(LEAF, 1, RED), 20, 360, 0.85) + put(BUSHES[2], 40, 410, 0.7) + put(toadstool(), 128, 424, 0.32)
            + put(BUSHES[4], 1900, 440, 0.7) + put(mossy_rock(), 1880, 500, 0.55) + put(mossy_rock(), 20, 760, 0.7)
            + put(BUSHES[1], -10, 830, 0.85) + put(BUSHES[2], 1910, 880, 0.9)
            + each(FLOWERS[3], (112, 842), (1796, 884, 0.9))
            + each(leaves(DEEP), (-10, 1100, 0.9), (1930, 1100, 0.9)))
