"""Measures a decoded file and says what is wrong with it."""

import numpy as np

from . import studio
from .studio import RATE, decibels

INAUDIBLE = -60  # dBFS
CLICK = 5  # dB; steady treble alone varies by nearly this much
HEADING = f"{'':28}{'seconds':>8}{'LUFS':>8}{'peak dB':>8}{'lead ms':>8}  ending"


def seam_click(loop):
    """Treble at the join, in dB over the strongest in the 4 ms around it or over what is inaudible."""
    half, near = studio.frames(0.002), studio.frames(0.0002)
    treble = np.abs(studio.filtered(np.concatenate([loop[-2 * half:], loop[:half]]), "highpass", 12000))[half:]
    join = slice(half - near, half + near)
    return decibels(treble[join].max()) - max(decibels(np.delete(treble, join, axis=0).max()), INAUDIBLE)


def describe(name, sound, loop_length=None):
    """One row under HEADING, and the faults found. A tune comes with the length that its score asks for."""
    peak, lead = decibels(studio.peak(sound)), 1000 * studio.onset(sound) / RATE
    checks = {"peak above -1 dBFS": peak > -1, "starts late": lead > 10}
    if loop_length:
        loudness, extra, click = studio.loudness(sound), len(sound) - loop_length, seam_click(sound)
        ending = f"seam: {extra:+} samples, click {click:+.0f} dB, step {studio.peak(sound[0] - sound[-1]):.4f}"
        checks |= {"loops out of time": extra != 0, "clicks at the seam": click > CLICK}
    else:
        loudness, tail = studio.burst_loudness(sound), decibels(studio.peak(sound[-studio.frames(0.002):]))
        ending = f"last 2 ms: {tail:.0f} dB"
        checks["ends abruptly"] = tail > -55
    row = f"{name:28}{len(sound) / RATE:8.2f}{loudness:8.1f}{peak:8.1f}{lead:8.1f}  {ending}"
    return row, [fault for fault, found in checks.items() if found]
