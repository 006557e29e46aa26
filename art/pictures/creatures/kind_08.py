"""Kind 8, the guardian spirits: eastern dragon, black tortoise, three-legged crow and lion-dog."""

from ..kit.palette import CREAM, ORANGE, PINK, RED, TEAL, WHITE, YELLOW, Material
from ..kit.svg import ellipse, paint, polar
from .anatomy import (behind, blob, blush, creature_line, ear, eye, eyes, feather_wing, flame, fluff, horn, jewel, leaf,
                      leg, limb, mouth, nose, part, spikes, spots, stroke, toes, tube, tufts)
from .bodies import curl, heavy_beast, nails, placed, plumes, seated, serpent

AZURE = Material("#38b4d8", "#2a84bc", "#8ce4f0")
CLOUD = Material("#f4f6ff", "#bcc8ee", "#ffffff")
SHELL = Material("#4a4c74", "#343454", "#7478a4")
TORTOISE = Material("#86aca4", "#608490", "#b8d8c8")
SNAKE = Material("#a878e0", "#7c54b8", "#d0acf8")
CROW = Material("#514c8c", "#383468", "#8480c4")
LION_DOG = Material("#f6d8b0", "#dca888", "#fff2dc")


def eastern_head(grade):
    antler = (["0,0,6 -5,-18,5"], ["0,0,5.5 -8,-22,4.5 -22,-36,3", "-7,-20,4 4,-34,3"],
              ["0,0,6 -10,-26,5 -34,-48,3", "-7,-20,4.5 8,-38,3", "-18,-35,4 -12,-56,3"])[grade]
    antlers = part([tube(tine) for tine in antler], YELLOW, depth=2)
    mane = part(tufts(-4, 0, 34, 32, 4 + grade, 12 + grade * 7, 170, 340, 10), ORANGE, depth=4)
    whiskers = (limb("54,12,1.6 70,8,1.6 74,-10,1.4 84,-16,1", YELLOW),
                limb("14,22,1.6 -2,30,1.6 -8,48,1.4 -24,54,1", YELLOW)) if grade else ("", "")
    beard = part(blob("10,30! 16,50 10,62! 30,50 38,30!"), ORANGE, depth=3) if grade == 2 else ""
    return (mane + placed(antlers, 20, -28, (-0.9, 0.9)) + whiskers[0] + beard
            + part([blob("-36,0 -26,-28 4,-36 30,-25 41,-2 36,24 6,35 -26,26"), ellipse(33, 17, 27, 18)], AZURE,
                   spots("35,19,27,19", CREAM.base))
            + placed(antlers, -10, -28) + blush(-17, 13)
            + eyes(7, -8, 32, 11 - grade * 0.6, ("round", "bold", "fierce")[grade], "#f6a020")
            + spots("36,8,2.2 49,7,2", "#8a5a48") + mouth(37, 18, 21 + grade * 2, ("smile", "fang", "roar")[grade])
            + whiskers[1])


def pearl(x, y, r):
    return part(ellipse(x, y, r), PINK, spots(f"{x - r * 0.3},{y - r * 0.35},{r * 0.28}", WHITE), depth=r * 0.3)


@creature_line(8, 0)
def eastern_dragon(grade):
    if grade == 0:
        return (flame(44, 142, 34, -20) + serpent("112,116,17 116,156,20 84,176,16 54,166,10 44,142,5", AZURE, CREAM, 8)
                + part(fluff("58,190 70,178 96,180 122,176 144,184 138,200 110,202 80,202"), CLOUD, depth=4)
                + pearl(140, 156, 13) + limb("108,150,7 127,160,6", AZURE) + placed(eastern_head(0), 108, 96, 1, -4))
    if grade == 1:
        body = "132,84,15 124,128,18 126,166,18 94,182,17 70,156,15 56,124,13 28,124,10 18,150,5"
        return (flame(18, 148, 40, 190) + spikes("22,118,9 46,110,13 72,126,13 86,156,9", 5, ORANGE)
                + serpent(body, AZURE, CREAM, 16)
                + limb("98,180,9 102,196,7 112,199,6", AZURE) + pearl(166, 142, 15)
                + limb("122,136,8 138,150,7 154,150,7", AZURE) + placed(eastern_head(1), 132, 72, 0.95))
    body = "146,60,19 130,108,22 146,152,23 116,184,22 76,168,20 70,120,18 46,88,16 14,102,13 12,138,10 -6,156,6"
    return (flame(-4, 156, 52, -140) + spikes("2,104,12 20,78,17 56,74,19 84,110,17 92,150,10", 8, ORANGE, -10)
            + serpent(body, AZURE, CREAM, 24, shift=(9, 7))
            + part(fluff("22,196 34,178 58,180 78,188 96,198 76,210 46,210"), CLOUD,
                   stroke("44,198 54,190 62,198", CLOUD.shade), depth=4)
            + limb("112,180,12 122,200,9 136,204,8", AZURE, toes(135, 212, 9)) + flame(196, 142, 62, 8)
            + pearl(194, 128, 16)
            + limb("134,124,11 160,146,9 186,146,9", AZURE, toes(184, 155, 10))
            + placed(eastern_head(2), 148, 48, 1.05, -3))


def snake_head(mood):
    return (stroke("22,6 34,8! 39,3 | 34,8 38,14", RED.base)
            + part(blob("-17,0 -8,-15 10,-14 25,0 18,12 -6,14"), SNAKE, depth=4)
            + eye(4, -3, 6.5, mood, YELLOW.base) + stroke("8,8 16,8 23,4", width=2.2))


def tortoise_shell(width, height):
    """A dome whose rim is centred on the origin."""
    def at(text):
        return " ".join(word if word == "|" else
                        "{:.0f},{:.0f}!".format(float(word.split(",")[0]) * width, float(word.split(",")[1]) * height)
                        for word in text.split())

    seams = at("-.3,-.72 .2,-.72 .4,-.45 .2,-.2 -.3,-.2 -.5,-.45 -.3,-.72 -.42,-1 | .2,-.72 .34,-1 | .4,-.45 1,-.5 | "
               "-.5,-.45 -1,-.5 | .2,-.2 .3,.1 | -.3,-.2 -.4,.1")
    dome = f"M{-width} 0C{-width} {-height * 1.33} {width} {-height * 1.33} {width} 0Q0 14 {-width} 0Z"
    return part(dome, SHELL, stroke(seams, "#6ee0d4", 3)) + limb(f"{-width},0,7 0,8,7.5 {width},0,7", YELLOW)


@creature_line(8, 1)
def black_tortoise(grade):
    brows = part([leaf(2, -18, -30, -26, 11), leaf(18, -18, 44, -30, 10)], CLOUD, depth=2, ink=3) if grade == 2 else ""
    beard = (part(blob("-10,18! 40,16! 42,40! 34,38! 28,58! 20,48! 10,62! 6,44! -6,46!"), CLOUD, depth=3)
             if grade == 2 else "")
    head = (beard + part(blob("-32,0 -22,-26 4,-32 28,-22 42,2 38,22 8,31 -22,23"), TORTOISE,
                         spots("18,37,32,15", CREAM.base))
            + blush(-16, 13) + eyes(8, -4, 30, 10.5, ("round", "bold", "fierce")[grade], "#30a8a0") + brows
            + mouth(17, 14, 19, ("open", "smile", "smile")[grade]))
    if grade == 0:
        return (limb("56,174,6 34,154,6 44,112,6", SNAKE) + placed(snake_head("round"), 50, 102, 1.05, -10)
                + heavy_beast([ellipse(90, 176, 38, 14)], 68, 108, 184, 10, TORTOISE, foot=nails)
                + placed(tortoise_shell(40, 46), 88, 170) + placed(head, 136, 146, 0.95, -6))
    if grade == 1:
        return (serpent("40,162,8 14,138,9 26,104,9 22,78,9 42,62,9", SNAKE, CREAM, 10, shift=(4, 1))
                + placed(snake_head("bold"), 52, 60, 1.15)
                + heavy_beast([ellipse(84, 168, 52, 18), tube("120,164,15 150,140,15")], 50, 110, 176, 14, TORTOISE,
                              foot=nails)
                + placed(tortoise_shell(56, 66), 80, 160) + placed(head, 156, 128, 0.95))
    return (serpent("26,156,11 -4,124,12 8,80,12 2,36,12 26,4,12 58,6,12", SNAKE, CREAM, 16, shift=(5, 3))
            + placed(snake_head("fierce"), 70, 8, 1.5, 4) + spikes("22,118,17 48,86,24 88,78,26 124,98,20", 5, YELLOW)
            + heavy_beast([ellipse(80, 160, 66, 22), tube("124,156,20 164,124,18")], 36, 112, 170, 19, TORTOISE,
                          foot=nails, stride=5)
            + placed(tortoise_shell(72, 80), 76, 150) + placed(head, 168, 112, 1.05, -4))


@creature_line(8, 2)
def three_legged_crow(grade):
    def legs(top, *places):
        return part([tube(text) for x, foot in places for text in
                     (f"{x},{top},4 {foot},194,3.4", f"{foot - 6},197,2.8 {foot},194,3 {foot + 10},197,2.8")], YELLOW,
                    depth=2, ink=3.2)

    crest = (limb("0,-32,3.5 -4,-50,3 -16,-54,4", RED), plumes(0, -24, 42, 13, (-50, -18), CROW, RED),
             limb("4,-30,8 0,-56,7 -20,-68,5.5 -34,-56,4 -24,-48,2.5", RED))[grade]
    head = (crest + part([ellipse(0, 0, 38, 35), leaf(-20, 8, -50, 20, 18)], CROW) + blush(-17, 15)
            + eyes(8, -4, 32, 11, ("round", "bold", "fierce")[grade], ORANGE.base)
            + part(blob(f"10,12! 22,3 {40 + grade * 3},6 {50 + grade * 6},20! 34,22 20,23"), YELLOW,
                   stroke(f"13,14 32,14 {50 + grade * 6},20", width=2.2), depth=3))
    if grade == 0:
        return (legs(170, (78, 72), (100, 100), (120, 128)) + plumes(74, 152, 42, 15, (-95, -65), CROW, RED)
                + part(ellipse(100, 148, 38, 31), CROW, spots("114,158,19", CROW.light))
                + part(leaf(94, 144, 62, 166, 24), CROW, depth=3) + placed(head, 108, 102, 1.05, -5))
    if grade == 1:
        return (legs(156, (80, 70), (102, 102), (120, 134))
                + plumes(78, 146, 64, 18, (-125, -102, -80), CROW, RED, YELLOW)
                + part(blob("62,146 84,112 124,102 140,132 124,162 88,166"), CROW, spots("124,138,17,22", CROW.light))
                + feather_wing((92, 128), 0.9, CROW, RED, 12) + placed(head, 122, 80, 0.98))
    sun = part(tufts(110, 44, 50, 50, 12, 11), ORANGE, spots("110,44,44", YELLOW.light), depth=0)
    return (sun + plumes(92, 142, 84, 20, (-138, -118), CROW, RED, YELLOW) + legs(156, (86, 72), (106, 106), (124, 140))
            + feather_wing((128, 126), (-0.86, 1.15), CROW, RED, 0)
            + part(blob("68,138 82,100 122,92 142,124 128,160 92,166"), CROW, spots("114,132,21,26", CROW.light))
            + feather_wing((86, 124), (0.92, 1.2), CROW, RED, 2) + jewel(114, 128, 9, RED)
            + placed(head, 110, 72, 1.02, -4))


def lion_dog_head(grade):
    count, reach, r = ((0, 0, 0), (9, 45, 14), (11, 51, 17))[grade]
    mane = "".join(curl(*polar(0, 0, reach, 150 + 300 * i / (count - 1)), r, TEAL) for i in range(count))
    spike = horn("6,-38,8 8,-58,6 20,-76,1.5", YELLOW, 2) if grade == 2 else ""
    return (mane + ear(32, -26, 58, -4, 22, behind(TEAL), TEAL.shade)
            + part(blob("-42,2 -32,-29 2,-37 34,-28 46,2 40,28 6,38 -30,30"), LION_DOG, spots("12,24,27,17", WHITE))
            + ear(-28, -28, -56, 0, 24, TEAL, TEAL.shade) + spike + (curl(2, -40, 12, TEAL) if grade == 0 else "")
            + blush(-24, 14) + eyes(7, -5, 38, 11, ("round", "round", "fierce")[grade], "#d8582c")
            + (curl(-15, -23, 7, ORANGE) + curl(30, -23, 6.5, ORANGE)
               if grade else spots("-12,-23,6,3.5 27,-23,5,3.5", ORANGE.base))
            + mouth(11, 18, (16, 30, 40)[grade], ("open", "roar", "roar")[grade]) + nose(11, 10, 7.5, RED.shade))


def bell(x, y, r):
    return (limb(f"{x - r * 3},{y - r * 1.7},4 {x},{y - r * 0.8},4.5 {x + r * 2},{y - r * 1.6},4", RED)
            + part(ellipse(x, y, r), YELLOW, stroke(f"{x},{y + 2} {x},{y + r}"), spots(f"{x},{y + 1},2.6", "#43261a"),
                   depth=3))


@creature_line(8, 3)
def lion_dog(grade):
    if grade == 0:
        return (flame(52, 172, 44, -25, TEAL, CREAM) + curl(52, 172, 13, TEAL) + seated(LION_DOG, WHITE)
                + bell(120, 148, 9)
                + placed(lion_dog_head(0), 108, 100, 1.02, 6))
    if grade == 1:
        return (flame(40, 128, 62, -18, TEAL, CREAM)
                + heavy_beast([ellipse(88, 152, 52, 30)], 56, 114, 168, 14, LION_DOG, stride=4)
                + curl(40, 126, 15, TEAL)
                + placed(lion_dog_head(1), 126, 94, 0.95, -5) + bell(134, 146, 11))
    ball = part(ellipse(174, 175, 25), RED,
                *(paint(leaf(174, 177, *polar(174, 177, 20, d), 10), YELLOW.base) for d in range(0, 360, 60)))
    return (flame(26, 150, 104, -14, TEAL, CREAM) + curl(14, 152, 17, TEAL) + curl(30, 176, 15, TEAL) + ball
            + limb("136,118,17 166,128,14 174,146,14", LION_DOG, toes(170, 160, 13))
            + part(blob("84,92 52,136 42,182 70,198 124,192 146,150 144,96"), LION_DOG, spots("128,140,19,38", WHITE))
            + part([ellipse(66, 170, 28), tube("60,190,10 84,190,10")], LION_DOG, toes(82, 200, 11),
                   stroke("64,170 70,166 66,158 56,164 58,178 72,180", ORANGE.base, 4), depth=5)
            + leg(112, 146, 200, 16, LION_DOG) + placed(lion_dog_head(2), 118, 58, 1, -3) + bell(128, 122, 13))
