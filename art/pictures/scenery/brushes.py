"""The soft brushes of the backdrops: gradients, glows, haze, leafy outlines and ways to strew things."""

import math
import random
import re

from ..kit.palette import Material, mix
from ..kit.svg import box, element, ellipse, group, paint, polar, smooth, unique_id

SCREEN = box(0, 0, 1920, 1080)


def _stops(colours):
    """Evenly spaced gradient stops. Each is a colour or a (colour, opacity) pair."""
    pairs = [colour if isinstance(colour, tuple) else (colour, 1) for colour in colours]
    return "".join(element("stop", offset=f"{i / (len(pairs) - 1):.3f}", stop_color=colour, stop_opacity=opacity)
                   for i, (colour, opacity) in enumerate(pairs))


def wash(shape, *colours, towards=(0, 1)):
    """Fills a shape with colours that blend from its top to its bottom, or in another direction."""
    name = unique_id("wash", colours, towards)
    return (element("linearGradient", _stops(colours), id=name, x2=towards[0], y2=towards[1])
            + paint(shape, f"url(#{name})"))


def glow(x, y, rx, ry, colour, opacity=1.0):
    """An oval of light, or of shadow, that fades to nothing at its edge."""
    name = unique_id("glow", colour)
    stops = _stops([(colour, strength) for strength in (1, 0.8, 0.42, 0.12, 0)])
    return element("radialGradient", stops, id=name) + paint(ellipse(x, y, rx, ry), f"url(#{name})", opacity)


def blurred(radius, *content):
    name = unique_id("blur", radius)
    blur = element("filter", element("feGaussianBlur", stdDeviation=radius), id=name,
                   x="-30%", y="-30%", width="160%", height="160%", color_interpolation_filters="sRGB")
    return blur + element("g", "".join(content), filter=f"url(#{name})")


def recoloured(change, *content):
    """The content with every colour passed through `change`, under ids that spare the original's gradients."""
    svg = re.sub(r"#[0-9a-f]{6}\b", lambda match: change(match[0]), "".join(content))
    salt = change("#204060"), change("#f0e0a0")
    return re.sub(r"\bi[0-9a-f]{10}\b", lambda match: unique_id(match[0], salt), svg)


def hazed(air, amount, *content):
    """The content seen through air of the given colour: the further away, the larger the amount."""
    return recoloured(lambda colour: mix(colour, air, amount), *content)


def put(thing, x, y, size=1.0, flip=False, lean=0):
    """Stands a thing that was drawn with its foot at the origin on (x, y)."""
    return group(thing, at=(round(x, 1), round(y, 1)), scale=(-size if flip else size, size), rotate=lean)


def each(thing, *places):
    """The same thing at several places, each given as the arguments of `put`."""
    return "".join(put(thing, *place) for place in places)


def strew(things, count, area, sizes, seed, where=lambda x, y: True, gap=0):
    """Up to `count` things in (left, top, right, bottom), from back to front, growing through `sizes` on the way."""
    rng = random.Random(seed)
    left, top, right, bottom = area
    spots = []
    for _ in range(count * 30):
        x, y = rng.uniform(left, right), rng.uniform(top, bottom)
        if len(spots) < count and where(x, y) and all(math.hypot(x - u, (y - v) * 1.4) >= gap for v, u in spots):
            spots.append((y, x))
    return "".join(put(rng.choice(things), x, y,
                       (sizes[0] + (sizes[1] - sizes[0]) * (y - top) / (bottom - top)) * rng.uniform(0.82, 1.18))
                   for y, x in sorted(spots))


def row(things, left, right, y, step, size, seed):
    """A loose line of things, such as a hedge or the edge of a wood."""
    rng = random.Random(seed)
    spots = sorted((y + rng.uniform(-0.1, 0.1) * step, x + rng.uniform(-0.25, 0.25) * step)
                   for x in range(left, right + 1, step))
    return "".join(put(rng.choice(things), u, v, size * rng.uniform(0.75, 1.2)) for v, u in spots)


def outside(x, y, rx, ry):
    """A test for `strew` that keeps an oval clear."""
    return lambda u, v: math.hypot((u - x) / rx, (v - y) / ry) > 1


def _around(x, y, rx, ry, count, wobble, seed):
    rng = random.Random(seed)
    points = (polar(0, 0, 1 + rng.uniform(-wobble, wobble), 360 * (i + rng.uniform(-0.22, 0.22)) / count)
              for i in range(count))
    return [(x + u * rx, y + v * ry) for u, v in points]


def blob(x, y, rx, ry, seed=0, count=9, wobble=0.16):
    """An uneven oval."""
    return smooth(*_around(x, y, rx, ry, count, wobble, seed))


def ragged(points, step, amount, seed):
    """A closed outline through the points, with small capes and coves about `step` apart."""
    rng = random.Random(seed)
    outline = []
    for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
        parts = max(1, round(math.hypot(bx - ax, by - ay) / step))
        outline += [(ax + (bx - ax) * i / parts + rng.uniform(-amount, amount),
                     ay + (by - ay) * i / parts + rng.uniform(-amount, amount)) for i in range(parts)]
    return smooth(*outline)


def patch(x, y, rx, ry, seed, count=40):
    """Bare ground seen at a slant: an oval whose edge runs out sideways in rounded tongues."""
    rng = random.Random(seed)
    points = (polar(0, 0, 1, 360 * i / count) for i in range(count))
    return smooth(*((x + rx * (u + (-1) ** i * u * rng.uniform(0.02, 0.08)), y + ry * (v + rng.uniform(-0.03, 0.03)))
                    for i, (u, v) in enumerate(points)))


def puff(x, y, rx, ry, seed=0, lobes=11):
    """An oval with a scalloped edge, for leaves and smoke."""
    points = _around(x, y, rx, ry, lobes, 0.07, seed)
    data = f"M{points[-1][0]:.1f} {points[-1][1]:.1f}"
    for before, point in zip(points[-1:] + points, points):
        radius = math.dist(before, point) * 0.58
        data += f"A{radius:.1f} {radius:.1f} 0 0 1 {point[0]:.1f} {point[1]:.1f}"
    return data + "Z"


def fringe(left, right, y, step, drop, seed, top):
    """A band from `top` down to a lower edge of hanging tongues: turf or snow over a brink."""
    rng = random.Random(seed)
    data, x = f"M{left} {top}V{y}", left
    while x < right:
        width = step * rng.uniform(0.6, 1.5)
        depth = drop * rng.uniform(0.5, 1.4)
        data += f"c{width * 0.1:.1f} {depth:.1f} {width * 0.9:.1f} {depth:.1f} {width:.1f} 0"
        x += width
    return data + f"V{top}Z"


def darker(colours, amount=0.5):
    """The same material standing in the shade."""
    return Material(mix(colours.base, colours.shade, amount), mix(colours.shade, "#1c3050", amount * 0.25),
                    mix(colours.light, colours.base, amount))


def shadow(rx, ry=None, colour="#1d4a4a", opacity=0.2):
    """What a thing at the origin casts on the ground."""
    return paint(ellipse(rx * 0.15, 0, rx, ry or rx * 0.2), colour, opacity)
