"""Sprite-sheet documents: render pictures, pack them into pages, write the .pshs JSON."""
import json
import os

import cairo

import paint
import png

PAGE_LIMIT = 2048
PADDING = 2


class Picture:
    """One named picture: its size in pixels (design points x 2) and how to draw it."""

    def __init__(self, name, w, h, draw, properties=None):
        self.name, self.w, self.h, self.draw = name, w, h, draw
        self.properties = properties or {}

    def render(self):
        surface, ctx = paint.canvas(self.w, self.h)
        self.draw(ctx, self.w, self.h)
        return surface


class Sheet:
    def __init__(self, name, pictures, animations=None):
        self.name = name
        self.pictures = pictures
        self.animations = animations or {}
        names = [p.name for p in pictures]
        dupes = {n for n in names if names.count(n) > 1}
        if dupes:
            raise ValueError("sheet %s: pictures named twice: %s" % (name, sorted(dupes)))
        for anim, spec in self.animations.items():
            missing = [n for n in spec["frames"] if n not in names]
            if missing:
                raise ValueError("sheet %s animation %s: unknown frames %s" % (name, anim, missing))

    @property
    def page_name(self):
        return self.name + "Sheet.png"


def _pack(pictures, width):
    """Shelf packing, tallest first; returns {name: (x, y)} and the height used, or None."""
    order = sorted(pictures, key=lambda p: (-p.h, -p.w, p.name))
    placed, x, y, shelf = {}, PADDING, PADDING, 0
    for p in order:
        if p.w + 2 * PADDING > width:
            return None, 0
        if x + p.w + PADDING > width:
            x, y, shelf = PADDING, y + shelf + PADDING, 0
        placed[p.name] = (x, y)
        x += p.w + PADDING
        shelf = max(shelf, p.h)
    return placed, y + shelf + PADDING


def layout(pictures):
    """The smallest-area page (width a power of two, height a multiple of 4) that holds them."""
    best = None
    width = 128
    while width <= PAGE_LIMIT:
        placed, height = _pack(pictures, width)
        if placed is not None:
            height = (height + 3) // 4 * 4
            if height <= PAGE_LIMIT and (best is None or width * height < best[1] * best[2]):
                best = (placed, width, height)
        width *= 2
    if best is None:
        raise ValueError("pictures do not fit one %d x %d page" % (PAGE_LIMIT, PAGE_LIMIT))
    return best


def write_document(path, sheets, page_dir, rendered_out=None):
    """Writes one .pshs document holding `sheets`, and each sheet's page PNG into page_dir."""
    doc = {"format": "pshs", "version": 1, "sheets": {}}
    written = []
    for sheet in sheets:
        placed, pw, ph = layout(sheet.pictures)
        page = cairo.ImageSurface(cairo.FORMAT_ARGB32, pw, ph)
        ctx = cairo.Context(page)
        frames, properties = {}, {}
        for p in sorted(sheet.pictures, key=lambda p: p.name):
            x, y = placed[p.name]
            surface = p.render()
            if rendered_out is not None:
                rendered_out.append((sheet.name, p.name, surface))
            ctx.set_source_surface(surface, x, y)
            ctx.paint()
            frames[p.name] = {
                "frame": {"x": x, "y": y, "w": p.w, "h": p.h},
                "rotated": False,
                "trimmed": False,
                "spriteSourceSize": {"x": 0, "y": 0, "w": p.w, "h": p.h},
                "sourceSize": {"w": p.w, "h": p.h},
            }
            if p.properties:
                properties[p.name] = {k: str(v) for k, v in p.properties.items()}
        page_path = os.path.join(page_dir, sheet.page_name)
        png.write_surface(page_path, page)
        written.append(page_path)
        doc["sheets"][sheet.name] = {
            "meta": {"image": sheet.page_name, "size": {"w": pw, "h": ph}, "scale": 2},
            "frames": frames,
            "animations": sheet.animations,
            "properties": properties,
        }
    with open(path, "w") as out:
        json.dump(doc, out, indent=1, sort_keys=True)
        out.write("\n")
    written.append(path)
    return written
