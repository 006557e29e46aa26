"""Light, smoke and sparks: single flashes and the sheets that animate them. Time runs from 0 to 1."""

import math
import random

from ..kit.catalogue import picture
from ..kit.palette import GOLD, GREEN, ORANGE, PINK, PURPLE, RED, WATER, WHITE
from ..kit.svg import ellipse, group, line, paint, polar, polygon, star
from . import signs
from .signs import spark_star
from .widgets import blurred, glow, gradient, sheet, twinkle

CONFETTI = (GOLD.base, PINK.base, WATER.light, GREEN.light, ORANGE.light)


def phase(time, start, end):
    """How far `time` is through the stretch from `start` to `end`, held within 0..1."""
    return max(0, min(1, (time - start) / (end - start)))


def ease_out(time):
    return 1 - (1 - time) ** 2.4


def rays(radius, count, turn, colour, opacity=1, spread=0.5):
    """Beams from the origin that fade towards their ends."""
    beam = gradient(polygon((0, 0), polar(0, 0, radius, -180 / count * spread),
                            polar(0, 0, radius, 180 / count * spread)),
                    (0, colour, 0), (0.5, colour, opacity), (1, colour, opacity))
    return "".join(group(beam, rotate=turn + 360 * i / count) for i in range(count))


def puff(time):
    """A cloud that swells, tears into a ring of wisps and throws stars."""
    dice = random.Random(3)
    spread, thinning = ease_out(time), phase(time, 0.3, 1.08)
    balls = [(*polar(0, 0, (22 + 72 * spread) * dice.uniform(0.86, 1.05), i * 40 + dice.uniform(-8, 8) + 16 * time),
              dice.uniform(33, 44) * (0.55 + 0.45 * phase(time, 0, 0.25)) * (1 - thinning)) for i in range(9)]
    if time < 0.5:
        balls.append((0, 0, 36 + 26 * math.sin(time * 6.2)))
    cloud = "".join(ellipse(*ball) for ball in balls)
    lit = "".join(ellipse(x - r * 0.12, y - r * 0.16, r * 0.8) for x, y, r in balls)
    stars = "".join(spark_star(*polar(0, 0, 34 + 76 * spread, 20 + i * 72), 17 * (1 - 0.7 * time), CONFETTI[i],
                               200 * time + i * 20)
                    for i in range(5))
    flash = paint(star(0, 0, 74 + 200 * time, 36, 8), GOLD.light) if time < 0.2 else ""
    return flash + group(line(cloud, "#a794b8", 6), paint(cloud, "#e2daf0"), paint(lit, WHITE), stars,
                         opacity=1 - 0.6 * phase(time, 0.7, 1))


picture("farmui/bombeff.png", 1024, 512)(lambda: sheet(4, 256, 256, [puff(i / 7) for i in range(8)]))


def transmutation(frame):
    """Rubies spiral into a growing light; the last four frames shimmer in a loop."""
    time = phase(frame, 0, 29)
    size = 30 + 62 * time + 4 * (frame % 2)
    stones = ""
    for i in range(6):
        fall = phase(time, i * 0.07, 0.55 + i * 0.07)
        if 0 < fall < 1:
            stones += group(signs.ruby(), at=polar(0, 0, 82 * (1 - fall ** 2), i * 60 + 260 * fall),
                            scale=0.3 * math.sin(math.pi * fall) ** 0.5, rotate=180 * fall)
    sparkles = "".join(twinkle(*polar(0, 0, size * (0.6 + 0.12 * (i % 3)), i * 45 + 10), 3
                               + 10 * time * ((frame + i) % 4) / 3)
                       for i in range(8))
    return (glow(0, 0, size, PINK.light, 0.9) + rays(size + 2, 10, frame * 9, GOLD.light, time) + stones
            + glow(0, 0, size * 0.62, WHITE) + twinkle(0, 0, size * 0.7) + sparkles)


picture("ruby/ruby_eff.png", 1000, 1400)(lambda: sheet(5, 200, 200, [transmutation(frame) for frame in range(34)]))


def fanfare(time):
    """Motes gather into a star, which bursts and leaves a halo. The halo stays behind the new level's number."""
    gather, burst = phase(time, -0.05, 0.42), phase(time, 0.42, 1)
    if not burst:
        motes = "".join(twinkle(*polar(0, 0, (108 - 14 * (i % 3)) * (1 - gather ** 2) + 6, i * 30 + 130 * gather),
                                8 + 7 * gather, CONFETTI[i % 5]) for i in range(12))
        return (glow(0, 0, 30 + 70 * gather, GOLD.light, gather) + motes
                + line(ellipse(0, 0, 120 - 90 * gather), GOLD.light, 4, gather)
                + group(signs.gold_star(), scale=0.9 * gather, rotate=144 * gather))
    dice = random.Random(8)
    out = ease_out(burst)
    confetti = ""
    for i in range(18):
        x, y = polar(0, 0, 30 + dice.uniform(46, 62) * out, i * 20 + dice.uniform(-5, 5))
        size = dice.uniform(7, 11)
        confetti += (spark_star(x * 1.2, y, size, CONFETTI[i % 5], 300 * out + i * 30) if i % 2
                     else twinkle(x * 1.2, y, size * (0.9 + 0.3 * math.sin(i + 16 * burst))))
    waves = ((phase(burst, 0, 0.55), WHITE), (phase(burst, 0.2, 0.9), GOLD.base))
    rings = "".join(line(ellipse(0, 0, 36 + 86 * ease_out(wave)), colour, 14 * (1 - wave), 1 - wave)
                    for wave, colour in waves if 0 < wave < 1)
    halo = group(rays(100, 12, 45 * out, GOLD.base), glow(0, 0, 90, GOLD.light), scale=(1.24, 1))
    flash = twinkle(0, 0, 126 * (1 - burst / 0.4)) if burst < 0.4 else ""
    return group(halo, confetti, at=(0, -25 * out)) + rings + flash


picture("lvup/magic.png", 1280, 1536)(lambda: sheet(5, 256, 256, [fanfare(i / 27) for i in range(28)]))


@picture("newpopup/newpopupeff.png", 760, 380)
def discovery_glow():
    def halo(step):
        sparkles = "".join(twinkle(*polar(0, 0, 132 + 22 * (i % 2), 18 + i * 45), 16 if (i + step) % 2 else 9)
                           for i in range(8))
        return (rays(186, 12, 15 * step, ORANGE.base, 0.6) + rays(176, 12, 15 + 15 * step, GOLD.base, 0.9)
                + glow(0, 0, 140 + 6 * step, "#fffbe0") + sparkles)
    return sheet(2, 380, 380, [halo(0), halo(1)])


def aura(outer, inner, motes):
    """Flames round a creature, thin in the middle so that it shows through."""
    flames = ("M140 284C62 284 20 250 22 196C23 170 16 150 10 130C28 138 38 150 44 164C38 124 46 92 62 62"
              "C66 86 76 102 88 110C92 66 114 36 142 10C146 46 170 66 184 104C198 92 208 76 212 54"
              "C234 88 240 124 234 162C242 148 254 138 270 130"
              "C262 152 257 172 258 196C260 250 218 284 140 284Z")
    return (blurred(4, line(flames, outer, 9, 0.8))
            + gradient(flames, (0, inner, 0), (0.5, inner, 0.12), (0.85, outer, 0.6), (1, outer, 0.85), radial=True)
            + line(flames, inner, 3.5, 0.95) + line(ellipse(140, 258, 96, 20), inner, 5, 0.8) + motes)


@picture("battle/buff_eff.png", 280, 300)
def blessing():
    arrow = "M0-22L17-2H7V20H-7V-2H-17Z"
    arrows = "".join(group(line(arrow, ORANGE.shade, 5), paint(arrow, GOLD.light), at=(x, y), scale=size)
                     for x, y, size in ((58, 200, 1), (222, 190, 1.1), (140, 76, 1.1)))
    return aura(ORANGE.base, GOLD.light, arrows + twinkle(86, 134, 13) + twinkle(200, 126, 11) + twinkle(178, 240, 12))


@picture("battle/dark_eff.png", 280, 300)
def curse():
    wisp = "M0 16C-16 16-18-2-8-12C-6-6-2-6 0-24C12-14 16-4 14 4C13 12 8 16 0 16Z"
    wisps = "".join(group(line(wisp, PURPLE.light, 4), paint(wisp, "#2c0a3c"),
                          paint(ellipse(-5, 4, 2.5) + ellipse(5, 4, 2.5), RED.light),
                          at=(x, y), scale=size) for x, y, size in ((56, 204, 1.1), (224, 186, 1.25), (140, 80, 1.1)))
    return aura("#43126a", "#b866f0", wisps)


@picture("battle/eff_hit_0.png", 160, 160)
def blow():
    burst = polygon(*(polar(0, 0, radius, i * 20) for i, radius in
                      enumerate((74, 32, 56, 30, 76, 34, 52, 30, 70, 33, 60, 28, 75, 34, 54, 30, 68, 30))))
    return group(paint(burst, ORANGE.base), line(burst, RED.shade, 3), group(paint(burst, GOLD.base), scale=0.76),
                 group(paint(burst, WHITE), scale=0.48, rotate=20),
                 *(twinkle(*polar(0, 0, 64, a), 8, GOLD.light) for a in (22, 140, 262)),
                 at=(80, 80))


@picture("battle/eff_hit_1.png", 160, 160)
def slash():
    cut = "M52-62C44-10 4 38-56 60C-10 22 24-14 52-62Z"
    cuts = "".join(group(line(cut, WATER.shade, 7), line(cut, WATER.light, 3), paint(cut, WHITE), at=at, scale=size)
                   for at, size in (((-26, -24), 0.7), ((20, 20), 0.72), ((-2, -2), 1.14)))
    return group(glow(0, 0, 62, WATER.light, 0.7), cuts, twinkle(8, 6, 30), twinkle(-50, -44, 10), twinkle(54, 48, 12),
                 at=(80, 80))


@picture("tuto/guide_eff.png", 140, 140)
def ripple():
    return (gradient(ellipse(70, 70, 60), (0.4, GOLD.light, 0), (1, GOLD.light, 0.6), radial=True)
            + line(ellipse(70, 70, 60), ORANGE.base, 13) + line(ellipse(70, 70, 60), WHITE, 7)
            + line(ellipse(70, 70, 38), WHITE, 4, 0.8))
