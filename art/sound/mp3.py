"""Writes and reads MP3 files whose LAME header tells a decoder exactly which samples to play."""

import subprocess
import tempfile
from pathlib import Path

import numpy as np
from scipy.io import wavfile

from .studio import RATE

LEAD_IN, LEAD_OUT = 2304, 1152  # the header's 12-bit fields must hold these plus the encoder's own
TRIM_OFFSET, CHECKSUM_OFFSET = 21, 34  # from the start of the "LAME" tag


def write(path, sound, quality=2):
    path.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as folder:
        wave = Path(folder, "in.wav")
        wavfile.write(wave, RATE, np.round(sound * 32767).astype(np.int16))
        subprocess.run(["lame", "--quiet", "--noreplaygain", "-V", str(quality), wave, path], check=True)


def write_loop(path, sound):
    """Encodes the loop with some of its own end before it and of its start after it, and has the header
    trim both. Otherwise the encoder would see a jump from silence at either edge and smear it into a tick."""
    write(path, np.concatenate([sound[-LEAD_IN:], sound, sound[:LEAD_OUT]]), quality=3)
    data = bytearray(path.read_bytes())
    tag = data.index(b"LAME")
    trim, checksum = tag + TRIM_OFFSET, tag + CHECKSUM_OFFSET
    delay, padding = divmod(int.from_bytes(data[trim:trim + 3], "big"), 1 << 12)
    data[trim:trim + 3] = ((delay + LEAD_IN) << 12 | padding + LEAD_OUT).to_bytes(3, "big")
    data[checksum:checksum + 2] = crc16(data[:checksum]).to_bytes(2, "big")
    path.write_bytes(data)


def crc16(data):
    crc = 0
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = crc >> 1 ^ (0xA001 if crc & 1 else 0)
    return crc


def read(path):
    raw = subprocess.run(["lame", "--quiet", "--decode", "-t", path, "-"], stdout=subprocess.PIPE, check=True).stdout
    return np.frombuffer(raw, "<i2").reshape(-1, 2) / 32768
