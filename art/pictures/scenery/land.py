"""Sky, rock, ice and water. Things stand on the origin; the rest is placed in the picture's own coordinates."""

import random

from ..kit.palette import WHITE, Material, mix
from ..kit.svg import box, clipped, ellipse, group, line, paint, polygon, smooth, star
from .brushes import blob, blurred, each, fringe, glow, puff, put, shadow, strew, wash
from .plants import FLOWERS, LIME, SNOW, tuft

ROCK = Material("#aaa9b8", "#7f7f9e", "#dad8d8")
SANDSTONE = Material("#e59858", "#b9664c", "#f8c47e")
BASALT = Material("#64485c", "#43304c", "#8d6670")
ICE = Material("#a8e2f8", "#62aee6", "#ecfbff")
PEAK = Material("#8fa9dc", "#6f86c6", "#b0c8ec")
MEADOW = Material("#94d65a", "#6bbb4c", "#c0e872")
AIR = "#c4ecf4"

CLOUDS = (
    "M-130 0C-176 0 -172 -52 -128 -50C-132 -88 -88 -102 -66 -80C-58 -138 32 -142 46 -84C72 -104 112 -86 110 -52"
    "C166 -62 180 0 130 0Q0 10 -130 0Z",
    "M-140 0C-174 -2 -166 -40 -132 -38C-128 -70 -92 -74 -76 -58C-68 -96 -22 -98 -8 -76C10 -132 96 -122 96 -62"
    "C118 -70 138 -56 136 -38C172 -38 172 0 138 0Q0 10 -140 0Z",
    "M-116 0C-160 0 -160 -58 -112 -56C-112 -122 -24 -134 -2 -78C20 -98 60 -86 62 -56C84 -66 108 -54 108 -34"
    "C150 -40 158 0 120 0Q0 10 -116 0Z",
    "M-136 0C-166 0 -164 -32 -132 -32C-126 -56 -98 -60 -82 -48C-76 -104 6 -110 22 -64C48 -84 88 -72 90 -40"
    "C150 -52 176 0 130 0Q0 8 -136 0Z",
)


def sky(*colours, bottom=560):
    return wash(box(0, 0, 1920, bottom), *colours)


def sun(x, y, radius=62, colour="#fffbd8"):
    return (glow(x, y, radius * 7, radius * 7, "#dcfcff", 0.6) + glow(x, y, radius * 3, radius * 3, colour)
            + paint(ellipse(x, y, radius * 1.35), colour, 0.45) + paint(ellipse(x, y, radius), "#fffef2"))


def sunbeams(x, y, leans, length=1100, colour="#fffbd0", opacity=0.35):
    beams = (put(wash(polygon((-10, 0), (10, 0), (40 + 30 * (i % 3), length), (-50, length)),
                      (colour, opacity), (colour, opacity * 0.7), (colour, 0)), x, y, lean=lean)
             for i, lean in enumerate(leans))
    return "".join(beams)


def cloud(kind=0, light=WHITE, shade="#cfe5fa"):
    shape = CLOUDS[kind]
    lit = puff(-90, -58, 76, 36, kind, 8) + puff(20, -78, 120, 54, kind + 4, 11)
    return clipped(shape, wash(shape, light, mix(light, shade, 0.5), shade), paint(lit, light))


def clouds(*places, light=WHITE, shade="#cfe5fa"):
    return "".join(put(cloud(i % 4, light, shade), *place) for i, place in enumerate(places))


def cloud_bank(y, seed, light=WHITE, shade=AIR, size=1.0):
    """Heaped clouds along a horizon, fading into the air below."""
    rng = random.Random(seed)
    return "".join(wash(puff(x, y - lift * size * rng.uniform(0.1, 1), 190 * size, 110 * size, seed + x, 12),
                        mix(light, shade, dim), shade, shade)
                   for lift, dim in ((130, 0.35), (30, 0)) for x in range(-lift, 2100, int(270 * size)))


def ridge(*points, bottom=1080):
    """The land under a skyline that is given from left to right."""
    return smooth(*points, closed=False) + f"V{bottom}H{points[0][0]}Z"


def hill(points, colours, bottom, *markings):
    shape = ridge(*points, bottom=bottom)
    return (wash(shape, mix(colours.base, colours.light, 0.6), colours.base, colours.shade)
            + clipped(shape, *markings, line(smooth(*points, closed=False), colours.light, 12, 0.7)))


def ground(points, colours, seed, *markings):
    """The floor of a scene, with drifts of light and shade that grow towards the eye."""
    top = max(y for _, y in points)
    drifts = [paint(blob(0, 0, 170, 24, i, 12, 0.3), colour, 0.26)
              for i, colour in enumerate((colours.light, colours.shade) * 3)]
    return hill(points, colours, 1080, strew(drifts, 44, (0, top, 1920, 1080), (0.5, 1.5), seed, gap=90), *markings)


def meadow_growth(top, seed, clear, colours=MEADOW, bottom=1080):
    """Faint grass everywhere below `top`, and flowers wherever `clear` allows."""
    area = (0, top, 1920, bottom)
    grass = [each(tuft(colour), (0, 0), (28, 5, 0.65))
             for colour in (mix(colours.base, colours.shade, 0.9), mix(colours.base, colours.light, 0.8))]
    posies = [each(bloom, (0, 0), (30, 10, 0.75), (-24, 14, 0.6)) for bloom in FLOWERS]
    return (strew(grass, 110, area, (0.4, 1.05), seed, gap=75)
            + strew(posies, 44, area, (0.42, 0.95), seed + 1, clear, 70))


def mountain(colours=PEAK, snowy=True):
    """A peak 600 wide and 340 high."""
    shape = "M-320 0C-250 -50 -206 -130 -160 -176Q-146 -188 -130 -176L-108 -186C-76 -240 -48 -296 -18 -330" \
            "Q0 -348 20 -328C70 -270 96 -206 140 -170L168 -160C210 -100 260 -44 330 0Q0 30 -320 0Z"
    cap = ("M-200 -360H200V-196L112 -190L84 -164L62 -206L30 -150L0 -204L-38 -162L-56 -208L-104 -150L-126 -158"
           "L-150 -132L-200 -150Z")
    return clipped(shape, wash(shape, colours.light, colours.base),
                   paint(cap, SNOW.light) + line(cap, SNOW.light, 10) if snowy else "",
                   paint("M4 -350L-6 -276L30 -226L8 -160L66 -92L44 -40L90 30H340V-350Z"
                         "M-140 -182L-126 -116L-150 -76L-110 20L-60 20L-92 -80L-84 -124Z", colours.shade, 0.55))


def rock(colours=ROCK, moss=None):
    shape = "M-70 -4C-76 -30 -60 -62 -36 -76Q-6 -88 26 -78C52 -62 72 -34 72 -6Q60 8 0 8Q-58 8 -70 -4Z"
    cap = paint(fringe(-80, 80, -56, 26, 16, 2, -100), moss) if moss else ""
    small = "M44 8Q42 -22 68 -28Q98 -26 102 6Q76 16 44 8Z"
    return (shadow(92, 16, "#2a3050")
            + clipped(shape, wash(shape, colours.base, colours.base, colours.shade),
                      paint("M-64 -44L-38 -82H28L16 -52Q-20 -38 -64 -44Z", colours.light, 0.85),
                      paint("M28 -82L16 -52L30 -22L20 12H80V-82Z", colours.shade, 0.7), cap)
            + wash(small, colours.light, colours.base, colours.shade, towards=(0.6, 1)))


def pebbles(colours=ROCK):
    stone = paint(ellipse(1, 2, 15, 8), colours.shade) + paint(ellipse(-1, -1, 13, 7), colours.light)
    return each(stone, (0, 0), (26, 8, 0.55), (-20, 10, 0.4))


def cliff(width, height, colours, seed, turf=None):
    """A flat-topped block of layered rock, perhaps with turf or snow hanging over its brink."""
    rng = random.Random(seed)
    half = width / 2
    shape = (f"M{-half - 26} 0Q{-half - 4} {-height * 0.2} {-half - 8} {-height * 0.42}L{-half + 4} {-height * 0.5}"
             f"L{-half + 4} {-height + 30}Q{-half + 4} {-height} {-half + 36} {-height}Q0 {-height - 14} {half - 36} "
             f"{-height}Q{half - 4} {-height} {half - 4} {-height + 30}L{half} {-height * 0.62}L{half + 10} "
             f"{-height * 0.55}Q{half + 8} {-height * 0.2} {half + 28} 0Q0 22 {-half - 26} 0Z")
    faces = ""
    for x in range(int(-half), int(half), 58):
        y = -height - 10
        while y < 0:
            tall, tone = rng.uniform(60, 150), rng.choice((colours.light, colours.light, colours.shade))
            faces += wash(box(x + rng.uniform(-8, 8), y, rng.uniform(40, 60), tall - 6, 14), (tone, 0.55), (tone, 0.08))
            y += tall
    flank = paint(f"M{half * 0.62} {-height - 20}l-8 {height * 0.4}l18 24L{half * 0.66} 30H{half + 40}V{-height - 20}Z",
                  colours.shade, 0.6)
    cover = ""
    if turf:
        lip = fringe(-half - 20, half + 20, -height + 26, 36, 24, seed, -height - 20)
        cover = put(paint(lip, colours.shade), 3, 10) + wash(lip, turf.light, turf.base)
    return clipped(shape, wash(shape, colours.base, colours.base, colours.shade), faces, flank, cover)


def crystal(colours=ICE):
    shard = (wash("M-22 0L-28 -104L0 -146L28 -104L22 0Q0 8 -22 0Z", colours.base, colours.shade)
             + wash("M-22 0L-28 -104L0 -146L-2 -98L-2 4Z", colours.light, colours.base)
             + paint("M0 -146L28 -104L-2 -98Z", colours.light, 0.6))
    return shadow(66, colour="#2a5a98") + each(shard, (-24, 0, 0.68, False, -28), (4, 0, 1, False, 4),
                                               (30, 4, 0.56, False, 34))


def iceberg():
    """About 600 wide and 400 high, afloat."""
    shape = polygon((-300, 0), (-268, -112), (-214, -140), (-176, -250), (-120, -216), (-56, -372), (-4, -410),
                    (62, -330), (96, -210), (160, -262), (214, -196), (240, -92), (284, -66), (310, 0), (60, 22),
                    (-140, 18))
    lit = (polygon((-4, -410), (-56, -372), (-120, -216), (-96, -150), (-52, -244), (-18, -270))
           + polygon((-176, -250), (-214, -140), (-268, -112), (-280, -70), (-196, -104))
           + polygon((160, -262), (96, -210), (84, -120), (140, -170)))
    dark = (polygon((-4, -410), (62, -330), (96, -210), (70, -90), (60, 22), (-10, 20), (18, -130), (-18, -270))
            + polygon((160, -262), (214, -196), (240, -92), (284, -66), (310, 0), (180, 14), (172, -90), (140, -170))
            + polygon((-176, -250), (-120, -216), (-96, -150), (-140, 18), (-196, -104)))
    return (wash("M-300 0H310L220 70L120 56L10 120L-110 62L-220 74Z", (ICE.light, 0.6), (ICE.base, 0.05))
            + paint(blob(0, 6, 340, 26, 3, 14, 0.08), WHITE, 0.8) + wash(shape, ICE.light, ICE.base, "#84d4f0")
            + wash(dark, "#94ccf4", ICE.shade) + wash(lit, WHITE, ICE.light))


def floe(seed=0):
    shape = blob(0, 0, 80, 20, seed, 7, 0.25)
    return put(paint(shape, WHITE, 0.35), 0, 14, 1.18) + put(paint(shape, ICE.shade), 0, 11) + paint(shape, SNOW.base)


def volcano(colours=BASALT):
    """A cone 900 wide and 400 high, with lava running down it."""
    shape = ("M-460 0C-300 -60 -170 -220 -104 -388Q0 -420 104 -388C170 -220 300 -60 460 0Q250 50 0 50"
             "Q-250 50 -460 0Z")
    gullies = ("M50 -400C80 -240 130 -90 190 60H480V-400Z M-80 -370C-110 -230 -190 -90 -290 40L-200 50"
               "C-150 -90 -96 -230 -80 -370Z M-10 -300C-20 -180 -60 -60 -90 60H-10Z")
    lava = ("M-108 -392H108L122 -344Q112 -318 96 -340C84 -350 76 -330 84 -290C96 -230 150 -190 150 -130"
            "Q140 -106 128 -132C118 -190 60 -220 50 -300C44 -340 24 -336 22 -300C20 -220 56 -170 40 -100"
            "C32 -50 70 -10 84 56H10C16 0 -10 -50 6 -110C14 -170 -18 -220 -20 -300C-22 -340 -50 -344 -58 -310"
            "C-64 -280 -72 -240 -90 -226Q-108 -222 -98 -252C-84 -300 -80 -350 -100 -340Q-122 -326 -120 -350Z")
    return (clipped(shape, wash(shape, colours.light, colours.base, colours.base), paint(gullies, colours.shade, 0.6),
                    glow(0, -380, 260, 260, "#ff6a3a", 0.55), line(lava, "#e2432e", 10),
                    wash(lava, "#ffd84a", "#ff9230", "#ff7a2a"),
                    line("M0 -340C0 -220 36 -170 22 -104Q18 -50 42 20", "#ffe680", 7, 0.8))
            + paint(ellipse(0, -390, 106, 22), colours.shade) + wash(ellipse(0, -387, 92, 15), "#ff8a2a", "#fff08a")
            + glow(0, -410, 170, 90, "#ffc850", 0.6))


def smoke(light="#f4e8ec", shade="#b4a0b8"):
    """A plume that rises from the origin and leans to the right."""
    billows = ((250, -200, 110), (130, -170, 92), (50, -110, 66), (10, -52, 46), (0, -10, 30))
    return "".join(wash(puff(x, y, r, r * 0.66, r, 9), light, shade, towards=(0.3, 1)) for x, y, r in billows)


def waterfall(width, height, seed=0):
    """Water that drops `height` and foams on the origin."""
    rng = random.Random(seed)
    half = width / 2
    sheet = (f"M{-half - 10} 0C{-half} {-height / 2} {-half - 8} {-height + 10} {-half + 14} {-height}H{half - 14}"
             f"C{half + 8} {-height + 10} {half} {-height / 2} {half + 10} 0Z")
    streaks = "".join(wash(box(rng.uniform(-half, half), rng.uniform(-height, -40), rng.uniform(5, 16),
                               rng.uniform(70, 190), 8), (colour, 0), (colour, 0.75))
                      for colour in (WHITE, WHITE, "#48b4ec") * int(width / 18))
    foam = "".join(wash(puff(x, -rng.uniform(0, 16), rng.uniform(32, 48), 26, x, 8), WHITE, "#d4f2fc")
                   for x in range(int(-half - 14), int(half + 30), 42))
    return (clipped(sheet, wash(sheet, "#54c0f0", "#8edcf8", "#d8f6ff"), streaks,
                    paint(fringe(-half, half, -height + 12, 20, 20, seed, -height), WHITE, 0.65))
            + glow(0, -20, width, 110, WHITE, 0.7) + foam)


def ripples(area, count, sizes, seed, opacity=0.55):
    marks = [paint(shape, WHITE, opacity) for shape in
             ("M-46 0Q0 -8 46 0Q0 4 -46 0Z", "M-60 0Q-20 -8 24 0Q-20 4 -60 0ZM0 11Q26 5 56 11Q26 14 0 11Z")]
    return strew(marks, count, area, sizes, seed, gap=40)


def rainbow(x, y, radius, band, opacity=0.75):
    colours = ("#ff9cb0", "#ffc88c", "#fff6a0", "#b0f4ac", "#9ce0ff", "#c8b4ff")
    arcs = (line(f"M{x - r} {y}a{r} {r} 0 0 1 {2 * r} 0", colour, band + 1)
            for colour, r in zip(colours, range(radius, 0, -band)))
    return group(blurred(band / 7, *arcs), opacity=opacity)


def sparkle(colour=WHITE):
    return glow(0, 0, 20, 20, colour, 0.5) + paint(star(0, 0, 14, 3.5, 4), colour)


def mote(colour):
    """A firefly or an ember."""
    return glow(0, 0, 18, 18, colour, 0.6) + paint(ellipse(0, 0, 3.6), mix(colour, WHITE, 0.55))


def birds(colour=WHITE):
    bird = paint("M-30 -6Q-14 -20 0 -3Q14 -22 32 -10Q14 -12 0 5Q-14 -10 -30 -6Z", colour)
    return each(bird, (0, 0), (74, -30, 0.75), (112, 18, 0.6))


def mossy_rock():
    return rock(ROCK, LIME.base)
