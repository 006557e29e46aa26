"""Kind 9, the dragons: red winged dragon, sea dragon, storm dragon and feathered serpent."""

from ..kit.palette import BLUE, CREAM, ORANGE, PINK, RED, TEAL, YELLOW, Material
from ..kit.svg import ellipse
from .anatomy import (IVORY, bat_wing, behind, blob, blush, creature_line, eyes, feather_wing, fluff, horn, jewel, leaf,
                      limb, mouth, part, patch, spikes, spots, stroke, tube, tufts)
from .bodies import GROUND, bolt, heavy_beast, nails, placed, plumes, scales, serpent

SEA = Material("#5078e0", "#3c54b4", "#8cb0fa")
STORM = Material("#5a6c9c", "#404a7c", "#8ca0cc")
THUNDERCLOUD = Material("#c4c8e4", "#9498c4", "#eef0fc")
JADE = Material("#20b890", "#188880", "#74e4b4")


def dragon_head(skin, mood, lips, iris, *markings):
    """A round skull with a blunt muzzle, to which each dragon adds its own horns."""
    return (part([blob("-37,0 -27,-28 4,-37 30,-26 41,-2 36,24 6,35 -26,27"),
                  blob("10,2 38,-4 58,2 61,20 44,33 12,34")],
                 skin, spots("26,42,40,16", CREAM.base), *markings)
            + blush(-19, 13) + eyes(6, -8, 32, 11, mood, iris) + spots("41,5,2.2 53,5,2", "#43261a")
            + mouth(32, 17, 28 if lips == "roar" else 24, lips))


@creature_line(9, 0)
def red_dragon(grade):
    horns = (("18,-28,6 20,-46,2.5", "-14,-26,7 -22,-46,2.5"),
             ("18,-28,7 16,-48,5 4,-62,1.5", "-14,-24,8 -28,-44,6 -48,-52,1.5"),
             ("18,-28,8 18,-52,6 2,-76,1.5", "-14,-24,10 -34,-44,8 -46,-76,1.5"))[grade]
    head = (horn(horns[0])
            + (part(tufts(-6, 4, 30, 28, 3, 12 + grade * 5, 200, 305, 10), ORANGE, depth=3) if grade else "")
            + dragon_head(RED, ("round", "bold", "fierce")[grade], ("open", "fang", "roar")[grade], "#f6b020")
            + horn(horns[1], ridges=grade))

    def haunch(x, r, skin):
        return part([ellipse(x, 196 - r * 1.15, r), tube(f"{x - r * 0.2},191,9 {x + r * 0.7},192,8")], skin,
                    nails(x + r * 0.5, 200, r * 0.65), depth=5)

    def barb(x, y, scale, rotate):
        return placed(part(blob("0,2! -14,6! -9,-12 0,-26! 9,-12 14,6!"), ORANGE, depth=3), x, y, scale, rotate)

    def belly(x, y, rx, ry):
        return spots(f"{x},{y},{rx},{ry}", CREAM.base) + stroke(
            "|".join(f"{x - rx + 4},{y + dy} {x},{y + dy + 3} {x + rx},{y + dy}" for dy in (-12, 0, 12)), CREAM.shade,
                                                                2.4)

    if grade == 0:
        return (bat_wing((80, 152), 0.5, RED, ORANGE, 5) + barb(42, 174, 0.8, -40) + haunch(126, 14, behind(RED))
                + part([ellipse(104, 164, 32, 33), tube("90,182,14 60,188,8 42,174,4")], RED, belly(118, 168, 18, 26))
                + haunch(88, 16, RED) + limb("96,150,7 108,160,6.5", RED) + placed(head, 106, 106, 1, -6))
    if grade == 1:
        return (bat_wing((84, 128), 0.9, RED, ORANGE, 14) + barb(18, 160, 1, -20) + haunch(128, 17, behind(RED))
                + limb("132,130,8 152,136,7.5", behind(RED))
                + part([tube("112,112,24 104,156,37"), tube("86,174,20 40,184,11 18,160,4")], RED,
                       belly(124, 156, 22, 34))
                + haunch(84, 22, RED) + limb("98,130,9 108,146,8", RED) + placed(head, 116, 80, 0.98, -3))
    return (bat_wing((134, 104), (-0.95, 1.3), behind(RED), behind(ORANGE), -16)
            + bat_wing((80, 112), (1.15, 1.4), RED, ORANGE, 16)
            + barb(-4, 156, 1.25, -8) + spikes("14,172,9 40,170,13 62,148,14", 3, ORANGE) + haunch(138, 22, behind(RED))
            + limb("140,120,11 162,138,10 176,136,10", behind(RED))
            + part([tube("116,88,26 106,148,46"), tube("84,170,26 26,186,14 -4,158,5")], RED, belly(130, 146, 27, 44),
                   scales("76,124 88,114 70,138", RED.shade))
            + haunch(80, 28, RED) + limb("98,112,12 100,134,10 116,138,10", RED, nails(119, 147, 9))
            + placed(head, 120, 60, 1, -5))


def sea_head(mood, lips, fin):
    return (part(tufts(-4, -2, 30, 30, 4, 24, -140, 30, -12), fin, depth=4) + dragon_head(SEA, mood, lips, fin.shade))


@creature_line(9, 1)
def sea_dragon(grade):
    """Two heads, then three, then five."""
    necks = ((("88,164,14 70,140,12 66,116,12", 0.66, -12, "happy", "open", PINK),
              ("112,168,15 130,150,13 132,126,12", 0.74, 4, "round", "smile", TEAL)),
             (("100,150,14 96,100,12 104,56,11", 0.68, -6, "bold", "roar", YELLOW),
              ("80,160,14 50,136,12 42,102,11", 0.62, -14, "happy", "open", PINK),
              ("116,164,15 146,146,13 156,112,11", 0.66, 6, "round", "fang", TEAL)),
             (("84,146,13 48,100,11 34,54,11", 0.58, -14, "sleepy", "smile", ORANGE),
              ("120,146,13 160,106,11 174,60,11", 0.58, 2, "bold", "fang", RED),
              ("102,150,19 94,90,15 102,26,14", 0.76, -4, "fierce", "roar", YELLOW),
              ("76,168,14 38,154,12 20,122,11", 0.58, -12, "happy", "open", PINK),
              ("126,170,14 158,160,12 176,130,11", 0.6, 8, "round", "fang", TEAL)))[grade]
    half, height = ((38, 24), (48, 29), (58, 35))[grade]
    top = GROUND - height * 2
    drawn = [part(leaf(100 + half * 0.5, 184, 122 + half, 197, 20), behind(SEA), depth=3)]
    if grade < 2:
        drawn.append(plumes(86 - half, 176, 30, 16, (-80, -25), TEAL) + limb(f"80,186,12 {86 - half},176,5", SEA))
    heads = []
    for text, scale, rotate, *looks in necks:
        x, y, _ = map(float, text.split()[-1].split(","))
        drawn.append(serpent(text, SEA, CREAM, 7, shift=(7, 1)))
        heads.append(placed(sea_head(*looks), x, y - 6, scale, rotate))
    body = ellipse(100, GROUND - height, half, height)
    chest = part(body, SEA, spots(f"116,190,{half * 0.55},{height * 1.15}", CREAM.base),
                 scales(f"78,{top + 22} 92,{top + 16}", SEA.light, 4), ink=0)
    flipper = part(blob("92,176 76,172 58,186 48,200! 76,200 92,190"), TEAL, stroke("78,184 64,196", TEAL.shade),
                   depth=3)
    return part(body, SEA) + "".join(drawn) + chest + flipper + "".join(heads)


@creature_line(9, 2)
def storm_dragon(grade):
    length = (30, 48, 68)[grade]
    mane = ("-34,22 -46,0 -38,-24 -14,-36 0,0", "-14,38 -42,32 -56,6 -48,-24 -20,-42 10,-38 0,0",
            "20,44 -8,58 -42,48 -64,22 -66,-12 -46,-40 -12,-48 16,-38")[grade]
    head = (part(fluff(mane), THUNDERCLOUD, depth=5) + bolt(20, -28, length * 0.9, 16)
            + dragon_head(STORM, ("round", "fierce", "glow")[grade], ("fang", "grin", "roar")[grade], YELLOW.base)
            + bolt(-10, -27, length, -14))

    def flash(x, y, scale):
        return placed(patch("4,-16! -9,3! -1,3! -5,17! 10,-3! 2,-3!", YELLOW.base), x, y, scale)

    if grade == 0:
        return (bolt(48, 158, 42, -30)
                + heavy_beast([ellipse(92, 166, 36, 24), tube("70,166,11 48,158,5")], 74, 108, 180, 10, STORM,
                              flash(80, 166, 0.8), foot=nails)
                + placed(head, 116, 120, 0.98, -6))
    if grade == 1:
        return (bolt(16, 124, 54, -12) + spikes("34,136,10 60,124,16 90,120,16", 3, YELLOW, -20)
                + heavy_beast([ellipse(84, 150, 48, 29), tube("108,144,22 126,106,19"),
                               tube("52,150,17 24,144,10 16,122,5")],
                              56, 112, 168, 13, STORM, flash(68, 150, 1), spots("136,146,14,24", CREAM.base),
                              foot=nails, stride=8)
                + placed(head, 134, 92, 0.98))
    wing = bat_wing((80, 122), (1, 1.35), STORM, YELLOW, 20)
    return (bolt(-8, 142, 46, -24) + wing
            + heavy_beast([blob("22,148 44,120 100,110 148,124 136,172 50,178"), tube("118,132,30 140,84,23"),
                           tube("44,152,22 8,162,12 -8,138,6")], 46, 118, 162, 17, STORM, flash(52, 148, 1.2),
                          flash(78, 146, 1),
                          spots("154,136,18,32", CREAM.base), foot=nails, stride=10)
            + placed(head, 150, 66, 1.05, -3))


@creature_line(9, 3)
def feathered_serpent(grade):
    ruff = (plumes(0, 0, 68, 22, (-70, -40, -10), RED, RED, YELLOW),
            plumes(0, 0, 74, 26, range(-130, 31, 30), RED, RED, YELLOW),
            plumes(0, 0, 90, 26, range(-87, 70, 25), BLUE, BLUE, IVORY)
            + plumes(0, 0, 64, 22, range(-150, 90, 25), RED))[grade]
    head = (ruff + part(blob("-36,0 -26,-27 4,-35 32,-24 50,0 48,22 12,34 -24,26"), JADE,
                        spots("20,40,38,17", CREAM.base),
                        patch("-8,-36! 24,-36! 9,-16!", YELLOW.base))
            + blush(-19, 13) + eyes(8, -5, 33, 11, ("round", "bold", "fierce")[grade], RED.base)
            + mouth(19, 14, 20 + grade * 4, ("fang", "roar", "roar")[grade])
            + (jewel(9, -28, 7, RED) if grade == 2 else ""))

    def coil(left, right, y, r):
        diamonds = "".join(patch(f"{x - 8},{y}! {x},{y - 9}! {x + 8},{y}! {x},{y + 8}!", YELLOW.base)
                           for x in range(left + 4, right, 24))
        return part(tube(f"{left},{y - 3},{r} {(left + right) / 2},{y + 2},{r} {right},{y - 3},{r}"), JADE, diamonds,
                    depth=5)

    if grade == 0:
        return (plumes(50, 164, 30, 13, (-55, -10), RED, YELLOW) + limb("78,186,11 56,180,7 50,164,4", JADE)
                + feather_wing((92, 152), 0.42, YELLOW, RED)
                + serpent("110,176,17 112,150,16 106,124,15", JADE, CREAM, 5, shift=(12, 0))
                + coil(82, 126, 186, 13) + placed(head, 108, 108, 0.98, -6))
    if grade == 1:
        return (plumes(26, 170, 40, 15, (-85, -50, -15), RED, YELLOW) + limb("66,186,13 40,184,9 26,170,5", JADE)
                + feather_wing((100, 136), 0.74, YELLOW, RED, -4) + coil(86, 124, 166, 13)
                + serpent("112,166,18 126,134,18 116,96,16", JADE, CREAM, 6, shift=(13, 0))
                + coil(68, 136, 186, 14) + placed(head, 122, 78, 0.95, -2))
    return (feather_wing((124, 124), (-1, 1), YELLOW, RED, 8) + feather_wing((90, 124), 1.05, YELLOW, RED, -8)
            + plumes(22, 184, 42, 15, (-105, -75, -45), BLUE, TEAL, IVORY) + limb("66,186,14 40,190,10 22,184,6", JADE)
            + serpent("104,160,22 116,120,21 104,76,19", JADE, CREAM, 7, shift=(16, 0))
            + coil(78, 134, 162, 15) + coil(62, 150, 186, 16) + placed(head, 108, 62, 1, -3))
