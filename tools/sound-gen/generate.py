#!/usr/bin/env python3
"""Makes the shipped sounds in data/sounds from plain synthesis: short effects as 16-bit WAV,
songs as small MP3 loops (encoded with the `lame` program). Run it from anywhere; it rewrites
the files it makes. Deterministic: the same files come out every time."""

import math
import random
import struct
import subprocess
import sys
import tempfile
from pathlib import Path

RATE = 16000
OUT = Path(__file__).resolve().parents[2] / "data" / "sounds"


def tone(freq, seconds, volume=0.5, decay=6.0, slide=0.0):
    count = int(RATE * seconds)
    samples = []
    phase = 0.0
    for i in range(count):
        t = i / RATE
        f = freq * (1.0 + slide * t / seconds)
        phase += 2 * math.pi * f / RATE
        samples.append(volume * math.sin(phase) * math.exp(-decay * t))
    return samples


def noise(seconds, volume=0.5, decay=20.0, seed=1):
    rng = random.Random(seed)
    count = int(RATE * seconds)
    out, last = [], 0.0
    for i in range(count):
        last = 0.6 * last + 0.4 * rng.uniform(-1, 1)  # a soft low-pass
        out.append(volume * last * math.exp(-decay * i / RATE))
    return out


def mix(*parts):
    length = max(len(p) for p in parts)
    return [sum(p[i] for p in parts if i < len(p)) for i in range(length)]


def then(*parts):
    return [s for p in parts for s in p]


def write_wav(path, samples):
    data = b"".join(struct.pack("<h", max(-32768, min(32767, int(s * 32767)))) for s in samples)
    header = b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVE"
    header += b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, RATE, RATE * 2, 2, 16)
    path.write_bytes(header + b"data" + struct.pack("<I", len(data)) + data)


def melody(notes, beat, volume=0.3):
    return then(*[tone(440 * 2 ** ((n - 9) / 12), beat, volume, decay=3.0) for n in notes])


EFFECTS = {
    "Swallow": lambda: tone(180, 0.25, 0.6, decay=10, slide=-0.5),
    "Take": lambda: mix(noise(0.12, 0.5, 30), tone(660, 0.12, 0.3, 25)),
    "ButtonPress": lambda: tone(1200, 0.06, 0.4, 40),
    "MenuOpen": lambda: then(tone(660, 0.07, 0.4, 20), tone(880, 0.1, 0.4, 20)),
    "MenuClose": lambda: then(tone(880, 0.07, 0.4, 20), tone(660, 0.1, 0.4, 20)),
    "ScoreNegative": lambda: then(tone(392, 0.15, 0.5, 8), tone(311, 0.3, 0.5, 6)),
    "ScorePositive": lambda: then(tone(523, 0.1, 0.5, 10), tone(659, 0.1, 0.5, 10), tone(784, 0.25, 0.5, 8)),
    "Grunt_Male": lambda: mix(tone(110, 0.3, 0.5, 8, slide=-0.3), noise(0.3, 0.2, 10, seed=2)),
    "Grunt_Female": lambda: mix(tone(220, 0.3, 0.5, 8, slide=-0.3), noise(0.3, 0.2, 10, seed=3)),
    "Punch_Impact": lambda: mix(noise(0.15, 0.8, 25, seed=4), tone(70, 0.15, 0.6, 20)),
    "Box_Bounce": lambda: mix(tone(240, 0.12, 0.5, 30), noise(0.08, 0.3, 40, seed=5)),
    "Footstep1": lambda: noise(0.1, 0.5, 35, seed=6),
    "Footstep2": lambda: noise(0.1, 0.5, 35, seed=7),
    "Footstep3": lambda: noise(0.1, 0.5, 35, seed=8),
    "FootstepTiles1": lambda: mix(noise(0.08, 0.5, 45, seed=9), tone(1800, 0.05, 0.15, 60)),
    "FootstepTiles2": lambda: mix(noise(0.08, 0.5, 45, seed=10), tone(1700, 0.05, 0.15, 60)),
    # Loops: the ward alarm's two tones, and running water.
    "Alarm": lambda: then(tone(960, 0.3, 0.45, 1), tone(760, 0.3, 0.45, 1)),
    "RunningWater": lambda: noise(1.0, 0.25, 0, seed=11),
}

# Coughs by sex, severity and kind: a voiced burst over noise; wet coughs rattle longer.
for sex, pitch in (("male", 120), ("female", 230)):
    for severity, volume in (("light", 0.35), ("severe", 0.7)):
        for kind, decay in (("dry", 14), ("wet", 6)):
            EFFECTS[f"{sex}-{severity}-{kind}-cough"] = (
                lambda p=pitch, v=volume, d=decay, seed=len(EFFECTS): mix(
                    tone(p, 0.35, v * 0.6, d, slide=-0.2), noise(0.35, v, d, seed=seed)))

# Scale steps from middle C; each song is two seconds or so.
SONGS = {
    "Menu1-LOOPS": ([0, 4, 7, 12, 7, 4, 0, -5], 0.25),
    "Casual1-LOOPS": ([0, 2, 4, 5, 7, 5, 4, 2], 0.25),
    "Casual2-LOOPS": ([7, 4, 0, 4, 7, 9, 7, 4], 0.25),
    "Casual3-LOOPS": ([0, 5, 9, 5, 0, 5, 9, 12], 0.25),
    "Casual4-LOOPS": ([2, 5, 9, 5, 2, 5, 9, 14], 0.25),
    "Casual5-LOOPS": ([4, 7, 11, 7, 4, 7, 11, 16], 0.25),
    "Tense1-LOOPS": ([0, 1, 0, 1, 0, 6, 0, 6], 0.25),
    "Tense2-LOOPS": ([0, 3, 6, 3, 0, 3, 6, 9], 0.25),
    "Combat1-LOOPS": ([0, 0, 3, 0, 5, 0, 6, 5], 0.2),
    "Win1": ([0, 4, 7, 12], 0.3),
    "Lose1": ([7, 6, 5, 4], 0.4),
}


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for name, make in EFFECTS.items():
        write_wav(OUT / f"{name}.wav", make())
    with tempfile.TemporaryDirectory() as scratch:
        for name, (notes, beat) in SONGS.items():
            wav = Path(scratch) / f"{name}.wav"
            write_wav(wav, melody(notes, beat))
            subprocess.run(["lame", "--quiet", "-m", "m", "-b", "48", str(wav), str(OUT / f"{name}.mp3")], check=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
