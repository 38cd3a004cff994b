"""The music: a slow waltz in D major for bells, harp and strings."""

import numpy as np

from .synth import TAU, band, bell, harp, hz, marimba, mix, random, reverberate, swell, times, wrap

BEAT = 0.75
BAR = 3 * BEAT

# The bass, then the notes that the harp and the strings share.
CHORDS = {
    "D": "D3 A3 D4 F#4",
    "A/C#": "C#3 A3 C#4 E4",
    "Bm": "B2 F#3 B3 D4",
    "F#m": "F#2 A3 C#4 F#4",
    "G": "G2 G3 B3 D4",
    "Gmaj7": "G2 B3 D4 F#4",
    "D/F#": "F#2 A3 D4 F#4",
    "Em7": "E3 G3 B3 D4",
    "Asus": "A2 A3 D4 E4",
    "A": "A2 A3 C#4 E4",
    "Gm": "G2 G3 A#3 D4",
}

# A bar a row: its chord and its melody, with each note's length in beats unless that is one.
SCORE = [
    ("D", "F#5:1.5 E5:.5 F#5"), ("A/C#", "A5:2 E5"), ("Bm", "D5:1.5 C#5:.5 D5"), ("F#m", "F#5:2 C#5"),
    ("G", "B4 D5 G5"), ("D/F#", "F#5:1.5 E5:.5 D5"), ("Em7", "E5 G5 F#5:.5 D5:.5"), ("A", "E5:3"),

    ("D", "F#5:1.5 E5:.5 F#5"), ("A/C#", "A5:2 C#6"), ("Bm", "D6:1.5 C#6:.5 B5"), ("F#m", "A5:2 F#5"),
    ("G", "G5 B5 A5:.5 G5:.5"), ("D/F#", "F#5 A5 D5"), ("A", "E5:1.5 D5:.5 C#5"), ("D", "D5:3"),

    ("Gmaj7", "B5:2 A5:.5 G5:.5"), ("F#m", "A5:2 F#5"), ("Em7", "G5:1.5 F#5:.5 E5"), ("Bm", "F#5:2 D5"),
    ("G", "B4 D5 G5"), ("Gm", "A#5:1.5 A5:.5 G5"), ("Asus", "E5:2 D5"), ("A", "C#5:2 E5"),
]
SECOND_VERSE = range(8, 16)


def strings(pitch, seconds):
    t = times(seconds)
    tone = sum(np.sin(TAU * hz(pitch) * detune * number * t + random.uniform(0, TAU)) / number ** 2
               for detune in (0.9975, 1, 1.0025) for number in range(1, 6))
    return tone * swell(seconds, 0.9, 1.1)


def notes():
    """Yields (start, gain, sound, pan), with pan from 0 on the left to 1 on the right."""
    for bar, (chord, melody) in enumerate(SCORE):
        start = bar * BAR
        bass, *upper = CHORDS[chord].split()
        yield start, 0.42, harp(bass, 0.9), 0.5
        for place, pitch in enumerate(upper):
            yield start, 0.035, strings(pitch, BAR + 0.9), 0.2 + 0.3 * place
        for eighth, place in enumerate((0, 1, 2, 1, 0) if bar >= SECOND_VERSE.start else (0, 1, 2), 1):
            moment = start + eighth * BEAT / 2 + random.uniform(0, 0.012)
            yield moment, random.uniform(0.17, 0.22), harp(upper[place], 0.5), 0.25 + 0.1 * place

        for note in melody.split():
            pitch, _, beats = note.partition(":")
            length = float(beats or 1) * BEAT
            yield start, random.uniform(0.33, 0.39), bell(pitch, 0.35 + 0.25 * length), 0.58
            if bar in SECOND_VERSE:
                yield start, 0.13, marimba(hz(pitch) / 2, 0.3), 0.7
            start += length


def winter_waltz():
    played = list(notes())

    def channel(share):
        dry = mix(*((start, gain * np.sqrt(share(pan)), sound) for start, gain, sound, pan in played))
        return band(wrap(reverberate(dry, 3, 0.45), len(SCORE) * BAR), 45, 7000)

    return np.array([channel(lambda pan: 1 - pan), channel(lambda pan: pan)])


TRACKS = {"music/WinterWaltz": (winter_waltz, -21)}
