"""The six drinks of the shop, each in a vessel of its own with its fruit beside it."""

from ..kit.catalogue import picture
from ..kit.palette import BLUE, GREEN, ORANGE, OUTLINE, PINK, PURPLE, RED, WHITE, WOOD, YELLOW, Material
from ..kit.svg import box, ellipse, group, line, paint, polar
from .widgets import GLASS, PAPER, bold, flat, leaf, part, shine, tube

CHOCOLATE = Material("#96593a", "#70402e", "#bd8358")
BLUEBERRY = Material("#5a6fe0", "#4149b4", "#97aaff")


def drink(index):
    """Enters a drawing of 88 x 120 in the catalogue. The picture's foot stays empty for the text that crosses it."""
    def enter(draw):
        return picture(f"potion/potion_{index}.png", 88, 136)(lambda: group(draw(), at=(10, 2), scale=0.78))
    return enter


def vessel(shape, juice, level, gleam):
    """A glass filled up to `level`, with a streak of light along the path `gleam`."""
    return (part(shape, GLASS, outline=0)
            + part(shape, juice, paint(box(0, 0, 88, level), GLASS.base),
                   paint(ellipse(44, level, 44, 4), juice.light), line(gleam, WHITE, 4, 0.7),
                   paint(ellipse(50, level + 14, 2.5) + ellipse(42, level + 24, 1.8), juice.light), depth=6))


def straw(path, material):
    return tube(path, material, 5, 2.5)


@drink(0)
def carrot_juice():
    carrot = (leaf(0, -16, -25, 0.45) + leaf(0, -16, 22, 0.5)
              + part("M-11-12Q0-24 11-12Q10 8 0 28Q-10 8-11-12Z", ORANGE,
                     line("M-10-4h8M3 5h7M-6 13h5", ORANGE.shade, 2), depth=3))
    return bold(straw("M40 40L34 14L20 8", GREEN),
                vessel("M10 30H68L61 108Q60 114 54 114H24Q18 114 17 108Z", ORANGE, 43, "M20 52L24 100"),
                part(box(7, 26, 64, 8, 4), GLASS, depth=2), group(carrot, at=(62, 88), rotate=14))


@drink(1)
def chocolate_milk():
    bar = part(box(-12, -18, 24, 36, 3), CHOCOLATE, line("M0-18V6M-12-7H12", OUTLINE, 2),
               depth=2) + flat("M-14 6L14 1V19H-14Z", RED.base, 2.5)
    return bold(vessel("M27 16H55V30C55 42 70 44 70 60V104Q70 114 60 114H22Q12 114 12 104V60C12 44 27 42 27 30Z",
                       CHOCOLATE, 33, "M21 58Q23 51 29 47"),
                flat("M12 68Q41 74 70 68V94Q41 100 12 94Z", PAPER.base, 2.5),
                paint("M20 76q9-3 11 4q0 8-9 8q-6-5-2-12M40 86q6-6 12 0q0 7-8 7Z", OUTLINE),
                part(box(22, 6, 38, 14, 5), RED, depth=3), group(bar, at=(67, 93), rotate=14))


@drink(2)
def blueberry_juice():
    berries = "".join(part(ellipse(x, y, 10), BLUEBERRY, depth=3) + line(f"M{x - 2} {y - 4}l5 3m0-4l-4 5", OUTLINE, 1.6)
                      for x, y in ((72, 89), (56, 104), (73, 105)))
    return bold(part("M32 6H52L50 26H34Z", WOOD, depth=3),
                vessel("M32 24H52V44C68 49 77 62 77 78C77 100 61 113 42 113C23 113 7 100 7 78C7 62 16 49 32 44Z",
                       BLUEBERRY, 58, "M17 72Q14 88 25 99"),
                part(box(27, 20, 30, 9, 4), GLASS, depth=2), leaf(66, 96, -45, 0.55), berries)


@drink(3)
def orange_juice():
    juice = Material("#ffc02e", "#f39a22", "#ffe486")
    pith = "".join("M64 34L{:.1f} {:.1f}".format(*polar(64, 34, 14, angle)) for angle in range(0, 360, 45))
    return bold(straw("M34 44L26 14L12 10", RED), flat(ellipse(64, 34, 19), ORANGE.base),
                line(ellipse(64, 34, 14) + pith, PAPER.base, 2.2),
                part("M36 90H46V103Q60 105 62 114H20Q22 105 36 103Z", GLASS, depth=3),
                vessel("M13 36H69C76 66 66 94 41 94C16 94 6 66 13 36Z", juice, 47, "M20 56Q20 72 27 80"))


@drink(4)
def strawberry_juice():
    berry = (part("M0 19C-12 13-18 0-15-8C-12-16 12-16 15-8C18 0 12 13 0 19Z", RED, depth=4)
             + line("M-8-2v1M0 1v1M8-2v1M-4 8v1M5 8v1", YELLOW.light, 2.2)
             + flat("M-12-13L-4-14L0-21L4-14L12-13L6-7L0-10L-6-7Z", GREEN.base, 2))
    return bold(straw("M48 34L58 8", BLUE),
                part("M15 48C7 36 20 29 26 29C24 18 36 18 39 10C50 14 54 22 53 28C64 28 72 38 65 48Z", PAPER,
                     line("M26 29Q38 36 53 28", PAPER.shade, 2.5)),
                vessel("M12 48H68L60 108Q59 114 53 114H27Q21 114 20 108Z", PINK, 50, "M22 62L27 102"),
                part(box(8, 44, 64, 9, 4), RED, depth=2), group(berry, at=(66, 95), rotate=14))


@drink(5)
def grape_juice():
    wine = Material("#8a45bd", "#65309a", "#bb82e6")
    grapes = "".join(part(ellipse(x, y, 7), PURPLE, depth=2.5, outline=2.2) + shine(x - 2, y - 2.5, 2, 1.2)
                     for x, y in ((66, 108), (60, 97), (72, 97), (54, 86), (77, 86), (66, 85)))
    return bold(part(box(30, 5, 16, 14, 3), WOOD, depth=3),
                vessel("M29 16H47V38C47 48 64 48 64 66V106Q64 114 56 114H20Q12 114 12 106V66C12 48 29 48 29 38Z", wine,
                       36, "M20 66Q21 58 28 54"),
                part(box(26, 15, 24, 12, 3), YELLOW, depth=3), flat(box(19, 74, 36, 28, 8), PAPER.base, 2.2),
                line("M26 84H46M26 92H46", wine.light, 3), leaf(66, 80, 22, 0.52), grapes)
