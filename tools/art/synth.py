"""A small additive synthesiser and step sequencer: instruments, notes, filtered noise, drums."""
import re

import numpy as np

RATE = 44100
NOTE_INDEX = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def freq(note):
    """'A4' -> 440.0; accepts sharps and flats ('F#5', 'Bb3')."""
    m = re.fullmatch(r"([A-G])([#b]?)(-?\d)", note)
    if not m:
        raise ValueError("bad note %r" % note)
    semis = NOTE_INDEX[m.group(1)] + {"#": 1, "b": -1, "": 0}[m.group(2)] + 12 * (int(m.group(3)) + 1)
    return 440.0 * 2 ** ((semis - 69) / 12)


def seconds(n):
    return np.arange(int(round(n * RATE))) / RATE


def envelope(n, attack, decay_time):
    """Linear attack then exponential decay with time constant decay_time (None: hold)."""
    t = np.arange(n) / RATE
    env = np.minimum(1.0, t / attack) if attack > 0 else np.ones(n)
    if decay_time:
        env = env * np.exp(-np.maximum(0, t - attack) / decay_time)
    fade = min(n, int(0.004 * RATE))  # no clicks at the end
    if fade:
        env[-fade:] *= np.linspace(1, 0, fade)
    return env


def oscillator(wave, f0, f1, dur):
    t = seconds(dur)
    f = f0 * (f1 / f0) ** (t / max(dur, 1e-6)) if f1 and f1 != f0 else np.full(len(t), float(f0))
    phase = 2 * np.pi * np.cumsum(f) / RATE
    if wave == "sine":
        return np.sin(phase)
    if wave == "triangle":
        return 2 / np.pi * np.arcsin(np.sin(phase))
    if wave == "square":
        return sum(np.sin(k * phase) / k for k in (1, 3, 5, 7, 9)) * 4 / np.pi * 0.8
    if wave == "saw":
        return sum(np.sin(k * phase) / k for k in range(1, 9)) * 0.6
    raise ValueError("unknown wave %s" % wave)


def band_noise(dur, low, high, seed):
    """White noise limited to [low, high] Hz by a soft FFT mask."""
    rng = np.random.default_rng(seed)
    n = max(1, int(round(dur * RATE)))
    spectrum = np.fft.rfft(rng.standard_normal(n))
    fr = np.fft.rfftfreq(n, 1 / RATE)
    mask = 1 / (1 + (low / np.maximum(fr, 1)) ** 4) / (1 + (fr / high) ** 4)
    out = np.fft.irfft(spectrum * mask, n)
    return out / (np.abs(out).max() + 1e-9)


def instrument(name, f, dur, seed=0):
    """One note of a named instrument, `dur` seconds long including its ring."""
    if name == "pluck":
        x = oscillator("sine", f, None, dur) + 0.5 * oscillator("sine", 2 * f, None, dur) + \
            0.2 * oscillator("sine", 3 * f, None, dur)
        return x * envelope(len(x), 0.004, dur / 3.5) * 0.6
    if name == "bell":
        x = oscillator("sine", f, None, dur) + 0.45 * oscillator("sine", 2.76 * f, None, dur) + \
            0.2 * oscillator("sine", 5.4 * f, None, dur)
        return x * envelope(len(x), 0.002, dur / 4) * 0.6
    if name == "marimba":
        x = oscillator("sine", f, None, dur) + 0.3 * oscillator("sine", 4 * f, None, dur) * envelope(
            int(round(dur * RATE)), 0.001, 0.03)
        return x * envelope(len(x), 0.002, dur / 5) * 0.8
    if name == "lead":
        x = oscillator("square", f, None, dur) * 0.5 + oscillator("triangle", f * 1.003, None, dur) * 0.5
        return x * envelope(len(x), 0.01, dur * 0.9) * 0.45
    if name == "pad":
        x = sum(oscillator("triangle", f * d, None, dur) for d in (0.996, 1.0, 1.004)) / 3
        n = len(x)
        env = np.minimum(1, np.arange(n) / (0.25 * RATE)) * np.minimum(1, (n - np.arange(n)) / (0.3 * RATE))
        return x * env * 0.5
    if name == "bass":
        x = oscillator("triangle", f, None, dur) + 0.3 * oscillator("sine", 2 * f, None, dur)
        return x * envelope(len(x), 0.005, dur / 2) * 0.8
    if name == "kick":
        x = oscillator("sine", 150, 45, 0.25)
        return x * envelope(len(x), 0.001, 0.08)
    if name == "snare":
        noise = band_noise(0.2, 800, 8000, seed) * envelope(int(0.2 * RATE), 0.001, 0.05)
        tone = oscillator("triangle", 190, 160, 0.2) * envelope(int(0.2 * RATE), 0.001, 0.03)
        return 0.6 * noise + 0.5 * tone
    if name == "hat":
        return band_noise(0.06, 6000, 16000, seed) * envelope(int(0.06 * RATE), 0.001, 0.015) * 0.4
    if name == "shaker":
        return band_noise(0.09, 4000, 12000, seed) * envelope(int(0.09 * RATE), 0.02, 0.03) * 0.3
    raise ValueError("unknown instrument %s" % name)


def mix_into(buffer, sound, start, wrap):
    """Adds `sound` at `start` seconds; with wrap, what runs past the end continues at the start."""
    i = int(round(start * RATE))
    n = len(buffer)
    if wrap:
        idx = (np.arange(len(sound)) + i) % n
        np.add.at(buffer, idx, sound)
    else:
        end = min(n, i + len(sound))
        if end > i:
            buffer[i:end] += sound[: end - i]


def parse_notes(text):
    """'E5:2 r:1 G5:1' -> [(note or None, length in steps)]; bar lines '|' are ignored."""
    out = []
    for token in text.replace("|", " ").split():
        name, _, length = token.partition(":")
        out.append((None if name == "r" else name, float(length or 1)))
    return out


CHORDS = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "maj7": (0, 4, 7, 11), "m7": (0, 3, 7, 10),
          "sus": (0, 5, 7)}


def chord_notes(symbol, octave):
    m = re.fullmatch(r"([A-G][#b]?)(maj7|m7|m|7|sus|)", symbol)
    if not m:
        raise ValueError("bad chord %r" % symbol)
    root = freq(m.group(1) + str(octave))
    return [root * 2 ** (k / 12) for k in CHORDS[m.group(2)]]


def normalise(x, peak_db=-1.0):
    peak = np.abs(x).max()
    if peak == 0:
        return x
    return x / peak * 10 ** (peak_db / 20)


def soft_clip(x):
    return np.tanh(x * 1.2) / np.tanh(1.2)
