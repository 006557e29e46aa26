"""The parts that all creatures share, and `creature_line`, which turns a drawing into three pictures.

Draw on a sheet of about 200x200 (anything within -200..400 is kept), facing right, back to front. The result is
scaled to its grade's size and given the thick outer outline, so only the proportions matter.

Outlines are written as text: "10,20 40,5! 70,20" is a rounded curve through three points with a corner at the "!".
"""

import io
import math
import subprocess
from functools import partial

from PIL import Image

from ..kit.catalogue import picture
from ..kit.palette import ORANGE, OUTLINE, WHITE, YELLOW, Material, mix
from ..kit.svg import clipped, document, element, ellipse, group, line, paint, polar, star, unique_id

INK = 3.8  # The line round every part, in the units of the drawing.
RIM = 2.2  # What the silhouette gains on top of it, in pixels.
GRADE_SIZES = (150, 187, 224)

IVORY = Material("#fff3d6", "#e3c79c", "#ffffff")
HOOF = Material("#6a4a48", "#4e3438", "#94706a")
PUPIL = "#2b1620"
THROAT = "#7c2434"
TONGUE = "#ff8291"


# Shapes

def _points(text):
    return [tuple(float(number) for number in word.rstrip("!").split(",")) for word in text.split()]


def _segments(text, closed):
    """The cubic segments of a curve through the points; further numbers of a point are interpolated too."""
    points, corners = _points(text), [word.endswith("!") for word in text.split()]
    count = len(points)

    def handle(i, towards):
        here, target = points[i % count], points[(i + towards) % count]
        if corners[i % count] or (not closed and i in (0, count - 1)):
            return tuple(a + (b - a) / 4 for a, b in zip(here, target))
        behind = points[(i - towards) % count]
        reach = math.dist(here[:2], target[:2]) * 0.37 / (math.dist(behind[:2], target[:2]) or 1)
        return tuple(a + (b - c) * reach for a, b, c in zip(here, target, behind))

    return [(points[i], handle(i, 1), handle(i + 1, -1), points[(i + 1) % count])
            for i in range(count if closed else count - 1)]


def _pair(point):
    return f"{point[0]:.1f} {point[1]:.1f}"


def curve(text, closed=False):
    """An open curve through the points. Several curves may be joined with "|"."""
    data = ""
    for piece in text.split("|"):
        segments = _segments(piece, closed)
        data += "M" + _pair(segments[0][0]) + "".join("C" + " ".join(map(_pair, s[1:])) for s in segments)
        data += "Z" if closed else ""
    return data


def blob(text):
    """A closed shape through the points."""
    return curve(text, closed=True)


def along(text, count):
    """`count` evenly spaced (x, y, radius, heading) along "x,y,radius ..."; the heading is in radians."""
    dense = []
    for segment in _segments(text, closed=False):
        for step in range(1 if dense else 0, 41):
            t = step / 40
            weights = ((1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t ** 3)
            dense.append([sum(w * value for w, value in zip(weights, axis)) for axis in zip(*segment)] + [0])
    lengths = [0]
    for a, b in zip(dense, dense[1:]):
        lengths.append(lengths[-1] + math.dist(a[:2], b[:2]))
    samples, i = [], 0
    for n in range(count):
        wanted = lengths[-1] * n / (count - 1)
        while i < len(dense) - 2 and lengths[i + 1] < wanted:
            i += 1
        a, b, t = dense[i], dense[i + 1], (wanted - lengths[i]) / (lengths[i + 1] - lengths[i] or 1)
        samples.append((*(a[k] + (b[k] - a[k]) * t for k in range(3)), math.atan2(b[1] - a[1], b[0] - a[0])))
    return samples


def _beside(sample, side):
    x, y, radius, heading = sample
    return x + side * radius * math.sin(heading), y - side * radius * math.cos(heading)


def tube(text):
    """A round-ended shape along "x,y,radius x,y,radius ...": limbs, tails, necks, horns."""
    samples = along(text, 64)
    left, right = ([_pair(_beside(sample, side)) for sample in samples] for side in (1, -1))
    first, last = max(samples[0][2], 0.1), max(samples[-1][2], 0.1)
    return (f"M{'L'.join(left)}A{last:.1f} {last:.1f} 0 0 1 {'L'.join(reversed(right))}"
            f"A{first:.1f} {first:.1f} 0 0 1 {left[0]}Z")


def rings(text, count):
    """`count` bowed lines across the tube of the same text."""
    data = ""
    for sample in along(text, count + 2)[1:-1]:
        x, y, radius, heading = sample
        bow = (x + 0.5 * radius * math.cos(heading), y + 0.5 * radius * math.sin(heading))
        data += f"M{_pair(_beside(sample, 1))}Q{_pair(bow)} {_pair(_beside(sample, -1))}"
    return data


def fluff(text, bulge=0.6):
    """A cloud with one puff between each two points, which run clockwise: wool, leaves, smoke."""
    points = _points(text)
    radii = (math.dist(a, b) * bulge for a, b in zip(points, points[1:] + points[:1]))
    return "M" + _pair(points[0]) + "".join(f"A{r:.1f} {r:.1f} 0 0 1 {_pair(point)}"
                                            for r, point in zip(radii, points[1:] + points[:1])) + "Z"


def tufts(x, y, rx, ry, count, length, start=0, end=360, sweep=0):
    """An oval with `count` pointed locks between two angles (clockwise from up), combed by `sweep` degrees."""
    def at(degrees, extra):
        return _pair((polar(x, y, rx + extra, degrees)[0], polar(x, y, ry + extra, degrees)[1]))

    step, data = (end - start) / count, "M" + at(start, 0)
    for i in range(count):
        a = start + i * step
        data += (f"Q{at(a + step * 0.08 + sweep * 0.2, length * 0.6)} {at(a + step / 2 + sweep, length)}"
                 f"Q{at(a + step * 0.92 + sweep * 0.2, length * 0.6)} {at(a + step, 0)}")
    return data + "Z"


def leaf(x0, y0, x1, y1, width):
    """A pointed oval from its root to its tip: leaves, feathers, ears, fins."""
    length = math.dist((x0, y0), (x1, y1))
    nx, ny = (y1 - y0) / length * width * 0.68, (x0 - x1) / length * width * 0.68

    def at(t, side):
        return _pair((x0 + (x1 - x0) * t + nx * side, y0 + (y1 - y0) * t + ny * side))

    return f"M{x0} {y0}C{at(0.12, 1)} {at(0.66, 1)} {x1} {y1}C{at(0.66, -1)} {at(0.12, -1)} {x0} {y0}Z"


# Painting

def _masked(kept, removed, content):
    name = unique_id(kept, removed)
    area = dict(x=-400, y=-400, width=1200, height=1200)
    mask = element("mask", element("g", kept, fill=WHITE) + element("g", removed, fill="#000"),
                   id=name, maskUnits="userSpaceOnUse", **area)
    return mask + element("g", content, mask=f"url(#{name})")


def part(shapes, material, *markings, depth=7, ink=INK):
    """One shape, or a list melted into one, outlined and lit from the top left. `markings` stay inside it."""
    shapes = [shapes] if isinstance(shapes, str) else shapes
    paths = "".join(element("path", d=shape) for shape in shapes)

    def moved(dx, dy):
        return group(paths, at=(round(dx * depth, 2), round(dy * depth, 2)))

    def flood(colour):
        return element("g", paths, fill=colour, stroke=colour, stroke_width=2)

    inside = flood(material.base)
    if depth:
        light = _masked(moved(0.3, 0.4), moved(0.75, 1.15), flood(material.light))
        inside += _masked(moved(-0.5, -0.7), "", light)
        inside += _masked(paths, moved(-0.6, -1.15), flood(material.shade))
    if markings:
        shadow = _masked(paths, moved(-0.6, -1.15), paint(ellipse(0, 0, 900), "#7a3060", 0.2))
        inside += "".join(markings) + _masked(_whitened("".join(markings)), "", shadow)
    edge = element("g", paths, fill=OUTLINE, stroke=OUTLINE, stroke_width=ink * 2 - 1) if ink else ""
    # A clip path would leave holes where shapes of opposite winding overlap.
    return edge + _masked(paths, "", inside)


def _whitened(content):
    matrix = element("feColorMatrix", values="0 0 0 0 1 0 0 0 0 1 0 0 0 0 1 0 0 0 1 0")
    return element("filter", matrix, id="whiten") + element("g", content, filter="url(#whiten)")


def behind(material):
    """The material of a limb on the far side."""
    return Material(material.shade, mix(material.shade, "#4a2450", 0.22), material.shade)


def patch(text, colour, opacity=None):
    """A marking without an outline."""
    return paint(blob(text), colour, opacity)


def stroke(text, colour=OUTLINE, width=3, opacity=None):
    """Drawn lines through the points, separated by "|"."""
    return line(curve(text), colour, width, opacity)


def spots(text, colour, opacity=None):
    """Dots at "x,y,radius" or "x,y,rx,ry"."""
    return paint("".join(ellipse(*spot) for spot in _points(text)), colour, opacity)


def mirrored(x, *content):
    """The content and its mirror image about the vertical at `x`."""
    return group(*content, at=(2 * x, 0), scale=(-1, 1)) + "".join(content)


def sparkle(x, y, size, colour=WHITE):
    return paint(star(x, y, size, size * 0.3, 4), colour)


# Faces

_LIDS = {"fierce": (-0.95, -0.2), "bold": (-1.1, -0.6), "sleepy": (-0.25, -0.25), "glow": (-0.9, -0.05),
         "sad": (-0.4, -1.0)}


def eye(x, y, r, mood="round", iris="#a8602c", side=1, squash=1):
    """Moods: round, bold, fierce, sleepy, sad, wild, glow, happy (shut). `side` is 1 if the nose is to its right."""
    rx, ry = r * 0.86 * squash, r * 1.06
    if mood == "happy":
        return line(f"M{x - rx} {y + r * 0.3}Q{x} {y - r * 1.1} {x + rx} {y + r * 0.3}", PUPIL, max(3, r * 0.34))
    ball = ellipse(x, y, rx, ry)
    drop = 0.25 * r if mood in _LIDS else 0
    if mood == "wild":
        inside = (paint(ball, WHITE) + paint(ellipse(x + rx * 0.15, y, r * 0.5), iris)
                  + paint(ellipse(x + rx * 0.15, y, r * 0.3), PUPIL) + paint(ellipse(x, y - r * 0.2, r * 0.14), WHITE))
    elif mood == "glow":
        inside = (paint(ball, iris) + paint(ellipse(x, y + r * 0.2, rx * 0.62, ry * 0.62), mix(iris, WHITE, 0.7))
                  + paint(ellipse(x + rx * 0.15, y + r * 0.1, rx * 0.2, ry * 0.62), PUPIL))
    else:
        cx = x + rx * 0.2
        inside = (paint(ball, WHITE) + paint(ellipse(cx, y, rx * 0.88, ry * 0.95), PUPIL)
                  + paint(ellipse(cx, y + ry * 0.32, rx * 0.7, ry * 0.56), iris)
                  + paint(ellipse(cx, y - ry * 0.04, rx * 0.56, ry * 0.56), PUPIL)
                  + paint(ellipse(cx - rx * 0.28, y - ry * 0.4 + drop, r * 0.32), WHITE)
                  + paint(ellipse(cx + rx * 0.34, y + ry * 0.42, r * 0.14), WHITE))
    drawn = clipped(ball, inside) + line(ball, PUPIL, max(1.8, r * 0.15))
    if mood not in _LIDS:
        return drawn
    outer, inner = (f"{x + s * side * rx * 1.15:.1f} {y + lid * ry:.1f}" for s, lid in zip((-1, 1), _LIDS[mood]))
    below = f"M{outer}L{inner}v{3 * r}h{-side * rx * 2.3}Z"
    return clipped(below, drawn) + line(f"M{outer}L{inner}", PUPIL, max(3, r * 0.3))


def eyes(x, y, gap, r, mood="round", iris="#a8602c"):
    """A pair centred on (x, y) in a face turned a little to the right."""
    return eye(x - gap / 2, y, r, mood, iris) + eye(x + gap / 2, y, r * 0.95, mood, iris, side=-1, squash=0.88)


def blush(x, y, r=8, colour="#ff6f86"):
    return paint(ellipse(x, y, r, r * 0.62), colour, 0.55)


def mouth(x, y, width, mood="smile"):
    """Moods: smile, cat, frown, fang (a smile with one tooth), open, roar (open with fangs), grin (teeth), pout."""
    def at(points):
        return " ".join(f"{x + px * width / 2:.1f},{y + py * width / 2:.1f}{'!' * len(corner)}"
                        for px, py, *corner in points)

    def tooth(px, py):
        shape = blob(at([(px - 0.22, py, 1), (px + 0.22, py, 1), (px, py + 0.55, 1)]))
        return line(shape, OUTLINE, 3) + paint(shape, WHITE)

    lines = {"smile": [(-1, 0), (0, 0.45), (1, 0)], "frown": [(-1, 0.35), (0, 0), (1, 0.35)],
             "cat": [(-1, 0.05), (-0.5, 0.42), (0, 0, 1), (0.5, 0.42), (1, 0.05)]}
    if mood in lines:
        return stroke(at(lines[mood]))
    if mood == "fang":
        return tooth(-0.42, 0.4) + stroke(at(lines["smile"]))
    if mood == "pout":
        hole = ellipse(x, y, width * 0.4, width / 2)
        return paint(hole, THROAT) + line(hole, width=3)
    drop = 0.75 if mood == "grin" else 1.15
    shape = blob(at([(-1, -0.05, 1), (0, 0.08), (1, -0.05, 1), (0.62, drop * 0.75), (0, drop), (-0.62, drop * 0.75)]))
    if mood == "grin":
        inside = paint(shape, WHITE) + "".join(stroke(at([(px, 0), (px, 1)]), width=1.8) for px in (-0.4, 0.1, 0.55))
    else:
        inside = paint(shape, THROAT) + paint(ellipse(x, y + width * 0.55, width * 0.32, width * 0.24), TONGUE)
        inside += tooth(-0.52, 0) + tooth(0.52, 0) if mood == "roar" else ""
    return clipped(shape, inside) + line(shape, OUTLINE, 3)


def face(x, y, gap, r, mood="round", lips="smile", iris="#a8602c", width=None):
    """Eyes, cheeks and a mouth, for faces without a muzzle."""
    return (blush(x - gap / 2 - r * 0.75, y + r * 1.4, r * 0.7) + blush(x + gap / 2 + r * 0.45, y + r * 1.35, r * 0.5)
            + eyes(x, y, gap, r, mood, iris) + mouth(x + r * 0.15, y + r * 1.05, width or r * 1.4, lips))


def nose(x, y, r, colour=PUPIL):
    shape = blob(f"{x - r},{y - r * 0.4} {x},{y - r * 0.72} {x + r},{y - r * 0.4} {x + r * 0.1},{y + r * 0.75}")
    return (line(shape, OUTLINE, 3) + paint(shape, colour)
            + paint(ellipse(x - r * 0.25, y - r * 0.3, r * 0.38, r * 0.2), WHITE, 0.75))


# Limbs and ornaments

def limb(text, material, *markings):
    """An arm, a tail or a neck along "x,y,radius ..."."""
    return part(tube(text), material, *markings, depth=min(7, max(p[2] for p in _points(text)) * 0.42))


def leg_shape(x, top, ground, r, lean=0):
    """A stubby leg from a hip at (x, top) to a flat sole `lean` further right; melt it into a body with `part`."""
    f = x + lean
    return (f"M{x - r * 1.2} {top}A{r * 1.2} {r * 1.2} 0 0 1 {x + r * 1.2} {top}"
            f"Q{(x + f) / 2 + r * 0.9} {(top + ground) / 2} {f + r * 0.9} {ground - r * 0.95}"
            f"C{f + r * 1.4} {ground - r * 0.7} {f + r * 1.4} {ground} {f + r * 0.8} {ground}H{f - r * 0.5}"
            f"Q{f - r} {ground} {f - r} {ground - r * 0.7}Z")


def toes(x, ground, r):
    return stroke(f"{x},{ground - r * 0.45} {x},{ground} | {x + r * 0.6},{ground - r * 0.45} {x + r * 0.6},{ground}",
                  width=2.4)


def hoof(x, ground, r, colour=HOOF.base):
    """The marking that turns the foot of a `leg_shape` into a hoof."""
    return (paint(f"M{x - r * 1.4} {ground - r * 0.85}h{r * 3}v{r}h{-r * 3}Z", colour)
            + stroke(f"{x + r * 0.4},{ground - r * 0.45} {x + r * 0.4},{ground}", width=2.4))


def leg(x, top, ground, r, material, lean=0, hoofed=False):
    foot = (hoof if hoofed else toes)(x + lean, ground, r)
    return part(leg_shape(x, top, ground, r, lean), material, foot, depth=r * 0.35)


def horn(text, material=IVORY, ridges=0):
    """A horn, tusk or claw along "x,y,radius ...", with `ridges` growth rings."""
    markings = [line(rings(text, ridges), mix(material.shade, OUTLINE, 0.3), 2.2)] if ridges else []
    return limb(text, material, *markings)


def spikes(text, count, material, lean=0):
    """A row of spikes on the left of a path "x,y,length ..." (on top if it runs rightwards). Draw it first."""
    shapes = []
    for x, y, length, heading in along(text, count):
        out = heading - math.pi / 2 + math.radians(lean)
        dx, dy = math.cos(out) * length, math.sin(out) * length
        middle = f"{x + dx * 0.55},{y + dy * 0.55},{length * 0.27}"
        shapes.append(tube(f"{x},{y},{length * 0.42} {middle} {x + dx},{y + dy},1"))
    return part(shapes, material, depth=3)


def ear(x0, y0, x1, y1, width, material, inner="#ffb0b4"):
    hollow = leaf(x0, y0, x0 + (x1 - x0) * 0.8, y0 + (y1 - y0) * 0.8, width * 0.52)
    return part(leaf(x0, y0, x1, y1, width), material, paint(hollow, inner), depth=3)


def bat_wing(at, scale, material, membrane, rotate=0):
    """A webbed wing, 90 long at scale 1, that spreads up and left from `at`; scale (-s, s) spreads it right."""
    web = blob("0,0! -12,-34 -34,-62! -68,-56 -94,-22! -76,-25 -64,-6! -48,-13 -34,6! -18,2 -4,14!")
    ribs = stroke("-34,-60 -54,-38 -64,-6 | -34,-60 -38,-28 -34,6", material.base, 3.4)
    ink = INK / abs(scale[1] if isinstance(scale, tuple) else scale)
    arm = [tube("0,2,7 -12,-32,5 -34,-61,5"), tube("-34,-61,5 -68,-56,3.6 -94,-22,1"), tube("-34,-61,4 -32,-74,1")]
    return group(part(web, membrane, ribs, depth=5, ink=ink), part(arm, material, depth=2, ink=ink * 0.85),
                 at=at, scale=scale, rotate=rotate)


def feather_wing(at, scale, material, tips=None, rotate=0):
    """A bird's wing, placed like `bat_wing`, whose long feathers are of the material `tips`."""
    ink = INK / abs(scale[1] if isinstance(scale, tuple) else scale)
    quills = ((-6, 0, -44, 12), (-10, -8, -66, -6), (-14, -18, -82, -32), (-16, -28, -88, -66))
    coverts = blob("4,6 -2,-26 -24,-46 -54,-54! -46,-38 -38,-32! -46,-22 -30,-14! -32,-2 -18,0! -12,10")
    return group(*(part(leaf(*quill, 22), tips or material, depth=3, ink=ink) for quill in quills),
                 part(coverts, material, depth=4, ink=ink), at=at, scale=scale, rotate=rotate)


def flame(x, y, height, rotate=0, outer=ORANGE, inner=YELLOW, ink=INK):
    """A flame that stands on (x, y)."""
    shape = blob("0,4 -17,-3 -22,-20 -17,-38! -10,-28! -7,-46 7,-62! 7,-47 14,-33! 20,-41! 23,-20 17,-3")
    core = patch("0,2 -11,-5 -10,-18! -5,-15! 2,-35! 7,-21 12,-9", inner.base) + spots("0,-5,5,7", inner.light)
    scale = height / 62
    return group(part(shape, outer, core, depth=0, ink=ink / scale), at=(x, y), scale=scale, rotate=rotate)


def jewel(x, y, r, material):
    shape = blob(f"{x},{y - r * 1.25}! {x + r},{y}! {x},{y + r * 1.25}! {x - r},{y}!")
    facet = patch(f"{x},{y - r}! {x},{y}! {x - r * 0.8},{y}!", material.light)
    return part(shape, material, facet, depth=r * 0.3, ink=2.8)


def crown(x, y, width, gem, rotate=0, metal=YELLOW):
    """A crown whose base is centred on (x, y)."""
    scale = width / 44
    shape = blob("-18,0! -24,-26! -10,-15! 0,-32! 10,-15! 24,-26! 18,0! 0,3")
    return group(part([shape, ellipse(-24, -27, 3.6), ellipse(0, -33, 4), ellipse(24, -27, 3.6)], metal, depth=3,
                      ink=INK / scale), jewel(0, -8, 4.4, gem), at=(x, y), scale=scale, rotate=rotate)


# Pictures

def outlined(content, rim=RIM):
    """The content with its silhouette's outline thickened by `rim`."""
    copies = "".join(element("feOffset", dx=f"{dx:.2f}", dy=f"{dy:.2f}", result=f"r{i}", **{"in": "SourceAlpha"})
                     for i, (dx, dy) in enumerate(polar(0, 0, rim, 30 * i) for i in range(12)))
    steps = (copies + element("feMerge", "".join(element("feMergeNode", **{"in": f"r{i}"}) for i in range(12)),
                              result="grown")
             + element("feFlood", flood_color=OUTLINE) + element("feComposite", in2="grown", operator="in")
             + element("feComposite", **{"in": "SourceGraphic"}))
    name = unique_id("rim", rim)
    return (element("filter", steps, id=name, color_interpolation_filters="sRGB")
            + element("g", content, filter=f"url(#{name})"))


def fitted(content, width, height, rim=RIM):
    """The drawing as large as fits into the picture, outlined, centred and standing on the bottom edge."""
    sheet = document(600, 600, group(content, at=(200, 200)))
    png = subprocess.run(["rsvg-convert"], input=sheet.encode(), stdout=subprocess.PIPE, check=True).stdout
    left, top, right, bottom = (edge - 200 for edge in Image.open(io.BytesIO(png)).getchannel("A").getbbox())
    scale = min((width - 2 * rim) / (right - left), (height - 2 * rim) / (bottom - top))
    return outlined(group(content, at=(width / 2 - scale * (left + right) / 2, height - rim - scale * bottom),
                          scale=scale), rim)


def figure(path, width, height=None, rim=RIM, crop=True, lift=0):
    """Registers a function that returns a drawing as the picture `path`, fitted into the given size."""
    def register(draw):
        picture(path, width, height or width, crop, lift)(lambda: fitted(draw(), width, height or width, rim))
        return draw
    return register


def creature_line(kind, creature_type, sizes=GRADE_SIZES):
    """Registers `draw(grade)` as the three pictures of a line; `sizes` are their longer sides."""
    def register(draw):
        for grade, size in enumerate(sizes):
            figure(f"monster/m_{kind}_{creature_type}_{grade}.png", size)(partial(draw, grade))
        return draw
    return register


def four_legged(body, material, hind, fore, top, r, *markings, hoofed=False, stride=0):
    """A body melted into its near legs at x = `hind` and `fore`, before the far pair, all standing on y = 200."""
    foot = hoof if hoofed else toes
    far = (leg(x + r * 1.7, top, 198, r * 0.92, behind(material), lean, hoofed)
           for x, lean in ((hind, 0), (fore, stride)))
    near = [leg_shape(hind, top, 200, r, -stride), leg_shape(fore, top, 200, r)]
    return "".join(far) + part([body, *near], material, *markings, foot(hind - stride, 200, r), foot(fore, 200, r))
