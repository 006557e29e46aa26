"""The game's name, and the maker's badge and name."""

from ..kit.catalogue import picture
from ..kit.palette import CREAM, GREEN, ORANGE, OUTLINE, PINK, STONE, TEAL, WHITE, YELLOW, Material
from ..kit.svg import box, clipped, element, ellipse, group, line, paint, solid
from .brushes import each, put, wash
from .land import sparkle


def _counter(x, y, rx, ry):
    """An oval drawn anticlockwise, which makes a hole in a clockwise letter."""
    return f"M{x - rx} {y}a{rx} {ry} 0 1 0 {2 * rx} 0a{rx} {ry} 0 1 0 {-2 * rx} 0Z"


_ASCENDER = "M0 -190C0 -228 56 -228 56 -190"

# Each letter's outline on the baseline, and where its gleam lies.
LETTERS = {
    "P": ("M4 -200C4 -228 30 -238 78 -238C140 -238 178 -204 178 -152C178 -100 140 -70 76 -68L75 -28C75 12 6 14 5 -28Z"
          + _counter(96, -154, 23, 27), "M24 -180V-198Q26 -216 62 -218"),
    "e": ("M0 -72C0 -120 28 -150 68 -150C108 -150 132 -122 132 -88C132 -68 120 -60 100 -60L52 -58C56 -40 78 -38 100 -44"
          "C128 -50 134 -14 112 -5C60 14 0 -4 0 -72ZM51 -91L86 -92C86 -121 52 -121 51 -91Z", "M20 -96Q26 -126 56 -133"),
    "b": (_ASCENDER + "L56 -140C100 -162 142 -128 142 -74C142 -24 112 3 68 3C24 3 0 -14 0 -56Z"
          + _counter(72, -72, 19, 26), "M18 -156V-188Q18 -199 27 -201"),
    "l": (_ASCENDER + "L56 -62C56 -52 62 -50 68 -46C84 -32 74 3 44 3C14 3 0 -16 0 -50Z",
          "M18 -156V-188Q18 -199 27 -201"),
    "k": (_ASCENDER + "L56 -108L84 -140C108 -164 144 -132 122 -106L98 -80L130 -40C148 -12 108 16 86 -10L56 -48L56 -26"
          "C56 12 0 12 0 -26Z", "M18 -156V-188Q18 -199 27 -201"),
    "i": (box(0, -140, 56, 143, 28), "M18 -90V-110Q18 -120 26 -122"),
    "n": ("M0 -120C0 -152 40 -156 50 -134C84 -164 136 -148 136 -90L136 -26C136 12 81 12 81 -26L81 -80"
          "C81 -102 55 -102 55 -78L55 -26C55 12 0 12 0 -26Z", "M17 -96V-118Q17 -128 25 -130"),
}
HONEY = Material("#ffd23c", "#fb9430", "#fff6b0")
MINT = Material("#8ee05a", "#3cb060", "#e0fca0")
PEBBLE = Material("#c4c4d4", "#9490ac", "#eeeef4")


def _sprout():
    return (line("M0 4Q-2 -10 2 -20", OUTLINE, 12) + line("M0 4Q-2 -10 2 -20", GREEN.base, 4)
            + solid("M2 -18C2 -46 26 -54 48 -48C48 -24 28 -10 2 -18Z", GREEN, outline=5, depth=4)
            + solid("M0 -16C-22 -10 -38 -20 -40 -40C-20 -46 -2 -38 0 -16Z", GREEN, outline=5, depth=4))


def _pebble_child(colours=PEBBLE):
    """A smiling pebble with a sprout, 110 wide, sitting on the origin."""
    eye = paint(ellipse(0, 0, 7.5, 9.5), OUTLINE) + paint(ellipse(-2.4, -3.4, 3), WHITE)
    return (put(_sprout(), 0, -82)
            + solid("M-55 -30C-56 -62 -30 -84 2 -84C34 -84 56 -60 55 -30C54 -6 30 0 0 0C-30 0 -54 -6 -55 -30Z", colours,
                    paint(ellipse(-33, -27, 10, 6) + ellipse(35, -27, 10, 6), PINK.base, 0.85), depth=6)
            + each(eye, (-19, -42), (21, -42)) + line("M-7 -29Q1 -19 9 -29", OUTLINE, 4))


def _letter_face(letter, colours):
    shape, gleam = LETTERS[letter]
    freckles = paint(ellipse(24, -40, 7, 5) + ellipse(38, -24, 4, 3) + ellipse(112, -104, 5, 4), colours.shade, 0.45)
    return (line(shape, OUTLINE, 13)
            + clipped(shape, paint(shape, colours.shade),
                      put(wash(shape, colours.light, colours.base, colours.base), -3, -10), freckles)
            + line(gleam, WHITE, 9, 0.9))


@picture("title/title_text.png", 1100, 340)
def game_name():
    places = (("P", 0, 14, -6), ("e", 158, 8, -4), ("b", 300, -2, -3), ("b", 448, -4, 1), ("l", 598, -8, 1),
              ("e", 680, -4, 2), ("k", 820, -4, 3), ("i", 968, 2, 4), ("n", 1036, 4, 5))

    def backing(colour, width, drop):
        contours = {letter: shape.partition("Z")[0] + "Z" for letter, (shape, _) in LETTERS.items()}
        return "".join(put(paint(contours[letter], colour) + line(contours[letter], colour, width), x, y + drop,
                           lean=lean) for letter, x, y, lean in places)

    faces = "".join(put(_letter_face(letter, HONEY if i < 6 else MINT), x, y, lean=lean)
                    for i, (letter, x, y, lean) in enumerate(places))
    halo = paint(ellipse(1012, -182, 66, 56) + ellipse(1040, -246, 34, 30) + ellipse(1004, -246, 30, 29), WHITE)
    return group(group(backing("#1c4c9c", 54, 24), opacity=0.35), backing(WHITE, 54, 2), backing(WHITE, 54, 14), halo,
                 backing(OUTLINE, 28, 0), backing(OUTLINE, 28, 14), faces,
                 put(_pebble_child(), 1008, -146, 0.9, lean=8),
                 each(sparkle(YELLOW.light), (238, -210, 1.7), (752, -214, 1.5), (1130, -208, 1.3)),
                 at=(48, 272), scale=0.86)


@picture("title/clogo.png", 320, 320)
def maker_badge():
    disc = ellipse(160, 160, 132)
    scene = (wash(disc, "#7cd0fa", CREAM.light) + paint(ellipse(160, 150, 92), WHITE, 0.4)
             + solid(ellipse(160, 320, 170, 76), GREEN, outline=5))
    return (paint(ellipse(160, 160, 158), WHITE) + solid(ellipse(160, 160, 149), ORANGE, outline=7, depth=5)
            + clipped(disc, scene) + line(disc, OUTLINE, 6)
            + solid("M76 240C74 212 116 202 162 202C210 202 246 214 244 240C242 264 200 270 160 270S78 264 76 240Z",
                    STONE)
            + solid("M96 194C92 172 126 162 162 160C198 158 226 168 226 188C226 208 192 214 160 215S99 212 96 194Z",
                    TEAL)
            + put(_pebble_child(YELLOW), 158, 170, 0.98, lean=-4))


@picture("title/cname.png", 600, 100)
def maker_name():
    def words(colour, width):
        return element("text", "Pebblekin Team", x=300, y=76, font_family="BM JUA_TTF", font_size=76,
                       text_anchor="middle", fill=colour, stroke=colour, stroke_width=width)

    return words(WHITE, 23) + words(OUTLINE, 14) + words(YELLOW.base, 1.5)
