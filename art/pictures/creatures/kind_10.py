"""Kind 10, the heroes: with a mirror shield, with sword and thread, with spear and crest, with club and pelt."""

from ..kit.palette import BLUE, DARK_WOOD, GREEN, ORANGE, RED, STEEL, TEAL, WHITE, WOOD, YELLOW, Material
from ..kit.svg import ellipse
from .anatomy import (IVORY, blob, creature_line, feather_wing, fluff, jewel, leaf, limb, nose, part, sparkle, spikes,
                      spots, stroke, tube, tufts)
from .bodies import placed
from .kind_06 import LION, MANE
from .people import BUILDS, SKIN, human_head, sword

MIRROR = Material("#a4e2f8", "#70b8ec", "#f0fcff")
NAVY = Material("#3c4478", "#2c2c58", "#6870ac")
BRONZE = Material("#eeb044", "#c47c30", "#ffe08c")
TANNED = Material("#e8a470", "#c87c58", "#fcc898")


def mirror_shield(x, y, r, rays):
    glass = part(ellipse(x, y, r * 0.74), MIRROR,
                 stroke(f"{x - r * 0.5},{y + r * 0.3} {x + r * 0.3},{y - r * 0.6}", WHITE, r * 0.2),
                 stroke(f"{x - r * 0.2},{y + r * 0.5} {x + r * 0.5},{y - r * 0.28}", WHITE, r * 0.07), depth=3, ink=2.8)
    return (part(tufts(x, y, r - 2, r - 2, 12, 11) if rays else ellipse(x, y, r), YELLOW, depth=3) + glass
            + sparkle(x + r * 0.42, y - r * 0.5, r * 0.32))


@creature_line(10, 0)
def mirror_hero(grade):
    build = BUILDS[grade]
    wing = (0.36, 0.5, 0.66)[grade]
    hair = part(blob("-42,4! -44,-22 -24,-44 8,-48 36,-36 46,-10! 32,-18! 24,-8! "
                     "14,-20! 0,-8! -6,-20! -22,-8! -28,-12! -32,6!"), ORANGE, depth=4)
    cap = (part(blob("-43,-16! -32,-42 2,-52 34,-42 45,-20! 2,-26"), STEEL,
                stroke("-43,-18 2,-28 45,-22", YELLOW.base, 8)) if grade else "")
    head = (feather_wing((34, -26), (-wing, wing), IVORY, rotate=-24)
            + human_head(grade, BLUE.base, ("open", "smile", "smile")[grade])
            + hair + cap + (jewel(10, -29, 6, BLUE) if grade == 2 else "")
            + feather_wing((-34, -20), wing, IVORY, rotate=24))
    fist = ((62, 166), (52, 144), (40, 130))[grade]
    return ((build.cape(BLUE, 76) if grade == 2 else "")
            + (feather_wing((76 - build.stance, 190), 0.3, IVORY) if grade else "") + build.legs(SKIN, BRONZE)
            + build.torso((IVORY, BLUE, STEEL)[grade]) + build.kilt((BLUE, IVORY, BLUE)[grade], buckle=BLUE)
            + placed(sword((46, 64, 86)[grade], 12 + grade * 2, (WOOD, STEEL, STEEL)[grade], gem=BLUE), *fist, 1, -48
                     + grade * 7)
            + build.arm(-1, *fist, SKIN) + (build.pauldron(-1, YELLOW) if grade == 2 else "") + build.head(head)
            + mirror_shield(*((138, 166, 24), (144, 146, 34), (152, 134, 44))[grade], rays=grade == 2))


def yarn(x, y, r):
    strands = "|".join(f"{x - r},{y + r * d} {x},{y + r * (d - 0.15)} {x + r},{y + r * (d - 0.9)}"
                       for d in (-0.1, 0.35, 0.8))
    return part(ellipse(x, y, r), RED,
                stroke(strands + f"| {x - r * 0.5},{y - r} {x - r * 0.15},{y - r * 0.2}", RED.shade, 2.4), depth=3)


@creature_line(10, 1)
def thread_hero(grade):
    build = BUILDS[grade]
    ribbons = part([tube(f"-38,-16,4 -56,-24,5 {-68 - grade * 10},{-14 - grade * 6},2"),
                    tube(f"-38,-14,4 -54,-6,5 {-62 - grade * 9},8,2")], RED, depth=2)
    head = (ribbons + part(tufts(0, -14, 40, 32, 5, 12 + grade * 5, -100, 80, -14), NAVY, depth=5)
            + human_head(grade, GREEN.shade, ("smile", "open", "smile")[grade])
            + part(blob("-41,2! -42,-24 -20,-44 12,-46 38,-32 44,-10! 30,-16! 18,-6! "
                        "12,-16! -2,-6! -8,-16! -26,-10! -31,4!"), NAVY, depth=4)
            + limb("-40,-16,4.5 2,-26,5 42,-21,4.5", RED) + (jewel(10, -26, 6.5, YELLOW) if grade == 2 else ""))
    fist, ball = (((144, 160), (56, 180, 20)), ((152, 132), (46, 160, 18)), ((164, 120), (32, 144, 20)))[grade]
    thread = ("44,192 26,198 18,188 26,182", "40,174 22,192 10,182 22,178 40,197 58,197",
              "22,156 0,176 -10,158 6,160 14,192 40,198 52,192")[grade]
    return (stroke(thread, width=8) + stroke(thread, RED.base, 3.4) + (build.cape(TEAL, 62) if grade == 2 else "")
            + build.legs(SKIN, DARK_WOOD)
            + placed(sword((72, 100, 132)[grade], (13, 19, 28)[grade], (WOOD, STEEL, STEEL)[grade]), *fist, 1,
                     28 - grade * 8)
            + build.arm(1, *fist, SKIN)
            + build.torso((TEAL, TEAL, BRONZE)[grade],
                          stroke(f"70,{build.shoulder_y - 6} 128,{build.hip_y - 6}", DARK_WOOD.base, 7))
            + build.kilt((TEAL, IVORY, TEAL)[grade]) + yarn(*ball) + build.arm(-1, ball[0] + 10, ball[1] - 14, SKIN)
            + (build.pauldron(-1, STEEL) + build.pauldron(1, STEEL) if grade == 2 else "") + build.head(head))


@creature_line(10, 2)
def spear_hero(grade):
    build = BUILDS[grade]
    crest = ("-10,-44! -22,-62! 0,-72 22,-64! 12,-44!", "-34,-28! -60,-34! -42,-66 -4,-80 32,-70! 18,-42!",
             "-36,-20! -50,10 -72,30! -70,6 -74,-34 -50,-74 -4,-90 42,-76! 20,-42!")[grade]
    helmet = blob("-46,22! -46,-16 -30,-42 2,-50 34,-40 46,-12 45,20! 38,8 "
                  "36,-12! 16,-10! 9,2! 2,-10! -22,-12! -24,10 -16,32! -32,28")
    head = (part(blob(crest), RED,
                 stroke("-36,-34 -62,-44 | -26,-42 -44,-70 | -10,-46 -16,-84 | 8,-46 14,-84", RED.shade), depth=5)
            + human_head(grade, "#8a5a30", ("smile", "smile", "open")[grade])
            + part(helmet, BRONZE, stroke("-44,-18 -20,-22 8,-21 44,-20", BRONZE.shade), depth=5)
            + (jewel(9, -31, 6, RED) if grade else ""))
    fist = ((148, 162), (156, 140), (166, 122))[grade]
    top, tip = ((-58, 32), (-76, 40), (-92, 50))[grade]
    pennant = (part(blob(f"0,{top + 6}! 22,{top + 4} 42,{top + 14}! 26,{top + 18}! 36,{top + 32}! 0,{top + 28}!"), RED,
                    depth=3) if grade == 2 else "")
    spear = (pennant + limb(f"0,{196 - fist[1]},3.6 0,{top},3.6", WOOD)
             + part(leaf(0, top + 2, 0, top - tip, tip * 0.55), STEEL, stroke(f"0,{top} 0,{top - tip}", STEEL.shade, 2),
                    depth=3)
             + limb(f"-5,{top + 2},3 5,{top + 2},3", BRONZE))
    chest = stroke(f"84,{build.shoulder_y + 20} 96,{build.shoulder_y + 24} 105,{build.shoulder_y + 18}! "
                   f"114,{build.shoulder_y + 24} 124,{build.shoulder_y + 20}", BRONZE.shade)
    return ((build.cape(RED, 44 + grade * 20) if grade else "") + build.legs(SKIN, BRONZE)
            + placed(spear, *fist, 1, 17 - grade * 5) + build.arm(1, *fist, SKIN)
            + build.torso(BRONZE if grade else IVORY, chest if grade else "") + build.kilt(RED, buckle=YELLOW)
            + build.arm(-1, *((70, 172), (60, 154), (52, 142))[grade], SKIN)
            + (build.pauldron(-1, BRONZE) + build.pauldron(1, BRONZE) if grade == 2 else "") + build.head(head))


@creature_line(10, 3)
def club_hero(grade):
    build = BUILDS[grade]._replace(half_width=(24, 32, 44)[grade], limb=(8.5, 12, 16)[grade])
    hood = ("".join(part(ellipse(x, y, 11), LION, spots(f"{x},{y},5.5", MANE.base), depth=2)
                    for x, y in ((-30, -48), (32, -50)))
            + spikes("41,-12,11 -27,-14,11", 2, IVORY)
            + part(blob("-45,8! -44,-28 -24,-50 4,-55 32,-48 46,-24 45,-6! 34,-17 6,-16 -26,-16"), LION,
                   spots("9,-23,17,10", IVORY.base), depth=5)
            + stroke("-19,-37 -13,-34 -7,-37 | 21,-38 27,-35 32,-38") + nose(9, -29, 5.5, "#8a3c34"))
    beard = part(fluff("-30,16 -14,28 8,31 28,27 38,16 34,38 12,50 -16,44"), DARK_WOOD, depth=3) if grade == 2 else ""
    head = ((part(tufts(0, -10, 46, 46, 11, 6 + grade * 7, sweep=-6), MANE) if grade else "")
            + human_head(grade, "#8a5a30", ("open", "open", "smile")[grade], TANNED) + beard + hood)
    length, r = ((48, 13), (76, 19), (104, 27))[grade]
    studs = (spikes(f"{-r * 0.6},{-length * 0.6},12 {-r * 0.8},{-length - r * 0.4},14 "
                    f"{r * 0.8},{-length - r * 0.4},14 {r * 0.6},{-length * 0.6},12", 6, STEEL) if grade == 2 else "")
    club = studs + limb(f"0,14,5 0,{-length * 0.4},{r * 0.55} 0,{-length},{r}", WOOD,
                        stroke(f"-4,{-length * 0.5} -6,{-length * 0.8} | 6,{-length * 0.75} 7,{-length * 1.05}",
                               WOOD.shade))
    fist = ((56, 162), (42, 140), (24, 128))[grade]
    y = build.shoulder_y
    chest = stroke(f"78,{y + 26} 94,{y + 30} 105,{y + 24}! 116,{y + 30} 130,{y + 26}", TANNED.shade) if grade else ""
    return (limb(f"116,{build.hip_y},4 146,186,4 160,178,3.5", LION) + part(leaf(156, 182, 176, 164, 14), MANE, depth=2)
            + build.legs(TANNED, DARK_WOOD) + build.arm(1, *((142, 150), (158, 116), (182, 92))[grade], TANNED)
            + build.torso(TANNED, chest) + build.kilt(LION, buckle=YELLOW)
            + placed(club, *fist, 1, -24 + grade * 6) + build.arm(-1, *fist, TANNED) + build.head(head))
