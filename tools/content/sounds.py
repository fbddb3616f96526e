"""The sound effects, one per slot of the game's sound manager, and the two music loops.

Effects are 22050 Hz mono 16-bit; the music is 11025 Hz to keep the files small. Each recipe is a few
voices: sine or soft tones with pitch sweeps, bells, and filtered noise, all with smooth envelopes.
"""

from synth import Buffer, gate, noise, note, tone

RATE = 22050
MUSIC_RATE = 11025
# Peak levels: frequent small sounds sit below the big moments.
SOFT = 0.45
QUIET = 0.55


class Clip:
    def __init__(self, path, buffer, purpose, loop=False):
        self.path = path
        self.buffer = buffer
        self.purpose = purpose
        self.loop = loop
        self.rate = buffer.rate
        self.seconds = buffer.seconds
        self.wav = buffer.wav()

    @property
    def file(self):
        return self.path + ".wav"


def make(seconds, parts, peak=0.7):
    """parts: (start, samples, gain) triples mixed into one normalised buffer."""
    b = Buffer(RATE, seconds)
    for at, samples, gain in parts:
        b.add(samples, at, gain)
    b.normalise(peak)
    b.fade_edges()
    return b


def T(seconds, f0, f1=None, **kw):
    return tone(RATE, seconds, f0, f1, **kw)


def N(seconds, seed, **kw):
    return noise(RATE, seconds, seed, **kw)


def arpeggio(names, step, length, wave="bell", decay=0.18, gain=1.0, at=0.0):
    return [(at + i * step, T(length, note(n), wave=wave, decay=decay), gain) for i, n in enumerate(names)]


# --- Board -----------------------------------------------------------------------------------------

def swap():
    return make(0.16, [(0, T(0.14, 520, 820, wave="soft", decay=0.06), 0.8),
                       (0, N(0.14, 1, cutoff=1500, sweep_to=5000, decay=0.05), 0.25)], QUIET)


def swap_back():
    return make(0.26, [(0, T(0.11, 760, 520, wave="soft", decay=0.05), 0.8),
                       (0.11, T(0.14, 620, 430, wave="soft", decay=0.06), 0.7)], QUIET)


def cookie_crush():
    return make(0.2, [(0, N(0.16, 2, cutoff=3200, decay=0.04), 0.9),
                      (0, T(0.15, 900, 320, decay=0.05), 0.7)])


def bomb_made():
    return make(0.42, arpeggio(["G5", "B5", "D6", "G6"], 0.06, 0.22, decay=0.1)
                + [(0, N(0.4, 3, cutoff=6000, highpass=2500, decay=0.15), 0.25)])


def bomb_explode():
    return make(0.55, [(0, T(0.52, 150, 42, decay=0.18, curve=0.6), 1.0),
                       (0, N(0.5, 4, cutoff=1800, sweep_to=300, decay=0.16), 0.8)])


def col_row_made():
    return make(0.3, [(0, T(0.28, 620, 1500, wave="soft", decay=0.12, vibrato=0.02, vib_rate=18), 0.8),
                      (0.02, N(0.25, 5, cutoff=5000, highpass=2000, decay=0.1), 0.2)])


def col_row_explode():
    return make(0.4, [(0, T(0.38, 1900, 260, wave="soft", decay=0.14, curve=0.7), 0.8),
                      (0, N(0.36, 6, cutoff=6000, sweep_to=800, decay=0.12), 0.45)])


def rainbow_made():
    return make(0.55, arpeggio(["C6", "E6", "G6", "C7", "E7"], 0.06, 0.25, decay=0.12, gain=0.8))


def rainbow_explode():
    parts = [(0, T(0.6, note(n), wave="bell", decay=0.25, vibrato=0.004), 0.5) for n in ("C5", "E5", "G5", "C6")]
    parts.append((0, N(0.58, 7, cutoff=1200, sweep_to=8000, decay=0.25), 0.35))
    return make(0.62, parts)


def drop():
    return make(0.1, [(0, T(0.09, 620, 340, decay=0.03), 1.0)], SOFT)


def waffle_explode():
    return make(0.28, [(i * 0.07, N(0.08, 20 + i, cutoff=5000, highpass=900, decay=0.025), 1.0 - 0.2 * i)
                       for i in range(3)])


def collect_target():
    return make(0.18, [(0, T(0.16, 880, 1320, wave="soft", decay=0.07), 1.0)], QUIET)


def cage_explode():
    return make(0.38, [(0, T(0.36, 420, wave="bell", decay=0.1), 0.8),
                       (0, T(0.3, 1130, wave="bell", decay=0.06), 0.35),
                       (0, N(0.06, 8, cutoff=7000, highpass=1500, decay=0.02), 0.6)])


def gingerbread_explode():
    return make(0.35, [(0, N(0.05, 9, cutoff=3000, decay=0.015), 1.0),
                       (0.01, T(0.3, 220, 90, decay=0.09), 0.8)])


def gingerbread_step():
    return make(0.22, [(0, T(0.1, 400, 700, wave="soft", decay=0.05), 0.8),
                       (0.1, T(0.11, 700, 520, wave="soft", decay=0.05), 0.7)])


def marshmallow_explode():
    return make(0.32, [(0, N(0.3, 10, cutoff=900, attack=0.03, decay=0.09), 1.0),
                       (0, T(0.2, 300, 180, decay=0.07), 0.3)])


def collectible_explode():
    return make(0.4, arpeggio(["E6", "G#6", "B6"], 0.07, 0.2, decay=0.08))


def chocolate_explode():
    return make(0.3, [(0, N(0.22, 11, cutoff=1400, decay=0.06), 1.0),
                      (0, T(0.25, 180, 110, wave="soft", decay=0.08), 0.6)])


def rock_candy_explode():
    return make(0.42, [(0, N(0.3, 12, cutoff=9000, highpass=3000, decay=0.08), 0.6)]
                + [(0.02 * i, T(0.3, f, wave="bell", decay=0.07), 0.35) for i, f in enumerate((2100, 2650, 3150))])


def thunder_generate():
    crackle = gate(N(0.5, 13, cutoff=7000, highpass=500, decay=0.2), RATE, 14, rate_hz=55, duty=0.45)
    return make(0.52, [(0, crackle, 0.8), (0, T(0.5, 110, 70, wave="soft", decay=0.25), 0.5)])


# --- Praise and results ---------------------------------------------------------------------------

def jingle(names, step, length=0.3, wave="bell", tail=0.25):
    seconds = step * (len(names) - 1) + length + tail
    return make(seconds, arpeggio(names, step, length + tail, wave=wave, decay=0.16)
                + [(step * (len(names) - 1), T(length + tail, note(names[-1]) / 2, wave="soft", decay=0.2), 0.4)])


def bonus_time():
    names = ["C5", "D5", "E5", "G5", "A5", "C6", "E6", "G6"]
    return make(0.9, arpeggio(names, 0.07, 0.3, wave="soft", decay=0.1, gain=0.7)
                + [(0.5, T(0.4, note("C6"), wave="bell", decay=0.2), 0.6)])


def star(n):
    f = note({1: "E6", 2: "G6", 3: "C7"}[n])
    return make(0.45, [(0, T(0.45, f, wave="bell", decay=0.14), 1.0),
                       (0, T(0.45, f * 2, decay=0.06), 0.2)])


def button_click():
    return make(0.06, [(0, T(0.05, 1300, 900, decay=0.012), 1.0),
                       (0, N(0.02, 15, cutoff=6000, decay=0.005), 0.3)], SOFT)


def popup_target():
    return make(0.42, arpeggio(["G5", "C6"], 0.1, 0.3, decay=0.12))


def popup_completed():
    return make(0.62, arpeggio(["C5", "E5", "G5", "C6"], 0.08, 0.36, wave="soft", decay=0.12))


def popup_win():
    parts = arpeggio(["C5", "E5", "G5"], 0.12, 0.3, wave="soft", decay=0.12)
    parts += [(0.36, T(0.8, note(n), wave="bell", decay=0.3), 0.45) for n in ("C5", "E5", "G5", "C6")]
    return make(1.2, parts)


def popup_lose():
    parts = [(i * 0.22, T(0.36, note(n), wave="soft", decay=0.18, vibrato=0.006, vib_rate=5), 0.8)
             for i, n in enumerate(("A4", "F4", "D4"))]
    return make(0.95, parts)


def popup_no_matches():
    return make(0.42, [(0, T(0.16, 330, 300, wave="soft", decay=0.07), 0.8),
                       (0.19, T(0.2, 300, 250, wave="soft", decay=0.08), 0.8)])


def level_skipped():
    return make(0.45, [(0, T(0.4, 880, 440, wave="soft", decay=0.15), 0.6),
                       (0, N(0.4, 16, cutoff=3000, sweep_to=600, decay=0.14), 0.3)])


def coin_pay():
    return make(0.3, arpeggio(["E6", "B5"], 0.08, 0.2, decay=0.07), QUIET)


def coin_add():
    return make(0.32, arpeggio(["B5", "E6"], 0.07, 0.24, decay=0.08), QUIET)


# --- Boosters -------------------------------------------------------------------------------------

def single_booster():
    return make(0.32, [(0, T(0.12, 240, 110, decay=0.04), 1.0),
                       (0, N(0.04, 17, cutoff=5000, decay=0.01), 0.6),
                       (0.14, T(0.15, 220, 100, decay=0.04), 0.5)])


def row_booster():
    return make(0.42, [(0, T(0.4, 500, 1600, wave="soft", decay=0.2, curve=0.7), 0.7),
                       (0, N(0.4, 18, cutoff=800, sweep_to=6000, decay=0.2), 0.4)])


def column_booster():
    return make(0.42, [(0, T(0.4, 1600, 420, wave="soft", decay=0.2, curve=0.7), 0.7),
                       (0, N(0.4, 19, cutoff=6000, sweep_to=800, decay=0.2), 0.4)])


def rainbow_booster():
    return make(0.62, arpeggio(["C6", "D6", "E6", "G6", "A6", "C7"], 0.05, 0.3, decay=0.12, gain=0.8)
                + [(0, N(0.6, 21, cutoff=9000, highpass=4000, decay=0.25), 0.2)])


def oven_booster():
    return make(0.62, [(0, N(0.4, 22, cutoff=500, sweep_to=2500, attack=0.1, decay=0.2), 0.7),
                       (0.38, T(0.24, note("A6"), wave="bell", decay=0.1), 0.6)])


# --- Music ----------------------------------------------------------------------------------------

def music(bpm, progression, melody, arp_pattern, rate=MUSIC_RATE, bars_per_chord=1):
    """A calm loop: pad chords, a bass note per bar, a plucked arpeggio and a gentle melody.
    Tails that run past the end wrap round to the start, so the loop has no seam."""
    beat = 60.0 / bpm
    bars = len(progression) * bars_per_chord
    b = Buffer(rate, bars * 4 * beat)
    for k, chord in enumerate(progression):
        start = k * bars_per_chord * 4 * beat
        length = bars_per_chord * 4 * beat
        freqs = [note(n) for n in chord]
        for f in freqs:
            b.add(tone(rate, length + 0.3, f, wave="sine", attack=0.4, decay=6.0, release=0.5), start, 0.12,
                  wrap=True)
        b.add(tone(rate, length, freqs[0] / 2, wave="soft", attack=0.02, decay=1.2, release=0.2), start, 0.3,
              wrap=True)
        for step in range(bars_per_chord * 8):
            idx = arp_pattern[step % len(arp_pattern)]
            f = freqs[idx % len(freqs)] * (2 if idx >= len(freqs) else 1)
            b.add(tone(rate, 0.5, f, wave="triangle", attack=0.005, decay=0.18, release=0.1),
                  start + step * beat / 2, 0.13, wrap=True)
    t = 0.0
    for name, beats in melody:
        if name != "-":
            b.add(tone(rate, beats * beat + 0.3, note(name), wave="soft", attack=0.03, decay=0.5, release=0.15,
                       vibrato=0.004, vib_rate=5), t, 0.22, wrap=True)
        t += beats * beat
    b.normalise(0.6)
    return b


def map_music():
    progression = [("C4", "E4", "G4"), ("A3", "C4", "E4"), ("F3", "A3", "C4"), ("G3", "B3", "D4")]
    melody = [("E5", 1), ("G5", 1), ("A5", 2), ("C6", 1), ("A5", 1), ("G5", 2),
              ("F5", 1), ("A5", 1), ("G5", 1), ("E5", 1), ("D5", 2), ("-", 2)]
    return music(84, progression, melody, [0, 1, 2, 1, 3, 1, 2, 1])


def play_music():
    progression = [("A3", "C4", "E4"), ("F3", "A3", "C4"), ("C4", "E4", "G4"), ("G3", "B3", "D4")]
    melody = [("A4", 1), ("C5", 1), ("E5", 1), ("D5", 1), ("C5", 2), ("A4", 2),
              ("C5", 1), ("E5", 1), ("G5", 2), ("F5", 1), ("E5", 1), ("D5", 2)]
    return music(100, progression, melody, [0, 2, 1, 2, 3, 2, 1, 2], bars_per_chord=1)


SLOTS = [
    ("swap", swap, "two cookies swap"),
    ("swapBack", swap_back, "a swap that makes no match swings back"),
    ("cookieCrush", cookie_crush, "cookies of a match are crushed"),
    ("bomb", bomb_made, "a bomb breaker is made"),
    ("bombExplode", bomb_explode, "a bomb breaker explodes"),
    ("colRowBreaker", col_row_made, "a row or column breaker is made"),
    ("colRowBreakerExplode", col_row_explode, "a row or column breaker fires"),
    ("rainbow", rainbow_made, "a rainbow cookie is made"),
    ("rainbowExplode", rainbow_explode, "a rainbow cookie goes off"),
    ("drop", drop, "a piece lands after falling"),
    ("coinPay", coin_pay, "coins are spent"),
    ("coinAdd", coin_add, "coins are received"),
    ("UIPopupLevelSkipped", level_skipped, "a level is skipped"),
    ("waffleExplode", waffle_explode, "a waffle or ice layer breaks"),
    ("collectTarget", collect_target, "a piece flies into a target"),
    ("cageExplode", cage_explode, "a cage breaks"),
    ("gingerbreadExplode", gingerbread_explode, "a gingerbread leaves the board"),
    ("gingerbread", gingerbread_step, "a gingerbread climbs"),
    ("marshmallowExplode", marshmallow_explode, "a marshmallow is cleared"),
    ("collectibleExplode", collectible_explode, "a collectible is collected"),
    ("chocolateExplode", chocolate_explode, "a chocolate layer breaks"),
    ("rockCandyExplode", rock_candy_explode, "a rock candy breaks"),
    ("thunderGenerate", thunder_generate, "chain lightning strikes"),
    ("amazing", lambda: jingle(["C5", "G5", "E6", "C6", "G6"], 0.09), "praise jingle: amazing"),
    ("exellent", lambda: jingle(["D5", "F#5", "A5", "D6"], 0.1), "praise jingle: excellent"),
    ("great", lambda: jingle(["E5", "G5", "B5"], 0.11), "praise jingle: great"),
    ("bounstimes", bonus_time, "bonus time begins"),
    ("star1", lambda: star(1), "first star reached"),
    ("star2", lambda: star(2), "second star reached"),
    ("star3", lambda: star(3), "third star reached"),
    ("buttonClick", button_click, "a button is pressed"),
    ("UIPopupTarget", popup_target, "the target popup opens"),
    ("UIPopupCompleted", popup_completed, "the targets are completed"),
    ("UIPopupWin", popup_win, "the win popup opens"),
    ("UIPopupLose", popup_lose, "the lose popup opens"),
    ("UIPopupNoMatches", popup_no_matches, "no matches left: the board is reshuffled"),
    ("singleBooster", single_booster, "single breaker (hammer) booster"),
    ("rowBooster", row_booster, "row breaker booster"),
    ("columnBooster", column_booster, "column breaker booster"),
    ("rainbowBooster", rainbow_booster, "rainbow booster"),
    ("ovenBooster", oven_booster, "oven (reshuffle) booster"),
]


def sounds():
    out = [Clip(name, fn(), purpose) for name, fn, purpose in SLOTS]
    out.append(Clip("Music/map", map_music(), "music loop of the level map", loop=True))
    out.append(Clip("Music/play", play_music(), "music loop while playing a level", loop=True))
    return out
