"""Instruments and treatments. A sound is an array of samples; times are in seconds and pitches in Hz or by name."""

import zlib

import numpy as np

RATE = 44100
TAU = 2 * np.pi
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

random = np.random.RandomState()


def seed(name):
    """Gives each sound its own random numbers, so that changing one leaves the others as they are."""
    random.seed(zlib.crc32(name.encode()))


def hz(pitch):
    if not isinstance(pitch, str):
        return pitch
    return 440 * 2 ** ((SEMITONES[pitch[0]] + pitch.count("#") - 9) / 12 + int(pitch[-1]) - 4)


def times(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def ramp(fraction):
    return np.sin(np.clip(fraction, 0, 1) * np.pi / 2) ** 2


def swell(seconds, attack, release):
    t = times(seconds)
    return ramp(t / attack) * ramp((seconds - t) / release)


def mix(*parts):
    """Sums parts given as (start, gain, sound)."""
    total = np.zeros(max(round(start * RATE) + len(sound) for start, _, sound in parts))
    for start, gain, sound in parts:
        total[round(start * RATE):][:len(sound)] += gain * sound
    return total


def band(sound, low=0, high=np.inf, order=2):
    """Filters round the ends, so a loop stays seamless."""
    size = sound.shape[-1]
    f = np.fft.rfftfreq(size, 1 / RATE) + 1e-6
    gain = ((1 + (low / f) ** (2 * order)) * (1 + (f / high) ** (2 * order))) ** -0.5
    return np.fft.irfft(np.fft.rfft(sound) * gain, size)


def noise(seconds, low, high, order=2):
    sound = band(random.standard_normal(round(seconds * RATE)), low, high, order)
    return sound / (3 * sound.std())


def puff(decay, low, high, attack=0.003):
    seconds = attack + 7 * decay
    return noise(seconds, low, high) * np.exp(-times(seconds) / decay) * swell(seconds, attack, decay)


def glide(seconds, pitches, harmonics=(1,)):
    """A steady tone that passes through evenly spaced pitches."""
    t = times(seconds)
    curve = np.exp(np.interp(t, np.linspace(0, seconds, len(pitches)), np.log([hz(each) for each in pitches])))
    phase = TAU * np.cumsum(curve) / RATE
    return sum(gain * np.sin(number * phase) for number, gain in enumerate(harmonics, 1))


def thump(pitch, decay):
    seconds = 7 * decay
    tone = glide(seconds, [pitch * each for each in (1.7, 1, 0.85, 0.8, 0.8, 0.8)], (1, 0.3, 0.1))
    return tone * np.exp(-times(seconds) / decay) * swell(seconds, 0.003, decay)


def struck(*modes, attack=0.002):
    """An instrument that rings in modes given as (frequency ratio, gain, share of the decay)."""

    def play(pitch, decay):
        seconds = 7 * decay
        t = times(seconds)
        ring = sum(gain * np.sin(TAU * hz(pitch) * ratio * t) * np.exp(-t / (decay * share))
                   for ratio, gain, share in modes if hz(pitch) * ratio < 10000)
        return ring * swell(seconds, attack, decay)

    return play


marimba = struck((1, 1, 1), (4, 0.25, 0.25), (9.9, 0.04, 0.1))
bell = struck((1, 1, 1), (2, 0.22, 0.6), (3.01, 0.08, 0.35), (4.18, 0.05, 0.15))
harp = struck((1, 1, 1), (2, 0.4, 0.55), (3, 0.15, 0.35), (4, 0.06, 0.22), (5, 0.02, 0.15), attack=0.006)
wood = struck((1, 1, 1), (2.3, 0.55, 0.6), (3.9, 0.25, 0.35), (5.6, 0.1, 0.2), attack=0.001)
stone = struck((1, 1, 1), (1.47, 0.7, 0.8), (2.13, 0.5, 0.6), (3.31, 0.25, 0.4), attack=0.001)
metal = struck((1, 1, 1), (1.006, 0.4, 1), (2.76, 0.4, 0.5), (5.4, 0.12, 0.25), attack=0.001)
glass = struck((1, 1, 1), (2.32, 0.3, 0.5), (4.25, 0.08, 0.3), attack=0.001)


def run(instrument, pitches, gap, decay):
    return mix(*((index * gap, 1, instrument(pitch, decay)) for index, pitch in enumerate(pitches.split())))


def scatter(count, seconds, make):
    """Debris: sounds at random moments that thin out and grow fainter."""
    moments = np.sort(random.uniform(size=count)) ** 1.5
    return mix(*((moment * seconds, (1 - 0.8 * moment) * random.uniform(0.5, 1), make()) for moment in moments))


def reverberate(sound, seconds, amount):
    """Adds a soft room whose echo dies away in that time. The sound grows by as much."""
    t = times(seconds)
    response = noise(seconds, 200, 4000) * np.exp(-7 * t / seconds) * ramp((t - 0.01) / 0.03)
    response *= amount / np.linalg.norm(response)
    response[0] = 1
    size = len(sound) + len(response)
    padded = 1 << size.bit_length()
    return np.fft.irfft(np.fft.rfft(sound, padded) * np.fft.rfft(response, padded))[:size]


def wrap(sound, seconds):
    """Folds what rings on beyond that time back onto the start, which makes a loop."""
    size = round(seconds * RATE)
    return np.pad(sound, (0, -len(sound) % size)).reshape(-1, size).sum(axis=0)


def finish(sound):
    """Takes off rumble, hiss and the inaudible tail, and begins and ends on zero."""
    lead = RATE // 1000
    sound = band(band(np.pad(sound, (lead, RATE // 2)), low=45), high=8000, order=8)[:len(sound) + lead]
    sound = sound[:np.flatnonzero(np.abs(sound) > 0.004 * np.abs(sound).max())[-1] + RATE // 50]
    window = swell(len(sound) / RATE, lead / RATE, 0.05)
    return (sound - sound.sum() / window.dot(window) * window) * window
