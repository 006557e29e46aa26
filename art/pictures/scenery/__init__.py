"""Backdrops, maps and the title art."""
