"""The two machines: the egg lab's incubator with its lights, and the furnace that turns rubies into eggs."""

from ..kit.catalogue import picture
from ..kit.palette import (BLUE, DARK_WOOD, GOLD, GREEN, ORANGE, OUTLINE, PINK, RED, STEEL, TEAL, WATER, WHITE,
                           WOOD, Material)
from ..kit.svg import box, clipped, ellipse, group, line, paint, polar
from . import signs
from .widgets import (BRASS, COCOA, GLASS, IRON, PAPER, bold, disc, flat, frame, glow, grain, part, plank,
                      ribbon, sheet, shine, stud, tube, twinkle, well)

DIAL = (416, 462)
LAMPS = [(x, y) for x in (292, 544) for y in (386, 424, 462)]
LAMP_COLOURS = (RED, GOLD, GREEN, GREEN, GOLD, RED)


def workshop(wall, banner, *machine):
    """The window that both machines stand in: a brick wall, a bench for the buttons and a title."""
    bricks = "".join(box(x + row % 2 * 46, 70 + row * 44, 86, 38, 7) for row in range(11) for x in range(-20, 860, 92))
    room = (paint(bricks, wall.light, 0.35) + glow(425, 260, 300, WHITE, 0.45)
            + paint(box(0, 500, 860, 180), WOOD.light)
            + line("M0 500H860", OUTLINE, 4) + paint(box(0, 530, 860, 150), DARK_WOOD.base)
            + grain(0, 540, 860, 120, DARK_WOOD)
            + line("M0 530H860", OUTLINE, 4))
    return frame(6, 44, 848, 630, room, *machine, inside=wall) + ribbon(430, 64, 520, banner, 98)


def collar(x, y, width, height):
    return part(box(x - width / 2, y - height / 2, width, height, 4), BRASS, depth=3)


def dial():
    x, y = DIAL

    def arc(start, end, colour):
        return line("M{:.1f} {:.1f}A66 66 0 0 1 {:.1f} {:.1f}".format(*polar(x, y, 66, start), *polar(x, y, 66, end)),
                    colour, 15)

    ticks = "".join("M{:.1f} {:.1f}L{:.1f} {:.1f}".format(*polar(x, y, 44, a), *polar(x, y, 52, a))
                    for a in range(-60, 61, 20))
    return (part(f"M{x - 96} {y}a96 96 0 0 1 192 0v14q0 14-14 14h-164q-14 0-14-14Z", BRASS, outline=4)
            + part(f"M{x - 84} {y}a84 84 0 0 1 168 0v10q0 7-7 7h-154q-7 0-7-7Z", PAPER, depth=3)
            + arc(-62, -20, GREEN.base) + arc(-20, 20, GOLD.base) + arc(22, 62, RED.base) + line(ticks, OUTLINE, 2.5))


def tank(x, top, juice):
    height = 490 - top
    bubbles = "".join(ellipse(x + dx, top + height * share, r)
                      for dx, share, r in ((10, 0.45, 7), (-8, 0.6, 5), (14, 0.74, 4), (-2, 0.84, 6)))
    return (part(box(x - 44, top, 88, height, 20), GLASS,
                 paint(f"M{x - 50} {top + 56}q25-12 50 0t50 0V500h-100Z", juice.base),
                 paint(box(x + 26, top, 30, height), OUTLINE, 0.13), paint(bubbles, juice.light),
                 line(f"M{x - 28} {top + 30}V460", WHITE, 7, 0.6), outline=4)
            + part(box(x - 52, top - 14, 104, 30, 12), STEEL, outline=4)
            + part(box(x - 54, 480, 108, 36, 10), STEEL, outline=4)
            + "".join(stud(x + dx, 497, 4) for dx in (-34, 0, 34)))


@picture("egglab/egglabwin.png", 860, 680)
def egg_lab():
    """The egg stands at (418, 330) under the dome."""
    dome = "M304 330V250C304 96 532 96 532 250V330Z"
    lamps = "".join(part(ellipse(x, y, 15), STEEL, depth=2)
                    + disc(x, y, 10, Material(colour.shade, colour.shade, colour.base), 2.5)
                    for (x, y), colour in zip(LAMPS, LAMP_COLOURS))
    coil = "".join(part(ellipse(722, y, r, 8), BRASS, depth=3) for y, r in ((292, 34), (272, 28), (252, 22)))
    machine = bold(
        tube("M130 260V214Q130 184 160 184H226Q250 184 250 208V236Q250 260 274 260H310", STEEL, 20, 4),
                   collar(192, 184, 16, 36),
        tube("M170 440H270", STEEL, 20, 4), collar(214, 440, 16, 36), tube("M570 440H680", STEEL, 20, 4),
                   collar(630, 440, 16, 36),
        tube("M630 424V408", STEEL, 6), part(box(608, 398, 44, 12, 6), RED, depth=3),
        tank(130, 270, PINK), tube("M722 330V226", STEEL, 10), coil, disc(722, 214, 24, WATER, 4),
                   tank(722, 326, GREEN),
        group(signs.gear(BRASS), at=(582, 338), scale=0.9, rotate=12), group(signs.gear(), at=(622, 282), scale=0.55),
        tube("M250 392L222 334", STEEL, 8), disc(220, 328, 16, RED, 4),
        part(dome, Material("#c4eef6", "#9bd5ea", WHITE), glow(418, 260, 120, "#fffbd0"),
             line("M326 244Q328 184 372 160", WHITE, 10, 0.85),
             line("M326 268v14", WHITE, 10, 0.85), depth=9, outline=4),
        part("M388 140Q418 112 448 140Q418 148 388 140Z", BRASS, depth=3),
        *(part(box(x, 496, 66, 28, 10), IRON, outline=4) for x in (272, 498)),
        part("M282 342H554Q588 342 592 378L596 472Q596 506 562 506H274Q240 506 240 472L244 378Q248 342 282 342Z", RED,
             depth=12, outline=4),
        part(ellipse(418, 328, 82, 14), GOLD, depth=3), part(box(286, 328, 264, 28, 13), BRASS, outline=4),
        *(stud(x, 342, 4, STEEL) for x in range(310, 530, 43)), dial(), lamps, shine(266, 364, 13, 5), width=2)
    return workshop(Material("#6fb9c4", "#4f98ac", "#a8dfe0"), TEAL, machine,
                    twinkle(670, 176, 15), twinkle(772, 190, 10), twinkle(764, 150, 14, GOLD.light))


@picture("egglab/egglab_ani.png", 320, 720)
def egg_lab_lights():
    """Chasing lamps and crackling sparks, drawn in the window's coordinates over the machine."""
    sparks = ("M316 398l14-22l12 8l10-24l14 8l14-16", "M456 354l16 16l12-10l10 24l14-6l10 24",
              "M322 500l20-12l10 16l22-14l14 14l14-8", "M432 500l18-10l12 14l20-16l12 16l20-14")

    def lights(step):
        lit = "".join(glow(x, y, 32, colour.light) + disc(x, y, 11, Material(colour.light, colour.base, WHITE), 2.5)
                      + twinkle(x, y, 19)
                      for i, ((x, y), colour) in enumerate(zip(LAMPS, LAMP_COLOURS)) if (i + step) % 2 == 0)
        bolts = sparks[step] + sparks[3 - step] if step < 2 else sparks[step] + sparks[step - 2]
        return group(glow(416, 430, 84, GOLD.light, 0.25 + 0.2 * (step % 2)), lit, line(bolts, WATER.base, 10, 0.8),
                     line(bolts, WHITE, 4),
                     twinkle(*polar(*DIAL, 88, -60 + 40 * step), 16), at=(-418, -433))

    return sheet(1, 320, 180, [lights(step) for step in range(4)])


@picture("ruby/rubywin.png", 860, 680)
def ruby_exchange():
    """A hopper feeds rubies to a furnace with a face; the egg grows on its dish at (435, 332)."""
    heap = "".join(group(signs.ruby(), at=(x, y), scale=0.5, rotate=turn)
                   for x, y, turn in ((702, 176, 8), (668, 196, -24), (738, 196, 26), (703, 206, -6)))
    prong = tube("M340 340C286 300 296 222 344 190", BRASS, 15, 4) + group(signs.ruby(), at=(352, 182), scale=0.44,
                                                                           rotate=30)
    eyes = "".join(paint(ellipse(x, 408, 16, 21), OUTLINE) + paint(ellipse(x, 418, 10, 7), ORANGE.shade)
                   + paint(ellipse(x - 4, 399, 7) + ellipse(x + 7, 413, 3), WHITE) for x in (380, 490))
    mouth = "M384 442Q435 452 486 442Q484 492 435 492Q386 492 384 442Z"
    fire = clipped(mouth, paint(mouth, COCOA.shade),
                   paint("M388 496L396 462L410 474L422 452L436 470L450 454L460 474L474 460L482 496Z", ORANGE.base),
                   paint("M410 496L422 472L435 484L449 472L460 496Z", GOLD.light))
    machine = bold(
        tube("M703 300V392Q703 430 665 430H560", GLASS, 38, 4),
        *(group(signs.ruby(), at=at, scale=0.27, rotate=turn)
          for at, turn in (((703, 346), 20), ((696, 408), -30), ((640, 430), 50))),
        collar(596, 430, 18, 56), heap, part("M626 216H780L730 296H676Z", STEEL, depth=9, outline=4),
        part(box(616, 206, 174, 22, 10), BRASS, outline=4), collar(703, 302, 66, 20),
                   group(signs.heart(), at=(703, 258), scale=0.34),
        prong, group(prong, at=(870, 0), scale=(-1, 1)),
                   *(part(box(x, 490, 58, 34, 13), BRASS, outline=4) for x in (330, 482)),
        part("M330 350H540C596 390 596 508 500 508H370C274 508 274 390 330 350Z",
             Material("#e85a8c", "#b43c78", "#ff9cba"), depth=13, outline=4),
        part("M312 332H558Q556 368 524 368H346Q314 368 312 332Z", BRASS, outline=4),
                   part(ellipse(435, 332, 123, 19), GOLD, depth=2, outline=4),
        flat(ellipse(435, 332, 92, 11), "#fff6c8", 2.5), eyes, fire, line(mouth, OUTLINE, 4),
        paint(ellipse(342, 444, 16, 9) + ellipse(528, 444, 16, 9), PINK.light, 0.8), shine(322, 394, 15, 6, -60))
    board = (tube("M112 500L104 524M238 500L246 524", WOOD, 12) + plank(78, 300, 196, 222, 18, outline=5)
             + well(90, 312, 172, 198, 10, Material("#35604f", "#28493e", "#4b7a64"), outline=3))
    shelf = (group(signs.egg(BLUE), at=(124, 206), scale=0.56, rotate=-6)
             + group(signs.egg(PINK), at=(176, 202), scale=0.64)
             + group(signs.egg(GREEN), at=(226, 208), scale=0.52, rotate=8) + plank(80, 232, 192, 18, 6, outline=4))
    return workshop(Material("#8565b8", "#684a9c", "#ac8fd8"), RED, glow(435, 260, 130, "#ffe9f4", 0.8), machine, shelf,
                    board,
                    twinkle(600, 170, 14), twinkle(780, 160, 11), twinkle(770, 380, 13, GOLD.light))
