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


def _skyline_pack(order, width):
    """Bottom-left skyline packing in the given order: each picture goes where its bottom edge
    lands highest up the page (then leftmost), resting on the outline of what is placed.
    Returns {name: (x, y)} and the height used, or None when a picture is wider than the page."""
    # The outline as (x, top, width) runs from left to right; every picture keeps PADDING free
    # to its right and below, and the page keeps PADDING on its left and top.
    skyline = [(PADDING, PADDING, width - PADDING)]
    placed, height = {}, PADDING
    for p in order:
        w, h = p.w + PADDING, p.h + PADDING
        best = None
        for i, (x, _, _) in enumerate(skyline):
            if x + w > width:
                break
            top, right, j = 0, x, i
            while right < x + w:
                top = max(top, skyline[j][1])
                right += skyline[j][2]
                j += 1
            if best is None or (top + h, x) < (best[1] + h, best[0]):
                best = (x, top)
        if best is None:
            return None, 0
        x, top = best
        placed[p.name] = (x, top)
        height = max(height, top + h)
        # The new run covers [x, x + w); runs under it are cut back or dropped.
        rest = []
        for run_x, run_top, run_w in skyline:
            run_end = run_x + run_w
            if run_end <= x or run_x >= x + w:
                rest.append((run_x, run_top, run_w))
                continue
            if run_x < x:
                rest.append((run_x, run_top, x - run_x))
            if run_end > x + w:
                rest.append((x + w, run_top, run_end - x - w))
        rest.append((x, top + h, w))
        rest.sort()
        skyline = []
        for run in rest:
            if skyline and skyline[-1][1] == run[1]:
                last = skyline.pop()
                run = (last[0], last[1], last[2] + run[2])
            skyline.append(run)
    return placed, height


# Orders tried for each page width; the smallest page wins.
_ORDERS = [
    lambda p: (-p.h, -p.w, p.name),
    lambda p: (-p.w, -p.h, p.name),
    lambda p: (-p.w * p.h, p.name),
    lambda p: (-max(p.w, p.h), p.name),
]


def _pack(pictures, width):
    """The lowest of the skyline packings over the orders above."""
    best = (None, 0)
    for key in _ORDERS:
        placed, height = _skyline_pack(sorted(pictures, key=key), width)
        if placed is not None and (best[0] is None or height < best[1]):
            best = (placed, height)
    return best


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
            # A trimmed picture keeps only its drawn middle on the page.
            sw, sh = getattr(p, "source_size", (p.w, p.h))
            frames[p.name] = {
                "frame": {"x": x, "y": y, "w": p.w, "h": p.h},
                "rotated": False,
                "trimmed": (sw, sh) != (p.w, p.h),
                "spriteSourceSize": {"x": (sw - p.w) // 2, "y": (sh - p.h) // 2, "w": p.w, "h": p.h},
                "sourceSize": {"w": sw, "h": sh},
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
