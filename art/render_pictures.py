#!/usr/bin/python3
"""Renders the pictures under assets/ from their sources in art/pictures/.

Usage: art/render_pictures.py [PATTERN...]    for example 'monster/m_3_*' or 'farmui/*'
       art/render_pictures.py --check [PATTERN...]    names the pictures that differ from their sources, writing none
"""

import fnmatch
import importlib
import io
import pkgutil
import subprocess
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from PIL import Image

import pictures
from pictures.kit.catalogue import PICTURES
from pictures.kit.svg import document

ASSETS = Path(__file__).resolve().parent.parent / "assets"


def render(path, check=False):
    """Writes the picture; with `check`, only says whether the file differs from what its source renders."""
    entry = PICTURES[path]
    svg = document(entry.width, entry.height, entry.draw())
    png = subprocess.run(["rsvg-convert"], input=svg.encode(), stdout=subprocess.PIPE, check=True).stdout
    image = Image.open(io.BytesIO(png)).convert("RGBA")
    if entry.crop:
        image = image.crop(image.getchannel("A").getbbox())
    image = image.crop((0, 0, image.width, image.height + entry.lift))
    if image.getchannel("A").getextrema() == (255, 255):
        image = image.convert("RGB")
    if check:
        rendered = io.BytesIO()
        image.save(rendered, "PNG", optimize=True)
        return not (ASSETS / path).is_file() or (ASSETS / path).read_bytes() != rendered.getvalue()
    (ASSETS / path).parent.mkdir(parents=True, exist_ok=True)
    image.save(ASSETS / path, optimize=True)
    return False


def main(arguments):
    check = "--check" in arguments
    patterns = [argument for argument in arguments if argument != "--check"] or ["*"]
    for module in pkgutil.walk_packages(pictures.__path__, "pictures."):
        importlib.import_module(module.name)
    paths = [path for path in PICTURES if any(fnmatch.fnmatch(path, pattern) for pattern in patterns)]
    if not paths:
        sys.exit("No picture matches " + " ".join(patterns))
    with ProcessPoolExecutor() as pool:
        differs = list(pool.map(render, paths, [check] * len(paths)))
    if not check:
        print(f"Rendered {len(paths)} pictures")
        return
    stale = [path for path, differing in zip(paths, differs) if differing]
    if stale:
        print(*stale, sep="\n")
        sys.exit(f"{len(stale)} of {len(paths)} pictures differ from their sources")
    print(f"All {len(paths)} pictures are as their sources render them")


if __name__ == "__main__":
    main(sys.argv[1:])
