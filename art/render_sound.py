#!/usr/bin/python3
"""Renders the music and effects under assets/ from their sources in art/sound/."""

import argparse
import fnmatch
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from sound import measure, mp3, studio
from sound.effect import read_effects
from sound.tune import Tune

ART = Path(__file__).resolve().parent
ASSETS = ART.parent / "assets"


def read_sources():
    tunes = {f"bgm/bgm_{path.stem}.mp3": Tune(path) for path in sorted(ART.glob("sound/tunes/*.txt"))}
    effects = {f"sfx/{name}.mp3": effect for name, effect in read_effects(ART / "sound/effects.txt").items()}
    return tunes | effects


def render(name, source):
    write = mp3.write_loop if isinstance(source, Tune) else mp3.write
    write(ASSETS / name, source.render())


def report(sources):
    """Prints the measurements and returns whether every file is free of faults."""
    print(measure.HEADING)
    clean = True
    for name, source in sources.items():
        loop_length = studio.frames(source.length * source.eighth) if isinstance(source, Tune) else None
        row, faults = measure.describe(name, mp3.read(ASSETS / name), loop_length)
        print(row, *(f"FAULT: {fault}" for fault in faults), sep="  ")
        clean &= not faults
    return clean


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("patterns", nargs="*", default=["*"], help="for example 'bgm/*' or '*hatch*'")
    parser.add_argument("--measure", action="store_true", help="measure the files in place of rendering them")
    arguments = parser.parse_args()
    sources = {name: source for name, source in read_sources().items()
               if any(fnmatch.fnmatch(name, pattern) for pattern in arguments.patterns)}
    if not sources:
        parser.error("no sound matches")
    if arguments.measure:
        return 0 if report(sources) else 1
    with ProcessPoolExecutor(4) as pool:
        list(pool.map(render, sources, sources.values()))
    return 0


if __name__ == "__main__":
    sys.exit(main())
