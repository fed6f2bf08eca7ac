"""Renders the effects, music and voice lines of sounds.json and encodes them as MP3."""
import json
import os
import subprocess
import tempfile
import wave

import numpy as np

import synth


def _layer(spec, buffer, seed):
    start = spec.get("start", 0.0)
    amp = spec.get("amp", 1.0)
    kind = spec["type"]
    if kind == "tone":
        x = synth.oscillator(spec["wave"], spec["f0"], spec.get("f1"), spec["dur"])
        x = x * synth.envelope(len(x), spec.get("attack", 0.002), spec.get("decay"))
        synth.mix_into(buffer, amp * x, start, False)
    elif kind == "noise":
        x = synth.band_noise(spec["dur"], spec["low"], spec["high"], seed)
        x = x * synth.envelope(len(x), spec.get("attack", 0.001), spec.get("decay"))
        synth.mix_into(buffer, amp * x, start, False)
    elif kind == "notes":
        for i, note in enumerate(spec["notes"]):
            x = synth.instrument(spec["instrument"], synth.freq(note), spec["dur"], seed + i)
            synth.mix_into(buffer, amp * x, start + i * spec["step"], False)
    elif kind == "hit":
        f = synth.freq(spec["note"]) if "note" in spec else 0
        x = synth.instrument(spec["instrument"], f, spec.get("dur", 0.3), seed)
        synth.mix_into(buffer, amp * x, start, False)
    else:
        raise ValueError("unknown layer type %s" % kind)


def render_effect(spec, seed):
    buffer = np.zeros(int(round(spec["length"] * synth.RATE)))
    for i, layer in enumerate(spec["layers"]):
        _layer(layer, buffer, seed * 100 + i)
    return synth.normalise(buffer, -1.5)


def render_music(spec, seed):
    beat = 60.0 / spec["bpm"]
    bars = spec["bars"]
    loop = spec["loop"]
    length = bars * 4 * beat
    tail = 0 if loop else 2.0
    buffer = np.zeros(int(round((length + tail) * synth.RATE)))
    step = spec["step"] * beat
    for t, track in enumerate(spec["tracks"]):
        pos = 0.0
        for i, (note, steps) in enumerate(synth.parse_notes(track["notes"])):
            if note:
                ring = steps * step * 1.6
                x = synth.instrument(track["instrument"], synth.freq(note), ring, seed + t * 1000 + i)
                synth.mix_into(buffer, track["amp"] * x, pos, loop)
            pos += steps * step
        if abs(pos - length) > 1e-6:
            raise ValueError("track %d lasts %.3f s, the piece %.3f s" % (t, pos, length))
    for b, symbol in enumerate(spec["chords"].split()):
        for k, f in enumerate(synth.chord_notes(symbol, 4)):
            x = synth.instrument("pad", f, 4 * beat * 1.05, seed + 500 + b)
            synth.mix_into(buffer, 0.12 * x, b * 4 * beat, loop)
    for name, pattern in spec.get("drums", {}).items():
        hit_step = 4 * beat / len(pattern)
        for b in range(bars):
            for i, c in enumerate(pattern):
                if c == "x":
                    x = synth.instrument(name, 0, 0.3, seed + b * 64 + i)
                    synth.mix_into(buffer, 0.5 * x, (b * len(pattern) + i) * hit_step, loop)
    return synth.soft_clip(synth.normalise(buffer, -2.0)) * 0.9


def _write_wav(path, samples):
    pcm = np.clip(np.rint(samples * 32767), -32768, 32767).astype("<i2")
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(synth.RATE)
        out.writeframes(pcm.tobytes())


def _encode(wav, mp3, kbps):
    subprocess.run(["lame", "--quiet", "-m", "m", "-b", str(kbps), "--noreplaygain", wav, mp3], check=True)


def build(out_dir, source_json):
    with open(source_json) as src:
        table = json.load(src)
    rates = table["mp3"]
    written = []
    with tempfile.TemporaryDirectory() as tmp:
        jobs = []
        for i, (name, spec) in enumerate(sorted(table["effects"].items())):
            jobs.append((name, render_effect(spec, i), rates["effects"]))
        for i, (name, spec) in enumerate(sorted(table["music"].items())):
            jobs.append((name, render_music(spec, 7000 + i), rates["music"]))
        for name, samples, kbps in jobs:
            wav = os.path.join(tmp, name + ".wav")
            _write_wav(wav, samples)
            _encode(wav, os.path.join(out_dir, name), kbps)
            written.append(os.path.join(out_dir, name))
        voice = table["voice"]
        for name, line in sorted(table["voices"].items()):
            raw = os.path.join(tmp, name + ".raw.wav")
            wav = os.path.join(tmp, name + ".wav")
            subprocess.run(["espeak-ng"] + voice["espeak"] + ["-w", raw, line], check=True)
            subprocess.run(["sox", "-R", "-D", raw, "-r", str(synth.RATE), "-c", "1", wav] + voice["sox"], check=True)
            _encode(wav, os.path.join(out_dir, name), rates["voice"])
            written.append(os.path.join(out_dir, name))
    return written
