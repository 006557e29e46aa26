"""Reads the recipes in effects.txt and builds each effect from its layers."""

from dataclasses import dataclass, field

import numpy as np
from scipy import signal

from . import notation, sampler, studio
from .notation import Note
from .studio import RATE

CEILING = -3  # dBFS, which leaves room for the encoder's overshoot
ROOM_SECONDS = 0.9


def glide(points, count):
    """`count` frequencies that pass evenly through points such as '300>900>600'."""
    logs = np.log([float(point) for point in points.split(">")])
    return np.exp(np.interp(np.linspace(0, len(logs) - 1, count), np.arange(len(logs)), logs))


def shaped(wave, attack=0.002, fall=30):
    """Rises over `attack` seconds, falls by `fall` dB over the rest and closes without a click."""
    time = np.arange(len(wave)) / RATE
    level = studio.gain(np.interp(time, [float(attack), time[-1]], [0, -float(fall)]))
    level *= np.minimum(time / float(attack), 1) * np.minimum((time[-1] - time) / 0.008, 1)
    return np.column_stack([wave * level] * 2)


def tone(length, hz, bright=0, wobble=0, rate=0, **envelope):
    time = np.arange(studio.frames(float(length))) / RATE
    vibrato = 2 ** (float(wobble) / 12 * np.sin(2 * np.pi * float(rate) * time))
    phase = 2 * np.pi * np.cumsum(glide(hz, len(time)) * vibrato) / RATE
    return shaped(sum(float(bright) ** n * np.sin((n + 1) * phase) for n in range(8)), **envelope)


def noise(length, hz, width=0.6, **envelope):
    count = studio.frames(float(length))
    white = np.random.RandomState(count).standard_normal(count)
    bins, times, spectrum = signal.stft(white, RATE, nperseg=512)
    octaves_off = np.log2(np.maximum(bins, 1)[:, None] / glide(hz, len(times)))
    band = np.exp(-0.5 * (octaves_off / float(width)) ** 2)
    band /= np.sqrt((band ** 2).sum(axis=0))
    return shaped(signal.istft(spectrum * band, RATE)[1][:count], **envelope)


def phrase(instrument, text, step=0.1, gate=0.9):
    notes, at = [], 0
    for names, length, velocity in notation.parse_steps(text):
        seconds = length * float(step)
        notes += [Note(at, seconds * float(gate), notation.fixed_key(name), velocity) for name in names]
        at += seconds
    sound = sampler.play(instrument, notes)
    return sound[max(studio.onset(sound) - studio.frames(0.001), 0):]


def layer(statement):
    head, _, text = statement.partition(": ")
    kind, *words = head.split()
    options = notation.parse_options(words)
    starts, level = options.pop("at", "0").split(","), float(options.pop("level", 0))
    sound = phrase(kind, text, **options) if text else {"tone": tone, "noise": noise}[kind](**options)
    sound = sound * studio.gain(level) / studio.peak(sound)
    return studio.mixed([np.pad(sound, ((studio.frames(float(start)), 0), (0, 0))) for start in starts])


@dataclass
class Effect:
    length: float
    loudness: float = -18
    wet: float = 0
    layers: list = field(default_factory=list)

    def render(self):
        dry = studio.mixed([layer(statement) for statement in self.layers])
        mix = studio.mixed([dry, self.wet * studio.reverberation(dry, ROOM_SECONDS)])
        sound = studio.filtered(mix, "highpass", 50)[:studio.frames(self.length)]
        fade_in, fade_out = studio.frames(0.001), len(sound) // 4
        sound[:fade_in] *= np.linspace(0, 1, fade_in)[:, None]
        sound[-fade_out:] *= np.cos(np.linspace(0, np.pi / 2, fade_out))[:, None] ** 2
        return sound * min(studio.gain(self.loudness - studio.burst_loudness(sound)),
                           studio.gain(CEILING) / studio.peak(sound))


def read_effects(path):
    effects = {}
    for statement in notation.statements(path):
        if statement.startswith("effect "):
            _, name, *words = statement.split()
            options = notation.parse_options(words)
            effects[name] = Effect(**{key: float(value) for key, value in options.items()})
        else:
            effects[name].layers.append(statement)
    return effects
