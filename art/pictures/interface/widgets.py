"""What the interface is built from: plates, wooden frames, wells, ribbons, soft light and sheets."""

import random

from ..kit.palette import CREAM, GREEN, OUTLINE, RED, WHITE, WOOD, YELLOW, Material, mix
from ..kit.svg import box, clipped, element, ellipse, group, line, paint, polar, solid, unique_id

PAPER = Material("#fff8e6", "#ecd7ab", WHITE)
PARCHMENT = Material("#f3d9a2", "#dfb877", "#fbe9c0")
TOFFEE = Material("#d49e62", "#b87e48", "#ecc488")
COCOA = Material("#6a4229", "#53321f", "#835636")
GLASS = Material("#d9f3fb", "#a9d9ee", WHITE)
IRON = Material("#66708c", "#484e6c", "#97a3bd")
BRASS = Material("#f5b83a", "#cf8426", "#ffe58a")
SNOW = Material(WHITE, "#cdd8ee", WHITE)


def part(shape, material, *markings, depth=5, outline=3):
    """A piece of a larger drawing, with a thinner line than the one `bold` puts round the whole."""
    return solid(shape, material, *markings, outline=outline, depth=depth)


def flat(shape, colour, outline=3):
    return paint(shape, colour) + line(shape, OUTLINE, outline)


def tube(path, material, width, outline=3):
    """A rope, pipe or handle along an open path."""
    return (line(path, OUTLINE, width + 2 * outline) + line(path, material.shade, width)
            + group(line(path, material.base, width * 0.68), at=(-width * 0.1, -width * 0.12))
            + group(line(path, material.light, width * 0.2), at=(-width * 0.18, -width * 0.2)))


def filtered(primitives, *content):
    name = unique_id(primitives)
    return (element("filter", primitives, id=name, x="-50%", y="-50%", width="200%", height="200%",
                    color_interpolation_filters="sRGB")
            + element("g", "".join(content), filter=f"url(#{name})"))


def bold(*content, width=2, colour=OUTLINE):
    """Draws a line round the silhouette of everything in `content`."""
    steps = [polar(0, 0, width, angle) for angle in range(0, 360, 30)]
    copies = "".join(element("feOffset", dx=f"{x:.2f}", dy=f"{y:.2f}", result=f"c{i}", **{"in": "SourceAlpha"})
                     for i, (x, y) in enumerate(steps))
    merged = "".join(element("feMergeNode", **{"in": f"c{i}"}) for i in range(len(steps)))
    primitives = (copies + element("feMerge", merged, result="spread") + element("feFlood", flood_color=colour)
                  + element("feComposite", operator="in", in2="spread"))
    return filtered(primitives, *content) + "".join(content)


def blurred(radius, *content):
    return filtered(element("feGaussianBlur", stdDeviation=radius), *content)


def gradient(shape, *stops, radial=False, across=False):
    """Fills with (offset, colour, opacity) stops: downwards, left to right, or from the middle."""
    name = unique_id(stops, radial, across)
    body = "".join(element("stop", offset=offset, stop_color=colour, stop_opacity=opacity)
                   for offset, colour, opacity in stops)
    if radial:
        return element("radialGradient", body, id=name) + paint(shape, f"url(#{name})")
    return element("linearGradient", body, id=name, x2=int(across), y2=int(not across)) + paint(shape, f"url(#{name})")


def glow(x, y, radius, colour, opacity=1):
    return gradient(ellipse(x, y, radius), (0, colour, opacity), (0.45, colour, opacity * 0.6), (1, colour, 0),
                    radial=True)


def stitches(shape, colour, width=3):
    return element("path", d=shape, fill="none", stroke=colour, stroke_width=width, stroke_dasharray="11 11")


def shine(x, y, rx, ry, rotate=-35, opacity=0.85):
    return group(paint(ellipse(0, 0, rx, ry), WHITE, opacity), at=(x, y), rotate=rotate)


def twinkle(x, y, size, colour=WHITE, opacity=None):
    return group(paint("M0-10Q1.5-1.5 10 0Q1.5 1.5 0 10Q-1.5 1.5-10 0Q-1.5-1.5 0-10Z", colour, opacity),
                 at=(x, y), scale=size / 10)


def stud(x, y, radius=6, material=BRASS):
    return part(ellipse(x, y, radius), material, depth=radius * 0.45, outline=2.5)


def leaf(x, y, rotate, scale=1, material=GREEN):
    """A leaf 44 long that grows from (x, y), upwards before it is turned."""
    return group(part("M0 0C-18-8-17-30 0-44C17-30 18-8 0 0Z", material, line("M0-2V-28", material.shade, 2.5),
                      depth=4),
                 at=(x, y), rotate=rotate, scale=scale)


def daisy(x, y, scale=1, petal=WHITE):
    petals = "".join(ellipse(*polar(0, 0, 9, angle), 7) for angle in range(0, 360, 72))
    return group(line(petals, OUTLINE, 6), paint(petals, petal), flat(ellipse(0, 0, 5), YELLOW.base, 2),
                 at=(x, y), scale=scale)


def sprig(x, y, rotate=0, scale=1):
    return group(leaf(0, 0, -62, 0.9), leaf(0, 0, 62, 0.9), leaf(0, 0, 0, 0.75), daisy(0, -2),
                 at=(x, y), rotate=rotate, scale=scale)


def grain(x, y, width, height, material):
    """Streaks of wood grain scattered over an area."""
    dice = random.Random(f"{x} {y} {width} {height}")
    streaks = ""
    for _ in range(int(width * height / 1700)):
        run = dice.uniform(18, 70)
        streaks += (f"M{x + dice.uniform(-20, width):.0f} {y + dice.uniform(0, height):.0f}"
                    f"q{run / 2:.0f} {dice.uniform(-3, 3):.1f} {run:.0f} 0")
    return line(streaks, material.shade, 2.2, 0.5)


def plank(x, y, width, height, radius=12, material=WOOD, outline=6):
    return solid(box(x, y, width, height, radius), material, grain(x, y, width, height, material),
                 outline=outline, depth=7)


def well(x, y, width, height, radius, material, *content, outline=4):
    """A sunken field, shaded under its upper edge."""
    shape = box(x, y, width, height, radius)
    return (group(line(shape, WHITE, outline + 2, 0.3), at=(0.5, 2))
            + clipped(shape, paint(shape, material.base), *content,
                      group(line(box(x - 8, y - 8, width + 20, height + 24, radius + 8), OUTLINE, 16, 0.16), at=(4, 8)))
            + line(shape, OUTLINE, outline))


def spots(x, y, width, height, colour, opacity):
    """The wallpaper of the panels: staggered rows of small eggs."""
    eggs = "".join(f"M{x + column * 76 + row % 2 * 38} {y + row * 56}c7 0 11 11 11 17a11 11 0 0 1-22 0c0-6 4-17 11-17Z"
                   for row in range(int(height / 56) + 1) for column in range(int(width / 76) + 2))
    return paint(eggs, colour, opacity)


def corner_caps(x, y, width, height, radius, size):
    """Brass guards on the four corners of a frame."""
    reach, inner = radius + size * 0.9, max(radius - size, 4)
    cap = (f"M0 {reach}V{radius}A{radius} {radius} 0 0 1 {radius} 0H{reach}q{size * 0.5} {size / 2} 0 {size}"
           f"H{size + inner}A{inner} {inner} 0 0 0 {size} {size + inner}V{reach}q{-size / 2} {size * 0.5} {-size} 0Z")
    nail = radius * 0.293 + size * 0.38
    guard = part(cap, BRASS, outline=4.5, depth=4) + flat(ellipse(nail, nail, size * 0.16), BRASS.shade, 2)
    return "".join(group(guard, at=(x + width * right, y + height * low), scale=(1 - 2 * right, 1 - 2 * low))
                   for right in (0, 1) for low in (0, 1))


def frame(x, y, width, height, *content, border=24, radius=40, inside=PARCHMENT, material=WOOD):
    """A wooden frame with brass corners round a well that holds `content`."""
    return (plank(x, y, width, height, radius, material)
            + well(x + border, y + border, width - 2 * border, height - 2 * border, max(radius - border, 4), inside,
                   *content)
            + corner_caps(x, y, width, height, radius, border))


def ribbon(x, y, width, material=RED, height=96, tails_up=False):
    """A title banner with folded tails, centred on (x, y). Raised tails keep clear of a list below."""
    w, h = width / 2, height / 2
    dark = Material(material.shade, mix(material.shade, OUTLINE, 0.25), material.base)
    tail = (solid(f"M{w - 44} {24 - h}H{w + 66}L{w + 42} 22L{w + 70} {h + 18}H{w - 44}Z", dark, depth=5)
            + flat(f"M{w - 44} {h + 18}L{w} {h}H{w - 44}Z", mix(material.shade, OUTLINE, 0.6), 5))
    cloth = (f"M{-w} {2 - h}Q0 {-h - 12} {w} {2 - h}Q{w + 6} 0 {w} {h + 2}"
             f"Q0 {h - 6} {-w} {h + 2}Q{-w - 6} 0 {-w} {2 - h}Z")
    seams = f"M{14 - w} {14 - h}Q0 {1 - h} {w - 14} {14 - h}M{14 - w} {h - 12}Q0 {h - 19} {w - 14} {h - 12}"
    tails = group(tail, group(tail, scale=(-1, 1)), scale=(1, -1 if tails_up else 1))
    return group(tails, solid(cloth, material, stitches(seams, material.light, 2.5), depth=6), at=(x, y))


def plate(x, y, width, height, radius, material, outline=5):
    """A glossy button with a thick lower lip."""
    lip = min(height * 0.11, 12)
    shape, face = box(x, y, width, height, radius), box(x, y, width, height - lip - outline / 2, radius)
    gloss = box(x + 7, y + 6, width - 14, (height - lip) * 0.46, max(radius - 6, 4))
    spark = min(height * 0.1, 11)
    return (clipped(shape, paint(shape, material.shade), paint(face, material.base),
                    gradient(gloss, (0, material.light, 1), (1, material.light, 0.2)),
                    shine(x + radius * 0.4 + spark + 3, y + radius * 0.2 + spark + 3, spark, spark * 0.5))
            + line(shape, OUTLINE, outline))


def disc(x, y, radius, material, outline=5):
    """A round glossy button."""
    r = radius
    return (solid(ellipse(x, y, r), material,
                  gradient(ellipse(x, y - r * 0.36, r * 0.72, r * 0.52), (0, material.light, 0.9),
                           (1, material.light, 0)),
                  outline=outline, depth=r * 0.16)
            + shine(x - r * 0.52, y - r * 0.58, r * 0.18, r * 0.09, -42))


def medallion(x, y, radius, material):
    """A round button in a cream ring."""
    return solid(ellipse(x, y, radius), CREAM, outline=5, depth=5) + disc(x, y - 1, radius * 0.83, material, 3)


def glyph(shape, x, y, scale=1):
    """A white symbol for a button."""
    return group(line(shape, OUTLINE, 9 / scale), part(shape, PAPER, outline=0, depth=3.5 / scale), at=(x, y),
                 scale=scale)


def sheet(columns, width, height, cells):
    """Lays cells out row by row. Each is drawn about its centre and cut off at its edges."""
    edge = box(1 - width / 2, 1 - height / 2, width - 2, height - 2)
    return "".join(group(clipped(edge, cell), at=((i % columns + 0.5) * width, (i // columns + 0.5) * height))
                   for i, cell in enumerate(cells))
