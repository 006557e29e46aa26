"""The game's pictures, each a function that returns SVG."""
