"""What every picture is made from: the palette, SVG building blocks and the catalogue."""
