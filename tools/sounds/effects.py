"""The sound effects. Whatever has a pitch is in D major, like the music."""

import numpy as np

from .synth import (TAU, band, bell, glass, glide, harp, marimba, metal, mix, noise, puff, random, reverberate, run,
                    scatter, stone, swell, thump, times, wood)


def room(sound):
    return reverberate(sound, 1.1, 0.3)


def crunch(count, seconds):
    return scatter(count, seconds, lambda: puff(0.006, 700, 2600, 0.001))


def splinters(count, seconds):
    return scatter(count, seconds, lambda: wood(random.uniform(350, 900), 0.016))


def pebbles(count, seconds):
    return scatter(count, seconds, lambda: stone(random.uniform(450, 1300), 0.011))


def sparkle(count, seconds):
    return scatter(count, seconds, lambda: glass(str(random.choice("A6 B6 D7 E7 F#7 A7".split())), 0.06))


def snow_hit():
    return mix((0, 1, puff(0.04, 250, 1300, 0.008)), (0, 0.45, crunch(18, 0.11)), (0, 0.35, thump(150, 0.03)))


def snow_break():
    return mix((0, 1, puff(0.09, 180, 1100, 0.012)), (0, 0.4, crunch(36, 0.3)), (0, 0.5, thump(120, 0.055)),
               (0.04, 0.22, marimba("D5", 0.06)))


def wood_hit():
    return mix((0, 1, wood("D4", 0.035)), (0, 0.5, puff(0.012, 600, 3000, 0.001)), (0, 0.4, thump(150, 0.025)))


def wood_break():
    return mix((0, 1, wood("A3", 0.06)), (0.02, 0.55, splinters(11, 0.3)), (0, 0.4, puff(0.05, 400, 2500)),
               (0, 0.5, thump(115, 0.05)))


def stone_hit():
    return mix((0, 0.7, stone("E5", 0.022)), (0, 0.6, puff(0.02, 500, 3200, 0.001)), (0, 0.6, thump(170, 0.028)))


def stone_break():
    return mix((0, 0.6, stone("A4", 0.03)), (0, 0.8, puff(0.08, 150, 1400)), (0.04, 0.45, pebbles(14, 0.42)),
               (0, 0.8, thump(105, 0.07)))


def ore_hit():
    return mix((0, 0.5, metal("A5", 0.07)), (0, 0.7, stone_hit()))


def ore_break():
    return mix((0, 1, stone_break()), (0.01, 0.3, run(metal, "A5 D6 F#6", 0.065, 0.11)))


def ice_hit():
    return mix((0, 0.6, glass("F#6", 0.045)), (0.008, 0.3, glass("B6", 0.03)), (0, 0.4, puff(0.015, 1500, 4500, 0.001)),
               (0, 0.4, thump(210, 0.02)))


def ice_break():
    return mix((0, 0.6, glass("D6", 0.09)), (0.02, 0.35, sparkle(12, 0.4)), (0, 0.55, puff(0.05, 1200, 4500)),
               (0, 0.6, thump(150, 0.04)))


def conifer_fall():
    return mix((0, 0.4, puff(0.17, 700, 3000, 0.05)), (0.04, 1, thump(90, 0.11)), (0.04, 0.5, wood("D3", 0.08)),
               (0.06, 0.25, splinters(9, 0.45)), (0.05, 0.7, puff(0.12, 120, 700, 0.01)))


def pop():
    return glide(0.08, ["A4", "D5", "A5"], (1, 0.1)) * swell(0.08, 0.004, 0.07)


def put_explosive():
    fuse = noise(0.7, 2200, 5000) * swell(0.7, 0.08, 0.5)
    return mix((0, 1, thump(190, 0.04)), (0, 0.5, wood("A3", 0.03)), (0.08, 0.16, fuse))


def explosion():
    return room(mix((0, 1, thump(75, 0.18)), (0, 1.2, puff(0.22, 60, 450, 0.006)), (0, 0.6, puff(0.07, 300, 1800)),
                    (0.2, 0.12, pebbles(16, 0.8))))


def construction():
    return room(mix((0, 0.9, thump(130, 0.06)), (0, 0.5, pop()), (0.06, 0.6, run(marimba, "D4 A4 D5 F#5", 0.07, 0.14)),
                    (0.34, 0.5, bell("A5", 0.28)), (0.34, 0.3, bell("D6", 0.28))))


def hammer():
    return mix((0, 1, wood("A4", 0.025)), (0, 0.2, metal("D6", 0.03)), (0, 0.4, thump(190, 0.02)))


def tool_upgrade():
    return room(mix((0, 0.5, metal("D5", 0.09)), (0.08, 1, run(bell, "D5 A5 D6", 0.08, 0.16))))


def chest():
    """The lid, the glitter, and a second later the bells of the announcement."""
    return room(mix((0, 0.8, run(wood, "D4 A4", 0.08, 0.03)), (0.18, 0.5, run(harp, "D5 E5 F#5 A5 B5 D6", 0.045, 0.2)),
                    (0.42, 0.14, sparkle(8, 0.5)), (1.1, 0.5, run(bell, "A5 D6 F#6", 0.075, 0.18))))


def fanfare(lead_in, chord, bass):
    arrival = 0.11 * len(lead_in.split())
    return room(mix((0, 0.8, run(marimba, lead_in, 0.11, 0.14)), (arrival, 0.45, run(bell, chord, 0.02, 0.38)),
                    (arrival, 0.6, run(harp, bass, 0.03, 0.4)), (arrival + 0.1, 0.08, sparkle(8, 0.7))))


def freeze():
    return room(mix((0, 0.6, run(bell, "F#6 D6 B5 F#5 D5 C#5", 0.15, 0.26)),
                    (0.95, 0.7, run(harp, "B3 F#4 B4", 0.04, 0.4)),
                    (0, 0.12, noise(1.5, 1800, 4500) * swell(1.5, 0.4, 1)), (0, 0.2, crunch(24, 0.9))))


def whistle():
    def call(seconds, pitches):
        return (glide(seconds, pitches, (1, 0.04)) + 0.07 * noise(seconds, 1200, 2600)) * swell(seconds, 0.025, 0.06)

    return room(mix((0, 0.8, call(0.15, ["A5", "D6", "E6"])), (0.19, 1, call(0.34, ["B5", "F#6", "A6", "A6", "F#6"]))))


def minion_cheer():
    def syllable(seconds, pitches, vowel):
        return glide(seconds, pitches, vowel) * swell(seconds, 0.02, seconds / 2)

    def voice(scale):
        return mix((0, 0.8, syllable(0.13, np.array([440, 587, 587]) * scale, (1, 0.7, 0.3, 0.08))),
                   (0.15, 1, syllable(0.32, np.array([620, 880, 900, 860, 740]) * scale, (1, 0.2, 0.05))))

    return room(mix((0, 1, voice(1)), (0.035, 0.45, voice(4 / 3))))


def sleigh_bells():
    def shake():
        return scatter(9, 0.06, lambda: metal(random.uniform(2300, 3300), 0.045))

    return room(mix(*((beat * 0.17, (1 if beat % 2 == 0 else 0.55) * (1 - beat / 12), shake()) for beat in range(9))))


def propeller(phase):
    """The drone of the plane for a phase that turns once with every blade."""
    drone = sum(np.sin(number * phase + number ** 2) / (1 + (number / 6) ** 2) for number in range(2, 22))
    air = noise(len(phase) / len(times(1)), 300, 1500) * (1 + 0.6 * np.sin(phase))
    return (drone + 0.7 * air) * (1 + 0.25 * np.sin(phase / 4))


def plane_engine():
    t = times(3)
    return band(propeller(TAU * 56 * t + 1.5 * np.sin(TAU * t / 3)), 60, 2500)


def plane_take_off():
    t = times(6)
    blades = np.interp(t, [0, 0.7, 2.4, 4, 6], [22, 34, 68, 76, 64])
    return propeller(TAU * np.cumsum(blades) * t[1]) * swell(6, 0.8, 3)


def plane_crash():
    return room(mix((0, 1, explosion()), (0, 0.3, metal("B3", 0.2)), (0.25, 0.5, snow_break()),
                    (0.1, 0.22, splinters(12, 0.8)), (0.5, 0.1, run(metal, "F#5 D5 B4", 0.2, 0.1))))


def snow_storm():
    seconds = 12
    turn = TAU * times(seconds) / seconds
    gust = 0.5 + 0.27 * np.sin(2 * turn) + 0.16 * np.sin(3 * turn + 1) + 0.07 * np.sin(7 * turn + 2)
    # The howl rises with the gust by passing from one narrow band to the next.
    howl = sum(noise(seconds, pitch * 0.97, pitch * 1.03, 10) * np.exp(-((gust - place) / 0.14) ** 2)
               for place, pitch in zip(np.linspace(0, 1, 8), np.geomspace(320, 760, 8)))
    return (noise(seconds, 90, 500) * (0.5 + 0.4 * gust) + 0.5 * howl * (0.3 + gust)
            + 0.25 * noise(seconds, 900, 2500) * gust ** 2)


# By name: how it is made, and its level in dB. What is heard all the time is quiet, what is rare is louder.
EFFECTS = {
    "digging/SnowHit": (snow_hit, -23),
    "digging/SnowBreak": (snow_break, -20),
    "digging/WoodHit": (wood_hit, -22),
    "digging/WoodBreak": (wood_break, -19),
    "digging/StoneHit": (stone_hit, -23),
    "digging/StoneBreak": (stone_break, -20),
    "digging/OreHit": (ore_hit, -23),
    "digging/OreBreak": (ore_break, -19),
    "digging/IceHit": (ice_hit, -24),
    "digging/IceBreak": (ice_break, -20),
    "digging/ConiferFall": (conifer_fall, -20),
    "building/CurrencyTake": (lambda: mix((0, 1, marimba("A5", 0.03)), (0, 0.4, pop())), -26),
    "building/Construction": (construction, -16),
    "building/Hammer": (hammer, -24),
    "explosives/PutExplosive": (put_explosive, -21),
    "explosives/Explosion": (explosion, -18),
    "rewards/CollectionGet": (chest, -17),
    "rewards/QuestClear": (lambda: fanfare("A4 D5", "F#5 A5", "D4"), -17),
    "rewards/ToolUpgrade": (tool_upgrade, -18),
    "rewards/NewToolGet": (lambda: fanfare("D5 F#5 A5", "F#5 A5 D6", "D3 A3"), -16),
    "rewards/GoalPieceGet": (lambda: fanfare("G4 B4 D5 A4 C#5 E5", "F#5 A5 D6 F#6", "D3 A3 D4"), -15),
    "minions/Whistle": (whistle, -20),
    "minions/Cheer": (minion_cheer, -19),
    "cold/Freeze": (freeze, -17),
    "travel/SleighBells": (sleigh_bells, -23),
    "plane/TakeOff": (plane_take_off, -19),
    "plane/Crash": (plane_crash, -17),
    "ui/Click": (lambda: mix((0, 1, marimba("D5", 0.022)), (0, 0.25, marimba("A5", 0.015))), -24),
}

LOOPS = {
    "cold/SnowStorm": (snow_storm, -25),
    "plane/Engine": (plane_engine, -22),
}
