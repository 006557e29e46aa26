"""The furniture of a battle: gauges, speech balloons, shadows and the veils behind its banners."""

from functools import partial

from ..kit.catalogue import picture
from ..kit.palette import CREAM, GOLD, GREEN, ORANGE, OUTLINE, PURPLE, WHITE, Material
from ..kit.svg import box, clipped, ellipse, group, line, paint, polygon, solid
from .widgets import COCOA, bold, flat, gradient, part, sheet, shine

NIGHT = "#1d1230"


def gauge_frame():
    return flat(box(1.5, 1.5, 154, 19, 9.5), CREAM.base, 2.4) + paint(box(4, 4, 149, 14, 7), COCOA.shade)


def gauge_bar(material):
    """It is laid over the frame and cut off from the right."""
    shape = box(4, 4, 149, 14, 7)
    return clipped(shape, paint(shape, material.base), paint(box(0, 14, 157, 6), material.shade),
                   line("M11 7.5H146", material.light, 3))


for path in ("battle/gage_back.png", "title/gageback.png"):
    picture(path, 157, 22)(gauge_frame)
for path, colour in (("battle/hp_gage.png", GREEN), ("battle/speed_gage.png", GOLD), ("title/gage.png", GREEN)):
    picture(path, 157, 22)(partial(gauge_bar, colour))


@picture("battle/bulloon.png", 276, 416)
def balloons():
    plain = ("M-70-76H70C112-76 131-46 131-2C131 36 118 62 92 71Q96 88 110 98Q74 98 54 74H-70C-112 74-131 42-131-2"
             "C-131-46-112-76-70-76Z")
    shout = polygon((-130, -62), (-96, -64), (-88, -92), (-52, -74), (-24, -98), (4, -76), (38, -97), (58, -73),
                    (98, -90),
                    (102, -60), (132, -54), (120, -22), (133, 2), (119, 24), (130, 56), (98, 60), (112, 98), (58, 72),
                    (30, 92),
                    (2, 73), (-30, 94), (-54, 71), (-94, 86), (-100, 58), (-131, 50), (-119, 20), (-133, -4),
                    (-118, -28))
    return sheet(1, 276, 208, [solid(plain, Material("#fffaf0", "#e6d6ba", WHITE), outline=5),
                               solid(shout, ORANGE, group(paint(shout, GOLD.base), scale=0.86), outline=5, depth=5)])


def shadow(colour, opacity):
    return gradient(ellipse(110, 30, 108, 28), (0, colour, opacity), (0.72, colour, opacity * 0.85), (1, colour, 0),
                    radial=True)


picture("battle/shadow.png", 220, 60)(partial(shadow, NIGHT, 0.34))
picture("battle/shadow_boss.png", 220, 60)(partial(shadow, "#2c0a3c", 0.62))


@picture("battle/result_bg.png", 1920, 1080)
def result_veil():
    """Thickest at the top, where the title comes to rest over the battle's bars and drinks."""
    return gradient(box(0, 0, 1920, 1080), (0, NIGHT, 1), (0.14, NIGHT, 0.97), (0.34, NIGHT, 0.76), (1, NIGHT, 0.82))


@picture("battle/failed_bg.png", 1920, 360)
def banner_band():
    edges = "".join(gradient(box(0, y, 1920, 4), (0, GOLD.base, 0), (0.5, GOLD.light, 0.9), (1, GOLD.base, 0),
                             across=True)
                    for y in (30, 326))
    return gradient(box(0, 0, 1920, 360), (0, NIGHT, 0), (0.09, NIGHT, 0.78), (0.91, NIGHT, 0.78),
                    (1, NIGHT, 0)) + edges


@picture("wmap/skull.png", 500, 500)
def skull():
    """The horned, crowned skull that announces the master mode."""
    bone = Material("#f1e8da", "#bfaeb8", WHITE)
    shaft = "M-196-15H196C206-48 250-32 234 0C250 32 206 48 196 15H-196C-206 48-250 32-234 0C-250-32-206-48-196-15Z"
    horn = part("M-104-96C-160-100-196-140-180-208C-160-166-126-158-78-152Z", PURPLE,
                line("M-172-146l22-24M-140-108l22-46", PURPLE.shade, 5), depth=10, outline=6)
    eye = (paint("M-108-22L-24 12C-22 56-52 70-78 64C-108 56-118 18-108-22Z", NIGHT)
           + gradient(ellipse(-64, 30, 32), (0, "#ff4a3c", 1), (1, "#ff4a3c", 0), radial=True)
           + paint(ellipse(-64, 30, 11), GOLD.light))
    head = ("M0-160C92-160 148-98 148-14C148 34 132 70 88 92V136Q88 160 62 160H-62Q-88 160-88 136V92"
            "C-132 70-148 34-148-14C-148-98-92-160 0-160Z")
    crown = part("M-62-140L-78-212L-36-182L0-228L36-182L78-212L62-140Q0-124-62-140Z", GOLD, depth=8, outline=6)
    return bold(group(*(group(part(shaft, bone, depth=9, outline=6), at=(0, 74), rotate=turn) for turn in (32, -32)),
                      horn, group(horn, scale=(-1, 1)),
                      part(head, bone, line("M-44 120v40M0 122v40M44 120v40M64-140L50-100L72-84L60-56", OUTLINE, 6),
                           depth=18, outline=6),
                      eye, group(eye, scale=(-1, 1)), paint("M0 58L20 98Q0 92-20 98Z", NIGHT),
                      shine(-88, -92, 28, 11, -48), crown,
                      flat(ellipse(0, -164, 13), "#e8384a", 4), at=(250, 250)), width=4)
