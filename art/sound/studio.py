"""Meters, filters and the room. Sound is an array of (left, right) rows with full scale at 1."""

import numpy as np
from scipy import signal

RATE = 44100


def frames(seconds):
    return round(seconds * RATE)


def gain(decibels):
    return 10 ** (decibels / 20)


def decibels(amplitude):
    return 20 * np.log10(max(amplitude, 1e-9))


def peak(sound):
    return np.abs(sound).max()


def onset(sound):
    """The first frame within 30 dB of the peak."""
    return int(np.argmax(np.abs(sound).max(axis=1) > peak(sound) * gain(-30)))


def filtered(sound, kind, hertz):
    return signal.sosfilt(signal.butter(2, hertz, kind, fs=RATE, output="sos"), sound, axis=0)


def block_powers(sound, seconds, hop):
    """K-weighted power (ITU-R BS.1770) of overlapping blocks."""
    weighting = [[1.530841, -2.650980, 1.169079, 1, -1.663655, 0.712595], [1, -2, 1, 1, -1.989170, 0.989199]]
    size = frames(seconds)
    weighted = signal.sosfilt(weighting, np.pad(sound, ((1, size), (0, 0))), axis=0)
    energy = np.cumsum((weighted ** 2).sum(axis=1))
    return (energy[size:] - energy[:-size])[::frames(hop)] / size


def lufs(power):
    return 10 * np.log10(power) - 0.691


def loudness(sound):
    """Gated loudness in LUFS: rests do not count."""
    powers = block_powers(sound, 0.4, 0.1)
    powers = powers[powers > powers.max() * 1e-5]
    return lufs(powers[powers > powers.mean() / 10].mean())


def burst_loudness(sound):
    """LUFS of the loudest 200 ms, about the span over which the ear sums a short sound."""
    return lufs(block_powers(sound, 0.2, 0.005).max())


def panned(sound, position):
    """Centres the sound, then moves it towards -1 (left) or 1 (right) at constant power."""
    angle = (position + 1) * np.pi / 4
    return sound / np.sqrt((sound ** 2).mean(axis=0)) * [np.cos(angle), np.sin(angle)]


def reverberation(sound, seconds):
    """The wet signal of a room that dies away by 60 dB in `seconds`, its treble sooner."""
    time = np.arange(frames(seconds))[:, None] / RATE
    noise = np.random.RandomState(1).standard_normal((len(time), 2))
    response = (filtered(noise, "bandpass", (220, 2500)) * gain(-60 * time / seconds)
                + filtered(noise, "bandpass", (2500, 7000)) * gain(-6 - 110 * time / seconds))
    response *= np.clip((time - 0.012) / 0.02, 0, 1)
    response /= np.sqrt((response ** 2).sum(axis=0))
    return 0.4 * signal.fftconvolve(sound, response, axes=0)


def mixed(sounds):
    total = np.zeros((max(map(len, sounds)), 2))
    for sound in sounds:
        total[:len(sound)] += sound
    return total


def folded(sound, length):
    """Wraps whatever rings on past `length` round to the start, as a listener to the loop would hear it."""
    return np.pad(sound, ((0, -len(sound) % length), (0, 0))).reshape(-1, length, 2).sum(axis=0)
