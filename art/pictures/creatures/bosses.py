"""The eight bosses, one for each area. They are drawn on a sheet about 300 wide."""

import math

from ..kit.palette import BLUE, CREAM, GREEN, ORANGE, PINK, PURPLE, RED, TEAL, WHITE, YELLOW, Material
from ..kit.svg import ellipse, line, paint, polar
from .anatomy import (IVORY, PUPIL, THROAT, TONGUE, along, behind, blob, crown, eye, eyes, figure, flame, fluff, horn,
                      leaf, limb, mouth, nose, part, patch, sparkle, spikes, spots, stroke, toes, tube, tufts)
from .bodies import placed, plumes, scales, two_legs
from .kind_06 import ICE, ice_shard
from .people import sword

OWL = Material("#5c4878", "#40325c", "#8870a8")
OWL_DOWN = Material("#b8a4c8", "#9480b0", "#dcd0e4")
BARK = Material("#74503e", "#52362f", "#9c7454")
DARK_LEAVES = Material("#2c7858", "#1e5448", "#54a468")
KRAKEN = Material("#8c3878", "#642860", "#bc609c")
FELT = Material("#38344c", "#26223a", "#5c5878")
CHITIN = Material("#4c4060", "#342a48", "#7c6c94")
BEAR = Material("#56648c", "#3c446c", "#8494bc")
SNOW = Material("#eef4ff", "#b8c8ec", "#ffffff")
WHALE = Material("#30487c", "#22305c", "#5878b4")
TOAD = Material("#2c7478", "#1e5060", "#54a49c")
BASALT = Material("#54424c", "#382a38", "#806870")
LAVA = Material("#ff7a28", "#e04424", "#ffd048")


def boss(area):
    return figure(f"boss/b_{12 + area // 4}_{area % 4}_0.png", 456, rim=3.2)


def maw(text, upper, lower, *inside, colour=THROAT, teeth=IVORY):
    """An open mouth with rows of teeth, each given as ("x,y,length ...", count)."""
    return part(blob(text), Material(colour, colour, colour), *inside, spikes(*lower, teeth), spikes(*upper, teeth),
                depth=0)


@boss(0)
def owl_king():
    """Swoops over the back hill."""
    def wing(at, scale, rotate):
        quills = "".join(part(leaf(-24, -16, *polar(-24, -16, length, angle), 28), behind(OWL),
                              spots("{},{},24".format(*polar(-24, -16, length, angle)), PURPLE.base), depth=3)
                         for angle, length in ((-150, 70), (-126, 82), (-102, 92), (-78, 102), (-54, 114), (-32, 122)))
        return placed(quills + part(blob("10,10 -6,-40 -36,-76 -68,-90! -60,-64! -76,-56! -62,-38! "
                                         "-76,-22! -56,-12! -60,8! -40,6! -34,26! -16,16"),
                                    OWL, scales("-40,-46 -28,-24 -46,-24", OWL.light)), *at, scale, rotate)

    def talons(x):
        return part([tube(f"{x},166,9 {x + dx * 0.8},182,7 {x + dx},198,1.5") for dx in (-17, 2, 20)], YELLOW, depth=3)

    return (wing((206, 90), (-0.82, 1.15), -4) + wing((104, 94), (1, 1.2), 4)
            + plumes(136, 140, 74, 26, (-146, -122), behind(OWL), PURPLE)
            + part(ellipse(154, 104, 66, 68), OWL, paint(tufts(164, 122, 38, 44, 11, 7), OWL_DOWN.base),
                   scales("146,116 166,118 186,116 156,134 176,134 166,150", OWL.base, 6)) + talons(132) + talons(188)
            + part(tufts(160, 40, 66, 50, 7, 11, 95, 265), OWL) + part(ellipse(160, 30, 66, 50), OWL, ink=0)
            + line("M94 32A66 50 0 0 1 226 32", width=3.6)
            + part([ellipse(138, 42, 30), ellipse(194, 42, 27, 29)], OWL_DOWN, depth=3, ink=0)
            + eyes(167, 42, 56, 20, "glow", ORANGE.base)
            + crown(162, -12, 58, RED, 4)
            + part(blob("168,42! 132,26 100,8! 108,4! 82,-14! 94,-16! 80,-42! 116,-14 146,8 "
                        "168,24! 188,8 214,-12 240,-38! 232,-12! 240,-10! 222,10 198,28"),
                   FELT, depth=4)
            + part(blob("156,52 169,42 182,52 179,70 168,86! 159,70"), YELLOW, depth=4))


@boss(1)
def tree_king():
    """The oldest tree of the forest."""
    def toadstool(x, y, scale, rotate):
        return placed(limb("0,0,5 0,-14,4", CREAM)
                      + part(blob("-16,-12! -9,-25 9,-25 16,-12!"), RED, spots("-6,-20,3 7,-17,2.5", WHITE), depth=2),
                      x, y, scale, rotate)

    def hand(text, fingers, wood):
        return part([tube(text), *map(tube, fingers)], wood,
                    stroke(" ".join(p.rsplit(",", 1)[0] for p in text.split()), wood.shade))

    return (part(fluff("50,30 26,-4 48,-44 92,-66 150,-74 208,-64 250,-40 268,0 240,32 150,40"), behind(DARK_LEAVES))
            + hand("196,92,19 244,104,15 268,72,15",
                   ("268,72,10 252,50,7 256,32,2", "268,72,10 280,48,7 278,28,2", "268,76,10 296,66,7 304,46,2"), BARK)
            + part([blob("218,10! 210,80 212,150 226,190! 172,194! 150,180! 130,194! 70,190! 84,150 90,80 84,10!"),
                    tube("104,160,26 70,186,14 40,194,5"), tube("196,162,24 226,186,13 254,194,5"),
                    tube("120,170,22 116,190,11"),
                    tube("182,170,20 188,190,11")], BARK,
                   stroke("104,120 102,150 88,176 | 128,158 124,186 | 184,158 190,184 | 102,40 "
                          "104,66 | 204,112 202,144 | 154,156 154,168", BARK.shade, 4), depth=11)
            + part(blob("110,52! 154,72! 146,92 120,90"), FELT, depth=0)
            + part(blob("206,52! 168,72! 174,92 198,88"), FELT, depth=0)
            + eye(132, 77, 13, "glow", "#b4f048") + eye(187, 77, 12, "glow", "#b4f048", -1)
            + limb("104,46,6 132,56,8 156,70,5", BARK) + limb("212,46,5 188,56,7 168,70,5", BARK)
            + part(blob("116,108! 132,120! 142,110! 158,124! 172,110! 184,120! 200,106! "
                        "194,138! 182,134! 170,150! 156,138! 142,150! 132,134! 122,138!"),
                   FELT, spots("158,142,46,20", "#b4f048", 0.35), spots("158,146,30,14", "#b4f048", 0.8), depth=0)
            + limb("160,84,8 172,96,7 186,98,3", BARK)
            + part(fluff("70,26 56,-6 82,-34 126,-44 176,-46 218,-32 238,-2 220,24 184,26 150,30 112,28"), DARK_LEAVES,
                   scales("96,-6 128,8 188,6 208,-12 112,-24", DARK_LEAVES.shade, 9), depth=10)
            + "".join(part(ellipse(x, y, 8), PURPLE, depth=3)
                      for x, y in ((48, -6), (78, 10), (246, -10), (212, 12), (96, -50)))
            + crown(156, -30, 76, GREEN, 3)
            + hand("92,88,20 46,92,16 28,124,16",
                   ("28,124,10 4,136,7 -2,156,2", "28,126,10 24,150,7 30,168,2", "30,124,10 52,136,7 56,152,2"), BARK)
            + toadstool(58, 74, 1.15, -10) + toadstool(34, 84, 0.8, -40) + toadstool(232, 178, 0.9, 24))


@boss(2)
def kraken_captain():
    """Floats off the island with a sword and an anchor."""
    def tentacle(text, skin):
        suckers = "".join(paint(ellipse(x + math.sin(heading) * r * 0.4, y + abs(math.cos(heading)) * r * 0.4,
                                        r * 0.34),
                                PINK.base if skin is KRAKEN else PINK.shade)
                          for x, y, r, heading in along(text, 9)[2:-1])
        return limb(text, skin, suckers)

    anchor = part([tube("0,-40,5 0,30,6"), tube("-16,-24,4.5 16,-24,4.5"),
                   tube("-30,8,2 -22,26,6 0,35,7 22,26,6 30,8,2"), ellipse(0, -44, 10)],
                  behind(BLUE), spots("0,-44,4", PUPIL), depth=3)
    hat = part(blob("66,6! 84,-26 112,-34! 128,-56 178,-58 198,-36! 226,-30 246,2! 200,-2 156,-10 110,0"), FELT,
               stroke("68,4 110,-2 156,-12 200,-4 244,0", YELLOW.base, 9),
               stroke("142,-42 172,-22 | 172,-42 142,-22", IVORY.base, 4),
               spots("157,-36,11,10 157,-27,6", IVORY.base), spots("152,-36,3 162,-36,3", PUPIL))
    return (tentacle("120,130,19 84,172,15 46,176,10 38,156,4", behind(KRAKEN))
            + tentacle("186,130,19 224,170,15 258,172,10 266,152,4", behind(KRAKEN))
            + placed(anchor, 8, 72, 1.05, 16) + tentacle("110,116,20 68,116,16 52,76,13 42,34,10 22,28,6", KRAKEN)
            + placed(sword(124, 28), 272, 86, 1, 8) + tentacle("196,116,20 244,122,16 278,98,12 268,78,8", KRAKEN)
            + tentacle("134,124,21 124,170,17 102,198,11 82,196,4", KRAKEN)
            + tentacle("172,124,21 176,172,17 198,198,11 218,192,4", KRAKEN)
            + part(blob("82,44 100,-6 156,-24 212,-4 228,48 214,104 196,132 154,140 112,132 96,100"), KRAKEN,
                   spots("102,34,7 114,18,5 100,54,4", KRAKEN.light), stroke("130,-2 196,58 230,74", FELT.shade, 6),
                   depth=11)
            + eye(136, 60, 22, "glow", YELLOW.base) + part(blob("176,46! 214,50! 210,72 194,80 180,70"), FELT, depth=3)
            + maw("128,94! 166,100 204,92! 192,118 164,126 138,116", ("198,94,12 166,100,13 134,96,12", 5),
                  ("150,124,9 180,122,9", 2))
            + hat + crown(156, -52, 54, TEAL, -6))


@boss(3)
def scorpion_pharaoh():
    """Rules the desert in a striped headcloth."""
    def pincer(x, y, scale, rotate):
        return placed(part([blob("-30,0 -16,-26 16,-34 50,-16! 22,-14 8,-2! 24,10 46,8! 22,28 -12,24")], CHITIN,
                           spots("56,-4,30,44", YELLOW.base), stroke("-20,-24 -14,0 -20,22", YELLOW.base, 6)), x, y,
                      scale, rotate)

    joints = ((76, -66, 18), (46, -48, 20), (24, -16, 22), (16, 24, 24), (20, 66, 26), (40, 106, 28))
    tail = "".join(part(ellipse(x, y, r), CHITIN, line(ellipse(x, y + r * 0.9, r * 1.1, r * 0.6), YELLOW.base, 5))
                  
                   for x, y, r in joints)
    sting = horn("114,-72,13 144,-70,8 162,-48,1", YELLOW) + part(ellipse(106, -72, 22, 20), RED)
    legs = "".join(part([tube(f"{x + 34},146,9 {x + 6},146,9"), tube(f"{x + 6},146,9 {x - 6},172,8 {x - 2},198,2")],
                        CHITIN,
                        spots(f"{x - 2},200,20", YELLOW.base), depth=3) for x in (14, 44, 76))
    cloth = part(blob("112,132! 102,84! 122,30 176,6 228,28 248,82! 240,128! 176,110"), YELLOW,
                 stroke("|".join(f"96,{y + 10} 176,{y - 14} 256,{y + 10}" for y in range(30, 140, 21)), BLUE.shade, 9))
    return (sting + tail + limb("196,160,9 222,168,9 228,197,2", behind(CHITIN))
            + part(ellipse(122, 136, 84, 46), CHITIN,
                   stroke("74,96 64,136 74,176 | 102,90 92,136 102,180", YELLOW.base, 5), depth=10) + legs
            + limb("210,140,14 254,140,13 266,116,13", behind(CHITIN)) + pincer(274, 94, 0.95, -66) + cloth
            + part(blob("130,84 140,50 180,40 220,50 230,86 218,124 182,138 144,124"), CHITIN,
                   stroke("132,54 180,44 228,54", YELLOW.base, 13))
            + eyes(184, 82, 44, 15, "glow", TEAL.base) + mouth(186, 105, 42, "roar") + crown(178, 16, 54, BLUE, 3)
            + limb("122,150,14 134,176,13 160,176,13", CHITIN) + pincer(186, 172, 1, -4))


@boss(4)
def bear_king():
    """Stalks the snowfield in an ermine cloak, with ice on his shoulders."""
    def claws(x, y, rotate):
        return placed("".join(horn(f"{dx},-14,6 {dx * 1.3},-32,5 {dx * 1.3 + 7},-46,1", ICE) for dx in (-16, 0, 16)), x,
                      y, 1, rotate)

    head = ("".join(part(ellipse(x, y, 18), BEAR, spots(f"{x},{y},9", BEAR.shade), depth=4)
                    for x, y in ((-42, -36), (42, -38)))
            + part([ellipse(0, 0, 56, 48), tufts(0, 10, 54, 40, 7, 10, 75, 285)], BEAR,
                   stroke("-24,-34 -14,14", ICE.base, 4))
            + eyes(6, -10, 48, 13, "glow", ICE.base) + part(ellipse(12, 24, 32, 26), SNOW, depth=3)
            + maw("-10,22! 12,20 34,22! 28,42 12,48 -4,42", ("28,21,12 -4,21,12", 2), ("2,47,8 22,47,8", 2),
                  spots("12,46,11,9", TONGUE))
            + nose(13, 8, 11) + crown(2, -42, 54, BLUE, 4))
    return (part(blob("90,10! 50,70 26,140 6,186! 44,180! 70,194! 110,184! 210,186! 200,20!"), behind(PURPLE),
                 stroke("70,90 46,170", PURPLE.base))
            + "".join(ice_shard(*shard) for shard in ((74, 40, 72, -52), (88, 22, 86, -24), (214, 20, 66, 22)))
            + two_legs(152, 84, 150, 27, BEAR, 6) + claws(274, 22, 8)
            + part([tube("200,60,30 254,66,25 272,26,25")], BEAR,
                   spots("274,28,12,11 260,12,4.5 273,7,4.5 286,13,4.5", ICE.shade))
            + part(blob("84,50 150,14 216,50 226,122 196,168 108,168 76,122"), BEAR,
                   paint(tufts(162, 116, 42, 40, 11, 8), OWL_DOWN.light),
                   stroke("162,96 162,140 | 143,107 181,129 | 143,129 181,107", ICE.shade, 5), depth=12)
            + claws(62, 140, 168) + limb("90,62,30 56,96,26 62,136,26", BEAR)
            + part(fluff("62,48 76,18 120,8 190,8 226,24 230,54 198,72 160,80 120,76 86,70"), SNOW,
                   spots("84,44,3,6 108,58,3,6 208,48,3,6", FELT.base)) + placed(head, 162, 6, 1.05, -3))


@boss(5)
def narwhal_king():
    """Swims through the air over the iceberg, and carries a piece of it."""
    return ("".join(ice_shard(*shard) for shard in ((86, 66, 50, -44), (104, 52, 76, -24), (126, 42, 62, -6)))
            + part(leaf(196, 150, 236, 204, 34), behind(WHALE))
            + part([blob("62,110 96,50 166,22 232,40 262,96 244,152 176,178 104,164"),
                    tube("104,122,42 46,120,25 22,78,14 24,52,11"),
                    leaf(26, 60, -22, 4, 38), leaf(22, 60, 62, -4, 36)], WHALE,
                   patch("90,176! 126,138 170,122 266,100! 250,180!", SNOW.shade),
                   stroke("130,146 150,170 | 148,138 168,174", WHALE.light),
                   spots("104,90,7 122,72,5 84,108,5 124,96,4 58,116,4", WHALE.light), depth=12)
            + maw("164,112! 212,114 258,102! 244,138 210,154 178,142", ("250,104,13 212,114,16 174,113,14", 6),
                  ("186,148,11 212,154,12 238,142,11", 4),
                  spots("208,152,24,16", TONGUE))
            + eye(180, 82, 19, "glow", ICE.base) + eye(238, 78, 15, "glow", ICE.base, -1, 0.8)
            + horn("216,50,15 252,2,9 286,-44,1.5", ICE, 6) + sparkle(262, -10, 12)
            + part(blob("138,132 112,130 86,160 74,198! 116,184 138,158"), WHALE,
                   stroke("112,152 96,180 | 124,156 112,178", WHALE.shade))
            + crown(170, 28, 62, BLUE, -8))


@boss(6)
def toad_king():
    """Squats under the waterfall with a lily pad for a parasol."""
    def foot(x):
        return ([tube(f"{x},184,11 {x + dx},193,7") for dx in (-22, 2, 26)]
                + [ellipse(x + dx, 192, 8.5) for dx in (-24, 2, 28)])

    pad = part(blob("-70,14! -50,-16 0,-30 50,-16 70,14! 44,8 24,18 0,10 -24,18 -46,8"), DARK_LEAVES,
               stroke("0,-28 -44,8 | 0,-28 0,10 | 0,-28 44,8", DARK_LEAVES.light))
    return (limb("268,190,5 278,90,5 262,-20,5", GREEN)
            + placed(plumes(0, -24, 36, 17, (-62, 62, -30, 30, 0), PINK) + pad, 256, -24, 0.95, -10)
            + part([ellipse(222, 156, 34), *foot(232)], behind(TOAD))
            + limb("220,112,17 252,128,14 274,112,15", TOAD, toes(272, 126, 14))
            + part([blob("40,130 62,62 104,30 190,28 236,62 240,124 212,184 130,194 62,182"), ellipse(116, 30, 31),
                    ellipse(198, 28, 28)], TOAD,
                   spots("172,150,64,58", "#d8d098"),
                   stroke("124,150 172,158 226,146 | 130,170 172,178 216,166", "#b0a470"),
                   spots("72,78,8 58,106,6 82,104,5 88,58,5 156,48,4", ORANGE.base), depth=12)
            + maw("98,74! 168,80 236,68! 218,108 168,124 120,108", ("214,72,13 122,77,13", 2),
                  ("136,120,8 202,118,8", 2))
            + limb("166,108,15 190,120,14 196,146,13", PINK, stroke("172,106 190,120 196,140", PINK.shade))
            + eye(118, 32, 21, "glow", ORANGE.base) + eye(199, 30, 19, "glow", ORANGE.base, -1)
            + spots("164,62,2.6 178,61,2.6", PUPIL)
            + crown(156, 12, 54, PINK, -3)
            + part([ellipse(48, 156, 38, 36), *foot(46)], TOAD, spots("36,146,7 56,138,5 54,160,4", ORANGE.base))
            + part([tube("102,130,18 100,160,15 116,184,12"), *foot(120)], TOAD))


@boss(7)
def magma_king():
    """The volcano come to life."""
    def rock(text, cracks="", stone=BASALT):
        glow = (stroke(cracks, LAVA.shade, 8), stroke(cracks, LAVA.light, 3)) if cracks else ()
        return part(blob(text.replace(" ", "! ") + "!"), stone, *glow, depth=9)

    def crater(x, y, scale, rotate):
        return placed(flame(0, -34, 54) + rock("-36,14 -15,-36 15,-36 36,14")
                      + part(blob("-17,-38! 17,-38! 20,-20 12,-24 6,-8 -2,-24 -12,-18 -20,-24"), LAVA, depth=3), x, y,
                      scale, rotate)

    return (crater(66, 22, 1.1, -20) + crater(236, 22, 0.95, 20)
            + rock("170,140 214,140 222,176 238,184 238,200 172,200", "200,156 194,174! 206,186", behind(BASALT))
            + rock("92,140 138,140 136,178 144,200 74,200 78,182 88,174", "108,158 118,174! 110,190")
            + limb("240,50,20 268,100,20", LAVA) + rock("212,18 254,16 276,46 262,74 222,70", stone=behind(BASALT))
            + rock("246,92 286,84 308,112 304,152 270,164 240,146", "300,116 280,122! 272,104 | 280,122 276,146")
            + rock("74,28 150,2 226,28 230,96 202,156 150,166 100,156 72,96",
                   "156,116 124,106! 108,122! 86,112 | 156,116 190,104! 204,118! 224,106 | 156,116 146,144! 158,164")
            + part(ellipse(158, 118, 19), LAVA, spots("158,118,11", LAVA.light), spots("156,116,5", WHITE), depth=0)
            + limb("58,56,22 30,104,22", LAVA)
            + rock("38,22 86,14 104,46 88,80 42,82 24,52", "50,30 62,50! 52,70 | 62,50 86,52")
            + rock("4,100 48,92 72,120 68,164 30,178 -6,158 -10,124", "0,128 26,132! 36,112 | 26,132 30,158! 48,164")
            + rock("114,-8 138,-24 186,-24 208,-6 212,50 192,82 132,82 110,52")
            + eyes(164, 20, 46, 15, "glow", LAVA.light)
            + maw("130,46! 164,50 198,44! 188,70 164,74 138,70", ("188,45,11 164,50,11 140,47,11", 4),
                  ("150,76,10 178,76,10", 2),
                  spots("164,70,24,14", LAVA.light), colour=LAVA.base, teeth=BASALT) + crown(162, -16, 66, RED))
