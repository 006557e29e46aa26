"""Reads the note language shared by tunes and effects, which README.md describes."""

import re
from dataclasses import dataclass

PITCH_CLASSES = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
QUALITIES = {
    "": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11), "sus": (0, 5, 7), "dim": (0, 3, 6),
}
DRUMS = {
    "kick": 36, "rim": 37, "snare": 38, "hat": 42, "lowtom": 45, "openhat": 46, "tom": 48, "crash": 49,
    "tamb": 54, "bongo": 60, "conga": 63, "shaker": 70, "block": 76, "lowblock": 77, "triangle": 81,
}
VELOCITIES = {"?": 62, "": 86, "!": 104}


@dataclass(frozen=True)
class Note:
    start: float
    length: float
    key: int
    velocity: int


@dataclass(frozen=True)
class Chord:
    tones: tuple  # pitch classes: root, third, fifth and perhaps seventh
    bass: int

    def keys(self, symbol, low):
        """The keys that an accompaniment symbol stands for, none of them below `low`."""
        def lowest(pitch_class):
            return low + (pitch_class - low) % 12

        voicing = sorted(map(lowest, self.tones))
        if symbol.isdigit():
            octave, index = divmod(int(symbol) - 1, len(voicing))
            return [voicing[index] + 12 * octave]
        return {"X": voicing, "B": [lowest(self.bass)], "O": [lowest(self.bass) + 12],
                "T": [lowest(self.tones[1])], "F": [lowest(self.tones[2])]}[symbol]


def match(pattern, text):
    found = re.fullmatch(pattern, text)
    if not found:
        raise ValueError(f"cannot read '{text}'")
    return found.groups(default="")


def parse_key(name):
    letter, accidental, octave = match(r"([a-g])([#b]?)(\d)", name)
    return 12 * (int(octave) + 1) + PITCH_CLASSES[letter] + ACCIDENTALS[accidental]


def parse_chord(name):
    root, quality, bass = match(r"([A-G][#b]?)(\w*)(?:/([A-G][#b]?))?", name)
    root_key, bass_key = (parse_key(note.lower() + "0") for note in (root, bass or root))
    return Chord(tuple((root_key + step) % 12 for step in QUALITIES[quality]), bass_key % 12)


def parse_steps(text):
    """Yields (names, length, velocity) for each word; a rest has no names."""
    for word in text.split():
        names, length, mark = match(r"([\w#+]+)(?::([\d.]+))?([!?]?)", word)
        yield [] if names == "r" else names.split("+"), float(length or 1), VELOCITIES[mark]


def fixed_key(name):
    return DRUMS[name] if name in DRUMS else parse_key(name)


def parse_options(words):
    return dict(match(r"(\w+)=(\S+)", word) for word in words)


def statements(path):
    """The file's statements without comments; a line that starts with '|' continues the one before."""
    text = re.sub(r"(?m)(^|\s)#.*$", "", path.read_text())
    return [line.strip() for line in re.sub(r"\n\s*\|", " |", text).splitlines() if line.strip()]
