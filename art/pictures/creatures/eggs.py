"""The ten eggs, from plain to splendid, and the four big ones of the title landscape."""

from ..kit.palette import BLUE, CREAM, GREEN, Material, ORANGE, OUTLINE, PINK, PURPLE, RED, TEAL, WATER, WHITE, YELLOW
from ..kit.svg import ellipse, group, line, paint, star
from .anatomy import IVORY, blob, crown, figure, flame, jewel, leaf, mirrored, part, patch, sparkle, spots, stroke

SHELL = "M65 14C96 14 117 66 117 102C117 136 94 155 65 155C36 155 13 136 13 102C13 66 34 14 65 14Z"
MINT = Material("#7ad8a8", "#50b090", "#b8f2cc")
MIDNIGHT = Material("#54469c", "#3a3078", "#8a7ad4")
BASALT = Material("#6c4c54", "#4e3444", "#9a7470")


def shell(material, *markings):
    gloss = stroke("36,58 42,44 51,34", WHITE, 7, 0.8) + spots("31,72,3.6", WHITE, 0.8)
    return part(SHELL, material, *markings, gloss, depth=11)


def band(text, material, width):
    """An outlined ribbon round the shell."""
    return stroke(text, OUTLINE, width + 5) + stroke(text, material.base, width)


def small(ornament):
    """Shrinks a shell to leave room for what stands round it."""
    return group(ornament, at=(9.1, 21.7), scale=0.86)


def plain():
    return shell(CREAM, spots("84,62,3 94,78,2.2 78,76,2 44,120,2.6 56,130,2 92,118,3", CREAM.shade))


def spotted():
    return shell(MINT, spots("82,48,10 40,96,11 98,98,12 66,128,11 70,82,6 26,130,7 102,136,6 58,30,4", CREAM.light))


def wavy():
    return shell(WATER, stroke("10,74 28,80 46,72 66,82 86,72 104,80 120,72", WHITE, 9),
                 stroke("8,106 28,114 46,106 66,116 86,106 104,114 122,104", BLUE.shade, 13),
                 spots("46,136,4 68,140,5 90,134,4 72,48,5 86,58,3", WHITE))


def zigzag():
    return shell(ORANGE, band("6,92! 26,76! 46,98! 66,78! 86,98! 106,76! 124,92!", CREAM, 16),
                 spots("34,124,6 66,128,7 98,124,6 68,46,6 90,54,4", RED.base))


def ribboned():
    hearts = (group(paint("M0 9C-16 -2 -8 -14 0 -5C8 -14 16 -2 0 9Z", WHITE), at=at, rotate=turn)
              for at, turn in (((72, 44), 10), ((36, 128), -15), ((94, 128), 15), ((94, 68), 20)))
    bow = mirrored(65, part(blob("65,98! 56,126! 50,118! 42,120!"), RED, depth=2, ink=3),
                   part(blob("65,96! 44,78 34,94 44,110"), RED, depth=3, ink=3))
    return shell(PINK, *hearts, band("8,88 65,98 122,88", RED, 11)) + bow + part(ellipse(65, 96, 8), YELLOW, depth=2,
                                                                                 ink=3)


def scaly():
    rows = (part(blob(f"{x - 14},{y - 22}! {x + 14},{y - 22}! {x + 12},{y} {x},{y + 12}! {x - 12},{y}"),
                 TEAL if row % 2 else GREEN, depth=3, ink=2.2)
            for row, y in enumerate(range(146, 20, -22)) for x in range(9 + row % 2 * 14, 130, 28))
    return shell(TEAL, *rows) + part(ellipse(65, 98, 17, 19), YELLOW, depth=3, ink=3) + jewel(65, 98, 9, RED)


def molten():
    cracks = ("70,14! 62,44! 78,62! 62,90! 76,116! 66,154! | 62,90! 38,98! 28,122! 14,124! | "
              "78,62! 98,70! 110,62! | 76,116! 100,110! 114,122!")
    return (mirrored(65, flame(38, 76, 56, -22)) + flame(65, 46, 46)
            + small(shell(BASALT, stroke(cracks, RED.base, 11), stroke(cracks, YELLOW.base, 4.6))))


def starry():
    moon = paint("M72 54A24 24 0 1 0 88 90A20 20 0 0 1 72 54Z", YELLOW.base)
    ring = "13,104 11,118 34,124 80,113 114,92 119,80 112,76"
    return (shell(MIDNIGHT, spots("70,140,60,30", PURPLE.base, 0.7), moon, sparkle(90, 62, 9), sparkle(52, 138, 7),
                  sparkle(92, 128, 8, YELLOW.light), spots("68,34,2 30,96,2 100,86,2 72,142,2", WHITE))
            + band(ring, YELLOW, 5) + part(star(34, 122, 14, 7), YELLOW, depth=2, ink=2.8))


def crystal():
    facets = (("65,14! 88,62! 42,62!", WATER.light), ("42,62! 65,112! 12,104!", BLUE.light),
              ("88,62! 118,104! 65,112!", BLUE.base),
              ("42,62! 88,62! 65,112!", "#e2faff"), ("65,112! 100,150! 30,150!", PURPLE.light))
    shards = mirrored(65, part(blob("36,152! 12,122! 9,96! 30,110! 52,146!"), PURPLE,
                               stroke("11,100 42,148", PURPLE.light), depth=3),
                      part(blob("42,156! 20,150! 11,132! 32,134! 58,154!"), PINK, depth=3))
    return (shell(WATER, *(patch(shape, colour) + line(blob(shape), WHITE, 2) for shape, colour in facets)) + shards
            + jewel(65, 142, 11, PINK) + sparkle(88, 72, 12))


def royal():
    wings = mirrored(65, *(part(leaf(40, 126, x, y, 21), IVORY, depth=3, ink=3.2) for x,
                           y in ((14, 40), (5, 68), (5, 102))))
    egg = shell(YELLOW, band("8,116 65,132 122,116", RED, 12),
                spots("30,124,3.4 53,131,3.4 77,131,3.4 100,124,3.4", WHITE),
                stroke("48,92 34,84 32,98 40,100 | 82,92 96,84 98,98 90,100", ORANGE.shade, 3.4))
    return (wings + small(egg + part(ellipse(65, 88, 19, 23), IVORY, depth=3, ink=3) + jewel(65, 88, 12, RED))
            + crown(65, 44, 46, BLUE) + sparkle(90, 72, 9))


for number, egg in enumerate((plain, spotted, wavy, zigzag, ribboned, scaly, molten, starry, crystal, royal)):
    figure(f"egg/egg_{number}.png", 130, 160, crop=False)(egg)
for number, egg in enumerate((spotted, zigzag, ribboned, wavy)):
    figure(f"title/tegg_{number}.png", 200, 250, crop=False)(egg)
