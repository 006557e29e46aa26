"""SVG building blocks. Shapes are path data (strings); `paint` and `solid` turn them into elements."""

import hashlib
import math

from .palette import OUTLINE


def element(tag, content="", **attributes):
    """An element; underscores in attribute names stand for hyphens and None leaves one out."""
    text = "".join(f' {name.replace("_", "-")}="{value}"'
                   for name, value in attributes.items() if value is not None)
    return f"<{tag}{text}>{content}</{tag}>"


def document(width, height, content):
    return element("svg", content, xmlns="http://www.w3.org/2000/svg", width=width, height=height,
                   viewBox=f"0 0 {width} {height}", stroke_linejoin="round", stroke_linecap="round")


def unique_id(*content):
    """An id that depends only on what it names, so equal definitions can share it."""
    return "i" + hashlib.sha1(repr(content).encode()).hexdigest()[:10]


# Shapes

def ellipse(x, y, rx, ry=None):
    ry = rx if ry is None else ry
    return f"M{x - rx} {y}a{rx} {ry} 0 1 1 {2 * rx} 0a{rx} {ry} 0 1 1 {-2 * rx} 0Z"


def box(x, y, width, height, radius=0):
    r = min(radius, width / 2, height / 2)
    w, h, arc = width - 2 * r, height - 2 * r, f"a{r} {r} 0 0 1"
    return f"M{x + r} {y}h{w}{arc} {r} {r}v{h}{arc} {-r} {r}h{-w}{arc} {-r} {-r}v{-h}{arc} {r} {-r}Z"


def polygon(*points):
    return "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points) + "Z"


def smooth(*points, closed=True):
    """A rounded curve through the points. A point given twice in a row is a corner."""
    def at(i):
        return points[i % len(points)] if closed else points[max(0, min(i, len(points) - 1))]

    data = f"M{points[0][0]:.2f} {points[0][1]:.2f}"
    for i in range(len(points) if closed else len(points) - 1):
        (ax, ay), (bx, by), (cx, cy), (dx, dy) = at(i - 1), at(i), at(i + 1), at(i + 2)
        if (bx, by) != (cx, cy):
            data += (f"C{bx + (cx - ax) / 6:.2f} {by + (cy - ay) / 6:.2f} "
                     f"{cx - (dx - bx) / 6:.2f} {cy - (dy - by) / 6:.2f} {cx:.2f} {cy:.2f}")
    return data + ("Z" if closed else "")


def polar(x, y, radius, degrees):
    """The point at `radius` from (x, y), `degrees` clockwise from straight up."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def star(x, y, outer, inner, tips=5):
    return polygon(*(polar(x, y, inner if i % 2 else outer, 180 * i / tips) for i in range(2 * tips)))


# Elements

def paint(shape, colour, opacity=None):
    return element("path", d=shape, fill=colour, opacity=opacity)


def line(shape, colour=OUTLINE, width=4, opacity=None):
    return element("path", d=shape, fill="none", stroke=colour, stroke_width=width, opacity=opacity)


def group(*content, at=(0, 0), scale=1, rotate=0, opacity=None):
    """Scales (by a number or an (x, y) pair) and turns about the origin, then moves to `at`."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    return element("g", "".join(content), opacity=opacity,
                   transform=f"translate({at[0]} {at[1]}) rotate({rotate}) scale({sx} {sy})")


def clipped(shape, *content):
    name = unique_id(shape)
    return (element("clipPath", element("path", d=shape), id=name)
            + element("g", "".join(content), clip_path=f"url(#{name})"))


def solid(shape, material, *markings, outline=6, depth=8):
    """A shape in the game's look: lit from the top left, with `markings` inside and an outline."""
    lit = group(paint(shape, material.light),
                clipped(shape, group(paint(shape, material.base), at=(depth * 1.05, depth * 1.5))),
                at=(-depth * 0.7, -depth))
    return (clipped(shape, paint(shape, material.shade), lit, *markings)
            + (line(shape, OUTLINE, outline) if outline else ""))
