"""The signs that recur across the interface. Each is drawn about the origin, some 100 units across."""

from ..kit.palette import (BLUE, DARK_WOOD, GEM, GOLD, GREEN, ORANGE, OUTLINE, PINK, RED, RUBY, STEEL, WHITE, mix)
from ..kit.svg import box, clipped, ellipse, group, line, paint, polar, polygon, star
from .widgets import BRASS, IRON, PAPER, bold, flat, part, shine, twinkle

HEART = "M0 44C-20 30-47 11-47-15C-47-44-12-50 0-24C12-50 47-44 47-15C47 11 20 30 0 44Z"
EGG = "M0-50C22-50 40-14 40 12C40 36 23 50 0 50C-23 50-40 36-40 12C-40-14-22-50 0-50Z"
ARROW = "M-40 0L-2-36V-15H36V15H-2V36Z"


def placed(sign, x, y, scale, rotate=0, edge=1.6):
    """A sign with the thick outline of things that stand alone."""
    return bold(group(sign, at=(x, y), scale=scale, rotate=rotate), width=edge)


def soft_star(outer=56, inner=31.5, blunt=0.27):
    """The shape of a plump star with rounded tips."""
    data = ""
    for tip in range(5):
        (ax, ay), (bx, by), (cx, cy) = (polar(0, 0, radius, tip * 72 + turn)
                                        for radius, turn in ((inner, -36), (outer, 0), (inner, 36)))
        data += (f"{'L' if tip else 'M'}{ax:.1f} {ay:.1f}L{bx + (ax - bx) * blunt:.1f} {by + (ay - by) * blunt:.1f}"
                 f"Q{bx:.1f} {by:.1f} {bx + (cx - bx) * blunt:.1f} {by + (cy - by) * blunt:.1f}")
    return data + "Z"


def gold_star():
    facets = "".join(polygon((0, 0), polar(0, 0, 56, a), polar(0, 0, 32, a + 36)) for a in range(0, 360, 72))
    return (part(soft_star(), GOLD, paint(facets, GOLD.shade, 0.5), depth=4)
            + group(paint(soft_star(), GOLD.light, 0.55), scale=0.5) + shine(-7, -27, 8, 3.5, -62))


def coin():
    return (part(ellipse(0, 0, 46), GOLD, depth=7, outline=4) + paint(ellipse(-1, -1, 32), GOLD.shade)
            + paint(ellipse(1, 1.5, 29.5), "#fbc02e")
            + group(paint(soft_star(), "#d98a1e"), at=(1.5, 4), scale=0.47)
            + group(paint(soft_star(), "#fff3ae"), at=(0, 1), scale=0.47) + shine(-26, -28, 11, 4.5, -45))


def gem():
    stone = "M-27-37H27L48-9L0 46L-48-9Z"
    return (clipped(stone, paint(stone, GEM.base), paint("M-27-37H27L48-9H-48Z", "#7fd0ff"),
                    paint("M0-37L19-9H-19ZM-27-37L-19-9H-48Z", "#d2f2ff"), paint("M27-37L48-9H19Z", GEM.base),
                    paint("M-19-9H19L0 46Z", "#5fbcff"), paint("M19-9H48L0 46Z", GEM.shade))
            + line(stone, OUTLINE, 4) + twinkle(-20, -17, 15))


def ruby():
    stone = "M0 45L-46-2V-23L-31-39H-14L0-26L14-39H31L46-23V-2Z"
    return (clipped(stone, paint(stone, "#dd2c44"), paint("M-46-2V-23L-31-39H-14L0-26V-10L-28-7Z", RUBY.light),
                    paint("M0-26L14-39H31L23-23L0-10Z", "#ff7468"), paint("M0 45L46-2L28-7L0 22Z", "#9c1d3c"),
                    paint("M46-2V-23L28-16V-7Z", "#bb2440"), paint("M-46-23L-31-39L-23-23L-28-16Z", "#ffc9bb"),
                    paint("M0 22L-28-7V-16L-23-23H-14L0-10L14-23H23L28-16V-7Z", "#f8454e"),
                    paint("M-28-7V-16L-23-23H-14L-7-16L-22-1Z", WHITE, 0.4))
            + line(stone, OUTLINE, 4) + twinkle(-22, -20, 14))


def sword(blade=RED):
    steel = "M0-64L15-44V18H-15V-44Z"
    return group(part(box(-7, 24, 14, 26, 4), DARK_WOOD, depth=3),
                 paint(steel, blade.base), paint("M0-64V18H-15V-44Z", blade.light), line(steel, OUTLINE, 3.5),
                 part(box(-29, 14, 58, 15, 7.5), BRASS, depth=4), part(ellipse(0, 52, 10), BRASS, depth=4), rotate=45)


def shield(face=BLUE):
    shape = "M0-48C12-39 26-36 41-36C44 4 34 33 0 49C-34 33-44 4-41-36C-26-36-12-39 0-48Z"
    return part(shape, STEEL) + group(paint(shape, face.base), clipped(shape, paint("M0-50H50V50H0Z", face.shade)),
                                      line(shape, OUTLINE, 3.5), shine(-22, -12, 15, 6, -85, 0.6), scale=0.72)


def wing(material=GREEN):
    """Its root is at the lower right and its feathers sweep to the left."""
    shape = ("M40 30C54 6 38-18 10-24C-10-28-28-34-42-46C-52-30-44-14-32-8L-44-8C-46 6-34 16-18 17L-28 21"
             "C-22 34-8 37 4 34C12 46 32 44 40 30Z")
    return part(shape, material, line("M-32-8Q-16 0 2-1M-18 17Q-6 19 6 15", OUTLINE, 2.6),
                line("M6 33C2 18 14 6 25 11C33 15 30 26 22 25", material.shade, 3.5), depth=6)


def heart():
    return part(HEART, PINK, depth=8, outline=3.5) + shine(-26, -22, 11, 6, -45)


def type_signs():
    """Attack, defense, agility and health, in the order of the creature types."""
    return sword(), shield(), group(wing(), scale=(-1, 1)), heart()


def egg(band=ORANGE):
    zigzag = "M-44-6L-29-16L-15-4L0-16L15-4L29-16L44-6V12L29 2L15 14L0 2L-15 14L-29 2L-44 12Z"
    dots = ellipse(-20, 29, 4) + ellipse(0, 33, 4) + ellipse(20, 29, 4)
    return part(EGG, PAPER, paint(zigzag + dots, band.base), paint("M40-10Q36 44-30 38L0 60L50 40Z", OUTLINE, 0.1),
                depth=7, outline=2.4) + shine(-17, -25, 11, 5, -62)


def gear(material=STEEL, teeth=8):
    pitch = 360 / teeth
    shape = polygon(*(polar(0, 0, radius, (i + turn) * pitch) for i in range(teeth)
                      for radius, turn in ((35, -0.3), (48, -0.19), (48, 0.19), (35, 0.3))))
    return part(shape, material) + line(ellipse(0, 0, 23), material.shade, 4) + flat(ellipse(0, 0, 13), IRON.shade)


def dumbbell(material=RED):
    weights = part(box(40, -15, 12, 30, 5), material, depth=3) + part(box(22, -25, 20, 50, 8), material, depth=4)
    return part(box(-56, -6, 112, 12, 6), STEEL, depth=3) + weights + group(weights, scale=(-1, 1))


def pebblekin(material):
    """A small smiling pebble."""
    eyes = "".join(paint(ellipse(x, 0, 6, 8.5), OUTLINE) + paint(ellipse(x - 2, -3, 2.6), WHITE) for x in (-12, 20))
    return (part("M-46 14C-46-18-24-38 2-38C28-38 46-16 46 14C46 34 26 40 0 40C-26 40-46 34-46 14Z", material,
                 depth=8, outline=5)
            + eyes + line("M-2 14Q4 21 10 14", OUTLINE, 4)
            + paint(ellipse(-26, 14, 7, 4) + ellipse(33, 14, 6, 4), PINK.base))


def spark_star(x, y, size, colour, rotate=0):
    """A small star with a darker edge, for effects."""
    shape = star(0, 0, size, size * 0.52)
    return group(paint(shape, colour), line(shape, mix(colour, "#b3501c", 0.55), size * 0.16), at=(x, y), rotate=rotate)
