"""The list of all pictures. Modules add theirs with `picture` when they are imported."""

from typing import Callable, NamedTuple


class Picture(NamedTuple):
    width: int
    height: int
    draw: Callable[[], str]
    crop: bool
    lift: int


PICTURES: dict[str, Picture] = {}


def picture(path, width, height, crop=False, lift=0):
    """Registers a function that returns the SVG content of assets/`path`.

    With `crop`, the rendered picture is cut down to what was drawn. `lift` then adds that many clear rows below it.
    """
    def register(draw):
        if path in PICTURES:
            raise ValueError(f"{path} is drawn twice")
        PICTURES[path] = Picture(width, height, draw, crop, lift)
        return draw
    return register
