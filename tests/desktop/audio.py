#!/usr/bin/python3
"""Sound that is heard: a windowed run under Xvfb mixes into SDL's disk audio driver, which writes
the output at real time. The self-player plays a short Puzzle level to its end; each of the
match, bomb, level-end and music sounds must be found in the recording (its own waveform, not
just noise) at about the moment the game reached it.

    audio.py PROGRAM
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

try:
    import numpy as np
except ImportError:
    print("SKIP: numpy is not installed")
    sys.exit(77)

HERE = os.path.dirname(os.path.abspath(__file__))
SOUNDS = os.path.normpath(os.path.join(HERE, "..", "..", "Resources", "sounds"))
# A level the self-player wins in two or three moves, bonus phase included.
LEVEL, SEED = 9, "6"
# The mixer's output (SDL_mixer's default), and the rate the search works at.
MIX_RATE, RATE = 44100, 11025
# How far a sound may sit from the moment the game reached it, in seconds: the disk driver paces
# itself by sleeping, and the start of the recording is known only from its end.
SLACK = 1.5
# The star award scene starts its music soon after the level line; on a loaded machine the disk
# driver falls behind, so the recording goes on until the music is in it, for at most this long.
AFTER_END = 40.0

# What is listened for: the sound files, how much of each one's start is compared (after
# skipping the first seconds given) and the normalised correlation with the mix that counts as
# heard. The bomb's opening thump is skipped: the music's drums share it; its noise is its own.
MUSIC = ("the level's music", ["sw3-ig%d.mp3" % ((LEVEL - 1) % 4 + 1)], 5.0, 0.0, 0.4)
MATCH = ("a match", ["BasicMatch-%d.mp3" % k for k in range(1, 5)], 0.15, 0.0, 0.7)
BOMB = ("a bomb", ["tileBomb.mp3"], 0.3, 0.12, 0.5)
LEVEL_END = ("the level-end music", ["sw3-levelEnd.mp3"], 1.2, 0.0, 0.7)
# Sounds of the same kind that this run never plays: heard, they would show the search guesses.
UNPLAYED = [("another level's music", ["sw3-ig%d.mp3" % (LEVEL % 4 + 1)], 5.0, 0.0, 0.4),
            ("the settings dialog's bell", ["tileMatch.mp3"], 0.15, 0.0, 0.7)]


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def decode(path, rate=MIX_RATE, channels=2, raw=False):
    """A sound file (or the raw mix) as mono floats at RATE."""
    source = ["-t", "raw", "-r", str(rate), "-c", str(channels), "-e", "signed", "-b", "16", path] if raw else [path]
    out = subprocess.run(["sox"] + source + ["-t", "raw", "-r", str(RATE), "-c", "1", "-e", "signed", "-b", "16", "-"],
                         check=True, capture_output=True).stdout
    return np.frombuffer(out, dtype="<i2").astype(np.float64) / 32768.0


def matches(mix, template, threshold):
    """Start times (s) where the template's waveform lies in the mix, by normalised
    cross-correlation."""
    n = len(template)
    size = 1 << int(np.ceil(np.log2(len(mix) + n)))
    corr = np.fft.irfft(np.fft.rfft(mix, size) * np.conj(np.fft.rfft(template, size)), size)[: len(mix) - n + 1]
    energy = np.concatenate([[0.0], np.cumsum(mix * mix)])
    window = np.sqrt(np.maximum(energy[n:] - energy[:-n], 1e-12))
    score = corr / (window * np.linalg.norm(template))
    found = []
    for i in np.argsort(score)[::-1]:
        if score[i] < threshold:
            break
        if all(abs(i - j) > n for j in found):
            found.append(i)
    return sorted(i / RATE for i in found)


def whole_frames(raw, copy):
    """A copy of the mix being written, cut to whole sample frames (the driver may be midway)."""
    with open(raw, "rb") as source:
        data = source.read()
    with open(copy, "wb") as out:
        out.write(data[: len(data) // 4 * 4])
    return copy


def heard(mix, sound):
    """Times (s) at which any of the sound's files starts in the mix."""
    _, files, seconds, skip, threshold = sound
    times = []
    for name in files:
        wave = decode(os.path.join(SOUNDS, name))
        start = int(np.argmax(np.abs(wave) > 0.05 * np.abs(wave).max())) + int(skip * RATE)
        times += [t - start / RATE for t in matches(mix, wave[start : start + int(seconds * RATE)], threshold)]
    return sorted(times)


def start_display(work):
    display_file = os.path.join(work, "display")
    fd = os.open(display_file, os.O_WRONLY | os.O_CREAT)
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(fd), "-screen", "0", "800x600x24", "-nolisten", "tcp"],
                            pass_fds=[fd], stderr=subprocess.DEVNULL)
    os.close(fd)
    for _ in range(50):
        if os.path.getsize(display_file) > 0:
            return xvfb, ":" + open(display_file).read().strip()
        time.sleep(0.1)
    xvfb.kill()
    fail("Xvfb did not start")


def play(host, work, display):
    """Runs the level in a window; returns the recording and the times (s from the process's
    start) of the level line and of the end."""
    mix = os.path.join(work, "mix.raw")
    so_far = os.path.join(work, "so-far.raw")
    env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=mix)
    env.pop("WAYLAND_DISPLAY", None)
    command = [host, "--scale", "0.5", "--start", "puzzle:%d" % LEVEL, "--autoplay", "--seed", SEED,
               "--frames", "7200", "--data-dir", os.path.join(work, "data")]
    started = time.monotonic()
    game = subprocess.Popen(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    lines = []
    recorded_at_line = 0.0
    for line in game.stdout:
        lines.append((time.monotonic() - started, line))
        if line.startswith("level puzzle"):
            recorded_at_line = os.path.getsize(mix) / 4 / MIX_RATE if os.path.exists(mix) else 0.0
            break
    # The star award scene's music comes after the level line: record until it is in the mix. The
    # search may also find it where the level's own music starts, which does not count.
    waited = time.monotonic()
    while time.monotonic() - waited < AFTER_END and game.poll() is None:
        time.sleep(1.0)
        found = heard(decode(whole_frames(mix, so_far), raw=True), LEVEL_END)
        if [t for t in found if t > recorded_at_line - SLACK]:
            break
    game.terminate()
    try:
        game.wait(timeout=10)
    except subprocess.TimeoutExpired:
        game.kill()
        game.wait()
    ended = time.monotonic() - started
    level = [(t, l.strip()) for t, l in lines if l.startswith("level puzzle")]
    if not level:
        fail("no level line: the level did not end in the run")
    print("played:", level[0][1])
    return decode(mix, raw=True), level[0][0], ended


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    for tool in ("Xvfb", "sox"):
        if not shutil.which(tool):
            print("SKIP: %s is not installed" % tool)
            sys.exit(77)
    formats = subprocess.run(["sox", "-h"], capture_output=True, text=True).stdout
    if " mp3 " not in formats:
        print("SKIP: sox reads no mp3 (libsox-fmt-mp3 is not installed)")
        sys.exit(77)
    with tempfile.TemporaryDirectory() as work:
        xvfb, display = start_display(work)
        try:
            mix, level_end, ended = play(os.path.abspath(sys.argv[1]), work, display)
        finally:
            xvfb.kill()
            xvfb.wait()
    # The recording runs until the game closes its audio: its end is the run's end.
    opened = ended - len(mix) / RATE
    print("recorded %.1f s, the audio opened %.1f s after the start" % (len(mix) / RATE, opened))
    if not -1 < opened < 8:
        fail("the recording does not span the run (%.1f s of %.1f s)" % (len(mix) / RATE, ended))
    level_end -= opened

    def times(sound):
        found = heard(mix, sound)
        print("%s: %s" % (sound[0], " ".join("%.2f" % t for t in found) or "none"))
        return found

    print("level line at %.2f s" % level_end)
    music, basic, bombs, finale = (times(sound) for sound in (MUSIC, MATCH, BOMB, LEVEL_END))
    for sound in UNPLAYED:
        if times(sound):
            fail("%s is found, though never played: the search cannot tell sounds apart" % sound[0])
    if not music or music[0] > level_end:
        fail("the level's music is not heard during the level")
    if not basic or basic[0] < music[0] - SLACK or basic[0] > level_end:
        fail("no match is heard during the level")
    if not bombs or not basic[0] < bombs[0] < level_end + SLACK:
        fail("no bomb is heard during the level")
    if not [t for t in finale if t > level_end - SLACK]:
        fail("the level-end music is not heard after the level's end")
    print("audio: 1 passed, 0 failed")


if __name__ == "__main__":
    main()
