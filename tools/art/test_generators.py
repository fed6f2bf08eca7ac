"""Faults in the generators that the resource check cannot see in their output."""
import os
import sys
import tempfile
import unittest

import cairo
import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import atlas  # noqa: E402
import png  # noqa: E402
import sounds  # noqa: E402
import synth  # noqa: E402


class PngTest(unittest.TestCase):
    def round_trip(self, rgba):
        surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, 2, 1)
        ctx = cairo.Context(surface)
        for x, colour in enumerate(rgba):
            ctx.rectangle(x, 0, 1, 1)
            ctx.set_source_rgba(*colour)
            ctx.fill()
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "t.png")
            png.write_surface(path, surface)
            with open(path, "rb") as src:
                colour_type = src.read()[25]
            return colour_type, png.surface_rgba(cairo.ImageSurface.create_from_png(path))

    def test_translucent_pixels_keep_their_straight_colour(self):
        colour_type, pixels = self.round_trip([(1, 0, 0, 0.5), (0, 0, 0, 0)])
        self.assertEqual(6, colour_type)
        self.assertEqual([255, 0, 0, 128], pixels[0, 0].tolist())
        self.assertEqual(0, pixels[0, 1, 3])

    def test_opaque_pictures_drop_the_alpha_channel(self):
        colour_type, pixels = self.round_trip([(0.2, 0.4, 0.6, 1), (1, 1, 1, 1)])
        self.assertEqual(2, colour_type)
        self.assertEqual([51, 102, 153, 255], pixels[0, 0].tolist())


class AtlasTest(unittest.TestCase):
    def test_layout_keeps_pictures_apart_and_inside_the_page(self):
        sizes = [(100, 100)] * 20 + [(640, 300), (48, 48), (6, 480), (200, 20)]
        pictures = [atlas.Picture("p%d" % i, w, h, lambda ctx, w, h: None) for i, (w, h) in enumerate(sizes)]
        placed, pw, ph = atlas.layout(pictures)
        rects = [(placed[p.name][0], placed[p.name][1], p.w, p.h) for p in pictures]
        for x, y, w, h in rects:
            self.assertTrue(x >= atlas.PADDING and y >= atlas.PADDING and x + w <= pw and y + h <= ph)
        for i, a in enumerate(rects):
            for b in rects[i + 1:]:
                apart = (a[0] + a[2] + atlas.PADDING <= b[0] or b[0] + b[2] + atlas.PADDING <= a[0] or
                         a[1] + a[3] + atlas.PADDING <= b[1] or b[1] + b[3] + atlas.PADDING <= a[1])
                self.assertTrue(apart, "%s and %s touch" % (a, b))

    def test_small_pictures_fill_the_room_beside_a_tall_one(self):
        sizes = [(20, 400)] + [(48, 48)] * 64 + [(300, 90)] * 3
        pictures = [atlas.Picture("p%d" % i, w, h, lambda ctx, w, h: None) for i, (w, h) in enumerate(sizes)]
        _, pw, ph = atlas.layout(pictures)
        padded = sum((w + atlas.PADDING) * (h + atlas.PADDING) for w, h in sizes)
        self.assertLess(pw * ph, 1.2 * padded, "%d x %d page" % (pw, ph))

    def test_too_much_for_one_page_and_bad_sheets_are_refused(self):
        with self.assertRaises(ValueError):
            atlas.layout([atlas.Picture("big%d" % i, 1500, 1500, None) for i in range(2)])
        with self.assertRaises(ValueError):
            atlas.Sheet("s", [atlas.Picture("a", 4, 4, None), atlas.Picture("a", 4, 4, None)])
        with self.assertRaises(ValueError):
            atlas.Sheet("s", [atlas.Picture("a", 4, 4, None)], {"anim": {"frames": ["a", "b"], "delay": 0.1, "loops": 1}})


class SynthTest(unittest.TestCase):
    def test_note_names(self):
        for note, hz in (("A4", 440.0), ("A5", 880.0), ("C4", 261.63), ("F#5", 739.99), ("Bb3", 233.08)):
            with self.subTest(note):
                self.assertAlmostEqual(hz, synth.freq(note), places=2)
        with self.assertRaises(ValueError):
            synth.freq("H2")

    def test_a_looping_tail_continues_at_the_start(self):
        buffer = np.zeros(10)
        synth.mix_into(buffer, np.ones(4), 8 / synth.RATE, True)
        self.assertEqual([1, 1, 0, 0, 0, 0, 0, 0, 1, 1], buffer.tolist())
        buffer = np.zeros(10)
        synth.mix_into(buffer, np.ones(4), 8 / synth.RATE, False)
        self.assertEqual([0] * 8 + [1, 1], buffer.tolist())

    def test_a_track_that_does_not_fill_the_piece_is_refused(self):
        piece = {"bpm": 120, "bars": 1, "loop": True, "step": 0.5, "chords": "C",
                 "tracks": [{"instrument": "pluck", "amp": 0.5, "notes": "C5:2 E5:2 G5:2"}]}
        with self.assertRaises(ValueError):
            sounds.render_music(piece, 1)
        piece["tracks"][0]["notes"] += " C6:2"
        self.assertEqual(int(round(2.0 * synth.RATE)), len(sounds.render_music(piece, 1)))


if __name__ == "__main__":
    unittest.main()
