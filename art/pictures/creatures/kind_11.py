"""Kind 11, the fiends: imp, dark knight, goat demon and minotaur."""

from ..kit.palette import DARK_WOOD, PURPLE, RED, STEEL, TEAL, WHITE, YELLOW, Material
from ..kit.svg import ellipse, line
from .anatomy import (HOOF, IVORY, PUPIL, bat_wing, behind, blob, blush, creature_line, ear, eyes, face, feather_wing,
                      flame, horn, jewel, leaf, limb, mouth, nose, part, patch, spikes, spots, stroke, tube)
from .bodies import placed, two_legs
from .people import BUILDS, sword

IMP = Material("#e85c90", "#b83c7c", "#ff98b4")
NIGHT = Material("#54447c", "#3a2e5c", "#8474b0")
BLACK_STEEL = Material("#58506c", "#3c344e", "#8c84a4")
GHOST_FIRE = Material("#58e4f0", "#38b0dc", "#d8fcff")
GOAT = Material("#d4c8dc", "#a494bc", "#f6f0fa")
BULL = Material("#a86444", "#804438", "#d08c60")
BULL_MUZZLE = Material("#f4c0a0", "#d8987c", "#ffe0c4")


@creature_line(11, 0)
def imp(grade):
    build = BUILDS[grade]
    spike = ("-20,-30,8 -26,-50,2.5", "-20,-30,9 -34,-48,7 -28,-68,1.5",
             "-20,-28,11 -44,-46,9 -46,-70,6 -32,-86,1.5")[grade]
    head = (ear(34, 2, 66, -20, 20, behind(IMP)) + placed(horn(spike, NIGHT), 4, 0, (-1, 1))
            + ear(-32, 4, -72, -18, 26, IMP)
            + (flame(2, -32, 44) if grade == 2 else "")
            + part(blob("-41,0 -30,-30 2,-39 33,-29 43,0 34,26 6,37 -28,27"), IMP)
            + horn(spike, NIGHT)
            + face(7, -1, 35, 11.5, ("round", "bold", "fierce")[grade], ("fang", "grin", "roar")[grade],
                   YELLOW.base, 17 + grade * 6))
    fist = ((150, 164), (162, 140), (176, 126))[grade]
    top = (-44, -58, -72)[grade]
    prongs = part([tube("-15,-26,1.2 -15,-8,4 0,2,4 15,-8,4 15,-26,1.2"), tube("0,2,4 0,-22,4.5 0,-36,1.2")], YELLOW,
                  depth=2)
    fork = limb(f"0,{194 - fist[1]},3.4 0,{top},3.4", NIGHT) + placed(prongs, 0, top, 0.8 + grade * 0.25)
    tail, barb = (("84,180,4 58,186,3.5 46,172,3", (44, 170)), ("82,168,5 48,184,4 28,168,3", (26, 166)),
                  ("80,160,6 44,186,5 12,176,4 8,158,3", (8, 156)))[grade]
    wings = bat_wing((84, build.shoulder_y + 14), (0.42, 0.76, 1.1)[grade], NIGHT, PURPLE, -6)
    return (limb(tail, IMP) + placed(part(blob("0,2! -12,5! -8,-10 0,-22! 8,-10 12,5!"), NIGHT, depth=2), *barb, 1, -25)
            + wings
            + build.legs(IMP, NIGHT) + placed(fork, *fist, 1, 26 - grade * 7) + build.arm(1, *fist, IMP)
            + build.torso(IMP, spots(f"106,{build.hip_y - 14},{build.half_width * 0.6}", IMP.light))
            + (build.kilt(NIGHT, YELLOW) if grade else "")
            + build.arm(-1, *((72, 174), (64, 156), (56, 144))[grade], IMP) + build.head(head, -4))


@creature_line(11, 1)
def dark_knight(grade):
    build = BUILDS[grade]
    visor = part(blob("-28,-12! 8,-3! 42,-12! 40,12! 8,18! -26,12!"), Material(PUPIL, PUPIL, PUPIL), depth=0, ink=2)
    glow = ("-9,4,7,8 25,4,6,8", "-9,5,8,6 25,5,7,6", "-9,5,9,5.5 25,5,8,5.5")[grade]
    grille = part(blob("-32,12! 10,17! 47,11! 42,32 12,46! -24,34"), STEEL,
                  stroke("-12,23 -11,32 | 0,25 0,36 | 12,26 12,38 | 24,24 24,35 | 35,22 34,29", width=3.4), depth=3)
    plume = ("0,-42,4 -8,-58,9 -30,-58,8 -42,-46,2", "0,-42,5 -12,-66,12 -46,-62,12 -62,-34,8 -78,-26,2",
             "0,-42,6 -14,-76,14 -54,-72,15 -70,-36,11 -92,-20,2")[grade]
    points = (spikes(f"-32,-30,{10 + grade * 7} 4,-42,{14 + grade * 9} 36,-30,{10 + grade * 7}", 1 + grade * 2, STEEL)
              if grade else "")
    head = (limb(plume, RED) + points
            + part(blob("-42,30! -43,-8 -30,-36 2,-45 32,-36 45,-8 45,28! 8,40!"), BLACK_STEEL,
                   stroke("6,-46 8,-6", BLACK_STEEL.light, 5))
            + visor + spots(glow, GHOST_FIRE.base) + spots("-10,3,3.2 24,3,3", WHITE) + grille
            + part(ellipse(-34, 12, 6), STEEL, depth=2, ink=3))
    fist = ((148, 166), (160, 146), (176, 140))[grade]
    y = build.shoulder_y
    shield = part(blob("-22,-22! 0,-28! 22,-22! 19,8 0,30! -19,8"), NIGHT,
                  line(blob("-22,-22! 0,-28! 22,-22! 19,8 0,30! -19,8"), STEEL.base, 8),
                  spots("0,-5,10,9 0,4,6", IVORY.base), spots("-4,-4,2.8 4,-4,2.8", PUPIL), depth=3)
    thorns = spikes(f"48,{y + 6},18 62,{y - 8},20", 2, STEEL) if grade == 2 else ""
    return ((build.cape(RED, 46 + grade * 24) if grade else "") + build.legs(BLACK_STEEL, NIGHT)
            + placed(sword((68, 98, 136)[grade], (14, 20, 28)[grade], GHOST_FIRE if grade else STEEL, NIGHT), *fist, 1,
                     26 - grade * 7)
            + build.arm(1, *fist, BLACK_STEEL)
            + build.torso(BLACK_STEEL)
            + build.kilt(NIGHT, STEEL, GHOST_FIRE) + (jewel(105, y + 22, 8, GHOST_FIRE) if grade == 2 else "") + thorns
            + (build.pauldron(-1, STEEL) + build.pauldron(1, STEEL) if grade else "")
            + build.head(head) + placed(shield, *((68, 172, 0.8), (60, 158, 1), (52, 150, 1.25))[grade], -8))


@creature_line(11, 2)
def goat_demon(grade):
    build = BUILDS[grade]
    sweep = ("-16,-28,8 -24,-46,6 -38,-52,2", "-16,-28,10 -28,-54,8 -52,-60,6 -66,-44,1.5",
             "-14,-26,12 -28,-58,11 -58,-68,9 -78,-50,6 -96,-62,1.5")[grade]
    head = (placed(horn(sweep, YELLOW, 2 + grade * 2), 6, 0, (-0.9, 1)) + ear(30, -8, 62, 8, 18, behind(GOAT))
            + part(leaf(12, 26, 10, 50 + grade * 9, 20), GOAT, depth=3)
            + part(blob("-37,-4 -27,-30 2,-38 30,-29 39,-4 34,20 14,38 -18,26"), GOAT, spots("14,26,18,14", GOAT.light))
            + ear(-28, -8, -66, 10, 22, GOAT) + horn(sweep, YELLOW, 2 + grade * 2) + blush(-19, 13)
            + eyes(6, -4, 33, 11, ("round", "sleepy", "fierce")[grade], RED.base) + mouth(14, 22, 15, "cat")
            + nose(14, 16, 4.6, NIGHT.base) + jewel(6, -25, 4 + grade * 1.2, PURPLE))
    y, w = build.shoulder_y, build.half_width
    robe = part(blob(f"{100 - w},{y} 100,{y - 12} {100 + w},{y} {108 + w * 1.15},192! 100,196 {92 - w * 1.15},192!"),
                PURPLE,
                stroke(f"{92 - w * 1.15},187 100,191 {108 + w * 1.15},187", YELLOW.base, 6),
                patch(f"96,{y}! 116,{y}! 120,198! 94,198!", NIGHT.base),
                stroke(f"96,{y} 94,196 | 116,{y} 120,196", YELLOW.base))
    hand = ((154, 160), (160, 138), (170, 126))[grade]
    wings = (feather_wing((124, y + 16), (-1.05, 1.05), NIGHT, rotate=4) if grade == 2 else "") + (
        feather_wing((80, y + 18), 0.4 + grade * 0.36, NIGHT, rotate=-4) if grade else "")
    return (wings + two_legs(100, w, 184, 9, HOOF, hoofed=True) + build.arm(1, *hand, GOAT) + robe
            + build.arm(-1, *((74, 174), (68, 156), (62, 142))[grade], GOAT)
            + (build.pauldron(-1, YELLOW) if grade == 2 else "") + build.head(head)
            + flame(hand[0] + 8, hand[1] - 13, 30 + grade * 11, 8, TEAL, IVORY))


@creature_line(11, 3)
def minotaur(grade):
    build = BUILDS[grade]._replace(half_width=(25, 35, 48)[grade], limb=(9, 13, 17)[grade])
    sweep = ("-26,-24,8 -42,-32,6 -46,-44,2.5", "-26,-22,10 -54,-28,8 -62,-56,1.5",
             "-26,-20,12 -62,-22,11 -78,-46,7 -68,-74,1.5")[grade]
    ring = line(ellipse(14, 37, 9), width=9) + line(ellipse(14, 37, 9), YELLOW.base, 4) if grade else ""
    head = (placed(horn(sweep), 4, 0, (-0.92, 1)) + ear(32, -6, 60, 4, 18, behind(BULL))
            + ear(-30, -6, -62, 6, 22, BULL) + horn(sweep)
            + part(blob("-39,0 -29,-30 2,-38 31,-29 41,0 34,26 6,36 -28,26"), BULL)
            + part(blob("-16,-34! -8,-50 8,-54! 6,-46! 22,-46! 20,-32 10,-22! 2,-30! -6,-24!"), HOOF, depth=3)
            + eyes(6, -7, 35, 10.5, ("round", "bold", "fierce")[grade], RED.base) + ring
            + part(ellipse(13, 20, 28, 16), BULL_MUZZLE, spots("3,16,3,4 25,16,3,4", BULL.shade), depth=3)
            + mouth(14, 26, 18, "smile"))
    fist = ((148, 166), (164, 146), (182, 138))[grade]
    top, size = ((-48, 0.7), (-62, 0.9), (-84, 1.12))[grade]
    blade = part(blob("0,-10! 16,-15 28,-32! 41,0 28,32! 16,15 0,10!"), STEEL,
                 stroke("28,-28 37,0 28,28", STEEL.light, 8), depth=3, ink=3.8 / size)
    axe = (placed(blade + (placed(blade, 0, 0, (-1, 1)) if grade == 2 else ""), 0, top, size)
           + limb(f"0,{min(44, 194 - fist[1])},4.5 0,{top - 22 * size},4.5", DARK_WOOD)
           + jewel(0, top, 5 + grade * 1.5, RED))
    y = build.shoulder_y
    harness = (stroke(f"64,{y - 4} 140,{build.hip_y - 6}", HOOF.shade, 9)
               + spots(f"96,{y + 18},2.5 110,{y + 27},2.5 82,{y + 9},2.5", YELLOW.base) if grade else "")
    return (limb(f"84,{build.hip_y},4 56,188,3.5 40,184,3", BULL) + part(leaf(44, 186, 20, 174, 14), HOOF, depth=2)
            + two_legs(100, build.half_width, build.hip_y, build.limb, BULL, build.stance, hoofed=True)
            + placed(axe, *fist, 1, 24 - grade * 5) + build.arm(1, *fist, BULL)
            + build.torso(BULL, spots(f"106,{build.hip_y - 16},{build.half_width * 0.62}", BULL.light), harness)
            + build.kilt(RED, HOOF, YELLOW)
            + build.arm(-1, *((68, 172), (50, 156), (32, 146))[grade], BULL)
            + (spikes(f"36,{y + 4},17 56,{y - 10},18", 2, IVORY) + build.pauldron(-1, STEEL) if grade == 2 else "")
            + build.head(head))
