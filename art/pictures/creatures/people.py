"""The build, faces and gear of the creatures that stand on two legs and carry things."""

from typing import NamedTuple

from ..kit.palette import DARK_WOOD, RED, STEEL, YELLOW, Material
from ..kit.svg import box, ellipse, paint
from .anatomy import blob, face, jewel, leg_shape, limb, part, patch, stroke
from .bodies import GROUND, placed

SKIN = Material("#fcc89c", "#e89c7c", "#ffe4c4")


class Build(NamedTuple):
    """The proportions of a figure that stands at x = 100."""

    head_y: int
    head_scale: float
    shoulder_y: int
    half_width: int
    hip_y: int
    limb: float
    stance: int

    def head(self, content, rotate=0):
        return placed(content, 103, self.head_y, self.head_scale, rotate)

    def torso(self, material, *markings):
        w, top, hip = self.half_width, self.shoulder_y, self.hip_y
        return part(blob(f"{100 - w},{top + 4} 100,{top - 12} {100 + w},{top + 4} {100 + w * 0.88},{hip} 100,{hip + 6} "
                         f"{100 - w * 0.88},{hip}"), material, *markings, depth=5)

    def kilt(self, material, belt=DARK_WOOD, buckle=RED):
        w, y = self.half_width * 0.92, self.hip_y - 8
        pleats = stroke("|".join(f"{100 + w * i / 2.4},{y} {100 + w * i / 2},{y + 24}" for i in (-1.5, -0.5, 0.5, 1.5)),
                        material.shade, 2.6)
        return (part(blob(f"{100 - w},{y}! {100 + w},{y}! {106 + w},{y + 17}! 100,{y + 21} {94 - w},{y + 17}!"),
                     material, pleats, depth=3)
                + part(box(99 - w, y - 5, 2 * w + 2, 8, 4), belt, depth=2, ink=3) + jewel(105, y - 1, 5.5, buckle))

    def legs(self, material, boots):
        def leg(side):
            shin = paint(box(0, GROUND - self.limb * 1.5, 200, 30), boots.base)
            return part(leg_shape(100 + side * self.half_width * 0.5, self.hip_y, GROUND, self.limb,
                                  side * self.stance),
                        material, shin, depth=3)
        return leg(1) + leg(-1)

    def arm(self, side, x, y, material):
        """The arm on the left (-1) or right (1) of the picture, reaching to a fist at (x, y)."""
        sx, sy, r = 100 + side * (self.half_width - 3), self.shoulder_y + 6, self.limb
        elbow = f"{(sx + x) / 2 + side * 2},{(sy + y) / 2 + 5},{r * 0.88}"
        knuckles = stroke("|".join(f"{x + side * r * 0.3},{y + dy} {x + side * r},{y + dy}"
                                   for dy in (-r * 0.3, r * 0.3)), width=2)
        return (limb(f"{sx},{sy},{r} {elbow} {x},{y},{r * 0.72}", material)
                + part(ellipse(x, y, r * 0.98), material, knuckles, depth=3, ink=3.2))

    def cape(self, material, reach):
        y = self.shoulder_y
        return part(blob(f"116,{y - 8}! 76,{y - 6} {100 - reach * 0.7},{y + 14} "
                         f"{100 - reach},{y + 26}! {112 - reach},{y + 40}! "
                         f"{106 - reach},{y + 58}! {128 - reach},{y + 58}! {136 - reach},188! 124,184!"), material,
                    stroke(f"76,{y + 10} {124 - reach},{y + 44}", material.shade))

    def pauldron(self, side, material):
        x, y, r = 100 + side * self.half_width, self.shoulder_y + 4, self.limb * 1.45
        return part(blob(f"{x - r},{y + r * 0.5}! {x - r * 0.6},{y - r * 0.6} "
                         f"{x + r * 0.6},{y - r * 0.6} {x + r},{y + r * 0.5}!"),
                    material, depth=3)


BUILDS = (Build(110, 1.02, 152, 22, 178, 8, 1), Build(84, 0.98, 126, 27, 166, 10, 4),
          Build(62, 0.95, 104, 35, 156, 12.5, 9))


def human_head(grade, iris, lips, skin=SKIN):
    return (part([blob("-38,-4 -28,-32 2,-40 32,-30 41,-2 35,25 6,37 -26,28"), ellipse(-38, 8, 8)], skin, depth=4)
            + face(8, 5, 33, 10.5 - grade * 0.4, ("round", "bold", "fierce")[grade], lips, iris))


def sword(length, width, blade=STEEL, hilt=YELLOW, gem=RED):
    """A sword that points up from a fist at the origin."""
    w = width / 2
    return (limb("0,14,4 0,-10,4", DARK_WOOD) + part(ellipse(0, 17, 5.5), hilt, depth=2)
            + part(blob(f"{-w * 0.8},-12! {-w},{-length + w * 2}! 0,{-length}! {w},{-length + w * 2}! {w * 0.8},-12!"),
                   blade,
                   patch(f"0,-12! 0,{-length}! {-w},{-length}! {-w},-12!", blade.light), depth=0)
            + limb(f"{-w - 8},-17,4 0,-13,5 {w + 8},-17,4", hilt) + jewel(0, -14, 4.5, gem))
