"""The resource check must catch each kind of broken file, not only pass the good ones."""
import json
import os
import struct
import sys
import tempfile
import unittest
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import check_resources  # noqa: E402


def png_bytes(w, h):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    raw = b"".join(b"\x00" + b"\x00" * (w * 4) for _ in range(h))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


MP3_FRAME = b"\xff\xfb\x50\xc4" + b"\x00" * 200


def sheet_doc(frame, page="pageSheet.png", size=(16, 16), animations=None):
    return {"format": "pshs", "version": 1, "sheets": {"s": {
        "meta": {"image": page, "size": {"w": size[0], "h": size[1]}, "scale": 2},
        "frames": {"pic": {"frame": frame, "rotated": False, "trimmed": False,
                           "spriteSourceSize": {"x": 0, "y": 0, "w": frame["w"], "h": frame["h"]},
                           "sourceSize": {"w": frame["w"], "h": frame["h"]}}},
        "animations": animations or {}, "properties": {}}}}


def _with_second_frame(doc, frame):
    frames = doc["sheets"]["s"]["frames"]
    frames["other"] = dict(frames["pic"], frame=frame)
    return doc


FONT = ('info face="F" size=8\ncommon lineHeight=8 base=6 scaleW=16 scaleH=16 pages=1 packed=0\n'
        'page id=0 file="fontPage.png"\nchars count=1\n'
        'char id=65 x=%d y=0 width=8 height=8 xoffset=0 yoffset=0 xadvance=8 page=0 chnl=15\n')

PLIST = ('<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0"><dict>'
         '<key>maxParticles</key><integer>5</integer><key>duration</key><real>0.1</real>'
         '<key>emitterType</key><integer>0</integer><key>particleLifespan</key><real>1</real>'
         '<key>startParticleSize</key><real>4</real><key>blendFuncSource</key><integer>770</integer>'
         '<key>blendFuncDestination</key><integer>1</integer>'
         '<key>textureFileName</key><string>%s</string></dict></plist>\n')


class ResourceCheckTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.res = os.path.join(self.tmp.name, "Resources")
        for folder in check_resources.FOLDERS:
            os.makedirs(os.path.join(self.res, folder))
        self.files = {}

    def tearDown(self):
        self.tmp.cleanup()

    def put(self, entry, data, listed=True):
        mode = "wb" if isinstance(data, bytes) else "w"
        with open(os.path.join(self.res, entry), mode) as out:
            out.write(data)
        if listed:
            self.files[entry] = True

    def good_set(self):
        self.put("sheets/pageSheet.png", png_bytes(16, 16))
        self.put("sheets/doc.pshs", json.dumps(sheet_doc({"x": 0, "y": 0, "w": 8, "h": 8})))
        self.put("fonts/fontPage.png", png_bytes(16, 16))
        self.put("fonts/f.fnt", FONT % 0)
        self.put("particles/tex.png", png_bytes(4, 4))
        self.put("particles/p.plist", PLIST % "tex.png")
        self.put("sounds/s.mp3", MP3_FRAME)

    def problems(self, manifest_extra=()):
        manifest = os.path.join(self.tmp.name, "manifest.txt")
        with open(manifest, "w") as out:
            out.write("# comment\n" + "".join(e + "\n" for e in list(self.files) + list(manifest_extra)))
        return check_resources.Checker(self.res, manifest, self.tmp.name).run()

    def assertProblem(self, fragment):
        found = self.problems()
        self.assertTrue(any(fragment in p for p in found), "no problem mentioning %r in %s" % (fragment, found))

    def test_a_complete_set_passes(self):
        self.good_set()
        self.assertEqual([], self.problems())

    def test_missing_and_unlisted_files(self):
        self.good_set()
        self.put("images/stray.png", png_bytes(2, 2), listed=False)
        found = self.problems(["images/gone.png"])
        self.assertTrue(any("gone.png" in p and "missing" in p for p in found), found)
        self.assertTrue(any("stray.png" in p and "not in the manifest" in p for p in found), found)

    def test_broken_pngs(self):
        good = png_bytes(8, 8)
        cases = {"truncated": good[:40], "bad crc": good[:30] + bytes([good[30] ^ 1]) + good[31:],
                 "not png": b"GIF89a" + good[6:]}
        for label, data in cases.items():
            with self.subTest(label):
                self.files = {}
                self.put("images/x.png", data)
                self.assertProblem("PNG does not decode")

    def test_sheet_faults(self):
        cases = {
            "outside the": sheet_doc({"x": 10, "y": 0, "w": 8, "h": 8}),
            "meta.size": sheet_doc({"x": 0, "y": 0, "w": 8, "h": 8}, size=(32, 16)),
            "page missing.png": sheet_doc({"x": 0, "y": 0, "w": 8, "h": 8}, page="missing.png"),
            "overlap": _with_second_frame(sheet_doc({"x": 0, "y": 0, "w": 8, "h": 8}), {"x": 4, "y": 4, "w": 8, "h": 8}),
            "unknown frames": sheet_doc({"x": 0, "y": 0, "w": 8, "h": 8},
                                        animations={"a": {"frames": ["nope"], "delay": 0.1, "loops": 1}}),
        }
        for fragment, doc in cases.items():
            with self.subTest(fragment):
                self.files = {}
                self.put("sheets/pageSheet.png", png_bytes(16, 16))
                self.put("sheets/doc.pshs", json.dumps(doc))
                self.assertProblem(fragment)
        self.put("sheets/doc.pshs", '{"format": "pshs", "version": 1, "sheets": {"s": {"meta": 3}}}')
        self.assertProblem("malformed sheet")
        self.put("sheets/doc.pshs", "{ not json")
        self.assertProblem("does not parse as JSON")

    def test_font_glyph_outside_page_and_missing_page(self):
        self.put("fonts/fontPage.png", png_bytes(16, 16))
        self.put("fonts/f.fnt", FONT % 12)
        self.assertProblem("char 65 lies outside its page")
        self.put("fonts/f.fnt", (FONT % 0).replace("fontPage.png", "other.png"))
        self.assertProblem("other.png missing")

    def test_particles_naming_a_missing_texture_or_not_parsing(self):
        self.put("particles/p.plist", PLIST % "absent.png")
        self.assertProblem("texture absent.png missing")
        self.put("particles/p.plist", "<plist><dict><key>x</key>")
        self.assertProblem("does not parse as a property list")

    def test_mp3_without_frame_and_duplicate_names(self):
        self.good_set()
        self.put("sounds/s.mp3", b"RIFF....WAVE")
        self.put("images/tex.png", png_bytes(4, 4))
        found = self.problems()
        self.assertTrue(any("MPEG audio frame" in p for p in found), found)
        self.assertTrue(any("tex.png" in p and "also used" in p for p in found), found)


    def test_names_written_in_the_code_must_exist(self):
        self.good_set()
        os.makedirs(os.path.join(self.tmp.name, "Classes"))
        with open(os.path.join(self.tmp.name, "Classes", "Game.cpp"), "w") as out:
            out.write('play("s.mp3"); play("Basic-%d.mp3"); load("p.plist"); load("gone%02d.png");\n'
                      'save("shot-%06lu.png");\n')
        self.put("sounds/Basic-3.mp3", MP3_FRAME)
        found = [p for p in self.problems() if "Classes" in p]
        self.assertEqual(["Classes/Game.cpp: names gone%02d.png, which no file in Resources/ provides"], found)


if __name__ == "__main__":
    unittest.main()
