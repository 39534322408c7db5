#!/usr/bin/env python3
"""Generate the feedback sounds in data/suoni/.

Four short cheerful chimes for a right answer (si1..si4.wav) and a soft
"uh-oh" for a wrong one (no.wav). Only the standard library is used, and the
output is deterministic, so re-running the script reproduces the same files.

Usage: python3 scripts/make-sounds.py   (from any folder)
"""

import math
import struct
import wave
from pathlib import Path

RATE = 22050
PEAK_DB = -6.0  # leaves headroom and is not startling
# The failure tone is a held low note, so at the same peak it would sound
# louder than the chimes; it is set a little lower to stay gentle.
SOFT_PEAK_DB = -8.0
OUT_DIR = Path(__file__).resolve().parent.parent / "data" / "suoni"

# Bell/xylophone colour: (frequency ratio, relative level, decay speed factor).
# The slightly stretched upper partials give a shimmer without sounding harsh;
# they fade faster than the fundamental, as on a real struck bar.
CHIME_PARTIALS = [(1.0, 1.0, 1.0), (2.0, 0.32, 1.8), (3.0, 0.12, 2.6), (4.16, 0.06, 4.0)]

# A round, hollow tone for the failure sound: almost a pure sine.
SOFT_PARTIALS = [(1.0, 1.0, 1.0), (2.0, 0.18, 1.5), (3.0, 0.05, 2.0)]


def note_freq(name):
    """Frequency of a note such as 'C5', 'F#5' or 'Bb4' (A4 = 440 Hz)."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = steps[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semis += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        semis -= 1
        rest = rest[1:]
    semis += (int(rest) - 4) * 12
    return 440.0 * 2 ** (semis / 12)


def add_tone(buf, start, length, freq, level, partials, decay, attack=0.006, glide=0.0):
    """Mix one note into buf.

    decay is the time constant (s) of the fundamental's exponential fade;
    glide bends the pitch by that many semitones over the note's length.
    """
    first = int(start * RATE)
    count = int(length * RATE)
    att = max(1, int(attack * RATE))
    rel = max(1, int(0.02 * RATE))
    phases = [0.0] * len(partials)
    for i in range(count):
        idx = first + i
        if idx >= len(buf):
            break
        t = i / RATE
        f = freq * 2 ** (glide * (i / count) / 12)
        env = 1.0
        if i < att:  # raised-cosine attack: soft onset, no click
            env = 0.5 - 0.5 * math.cos(math.pi * i / att)
        if i > count - rel:  # the note's own tail reaches exactly zero
            env *= 0.5 - 0.5 * math.cos(math.pi * (count - i) / rel)
        s = 0.0
        for k, (ratio, amp, speed) in enumerate(partials):
            pf = f * ratio
            if pf >= RATE / 2:
                continue
            phases[k] += 2 * math.pi * pf / RATE
            s += amp * math.exp(-t * speed / decay) * math.sin(phases[k])
        buf[idx] += level * env * s


def render(events, total, partials, decay, **kw):
    buf = [0.0] * int(total * RATE)
    for start, name, length, level in events:
        add_tone(buf, start, length, note_freq(name), level, partials, decay, **kw)
    return buf


def finish(buf, peak_db):
    """Fade both ends and scale to the target peak."""
    n = len(buf)
    fade_in = int(0.004 * RATE)
    fade_out = int(0.03 * RATE)
    for i in range(fade_in):
        buf[i] *= i / fade_in
    for i in range(fade_out):
        buf[n - 1 - i] *= i / fade_out
    top = max(abs(s) for s in buf) or 1.0
    gain = 10 ** (peak_db / 20) / top
    return [s * gain for s in buf]


def write_wav(path, buf):
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, round(s * 32767)))) for s in buf)
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def arpeggio(notes, step, ring, tail_len, tail_level=1.0):
    """Notes one after another, each left ringing; the last one rings longer."""
    events = []
    for i, name in enumerate(notes):
        last = i == len(notes) - 1
        events.append((i * step, name, tail_len if last else ring, tail_level if last else 0.8))
    return events


def sounds():
    out = {}

    # C major, straight up to the octave: the classic "well done".
    ev = arpeggio(["C5", "E5", "G5", "C6"], 0.085, 0.35, 0.42)
    out["si1.wav"] = render(ev, 0.70, CHIME_PARTIALS, 0.22)

    # F major, a quick triplet and a held top note.
    ev = arpeggio(["F5", "A5", "C6"], 0.07, 0.30, 0.50)
    out["si2.wav"] = render(ev, 0.66, CHIME_PARTIALS, 0.25)

    # G major, two short taps then a jump to the top: "ta-da".
    ev = [
        (0.00, "G5", 0.18, 0.75),
        (0.09, "B5", 0.18, 0.75),
        (0.22, "D6", 0.50, 0.9),
        (0.22, "G6", 0.50, 0.45),
    ]
    out["si3.wav"] = render(ev, 0.72, CHIME_PARTIALS, 0.2)

    # D major rolled upward and then struck together as a sparkling chord.
    ev = [
        (0.00, "D5", 0.20, 0.7),
        (0.06, "F#5", 0.20, 0.7),
        (0.12, "A5", 0.20, 0.7),
        (0.26, "D5", 0.50, 0.55),
        (0.26, "F#5", 0.50, 0.5),
        (0.26, "A5", 0.50, 0.5),
        (0.26, "D6", 0.50, 0.6),
    ]
    out["si4.wav"] = render(ev, 0.78, CHIME_PARTIALS, 0.24)

    # "Uh-oh": two low soft notes a minor third apart, the second sagging a little.
    buf = [0.0] * int(0.70 * RATE)
    add_tone(buf, 0.00, 0.26, note_freq("E4"), 1.0, SOFT_PARTIALS, 0.3, attack=0.03)
    add_tone(buf, 0.24, 0.44, note_freq("C#4"), 1.0, SOFT_PARTIALS, 0.22, attack=0.03, glide=-1.0)
    out["no.wav"] = buf

    return out


def main():
    OUT_DIR.mkdir(parents=True, exist_ok=True)
    for name, buf in sounds().items():
        peak_db = SOFT_PEAK_DB if name == "no.wav" else PEAK_DB
        write_wav(OUT_DIR / name, finish(buf, peak_db))
        print(f"{OUT_DIR / name}: {len(buf) / RATE:.2f} s")


if __name__ == "__main__":
    main()
