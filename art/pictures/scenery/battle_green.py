"""The mild battle grounds: back hill, forest, island and waterfall. The fighters stand below y 500."""

from ..kit.catalogue import picture
from ..kit.palette import ORANGE, PINK, PURPLE, RED, WHITE, Material
from ..kit.svg import box, clipped, ellipse, group, line, paint, polar, smooth, star
from .brushes import blob, darker, each, glow, hazed, outside, patch, put, row, strew, wash
from .buildings import barn, cottage, fence, haystack, lighthouse, sailboat, windmill
from .land import (AIR, MEADOW, ROCK, birds, cliff, cloud_bank, clouds, ground, hill, meadow_growth, mossy_rock, mote,
                   mountain, pebbles, rainbow, ripples, rock, sky, sparkle, sun, sunbeams, waterfall)
from .plants import (BARK, BLOSSOM, BUSHES, DEEP, FLOWERS, GROVE, LEAF, LIME, blossom, bush, clump, fern, leaves, palm,
                     pine, toadstool, tree, tuft)
from .ranch import EARTH

ARENA = outside(960, 780, 940, 260)
SAND = Material("#fbe3a6", "#eec488", "#fff4cc")


def blue_sky():
    return sky("#48a4f4", "#84d0fa", "#d8f4f8")


def clearing(colours, grass, seed, *markings):
    """The trodden patch that the two sides meet on, with grass growing over its edge."""
    shape = patch(960, 785, 860, 222, seed, 44)
    marks = [pebbles(colours), paint(blob(0, 0, 110, 13, seed), colours.shade, 0.18),
             paint(blob(0, 0, 130, 15, seed + 1), colours.light, 0.45)]
    blades = [each(tuft(colour), (0, 0), (26, 3, 0.7), (-24, 2, 0.55)) for colour in (grass.base, grass.shade)]

    def on_the_edge(x, y):
        return outside(960, 790, 850, 218)(x, y) and not outside(960, 790, 885, 230)(x, y)

    return (paint(patch(960, 785, 920, 246, seed + 1), colours.base, 0.3) + put(paint(shape, grass.shade), 0, -5)
            + clipped(shape, paint(shape, colours.shade),
                      put(wash(shape, colours.base, colours.light, colours.base), 0, 7),
                      strew(marks, 46, (120, 590, 1800, 1000), (0.5, 1.1), seed, gap=90), *markings)
            + strew(blades, 46, (60, 550, 1860, 1030), (0.6, 1.15), seed, on_the_edge, 60))


def _paving(colours):
    """What is left of a ring of flagstones."""
    stones = ""
    for radius, count in ((250, 10), (470, 17), (690, 24)):
        for i in range(count):
            x, y = polar(0, 0, radius, 360 * (i + 0.3) / count)
            slab = blob(0, 0, 62, 18, radius + i, 7, 0.14)
            stones += put(put(paint(slab, colours.shade), 1, 5) + paint(slab, colours.light), 960 + x, 775 + y * 0.25,
                          1 + y / 5000)
    return group(stones, opacity=0.5)


def near_leaves(colours=DEEP):
    """Foliage in the two lower corners, close to the eye."""
    corner = (clump(10, 1060, 150, darker(colours), 3) + put(leaves(colours), 170, 1110, 1.05)
              + clump(320, 1110, 80, colours, 7))
    return corner + put(corner, 1920, 14, flip=True)


@picture("battle/battle_bg_0.png", 1920, 1080)
def back_hill():
    lane = paint("M1330 322C1250 350 1330 380 1200 410C1100 432 980 450 940 510H1090C1110 460 1230 446 1300 418"
                 "C1390 380 1290 352 1346 322Z", EARTH.light)
    crops = "".join(line(f"M{x} 330q-40 70 -190 150", "#f6e47e", 20, 0.8) for x in range(560, 860, 52))
    return (blue_sky() + sun(420, 120) + cloud_bank(400, 1) + clouds((800, 170, 1.1), (1620, 130, 0.9), (1150, 90, 0.5))
            + hazed(AIR, 0.4, each(mountain(), (880, 420, 0.6), (620, 420, 0.42), (1780, 400, 0.55)))
            + hazed(AIR, 0.34, hill([(0, 330), (300, 322), (640, 372), (1000, 400), (1920, 370)], MEADOW, 520, crops),
                    row(GROVE, 820, 1060, 408, 30, 0.14, 3), put(barn(), 430, 366, 0.42))
            + hazed(AIR, 0.14, hill([(560, 510), (900, 440), (1180, 336), (1400, 310), (1680, 366), (1920, 400)],
                                    MEADOW, 560, lane),
                    put(windmill(), 1340, 326, 0.7), put(cottage(), 1500, 362, 0.44),
                    each(GROVE[4], (1190, 350, 0.24), (1150, 366, 0.2), (1590, 370, 0.26)),
                    each(haystack(), (1420, 430, 0.42), (1476, 442, 0.32)), row(GROVE, 0, 640, 480, 62, 0.34, 4))
            + ground([(0, 470), (500, 482), (1000, 492), (1500, 480), (1920, 464)], MEADOW, 1)
            + row(BUSHES, 0, 820, 492, 130, 0.5, 2) + row(BUSHES, 1220, 1920, 492, 130, 0.5, 6)
            + fence(-20, 880, lambda x: 512) + fence(1150, 1960, lambda x: 512)
            + meadow_growth(525, 2, ARENA) + clearing(EARTH, MEADOW, 4)
            + put(tree(LEAF, 1, RED), 110, 560, 1.3) + put(tree(BLOSSOM, 2), 1830, 552, 1.1)
            + put(mossy_rock(), 250, 572, 0.6) + put(BUSHES[2], 1890, 600, 0.9) + put(birds(), 980, 230, 0.7)
            + near_leaves(LEAF) + each(FLOWERS[0], (90, 1040, 1.7), (1700, 1080, 1.6))
            + each(FLOWERS[3], (260, 1080, 1.6), (1840, 1040, 1.7)))


def _giant_trunk():
    shape = ("M-170 6C-90 -20 -66 -80 -62 -200C-58 -300 -66 -370 -90 -420C-130 -470 -190 -500 -240 -560L-200 -590"
             "C-150 -540 -90 -510 -50 -480L-56 -760H60L56 -440C100 -470 150 -520 180 -580L216 -556"
             "C170 -470 90 -400 66 -340C56 -200 56 -40 176 8Q110 26 56 0Q30 36 -10 22Q-40 16 -56 -2Q-110 24 -170 6Z")
    return (glow(20, 10, 280, 50, "#174a44", 0.5)
            + clipped(shape, wash(shape, "#4a3c3c", BARK.shade, BARK.base, BARK.base),
                      paint("M20 -760C30 -400 0 -160 56 40H240V-760Z", "#4a3440", 0.4),
                      line("M-40 -380Q-30 -260 -40 -170M-46 -120Q-56 -50 -96 -14M-14 -110Q-10 -50 -20 -6", BARK.light,
                           7, 0.6),
                      line("M-10 -460Q0 -380 -8 -320M24 -170Q24 -80 60 -26M-18 -200v50", "#5c3c38", 6, 0.5),
                      paint(ellipse(4, -260, 22, 32), BARK.light, 0.6), paint(ellipse(5, -258, 15, 24), "#46302f")))


@picture("battle/battle_bg_1.png", 1920, 1080)
def forest():
    mist, moss = "#b4ecc4", Material("#6cbc58", "#3c9254", "#a8dc6c")
    trunk = _giant_trunk()
    dapples = strew([glow(0, 0, 130, 26, "#fffac0", 0.6)], 14, (560, 620, 1500, 920), (0.6, 1.2), 5, gap=110)
    vine = line("M0 0Q-14 90 4 190", DEEP.base, 4) + "".join(
        put(paint(ellipse(13, 0, 14, 7), LEAF.base), -4, y, flip=y % 48 == 0, lean=20) for y in range(24, 200, 24))
    return (sky("#6cc8a4", "#c8f4c4", "#f4fcc8")
            + hazed(mist, 0.84, row([trunk], 40, 1900, 470, 150, 0.46, 2), row([clump(0, 0, 130, DEEP, 1)], 0, 1920,
                                                                               130, 130, 1, 3))
            + hazed(mist, 0.66, row(GROVE[:4], 0, 1920, 500, 90, 0.42, 1))
            + hazed(mist, 0.5, each(trunk, (480, 496, 0.66), (760, 486, 0.55, True), (1230, 490, 0.6),
                                    (1490, 496, 0.72, True)),
                    row([clump(0, 0, 140, DEEP, 2), clump(0, 0, 130, LEAF, 5)], 0, 1920, 60, 160, 1, 4))
            + hazed(mist, 0.22, row(BUSHES[:2] + BUSHES[3:4], 0, 1920, 500, 130, 0.8, 7))
            + ground([(0, 490), (600, 498), (1300, 496), (1920, 486)], moss, 4)
            + meadow_growth(515, 7, ARENA, moss)
            + clearing(Material("#c8b878", "#a09460", "#dcd090"), moss, 9, dapples)
            + each(trunk, (130, 570, 1.1), (1800, 566, 1.15, True))
            + each(vine, (420, 90), (560, 40, 0.9), (1340, 50), (1530, 110, 1.1))
            + row([clump(0, 0, 130, darker(DEEP), 4)], 0, 1920, -20, 150, 1, 9)
            + "".join(clump(x, y, r, colours, x) for x, y, r, colours in (
                (20, 120, 150, DEEP), (230, 60, 150, DEEP), (430, 20, 120, LEAF), (110, 10, 130, LEAF),
                (1900, 130, 150, DEEP), (1690, 60, 150, DEEP), (1490, 10, 120, LEAF), (1820, 0, 130, LEAF)))
            + each(fern(LIME), (330, 550, 0.7), (1590, 548, 0.7), (20, 650, 0.9), (1900, 660, 0.9), (900, 512, 0.4))
            + each(toadstool(), (230, 596, 0.8), (290, 604, 0.45), (1120, 516, 0.36))
            + each(toadstool(PURPLE), (1700, 596, 0.7), (1650, 600, 0.4)) + put(mossy_rock(), 620, 522, 0.6)
            + put(mossy_rock(), 1370, 524, 0.5) + sunbeams(560, -260, (-8, -19, -28, -38, -47), 1150)
            + strew([mote("#f8ffa0")], 34, (100, 180, 1820, 560), (0.5, 1), 3) + near_leaves()
            + each(fern(LEAF), (60, 1090, 1.3), (1850, 1100, 1.3)))


def _starfish(colours):
    shape = star(0, 0, 26, 11)
    return (put(line(shape, SAND.shade, 12), 2, 4) + paint(shape, colours.base) + line(shape, colours.base, 10)
            + line("M0 0V-18M0 0L17 -6M0 0L11 15M0 0L-11 15M0 0L-17 -6", colours.light, 3))


def _shell():
    return (wash("M-9 4L-28 -16C-30 -46 30 -46 28 -16L9 4Z", "#fff2ee", "#f8a8ac")
            + line("M-4 0L-17 -28M0 0V-34M4 0L17 -28", "#e88c98", 2))


def islet():
    """A hump of sand and palms, about 500 wide."""
    return (paint(ellipse(0, 4, 290, 20), WHITE, 0.6)
            + wash("M-260 2Q-140 -56 0 -56Q160 -56 260 2Q0 26 -260 2Z", SAND.light, SAND.shade)
            + each(palm(), (-50, -36, 0.62, True), (40, -34, 0.8))
            + each(BUSHES[0], (-100, -26, 0.6), (90, -22, 0.66)) + put(BUSHES[1], 0, -18, 0.6))


@picture("battle/battle_bg_2.png", 1920, 1080)
def island():
    shore = [(0, 500), (220, 486), (480, 512), (760, 494), (1040, 516), (1340, 492), (1640, 510), (1920, 488)]
    surf = smooth(*shore, closed=False)
    beach_finds = [_starfish(ORANGE), _starfish(PINK), _shell(), _shell(), pebbles(SAND)]
    return (sky("#389cf4", "#7cd0fc", "#e4f8f8", bottom=340) + sun(620, 90, 52) + cloud_bank(340, 5, size=0.7)
            + clouds((1050, 120, 0.8), (1480, 150, 0.6))
            + wash(box(0, 320, 1920, 210), "#3094e0", "#38c0e4", "#90f0dc")
            + ripples((0, 330, 1920, 480), 80, (0.4, 1.2), 2)
            + strew([sparkle()], 14, (450, 330, 850, 460), (0.4, 0.8), 1)
            + hazed(AIR, 0.18, put(islet(), 820, 350, 0.5), put(cliff(300, 130, ROCK, 2, LIME), 1430, 346, 0.6),
                    put(lighthouse(), 1440, 276, 0.46), put(rock(), 1300, 352, 0.5))
            + put(sailboat(), 1130, 400, 0.46) + put(line(surf, WHITE, 5, 0.6), 70, -36)
            + ground(shore, SAND, 6, line(surf, "#e2c48c", 74, 0.55)) + line(surf, WHITE, 15)
            + row([paint(blob(0, 0, 46, 8, 2), WHITE)], 0, 1920, 500, 74, 1, 3)
            + strew([pebbles(SAND), line("M-50 0q25 -10 50 0t50 0", SAND.shade, 4, 0.6)], 50, (0, 570, 1920, 1080),
                    (0.5, 1.1), 3, gap=90)
            + strew(beach_finds, 14, (100, 570, 1820, 1060), (0.55, 1.05), 8, ARENA, 150)
            + each(palm(DEEP), (200, 560, 0.85), (1730, 556, 0.8, True))
            + each(palm(), (40, 610, 1.35), (1890, 610, 1.3, True))
            + each(bush(LEAF, 2, "#ff7a78"), (60, 630, 1), (1870, 632, 1)) + put(rock(), 230, 596, 0.6)
            + put(birds(), 1180, 200, 0.8) + near_leaves(LEAF)
            + each(blossom("#ff6f78", "#ffe45c"), (110, 1000, 2), (1790, 1030, 1.9), (220, 1056, 1.4)))


@picture("battle/battle_bg_6.png", 1920, 1080)
def falls():
    stone = Material("#8e9cb4", "#5e6c96", "#c4ccd0")
    pad = paint("M0 0L34 -6A36 11 0 1 0 34 6Z", LEAF.base) + put(blossom(PINK.light), -6, -8, 0.55)

    def terrace(x, foot, width, height):
        return (row(GROVE[:4], x - width // 2 + 50, x + width // 2 - 40, foot - height + 16, 70, 0.32, x)
                + put(cliff(width, height, stone, x, LIME), x, foot))

    return (blue_sky() + clouds((700, 80, 0.8), (1250, 70, 0.7))
            + hazed(AIR, 0.36, terrace(650, 440, 460, 320), terrace(1280, 440, 460, 330),
                    put(cliff(520, 350, stone, 3), 960, 440))
            + wash(box(0, 424, 1920, 140), "#a4ecf4", "#40c0e4", "#38a8dc") + put(waterfall(330, 352, 1), 960, 432)
            + hazed(AIR, 0.16, terrace(380, 456, 400, 270), terrace(1550, 456, 400, 250))
            + put(waterfall(84, 270, 2), 440, 460) + put(waterfall(100, 250, 3), 1490, 460)
            + rainbow(960, 470, 300, 10, 0.55) + ripples((200, 462, 1720, 510), 36, (0.6, 1.1), 4, 0.7)
            + each(pad, (640, 488), (700, 500, 0.7), (1280, 492, 0.9))
            + each(mossy_rock(), (730, 456, 0.6), (1180, 458, 0.7))
            + terrace(40, 510, 340, 420) + terrace(1890, 510, 340, 400)
            + ground([(0, 486), (300, 500), (660, 520), (1200, 522), (1600, 502), (1920, 484)], MEADOW, 8)
            + row([rock(), mossy_rock(), pebbles()], 320, 1640, 524, 130, 0.36, 5) + meadow_growth(540, 9, ARENA)
            + clearing(Material("#d4d4ac", "#b0b494", "#e2e0bc"), MEADOW, 12,
                       _paving(Material("#d8dcd4", "#98a4a4", "#f2f4e8")))
            + put(pine(), 60, 580, 0.95) + put(tree(BLOSSOM, 4), 1850, 570, 0.95)
            + each(fern(LEAF), (190, 570, 0.7), (1700, 560, 0.7)) + put(BUSHES[4], 20, 630, 0.9)
            + strew([sparkle()], 14, (700, 200, 1250, 470), (0.4, 0.9), 6) + near_leaves())
