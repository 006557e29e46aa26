"""The ranch's buildings: the egg lab, the drink shop, the gym and the gate to the island."""

from ..kit.catalogue import picture
from ..kit.palette import (BLUE, CREAM, DARK_WOOD, GOLD, GRASS, GREEN, ORANGE, OUTLINE, PINK, PURPLE, RED, STEEL, STONE,
                           TEAL, WATER, WHITE, WOOD)
from ..kit.svg import box, clipped, ellipse, group, line, paint
from . import drinks, signs
from .widgets import (BRASS, COCOA, GLASS, PAPER, PARCHMENT, bold, daisy, disc, flat, leaf, part, shine, stud, tube)


def lawn():
    return part("M8 182C6 168 30 164 110 164C190 164 214 168 212 182C210 194 170 195 110 195C50 195 10 194 8 182Z",
                GRASS)


def bush(x, y, scale=1):
    return group(part("M-20 8C-30-2-20-14-11-11C-8-24 10-24 12-11C24-13 28 2 20 8Q0 13-20 8Z", GREEN,
                      paint(ellipse(-8, -2, 2.5) + ellipse(4, -10, 2.5) + ellipse(11, 1, 2.5), PINK.light)), at=(x, y),
                 scale=scale)


def awning(x, y, width, height, stripes, flare, material=RED, outline=3):
    """A striped, scalloped canopy whose lower edge is `flare` wider at each side than its top."""
    cloth = ""
    top, low = width / stripes, (width + 2 * flare) / stripes
    for i in range(stripes):
        colour = PAPER if i % 2 else material
        left, hem = x - flare + i * low, y + height
        cloth += (part(f"M{left} {hem}h{low}v{low * 0.1}a{low / 2} {low * 0.38} 0 0 1 {-low} 0Z", colour,
                       depth=low * 0.1, outline=outline)
                  + flat(f"M{x + i * top} {y}h{top}L{left + low} {hem}H{left}Z", colour.base, outline)
                  + paint(f"M{x + i * top} {y}h{top}L{left + low} {hem}H{left}Z", WHITE, 0.14))
    return cloth


@picture("farmui/egg_house.png", 220, 200)
def egg_lab():
    """A house in a giant egg, with a cracked shell for a roof and a flask for a chimney."""
    shell = "M102 14C142 14 172 76 172 122C172 164 144 184 102 184C60 184 32 164 32 122C32 76 62 14 102 14Z"
    roof = "M102 10C134 10 160 48 172 88L153 78L138 95L120 77L101 94L83 77L66 95L51 78L32 88C44 48 70 10 102 10Z"
    flask = "M181 42H195V60C214 68 212 100 188 100C164 100 162 68 181 60Z"
    return bold(
        lawn(), tube("M166 146H178Q188 146 188 134V98", BRASS, 9), part(box(179, 114, 18, 8, 3), STEEL, depth=2),
        part(flask, GLASS, paint("M160 74q14-6 28 0t28 0v30h-56Z", PINK.base),
             paint(ellipse(192, 86, 3) + ellipse(183, 91, 2), WHITE)),
        part(box(177, 37, 22, 8, 4), GLASS, depth=2), part(ellipse(192, 24, 6), PINK, depth=2, outline=2),
        part(ellipse(204, 11, 4), PINK, depth=2, outline=2),
        part(shell, PAPER, group(paint(roof, PAPER.shade), at=(0, 8)), depth=11),
        part(roof, TEAL, paint(ellipse(128, 38, 11, 10) + ellipse(58, 66, 9) + ellipse(152, 68, 8)
                               + ellipse(92, 18, 9, 6), TEAL.light), depth=7),
        part(ellipse(100, 54, 19), BRASS, depth=3), disc(100, 54, 12, WATER, 2.5), shine(74, 36, 10, 3.5, -52),
        part("M76 183V140C76 106 128 106 128 140V183Z", BRASS, depth=3),
        part("M83 183V141C83 115 121 115 121 141V183Z", ORANGE, line("M96 120V183M108 120V183", ORANGE.shade, 2)),
        group(signs.egg(), at=(102, 142), scale=0.22), stud(115, 162, 3),
        *(part(ellipse(x, 128, 12), WOOD, depth=2) + disc(x, 128, 7.5, GOLD, 2) for x in (55, 149)),
        part(box(70, 179, 64, 11, 5), STONE, depth=3), group(signs.egg(PINK), at=(30, 162), scale=0.42, rotate=-12),
        part("M9 170Q30 180 52 170Q52 188 30 188Q10 188 9 170Z", BRASS,
             line("M14 178l14 4M30 179l16-2", BRASS.shade, 2), depth=3),
        bush(170, 177), width=2.5)


@picture("farmui/shop_house.png", 220, 200)
def drink_shop():
    """A market stall under a giant cup of juice."""
    cup = (tube("M4-20L9-35L25-35", GREEN, 5, 2.5)
           + part("M-24-18H24L19 26H-19Z", ORANGE, line("M-15-8L-12 16", WHITE, 4, 0.7))
           + part(box(-28, -24, 56, 10, 5), PAPER, depth=3) + group(signs.heart(), at=(2, 3), scale=0.24))
    bottles = "".join(group(drink(), at=(x, 102), scale=0.36)
                      for x, drink in ((50, drinks.blueberry_juice), (94, drinks.strawberry_juice),
                                       (136, drinks.orange_juice)))
    fruit = "".join(part(ellipse(x, y, 8), colour, depth=3, outline=2.5)
                    for x, y, colour in ((189, 152, RED), (180, 160, ORANGE), (198, 160, PURPLE)))
    return bold(
        lawn(), flat(box(36, 80, 148, 80), COCOA.base), paint(box(38, 82, 144, 32), COCOA.shade),
        *(part(box(x, 80, 13, 100, 3), WOOD, depth=3) for x in (28, 179)), bottles,
        part(box(30, 148, 160, 38, 4), WOOD,
             line("M56 150v36M83 150v36M110 150v36M137 150v36M164 150v36", WOOD.shade, 2.5)),
        part(box(22, 142, 176, 12, 5), CREAM, depth=3), group(signs.gem(), at=(110, 170), scale=0.26),
        group(cup, at=(110, 45), rotate=-7, scale=0.9), awning(36, 66, 148, 24, 7, 26),
                part(box(30, 59, 160, 10, 5), WOOD, depth=3),
        leaf(76, 59, -55, 0.6), leaf(144, 59, 55, 0.6),
        fruit, part("M168 164H210L206 189H172Z", DARK_WOOD, line("M168 176H210", OUTLINE, 2), depth=3),
        bush(30, 180, 0.85), width=2.5)


@picture("farmui/battle_house.png", 220, 200)
def gym():
    """A stone hall that lifts a dumbbell with two strong arms."""
    arm = (part("M70 84C44 96 16 88 18 68C19 56 26 46 30 34L48 36C46 46 42 54 42 60C52 46 72 50 78 64Z", ORANGE,
                line("M42 60Q41 66 37 68", OUTLINE, 2.5), depth=6))
    fist = part(box(28, 18, 26, 24, 9), ORANGE, line("M37 19v9M45 19v9", OUTLINE, 2), depth=4)
    weight = part(box(6, 14, 10, 28, 4), RED, depth=3) + part(box(14, 6, 14, 44, 6), RED, depth=3)
    pillar = (part(box(38, 112, 20, 64), PAPER, line("M45 116v60M52 116v60", PAPER.shade, 2), depth=3)
              + part(box(33, 170, 30, 10, 3), PAPER, depth=3))

    def both(side):
        return side + group(side, at=(220, 0), scale=(-1, 1))

    return bold(
        lawn(), both(arm), part(box(12, 23, 196, 10, 4), STEEL, depth=3), both(weight + fist),
        part(box(40, 104, 140, 76), STONE,
             line("M40 128H180M40 146H180M40 164H180M70 110v18M150 110v18M76 146v18M144 146v18", STONE.shade, 2)),
        both(pillar), part("M80 180V146C80 112 140 112 140 146V180Z", PAPER, depth=3),
        part("M87 180V147C87 121 133 121 133 147V180Z", RED, line("M110 124V180", OUTLINE, 2.5)), stud(104, 157, 3),
                stud(116, 157, 3),
        part("M22 106L104 46Q110 42 116 46L198 106Z", BLUE,
             line("M60 92q8 8 16 0M144 92q8 8 16 0M76 76q7 7 14 0M130 76q7 7 14 0", BLUE.shade, 2.5), depth=7),
        part(box(18, 102, 184, 13, 6), CREAM, depth=3), group(signs.gold_star(), at=(110, 81), scale=0.42),
        part(box(66, 178, 88, 12, 4), STONE, depth=3), bush(24, 179, 0.7), bush(194, 179, 0.8), width=2.5)


@picture("farmui/wm_door.png", 240, 220)
def gate():
    """An open wooden gate with a view of the road. It leans left, as the ranch turns it to the right."""
    opening = "M-62 86V-20Q0-70 62-20V86Z"
    view = clipped(opening, paint(opening, WATER.light), paint(ellipse(34, -8, 11), GOLD.light),
                   paint("M-70 36L-32-12L-8 18L10 2L50 40Z", "#8aa6dc"),
                   paint("M-32-12L-21 2L-29 0L-35 6L-43 2Z", WHITE),
                   paint("M-70 34Q-30 18 4 30Q40 16 70 28V90H-70Z", GRASS.base),
                   paint("M2 29C-18 42 18 48-34 90H38C44 52-2 44 8 29Z", PARCHMENT.base))
    door = part("M-62 22L-52 14L-43 28L-33 25V80L-62 88Z", CREAM,
                line("M-52 16V86M-43 28V84M-62 42L-33 44M-62 70L-33 66", CREAM.shade, 2.5), depth=3)
    post = (part(box(-82, -44, 24, 128, 6), WOOD, line("M-73-20v26M-67 22v30", WOOD.shade, 2.2))
            + part(box(-88, 66, 36, 24, 8), STONE, depth=4))
    side = door + post
    beam = part("M-96-46Q0-92 96-46L90-22Q0-64-90-22Z", RED, line("M-86-36Q0-78 86-36", RED.light, 2), depth=5)
    chart = (part("M-36-22L-12-27L12-21L36-26V22L12 27L-12 21L-36 26Z", PARCHMENT,
                  paint("M-12-30H12V30H-12Z", PAPER.base), depth=3)
             + part("M-26 6C-30-12-10-18 2-12C18-20 32-6 25 8C18 20 4 12-4 15C-14 19-24 16-26 6Z", GRASS, depth=3,
                    outline=2)
             + line("M-17 6h1M-10 1h1M-2 3h1", OUTLINE, 3) + line("M8-7l10 10m0-10l-10 10", RED.base, 4))
    return bold(group(view, side, group(side, scale=(-1, 1)), beam, group(chart, at=(0, -64)),
                      leaf(-74, -8, -60, 0.55), leaf(-72, 4, 50, 0.45), leaf(74, 30, 55, 0.55), daisy(-72, -2, 0.6),
                      daisy(72, 34, 0.6, PINK.light), at=(118, 108), rotate=-12, scale=0.98), width=2.5)
