"""Panels, buttons, icons and effect sheets."""
