#!/usr/bin/python3
"""Renders the pictures under assets/ from their sources in art/pictures/.

Usage: art/render_pictures.py [PATTERN...]    for example 'monster/m_3_*' or 'farmui/*'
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


def render(path):
    entry = PICTURES[path]
    svg = document(entry.width, entry.height, entry.draw())
    png = subprocess.run(["rsvg-convert"], input=svg.encode(), stdout=subprocess.PIPE, check=True).stdout
    image = Image.open(io.BytesIO(png)).convert("RGBA")
    if entry.crop:
        image = image.crop(image.getchannel("A").getbbox())
    image = image.crop((0, 0, image.width, image.height + entry.lift))
    if image.getchannel("A").getextrema() == (255, 255):
        image = image.convert("RGB")
    (ASSETS / path).parent.mkdir(parents=True, exist_ok=True)
    image.save(ASSETS / path, optimize=True)


def main(patterns):
    for module in pkgutil.walk_packages(pictures.__path__, "pictures."):
        importlib.import_module(module.name)
    paths = [path for path in PICTURES if any(fnmatch.fnmatch(path, pattern) for pattern in patterns)]
    if not paths:
        sys.exit("No picture matches " + " ".join(patterns))
    with ProcessPoolExecutor() as pool:
        list(pool.map(render, paths))
    print(f"Rendered {len(paths)} pictures")


if __name__ == "__main__":
    main(sys.argv[1:] or ["*"])
