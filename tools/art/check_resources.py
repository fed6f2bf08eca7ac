#!/usr/bin/env python3
"""Checks the generated resources: every manifest entry exists and loads.

PNGs decode, sprite-sheet documents parse and keep their frames inside their pages, bitmap fonts
name existing pages and keep their glyphs inside them, particle descriptions parse and name an
existing texture, MP3s start with a valid frame, and every resource file name written as a literal
in the game's code is provided. Standard library only.
"""
import json
import os
import plistlib
import re
import struct
import sys
import zlib

FOLDERS = ["sheets", "images", "fonts", "particles", "sounds"]
PARTICLE_KEYS = ["maxParticles", "duration", "emitterType", "particleLifespan", "startParticleSize",
                 "blendFuncSource", "blendFuncDestination", "textureFileName"]
CHANNELS = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}
# the layers that name game resources; the engine and the host only name files of their own
SOURCE_DIRS = ["leveldoc", "Classes", "android"]
NAMED_FILE = re.compile(r'"([A-Za-z0-9_%.-]+\.(?:png|plist|fnt|mp3|pshs))"')


def names_in_code(root):
    """(source file, name) for every resource file name written as a literal in the game's code."""
    found = []
    for folder in SOURCE_DIRS:
        for base, _, files in os.walk(os.path.join(root, folder)):
            for name in sorted(files):
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(base, name)
                with open(path, errors="replace") as src:
                    for literal in NAMED_FILE.findall(src.read()):
                        # resource names vary only by a number; other conversions build output names
                        if "%" not in re.sub(r"%0?\d*d", "", literal):
                            found.append((os.path.relpath(path, root), literal))
    return found


def name_pattern(literal):
    """A printf-style name ("BasicMatch-%d.mp3") as a regex over the names it can produce."""
    parts = re.split(r"%0?\d*d", literal)
    return re.compile("^" + r"\d+".join(re.escape(p) for p in parts) + "$")


class Problems(list):
    def add(self, path, message):
        self.append("%s: %s" % (path, message))


def png_size(data):
    """(width, height) of a PNG after decoding every row; raises ValueError with the reason."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG signature")
    pos, header, idat = 8, None, b""
    while pos < len(data):
        if pos + 8 > len(data):
            raise ValueError("truncated chunk header")
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        crc = data[pos + 8 + length:pos + 12 + length]
        if len(body) != length or len(crc) != 4:
            raise ValueError("truncated %s chunk" % kind.decode("latin-1"))
        if struct.unpack(">I", crc)[0] != zlib.crc32(kind + body) & 0xFFFFFFFF:
            raise ValueError("bad CRC in %s chunk" % kind.decode("latin-1"))
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
        pos += 12 + length
    if header is None:
        raise ValueError("no IHDR chunk")
    w, h, depth, colour, _, _, interlace = header
    if colour not in CHANNELS or depth not in (1, 2, 4, 8, 16) or interlace != 0:
        raise ValueError("unsupported PNG layout (colour %d, depth %d, interlace %d)" % (colour, depth, interlace))
    try:
        raw = zlib.decompress(idat)
    except zlib.error as e:
        raise ValueError("image data does not inflate: %s" % e)
    row = (w * CHANNELS[colour] * depth + 7) // 8
    if len(raw) != h * (row + 1):
        raise ValueError("image data holds %d bytes, %d x %d needs %d" % (len(raw), w, h, h * (row + 1)))
    if any(raw[y * (row + 1)] > 4 for y in range(h)):
        raise ValueError("bad row filter")
    return w, h


def mp3_ok(data):
    """True when the data starts (after an optional ID3v2 tag) with an MPEG audio frame header."""
    pos = 0
    if data[:3] == b"ID3" and len(data) >= 10:
        size = data[6] << 21 | data[7] << 14 | data[8] << 7 | data[9]
        pos = 10 + size
    if len(data) < pos + 4 or data[pos] != 0xFF or data[pos + 1] & 0xE0 != 0xE0:
        return False
    bitrate, rate = data[pos + 2] >> 4, (data[pos + 2] >> 2) & 3
    return 0 < bitrate < 15 and rate != 3


class Checker:
    def __init__(self, resources, manifest, source_root=None):
        self.source_root = source_root
        self.res = resources
        self.manifest = manifest
        self.problems = Problems()
        self.by_name = {}
        self.png_sizes = {}

    def run(self):
        entries = self._read_manifest()
        if entries is None:
            return self.problems
        self._index()
        for entry in entries:
            path = os.path.join(self.res, entry)
            if not os.path.isfile(path):
                self.problems.add(entry, "listed in the manifest but missing")
        for entry in entries:
            path = os.path.join(self.res, entry)
            if os.path.isfile(path) and entry.endswith(".png"):
                self._png(entry)
        for entry in entries:
            if not os.path.isfile(os.path.join(self.res, entry)):
                continue
            if entry.endswith(".pshs"):
                self._sheet(entry)
            elif entry.endswith(".fnt"):
                self._font(entry)
            elif entry.endswith(".plist"):
                self._particles(entry)
            elif entry.endswith(".mp3"):
                self._mp3(entry)
        if self.source_root:
            self._names_in_code()
        listed = set(entries)
        for folder in FOLDERS:
            base = os.path.join(self.res, folder)
            for name in sorted(os.listdir(base)) if os.path.isdir(base) else []:
                if folder + "/" + name not in listed:
                    self.problems.add(folder + "/" + name, "not in the manifest (run tools/art/generate)")
        return self.problems

    def _names_in_code(self):
        for source, literal in names_in_code(self.source_root):
            pattern = name_pattern(literal)
            if not any(pattern.match(name) for name in self.by_name):
                self.problems.add(source, "names %s, which no file in Resources/ provides" % literal)

    def _read_manifest(self):
        try:
            with open(self.manifest) as src:
                return [line.strip() for line in src if line.strip() and not line.startswith("#")]
        except OSError as e:
            self.problems.add(self.manifest, "cannot read the manifest: %s" % e.strerror)
            return None

    def _index(self):
        """Names are looked up bare across the subfolders, so each must be unique."""
        for folder in sorted(os.listdir(self.res)) if os.path.isdir(self.res) else []:
            base = os.path.join(self.res, folder)
            if not os.path.isdir(base):
                continue
            for name in sorted(os.listdir(base)):
                if name in self.by_name:
                    self.problems.add(folder + "/" + name, "name also used by %s" % self.by_name[name])
                else:
                    self.by_name[name] = folder + "/" + name

    def _png(self, entry):
        with open(os.path.join(self.res, entry), "rb") as src:
            data = src.read()
        try:
            self.png_sizes[os.path.basename(entry)] = png_size(data)
        except ValueError as e:
            self.problems.add(entry, "PNG does not decode: %s" % e)

    def _sheet(self, entry):
        try:
            with open(os.path.join(self.res, entry)) as src:
                doc = json.load(src)
        except (OSError, ValueError) as e:
            self.problems.add(entry, "does not parse as JSON: %s" % e)
            return
        if not isinstance(doc, dict) or doc.get("format") != "pshs" or doc.get("version") != 1:
            self.problems.add(entry, 'expected "format": "pshs" and "version": 1')
            return
        sheets = doc.get("sheets")
        if not isinstance(sheets, dict) or not sheets:
            self.problems.add(entry, '"sheets" must be a non-empty object')
            return
        for sheet_name, sheet in sheets.items():
            where = "%s sheets.%s" % (entry, sheet_name)
            try:
                self._one_sheet(where, sheet)
            except (KeyError, TypeError, AttributeError) as e:
                self.problems.add(where, "malformed sheet (%s: %s)" % (type(e).__name__, e))

    def _one_sheet(self, where, sheet):
        meta = sheet["meta"]
        image = meta["image"]
        if image not in self.by_name:
            self.problems.add(where, "page %s does not exist" % image)
            return
        if image not in self.png_sizes:
            self.problems.add(where, "page %s is not a decodable PNG" % image)
            return
        pw, ph = self.png_sizes[image]
        if (meta["size"]["w"], meta["size"]["h"]) != (pw, ph):
            self.problems.add(where, "meta.size %sx%s but %s is %dx%d" % (meta["size"]["w"], meta["size"]["h"], image, pw, ph))
        if pw > 2048 or ph > 2048:
            self.problems.add(where, "page larger than 2048 x 2048")
        if meta.get("scale") != 2:
            self.problems.add(where, "meta.scale must be 2")
        for name, frame in sheet["frames"].items():
            r = frame["frame"]
            if frame.get("rotated") is not False:
                self.problems.add(where, "frame %s: rotated must be false" % name)
            if r["w"] <= 0 or r["h"] <= 0 or r["x"] < 0 or r["y"] < 0 or r["x"] + r["w"] > pw or r["y"] + r["h"] > ph:
                self.problems.add(where, "frame %s (%d,%d %dx%d) lies outside the %dx%d page"
                                  % (name, r["x"], r["y"], r["w"], r["h"], pw, ph))
            src = frame["sourceSize"]
            sss = frame["spriteSourceSize"]
            if sss["x"] + sss["w"] > src["w"] or sss["y"] + sss["h"] > src["h"]:
                self.problems.add(where, "frame %s: spriteSourceSize exceeds sourceSize" % name)
        rects = sorted((f["frame"]["x"], f["frame"]["y"], f["frame"]["w"], f["frame"]["h"], n)
                       for n, f in sheet["frames"].items())
        for i, (x, y, w, h, name) in enumerate(rects):
            for x2, y2, w2, h2, other in rects[i + 1:]:
                if x2 >= x + w:
                    break
                if y2 < y + h and y < y2 + h2:
                    self.problems.add(where, "frames %s and %s overlap" % (name, other))
        for anim, spec in sheet.get("animations", {}).items():
            missing = [n for n in spec["frames"] if n not in sheet["frames"]]
            if missing or not spec["frames"]:
                self.problems.add(where, "animation %s names unknown frames %s" % (anim, missing))
        for name, props in sheet.get("properties", {}).items():
            if name not in sheet["frames"]:
                self.problems.add(where, "properties for unknown picture %s" % name)
            elif not all(isinstance(v, str) for v in props.values()):
                self.problems.add(where, "properties of %s must be strings" % name)

    def _font(self, entry):
        pages, chars, common = {}, [], None
        with open(os.path.join(self.res, entry)) as src:
            for number, line in enumerate(src, 1):
                kind, _, rest = line.partition(" ")
                values = {}
                for item in rest.split():
                    key, sep, value = item.partition("=")
                    if sep:
                        values[key] = value.strip('"')
                try:
                    if kind == "common":
                        common = values
                    elif kind == "page":
                        pages[int(values["id"])] = values["file"]
                    elif kind == "char":
                        chars.append((number, {k: int(values[k]) for k in ("id", "x", "y", "width", "height", "page")}))
                except (KeyError, ValueError):
                    self.problems.add(entry, "line %d: malformed %s line" % (number, kind))
        if common is None or not pages or not chars:
            self.problems.add(entry, "needs a common line, at least one page and one char")
            return
        for page_id, file in pages.items():
            if file not in self.png_sizes:
                self.problems.add(entry, "page %d file %s missing or not a decodable PNG" % (page_id, file))
        for number, c in chars:
            file = pages.get(c["page"])
            if file not in self.png_sizes:
                continue
            pw, ph = self.png_sizes[file]
            if c["x"] < 0 or c["y"] < 0 or c["x"] + c["width"] > pw or c["y"] + c["height"] > ph:
                self.problems.add(entry, "line %d: char %d lies outside its page" % (number, c["id"]))

    def _particles(self, entry):
        try:
            with open(os.path.join(self.res, entry), "rb") as src:
                desc = plistlib.load(src)
        except Exception as e:  # plistlib raises several unrelated types on bad input
            self.problems.add(entry, "does not parse as a property list: %s" % e)
            return
        if not isinstance(desc, dict):
            self.problems.add(entry, "top level must be a dictionary")
            return
        missing = [k for k in PARTICLE_KEYS if k not in desc]
        if missing:
            self.problems.add(entry, "missing keys %s" % missing)
        texture = desc.get("textureFileName")
        if texture is not None and texture not in self.png_sizes:
            self.problems.add(entry, "texture %s missing or not a decodable PNG" % texture)

    def _mp3(self, entry):
        with open(os.path.join(self.res, entry), "rb") as src:
            if not mp3_ok(src.read(4096)):
                self.problems.add(entry, "does not start with an MPEG audio frame")


def main():
    root = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    problems = Checker(os.path.join(root, "Resources"), os.path.join(root, "tools", "art", "manifest.txt"), root).run()
    for p in problems:
        print("resources:", p)
    if problems:
        print("resources: %d problem(s)" % len(problems))
        return 1
    print("resources: all generated files present and loading")
    return 0


if __name__ == "__main__":
    sys.exit(main())
