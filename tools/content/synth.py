"""A small additive synthesiser: voices with pitch sweeps and envelopes, mixed into float buffers.

Everything is plain Python floats; the WAV writer turns a buffer into 16-bit PCM without any date.
"""

import array
import math
import struct
import sys

from rng import Rng

TAU = 2 * math.pi


def note(name):
    """Frequency of a note name such as "C5", "F#4" or "Bb3" (A4 = 440 Hz)."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    letter, rest = name[0], name[1:]
    shift = 0
    while rest and rest[0] in "#b":
        shift += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    octave = int(rest)
    semis = steps[letter] + shift + (octave - 4) * 12
    return 440.0 * 2 ** (semis / 12)


class Buffer:
    def __init__(self, rate, seconds):
        self.rate = rate
        self.data = [0.0] * int(round(rate * seconds))

    @property
    def seconds(self):
        return len(self.data) / self.rate

    def add(self, samples, at=0.0, gain=1.0, wrap=False):
        """Mixes samples in from time at; with wrap, what runs past the end comes in at the start (loops)."""
        start = int(round(at * self.rate))
        n = len(self.data)
        d = self.data
        for i, v in enumerate(samples):
            j = start + i
            if j >= n:
                if not wrap:
                    break
                j %= n
            d[j] += v * gain

    def normalise(self, peak=0.7):
        top = max((abs(v) for v in self.data), default=0.0)
        if top > 0:
            k = peak / top
            self.data = [v * k for v in self.data]

    def fade_edges(self, seconds=0.004):
        n = min(len(self.data) // 2, int(self.rate * seconds))
        for i in range(n):
            k = i / n
            self.data[i] *= k
            self.data[-1 - i] *= k

    def wav(self):
        pcm = array.array("h", (int(round(max(-1.0, min(1.0, v)) * 32767)) for v in self.data))
        if sys.byteorder != "little":
            pcm.byteswap()
        frames = pcm.tobytes()
        header = b"RIFF" + struct.pack("<I", 36 + len(frames)) + b"WAVE"
        header += b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, self.rate, self.rate * 2, 2, 16)
        header += b"data" + struct.pack("<I", len(frames))
        return bytes(header) + bytes(frames)


def envelope(n, rate, attack=0.005, decay=0.15, release=0.02):
    """Linear attack, exponential decay, and a short release so nothing ends in a click."""
    out = [0.0] * n
    a = max(1, int(attack * rate))
    r = max(1, int(release * rate))
    for i in range(n):
        t = i / rate
        e = min(1.0, i / a) * math.exp(-max(0.0, t - attack) / decay) if decay > 0 else min(1.0, i / a)
        if i > n - r:
            e *= (n - i) / r
        out[i] = e
    return out


def tone(rate, seconds, f0, f1=None, wave="sine", attack=0.005, decay=0.15, release=0.02, vibrato=0.0,
         vib_rate=6.0, curve=1.0):
    """One voice sweeping from f0 to f1 (exponential glide; curve > 1 bends it late)."""
    n = int(rate * seconds)
    f1 = f0 if f1 is None else f1
    if wave not in PARTIALS:
        raise ValueError(wave)
    # Partials above the Nyquist limit would fold back as harsh whistles: leave them out.
    top = max(f0, f1) * (1 + vibrato)
    partials = [(m, a) for m, a in PARTIALS[wave] if m * top < 0.45 * rate]
    env = envelope(n, rate, attack, decay, release)
    out = [0.0] * n
    phase = 0.0
    ratio = f1 / f0
    sin = math.sin
    for i in range(n):
        t = i / n
        f = f0 * ratio ** (t ** curve)
        if vibrato:
            f *= 1 + vibrato * sin(TAU * vib_rate * i / rate)
        phase += TAU * f / rate
        v = 0.0
        for m, a in partials:
            v += a * sin(m * phase)
        out[i] = v * env[i]
    return out


# Partials (frequency multiple, amplitude) of each voice.
PARTIALS = {
    "sine": [(1, 1.0)],
    "soft": [(1, 1.0), (3, 0.22), (5, 0.08)],              # round, a touch brighter than a sine
    "bell": [(1, 1.0), (2.76, 0.45), (5.4, 0.2)],           # inharmonic: rings like a small bell
    "triangle": [(1, 1.0), (3, -1 / 9), (5, 1 / 25), (7, -1 / 49)],
    "square": [(1, 1.0), (3, 1 / 3), (5, 1 / 5)],           # only the first odd harmonics
}


def noise(rate, seconds, seed, cutoff=4000.0, highpass=0.0, attack=0.002, decay=0.08, release=0.02,
          sweep_to=None):
    """Filtered white noise; the low-pass cutoff can sweep to sweep_to over the sound."""
    n = int(rate * seconds)
    rng = Rng(seed)
    env = envelope(n, rate, attack, decay, release)
    out = [0.0] * n
    low = low2 = 0.0
    prev_in = 0.0
    hp = 0.0
    for i in range(n):
        c = cutoff if sweep_to is None else cutoff * (sweep_to / cutoff) ** (i / n)
        k = 1 - math.exp(-TAU * c / rate)
        x = rng.random() * 2 - 1
        # Two one-pole stages: a 12 dB per octave slope, so a low cutoff rumbles instead of hissing.
        low += k * (x - low)
        low2 += k * (low - low2)
        v = low2
        if highpass:
            a = math.exp(-TAU * highpass / rate)
            hp = a * (hp + v - prev_in)
            prev_in = v
            v = hp
        out[i] = v * env[i]
    return out


def gate(samples, rate, seed, rate_hz=40.0, duty=0.5):
    """Chops a sound on and off at random moments: crackle."""
    rng = Rng(seed)
    out = list(samples)
    period = max(1, int(rate / rate_hz))
    on = True
    for start in range(0, len(out), period):
        on = rng.random() < duty
        if not on:
            for i in range(start, min(len(out), start + period)):
                out[i] *= 0.1
    return out
