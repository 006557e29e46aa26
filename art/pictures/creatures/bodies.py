"""Whole bodies that the larger creatures are built on. All stand on y = 200."""

from ..kit.palette import YELLOW
from ..kit.svg import clipped, ellipse, group, line, paint, polar
from .anatomy import INK, IVORY, behind, blob, hoof, leaf, leg, leg_shape, part, rings, spots, stroke, toes, tube

GROUND = 200


def placed(content, x, y, scale=1, rotate=0):
    """Puts a part that was drawn round the origin, such as a head, on the sheet."""
    return group(content, at=(x, y), scale=scale, rotate=rotate)


def nails(x, ground, r):
    """The round toenails of a heavy foot."""
    return spots(" ".join(f"{x + r * i},{ground - 1},{r * 0.27},{r * 0.42}" for i in (-0.35, 0.25, 0.85)), IVORY.base)


def heavy_beast(shapes, hind, fore, top, r, material, *markings, foot=toes, stride=0):
    """Trunk, neck and tail (`shapes`) melted onto four close-set legs, with near hips at x = `hind` and `fore`."""
    far = "".join(part(leg_shape(x + r * 1.35, top, GROUND - 4, r * 0.9, lean), behind(material), depth=3)
                  for x, lean in ((hind, stride * 0.4), (fore, stride * 1.3)))
    near = ((hind, -stride), (fore, stride * 0.2))
    return far + part(shapes + [leg_shape(x, top, GROUND, r, lean) for x, lean in near], material, *markings,
                      *(foot(x + lean, GROUND, r) for x, lean in near))


def seated(material, chest, *markings):
    """A cub's body, sitting up under a head at about (108, 100)."""
    return (leg(130, 160, GROUND - 2, 10, behind(material), 3)
            + part(blob("92,120 66,150 58,182 76,198 120,196 136,168 130,126"), material,
                   paint(ellipse(122, 156, 16, 26), chest), *markings)
            + part([ellipse(74, 178, 20, 19), tube("72,192,8 88,193,7")], material, toes(85, GROUND, 9), depth=4)
            + leg(110, 166, GROUND, 10, material))


def two_legs(x, gap, top, r, material, stance=0, hoofed=False, marking=""):
    """A pair of legs either side of `x`, whose feet are set `stance` wider apart than the hips."""
    foot = hoof if hoofed else toes
    return "".join(part(leg_shape(x + side * gap / 2, top, GROUND, r, side * stance), material, marking,
                        foot(x + side * (gap / 2 + stance), GROUND, r), depth=r * 0.35) for side in (1, -1))


def serpent(text, material, belly, bands, *markings, shift=(7, 6)):
    """A snake's body along "x,y,radius ...", with a banded belly on the side that `shift` points to."""
    shape = tube(text)
    underside = paint(shape, belly.base) + line(rings(text, bands), belly.shade, 2.4)
    back = clipped(shape, placed(part(shape, material, *markings, depth=4, ink=0), -shift[0], -shift[1]))
    return part(shape, material, underside, depth=0) + back


def scales(text, colour, r=5):
    """A scale at each "x,y"."""
    return line("".join(f"M{point}m{-r} 0a{r} {r} 0 0 0 {2 * r} 0" for point in text.split()), colour, 2.4)


def curl(x, y, r, material):
    """A ball of hair or cloud with a spiral on it."""
    spiral = " ".join("{:.1f},{:.1f}".format(*polar(x, y, r * (0.1 + i * 0.075), i * 70)) for i in range(8))
    return part(ellipse(x, y, r), material, stroke(spiral, material.shade, 2.6), depth=r * 0.2, ink=3.2)


def bolt(x, y, length, rotate=0, material=YELLOW):
    """A lightning bolt that rises from (x, y)."""
    scale = length / 60
    shape = blob("-7,2! -13,-28! -2,-25! -6,-62! 16,-14! 4,-17! 7,2!")
    return placed(part(shape, material, depth=3, ink=INK / scale), x, y, scale, rotate)


def plumes(x, y, length, width, angles, *materials):
    """A fan of feathers about (x, y), each tipped with the next of `materials` after its own."""
    return "".join(part(leaf(x, y, *polar(x, y, length, angle), width), materials[0],
                        *(paint(ellipse(*polar(x, y, length, angle), length * reach), tip.base)
                          for tip, reach in zip(materials[1:], (0.36, 0.2))), depth=3) for angle in angles)
