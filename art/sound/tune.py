"""Reads a score from tunes/ and mixes it into one seamless loop."""

import random
import re
from dataclasses import dataclass, field
from itertools import cycle

from . import notation, sampler, studio
from .notation import Note


@dataclass
class Voice:
    instrument: str
    level: float
    pan: float
    wet: float
    gate: float
    octave: int
    low: int
    notes: list = field(default_factory=list)  # timed in eighths

    @classmethod
    def parse(cls, instrument, *words):
        given = {"level": 0, "pan": 0, "wet": 0.5, "gate": 0.92, "octave": 0, "low": "g3"}
        given |= notation.parse_options(words)
        octave, low = int(given.pop("octave")), notation.parse_key(given.pop("low"))
        return cls(instrument, octave=octave, low=low, **{name: float(value) for name, value in given.items()})

    def keys(self, name, chord):
        if len(name) == 1:
            return chord.keys(name, self.low)
        return [notation.fixed_key(name) + 12 * self.octave]


class Tune:
    def __init__(self, path):
        self.voices = {}
        self.length = 0  # in eighths
        self.chords = []  # of the section being read: one list for each bar
        phrases = {}
        for statement in notation.statements(path):
            head, _, body = statement.partition(": ")
            body = re.sub(r"@(\w+)", lambda name: phrases[name[1]], body)
            match head.split():
                case ["tune", *words]:
                    options = notation.parse_options(words)
                    self.eighth = 30 / float(options["tempo"])
                    self.bar = 2 * int(options["beats"])
                    self.room, self.loudness = float(options["room"]), float(options["loudness"])
                case ["voice", name, *words]:
                    self.voices[name] = Voice.parse(*words)
                case ["phrase", name]:
                    phrases[name] = body
                case ["section", _]:
                    self.chords = [list(map(notation.parse_chord, bar.split())) for bar in body.split("|")]
                    self.length += self.bar * len(self.chords)
                case [name] if name in self.voices:
                    self.add_line(self.voices[name], body.split("|"))
                case _:
                    raise ValueError(f"{path.name}: cannot read '{statement}'")

    def add_line(self, voice, bars):
        """Fills the latest section with the bars, repeating them as often as it takes."""
        if len(self.chords) % len(bars):
            raise ValueError(f"{len(bars)} bars do not fill a section of {len(self.chords)}: {'|'.join(bars)}")
        start = self.length - self.bar * len(self.chords)
        for chords, text in zip(self.chords, cycle(bars)):
            if text.strip() == "hold":
                text = f"X:{self.bar / len(chords)} " * len(chords)
            at = 0
            for names, length, velocity in notation.parse_steps(text):
                chord = chords[int(at * len(chords) / self.bar) % len(chords)]
                voice.notes += [Note(start + at, length, key, velocity)
                                for name in names for key in voice.keys(name, chord)]
                at += length
            if at != self.bar:
                raise ValueError(f"a bar of {at} eighths in place of {self.bar}: {text}")
            start += self.bar

    def performance(self, name):
        """A voice's notes in seconds, leaning on the beats and a little uneven, as a player's would be."""
        voice, chance = self.voices[name], random.Random(name)
        for note in voice.notes:
            stress = 6 if note.start % self.bar == 0 else 0 if note.start % 2 == 0 else -5
            yield Note(note.start * self.eighth + 0.006 * chance.random(), note.length * self.eighth * voice.gate,
                       note.key, note.velocity + stress + round(8 * chance.random() - 4))

    def render(self):
        dry, send = [], []
        for name, voice in self.voices.items():
            stem = studio.panned(sampler.play(voice.instrument, self.performance(name)), voice.pan)
            dry.append(stem * studio.gain(voice.level - studio.loudness(stem)))
            send.append(dry[-1] * voice.wet)
        mix = studio.mixed([*dry, studio.reverberation(studio.mixed(send), self.room)])
        loop = studio.folded(studio.filtered(mix, "highpass", 35), studio.frames(self.length * self.eighth))
        return loop * studio.gain(self.loudness - studio.loudness(loop))
