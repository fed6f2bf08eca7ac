"""Bitmap fonts in the BMFont text format, rendered from a TTF with FreeType and shaded with numpy."""
import json
import os
import shutil
import subprocess

import freetype
import numpy as np

import png

PAGE_W = 512
GAP = 2


def _dilate(alpha, radius):
    """Max filter over a disk: the outline grows the glyph by `radius` pixels."""
    out = alpha.copy()
    for dy in range(-radius, radius + 1):
        for dx in range(-radius, radius + 1):
            if dx * dx + dy * dy > radius * radius + radius:
                continue
            out = np.maximum(out, np.roll(np.roll(alpha, dy, axis=0), dx, axis=1))
    return out


def _over(dst, colour, alpha):
    """Composites a flat or per-pixel colour with coverage `alpha` over straight-alpha dst (float)."""
    a = alpha[..., None]
    da = dst[..., 3:4]
    out_a = a + da * (1 - a)
    safe = np.where(out_a > 0, out_a, 1)
    dst[..., :3] = (colour * a + dst[..., :3] * da * (1 - a)) / safe
    dst[..., 3:4] = out_a


def _glyph_image(face, ch, style, ascent, cap):
    face.load_char(ch, freetype.FT_LOAD_RENDER)
    g = face.glyph
    bm = g.bitmap
    pad = style["outlinePx"] + style["shadowPx"] + 1
    w, h = bm.width + 2 * pad, bm.rows + 2 * pad
    cover = np.zeros((h, w), np.float32)
    if bm.width and bm.rows:
        src = np.array(bm.buffer, np.uint8).reshape(bm.rows, bm.pitch)[:, : bm.width]
        cover[pad: pad + bm.rows, pad: pad + bm.width] = src / 255.0
    outline = _dilate(cover, style["outlinePx"])
    shadow = np.roll(outline, style["shadowPx"], axis=0) * 0.45
    img = np.zeros((h, w, 4), np.float32)
    _over(img, np.zeros(3, np.float32), shadow)
    _over(img, np.array(style["outline"], np.float32), outline)
    # the fill gradient is measured from the line's top so every glyph shares it
    top = ascent - g.bitmap_top - pad
    rows = (np.arange(h, dtype=np.float32) + top - (ascent - cap)) / max(cap, 1)
    k = np.clip(rows, 0, 1)[:, None, None]
    fill = np.array(style["fillTop"], np.float32) * (1 - k) + np.array(style["fillBottom"], np.float32) * k
    fill = np.broadcast_to(fill, (h, w, 3)).copy()
    if style["shine"]:
        band = (rows < 0.45)[:, None]
        fill = np.where(band[..., None], fill + (255 - fill) * style["shine"], fill)
    _over(img, fill, cover)
    rgba = np.clip(np.rint(img * [1, 1, 1, 255]), 0, 255).astype(np.uint8)
    return rgba, g.bitmap_left - pad, top, g.advance.x >> 6


def build_font(name, style, source, chars, out_dir):
    face = freetype.Face(source)
    face.set_pixel_sizes(0, style["size"])
    ascent = face.size.ascender >> 6
    line = face.size.height >> 6
    face.load_char("H", freetype.FT_LOAD_RENDER)
    cap = face.glyph.bitmap_top
    glyphs = [(ch,) + _glyph_image(face, ch, style, ascent, cap) for ch in chars]
    x, y, shelf, spots = GAP, GAP, 0, []
    for ch, img, *_ in glyphs:
        h, w = img.shape[:2]
        if x + w + GAP > PAGE_W:
            x, y, shelf = GAP, y + shelf + GAP, 0
        spots.append((x, y))
        x += w + GAP
        shelf = max(shelf, h)
    page_h = 1 << (y + shelf + GAP - 1).bit_length()
    page = np.zeros((page_h, PAGE_W, 4), np.uint8)
    for (ch, img, *_), (px, py) in zip(glyphs, spots):
        h, w = img.shape[:2]
        page[py: py + h, px: px + w] = img
    page_name = name.replace(".fnt", "Font.png")
    png.write_rgba(os.path.join(out_dir, page_name), page)
    lines = [
        'info face="%s" size=%d bold=1 italic=0 charset="" unicode=1 stretchH=100 smooth=1 aa=1 '
        'padding=0,0,0,0 spacing=%d,%d' % (face.family_name.decode(), style["size"], GAP, GAP),
        "common lineHeight=%d base=%d scaleW=%d scaleH=%d pages=1 packed=0" % (line, ascent, PAGE_W, page_h),
        'page id=0 file="%s"' % page_name,
        "chars count=%d" % len(glyphs),
    ]
    for (ch, img, left, top, advance), (px, py) in zip(glyphs, spots):
        h, w = img.shape[:2]
        lines.append("char id=%d x=%d y=%d width=%d height=%d xoffset=%d yoffset=%d xadvance=%d page=0 chnl=15"
                     % (ord(ch), px, py, w, h, left, top, advance + style["outlinePx"]))
    path = os.path.join(out_dir, name)
    with open(path, "w") as out:
        out.write("\n".join(lines) + "\n")
    return [path, os.path.join(out_dir, page_name)]


def _installed_font(match):
    """The font file fontconfig picks for a pattern such as 'Comfortaa:bold'."""
    return subprocess.run(["fc-match", "-f", "%{file}", match], check=True, capture_output=True, text=True).stdout


def _package_copyright(package):
    listing = subprocess.run(["dpkg", "-L", package], check=True, capture_output=True, text=True).stdout
    return next(line for line in listing.splitlines() if line.endswith("/copyright"))


def build(out_dir, source_json):
    with open(source_json) as src:
        table = json.load(src)
    spec = table["font"]
    source = _installed_font(spec["match"])
    written = []
    for name, style in sorted(table["fonts"].items()):
        written += build_font(name, style, source, table["chars"], out_dir)
    # the TTF itself serves the TTF labels; its licence travels with it
    ttf = os.path.join(out_dir, os.path.basename(source))
    shutil.copyfile(source, ttf)
    licence = os.path.join(out_dir, spec["licence"])
    shutil.copyfile(_package_copyright(spec["package"]), licence)
    return written + [ttf, licence]


def sample(fnt_path, text):
    """The text set in a bitmap font as a cairo surface: how the game will show it."""
    import cairo
    fields = {}
    chars = {}
    page = None
    with open(fnt_path) as src:
        for row in src:
            kind, _, rest = row.partition(" ")
            values = dict(item.split("=", 1) for item in rest.split() if "=" in item)
            if kind == "common":
                fields = values
            elif kind == "page":
                page = os.path.join(os.path.dirname(fnt_path), values["file"].strip('"'))
            elif kind == "char":
                chars[int(values["id"])] = {k: int(v) for k, v in values.items()}
    atlas_surface = cairo.ImageSurface.create_from_png(page)
    width = sum(chars[ord(c)]["xadvance"] for c in text) + 40
    height = int(fields["lineHeight"]) + 30
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
    ctx = cairo.Context(surface)
    x = 16
    for c in text:
        g = chars[ord(c)]
        ctx.save()
        ctx.rectangle(x + g["xoffset"], 10 + g["yoffset"], g["width"], g["height"])
        ctx.clip()
        ctx.set_source_surface(atlas_surface, x + g["xoffset"] - g["x"], 10 + g["yoffset"] - g["y"])
        ctx.paint()
        ctx.restore()
        x += g["xadvance"]
    return surface
