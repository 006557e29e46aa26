"""Plays notes on a General MIDI instrument with fluidsynth."""

import struct
import subprocess
import tempfile
from pathlib import Path

import numpy as np

from .studio import RATE

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RELEASE_SECONDS = 3
PROGRAMS = {
    "celesta": 8, "glockenspiel": 9, "music_box": 10, "vibraphone": 11, "marimba": 12, "xylophone": 13,
    "accordion": 21, "nylon_guitar": 24, "steel_guitar": 25, "upright_bass": 32, "finger_bass": 33,
    "pizzicato": 45, "harp": 46, "timpani": 47, "strings": 48, "slow_strings": 49, "trumpet": 56,
    "trombone": 57, "tuba": 58, "muted_trumpet": 59, "horn": 60, "brass": 61, "oboe": 68, "bassoon": 70,
    "clarinet": 71, "piccolo": 72, "flute": 73, "kalimba": 108, "woodblock": 115, "drums": 0,
}
DRUM_CHANNEL = 9


def variable_length(number):
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.append(number & 0x7F | 0x80)
    return bytes(reversed(groups))


def midi_file(instrument, notes):
    """One track with 500 ticks a beat, which at the default tempo makes a tick a millisecond."""
    channel = DRUM_CHANNEL if instrument == "drums" else 0
    events = []
    for note in notes:
        events.append((round(1000 * note.start), bytes([0x90 | channel, note.key, note.velocity])))
        events.append((round(1000 * (note.start + note.length)), bytes([0x80 | channel, note.key, 0])))
    track, now = bytes([0, 0xC0 | channel, PROGRAMS[instrument]]), 0
    for tick, message in sorted(events):
        track += variable_length(tick - now) + message
        now = tick
    track += variable_length(1000 * RELEASE_SECONDS) + b"\xff\x2f\x00"
    return b"MThd" + struct.pack(">IHHH", 6, 0, 1, 500) + b"MTrk" + struct.pack(">I", len(track)) + track


def play(instrument, notes):
    """Dry stereo samples of notes timed in seconds."""
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "in.mid"), Path(folder, "out.raw")
        midi.write_bytes(midi_file(instrument, notes))
        subprocess.run(["fluidsynth", "-niq", "-R0", "-C0", "-r", str(RATE), "-T", "raw", "-O", "float",
                        "-o", "synth.dynamic-sample-loading=1", "-F", raw, SOUND_FONT, midi],
                       check=True, capture_output=True)
        samples = np.fromfile(raw, np.float32).reshape(-1, 2).astype(float)
    if np.abs(samples).max() < 1e-4:
        raise ValueError(f"{instrument} is silent on these notes")
    return samples
