#!/usr/bin/python3
"""Synthesises everything in assets/sounds. Each run gives the same files.

Needs the packages python3-numpy and vorbis-tools. The results are checked in, so building the game needs neither.
"""

import subprocess
import sys
import wave
from pathlib import Path

import numpy as np

sys.dont_write_bytecode = True

from sounds import effects, music, synth

FOLDER = Path(__file__).resolve().parent.parent / "assets" / "sounds"
HIGHEST_PEAK = 0.8


def loudness(sound):
    """The level of the loudest tenth of a second in dB, with the bass weighted down as small speakers do."""
    mono = np.atleast_2d(sound).mean(axis=0)
    window = synth.RATE // 10
    energy = np.cumsum(np.pad(synth.band(mono, low=150), window) ** 2)
    return 10 * np.log10((energy[window:] - energy[:-window]).max() / window)


def to_pcm(name, sound, level):
    sound = sound * 10 ** ((level - loudness(sound)) / 20)
    peak = np.abs(sound).max()
    if peak > HIGHEST_PEAK:
        sys.exit(f"{name} peaks at {peak:.2f}: lower its level")
    print(f"{name:28} {sound.shape[-1] / synth.RATE:5.2f} s  {level} dB  peak {peak:.2f}")
    return np.round(sound.T * 32767).astype("<i2")


def path_for(name):
    path = FOLDER / name
    path.parent.mkdir(parents=True, exist_ok=True)
    return str(path)


def write_effect(name, sound, level):
    """At half the rate: there is nothing above 10 kHz in it."""
    samples = to_pcm(name, synth.finish(sound), level)[::2]
    with wave.open(path_for(name + ".wav"), "wb") as file:
        file.setparams((1, 2, synth.RATE // 2, 0, "NONE", ""))
        file.writeframes(samples.tobytes())


def begin_at_rest(loop):
    """Turns the loop to begin at the stillest moment shortly before its start, where the encoder's cut does least."""
    tail = np.atleast_2d(loop)[:, -synth.RATE // 4:]
    unrest = np.convolve((tail ** 2).sum(axis=0), np.hanning(24), "valid")
    return np.roll(loop, len(unrest) + 11 - unrest.argmin(), axis=-1)


def write_loop(name, sound, level):
    """At the mixer's own rate, since resampling would leave a seam."""
    channels = len(np.atleast_2d(sound))
    command = ["oggenc", "--quiet", "--quality=6", "--serial=1", "--raw", f"--raw-chan={channels}",
               f"--raw-rate={synth.RATE}", "--output", path_for(name + ".ogg"), "-"]
    subprocess.run(command, input=to_pcm(name, begin_at_rest(sound), level).tobytes(), check=True)


def main():
    for write, table in (write_effect, effects.EFFECTS), (write_loop, effects.LOOPS), (write_loop, music.TRACKS):
        for name, (make, level) in table.items():
            synth.seed(name)
            write(name, make(), level)


if __name__ == "__main__":
    main()
