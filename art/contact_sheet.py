#!/usr/bin/python3
"""Writes docs/creatures.png from the rendered pictures: a row for each kind of creature, then the bosses."""

from pathlib import Path

from PIL import Image

ROOT = Path(__file__).resolve().parent.parent
KINDS, TYPES, GRADES = 12, 4, 3
WIDTH, MARGIN = 1860, 20
ROW_COLOURS = ("#fff8e4", "#fbe9c0")


def row(paths, scale, colour):
    """The pictures side by side, standing on one line."""
    pictures = [Image.open(ROOT / "assets" / path).convert("RGBA") for path in paths]
    pictures = [p.resize((round(p.width * scale), round(p.height * scale)), Image.LANCZOS) for p in pictures]
    strip = Image.new("RGB", (WIDTH, max(p.height for p in pictures) + MARGIN), colour)
    cell = (WIDTH - 2 * MARGIN) // len(pictures)
    for i, picture in enumerate(pictures):
        corner = (MARGIN + i * cell + (cell - picture.width) // 2, strip.height - MARGIN // 2 - picture.height)
        strip.paste(picture, corner, picture)
    return strip


def main():
    rows = [row([f"monster/m_{kind}_{t}_{grade}.png" for t in range(TYPES) for grade in range(GRADES)],
                0.66, ROW_COLOURS[kind % 2]) for kind in range(KINDS)]
    rows.append(row([f"boss/b_{kind}_{t}_0.png" for kind in (12, 13) for t in range(TYPES)], 0.45, ROW_COLOURS[0]))
    sheet = Image.new("RGB", (WIDTH, sum(strip.height for strip in rows)))
    y = 0
    for strip in rows:
        sheet.paste(strip, (0, y))
        y += strip.height
    (ROOT / "docs").mkdir(exist_ok=True)
    # A palette keeps the file small.
    sheet.quantize(256, Image.Quantize.FASTOCTREE).save(ROOT / "docs" / "creatures.png", optimize=True)


if __name__ == "__main__":
    main()
