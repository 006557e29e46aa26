"""What the island's people have built. Each thing stands on the origin."""

from ..kit.palette import CREAM, DARK_WOOD, ORANGE, RED, WHITE, WOOD, YELLOW, Material
from ..kit.svg import box, clipped, ellipse, line, paint
from .brushes import each, put, shadow, wash
from .plants import SNOW

# Window panes have a colour of their own, so that the night can light them.
PANE = "#5d86b4"
ROOF = Material("#ee6a52", "#c4484a", "#ff9a74")


def window(x, y, radius=13):
    return (paint(ellipse(x, y, radius + 4), WHITE) + paint(ellipse(x, y, radius), PANE)
            + line(f"M{x - radius} {y}h{2 * radius}M{x} {y - radius}v{2 * radius}", WHITE, 3))


def fence(left, right, height_at, step=74):
    """Posts and two rails that follow the ground, whose y is `height_at(x)`."""
    feet = [(x, height_at(x)) for x in range(left, right + 1, step)]
    rail = "M" + "L".join(f"{x} {y:.1f}" for x, y in feet)
    rails = line(rail, WOOD.shade, 12) + put(line(rail, WOOD.light, 7), 0, -2.5)
    post = (shadow(20, 5) + wash("M-10 1V-62Q-10 -76 0 -76Q10 -76 10 -62V1Q0 6 -10 1Z", "#f4cc8c", WOOD.base)
            + paint("M4 3V-75Q10 -72 10 -62V1Z", WOOD.shade, 0.6)
            + paint(ellipse(-2, -52, 2) + ellipse(-2, -25, 2), DARK_WOOD.base))
    return (each(rails, (0, -50), (0, -23))
            + "".join(put(post, x, y, lean=(x * 7) % 9 - 4) for x, y in feet))


def windmill():
    tower = "M-66 0L-42 -190H42L66 0Q0 14 -66 0Z"
    sail = (paint(box(2, -158, 42, 122, 5), CREAM.light)
            + line("M2 -156H44V-38H2M2 -126H44M2 -96H44M2 -66H44M23 -156V-38", WOOD.light, 3)
            + line("M0 0V-164", DARK_WOOD.base, 8))
    return (shadow(95) + wash(tower, CREAM.light, CREAM.base, "#d4ac8c", towards=(1, 0))
            + paint("M-18 6V-34a18 18 0 0 1 36 0V6Z", DARK_WOOD.base) + window(0, -92)
            + wash("M-58 -182C-50 -230 -20 -256 0 -266C20 -256 50 -230 58 -182Q0 -168 -58 -182Z",
                   ROOF.light, ROOF.base, ROOF.shade, towards=(1, 0.3))
            + each(sail, *((0, -200, 1, False, lean) for lean in (35, 125, 215, 305)))
            + paint(ellipse(0, -200, 12), DARK_WOOD.shade) + paint(ellipse(-2, -202, 6), WOOD.light))


def barn():
    planks = "".join(f"M{x} -70V0" for x in range(74, 170, 18))
    return (put(shadow(160, 20), 30, 0) + paint("M50 4V-90H170V-6Z", ROOF.shade) + line(planks, "#a63c44", 2)
            + wash("M-10 -176L112 -170L160 -136L186 -72L74 -70L46 -140Z", "#7f9cc8", "#5a6ea4")
            + wash("M-84 0V-84L-60 -138L-10 -170L40 -138L64 -84V4Z", ROOF.light, ROOF.base, ROOF.base)
            + line("M-92 -74L-64 -140L-10 -174L44 -140L72 -74", CREAM.light, 11)
            + paint(box(-46, -72, 72, 73), ROOF.shade)
            + line("M-46 0V-72H26V0M-46 -72L26 0M26 -72L-46 0", CREAM.light, 6) + window(-10, -116)
            + window(118, -40, 11))


def cottage(roof=ROOF):
    return (shadow(105) + wash(box(-70, -90, 140, 94, 10), "#dcb890", CREAM.base, CREAM.light)
            + paint(box(30, -178, 24, 60, 4), "#b49a98")
            + wash("M-92 -72Q-76 -110 -56 -152Q0 -162 56 -152Q76 -110 92 -72Q0 -58 -92 -72Z", roof.light, roof.base)
            + line("M-74 -100Q0 -90 74 -100M-62 -126Q0 -120 62 -126", roof.shade, 4, 0.5)
            + paint("M-46 4V-32a17 17 0 0 1 34 0V4Z", DARK_WOOD.base) + window(30, -32))


def haystack():
    return (shadow(62) + wash("M-52 0C-58 -50 -30 -88 0 -90C30 -88 58 -50 52 0Q0 14 -52 0Z", YELLOW.light,
                              "#f6cc58", YELLOW.shade, towards=(0.7, 1))
            + line("M-30 -50l-5 18M-6 -70l-2 16M22 -56l5 18M-12 -30v18M32 -24l2 14M10 -36l2 12", "#d8962c", 3))


def pyramid():
    shape = "M0 -260L250 -22L70 16L-250 -6Z"
    courses = "".join(f"M-250 {-y - 6}L{70 - y * 0.27:.0f} {16 - y * 1.06:.0f}L250 {-y - 22}"
                      for y in range(30, 230, 30))
    return (paint("M70 16L250 -22L370 6Z", "#a85c40", 0.25)
            + clipped(shape, wash(shape, "#fff4c8", "#fcdc94"),
                      wash("M0 -260L70 16L260 -10V-260Z", "#dc9658", "#c47c50"),
                      line(courses, "#b86c40", 4, 0.45), paint("M-60 -212L13 -204L60 -216L0 -270Z", YELLOW.base, 0.8))
            + paint("M-84 6L-78 -50H-44L-38 9Z", "#844a3c") + line("M-86 -54H-36", "#ffecb8", 9))


def igloo():
    dome = "M-110 0C-112 -80 -56 -122 0 -122C56 -122 112 -80 110 0Q0 22 -110 0Z"
    joints = ("M-110 -40Q0 -16 110 -40M-90 -80Q0 -60 90 -80M-50 -110Q0 -100 50 -110M-30 -104l-6 32M30 -104l6 32"
              "M0 -70v40M62 -74l10 40M-62 -74l-10 40M40 -28l2 38M88 -34l4 36")
    return (shadow(135, colour="#3a68b0")
            + clipped(dome, wash(dome, WHITE, SNOW.base, "#a4c4ec", towards=(1, 0.6)), line(joints, "#98bce6", 3))
            + wash("M-88 14V-24a44 44 0 0 1 88 0V16Q-44 24 -88 14Z", WHITE, SNOW.shade)
            + paint("M-73 17V-20a27 28 0 0 1 54 0V18Z", PANE))


def snowman():
    def ball(y, radius):
        return wash(ellipse(0, y, radius, radius * 0.92), WHITE, SNOW.base, "#a4c4ec", towards=(0.7, 1))

    coal = ellipse(-12, -116, 3.6) + ellipse(10, -116, 3.6) + ellipse(-2, -54, 4) + ellipse(-2, -34, 4)
    return (shadow(62, colour="#3a68b0") + line("M-40 -62L-78 -88l-12 2m12 -2l-2 -13M40 -62L78 -84l4 -12", "#754c3c", 5)
            + ball(-42, 50) + ball(-110, 36) + line("M-27 -84Q0 -72 27 -84M18 -78L26 -50", RED.base, 12)
            + paint(coal, "#3c3c58") + paint("M-1 -111L-28 -103L0 -101Z", ORANGE.base)
            + wash("M-30 -130Q-22 -170 8 -166Q32 -160 30 -128Q0 -138 -30 -130Z", "#6ab4f8", "#3a78d0")
            + paint(ellipse(8, -168, 9), WHITE))


def sailboat():
    return (paint(ellipse(0, 2, 112, 11), WHITE, 0.6) + line("M0 -30V-210", DARK_WOOD.base, 7)
            + wash("M8 -196C70 -160 92 -100 84 -54H8Q26 -120 8 -196Z", WHITE, CREAM.base)
            + wash("M-8 -176Q-62 -120 -80 -54H-8Z", ROOF.light, ROOF.base)
            + paint("M2 -214L44 -206L2 -194Z", YELLOW.base)
            + wash("M-96 -40H104Q88 -4 60 4H-62Q-88 -8 -96 -40Z", WOOD.base, DARK_WOOD.base)
            + line("M-96 -40H104", CREAM.light, 8) + paint("".join(ellipse(x, -18, 6) for x in (-40, 0, 40)), PANE))


def lighthouse():
    tower = "M-42 0L-26 -190H26L42 0Q0 12 -42 0Z"
    return (shadow(62) + clipped(tower, paint(tower, CREAM.light),
                                 line("M-50 -44Q0 -30 50 -44M-50 -126Q0 -112 50 -126", ROOF.base, 40),
                                 paint("M10 -190L16 12H50V-190Z", "#5a4070", 0.22))
            + paint(box(-21, -232, 42, 42), PANE) + line("M-32 -190H32", DARK_WOOD.base, 10)
            + paint("M-34 -228Q0 -284 34 -228Z", ROOF.base))
