"""One PNG that shows every picture with its name, on a checkerboard so transparency shows."""
import math

import cairo

import paint

CELL = 132
LABEL = 18
COLUMNS = 12


def build(path, entries, write, cell=(CELL, CELL), columns=COLUMNS):
    """entries: (group, name, cairo surface); write(path, surface) saves the result. Pictures
    shrink to fit a cell of (width, height) pixels."""
    cell, high = cell
    rows = math.ceil(len(entries) / columns)
    w, h = columns * cell, rows * (high + LABEL)
    surface, ctx = paint.canvas(w, h)
    ctx.set_source_rgb(0.97, 0.96, 0.99)
    ctx.paint()
    for i, (group, name, picture) in enumerate(entries):
        x, y = (i % columns) * cell, (i // columns) * (high + LABEL)
        box, box_h = cell - 8, high - 8
        for cy in range(0, box_h, 12):
            for cx in range(0, box, 12):
                shade = 0.86 if (cx // 12 + cy // 12) % 2 else 0.94
                ctx.rectangle(x + 4 + cx, y + 4 + cy, min(12, box - cx), min(12, box_h - cy))
                ctx.set_source_rgb(shade, shade, shade)
                ctx.fill()
        pw, ph = picture.get_width(), picture.get_height()
        k = min(1.0, box / pw, box_h / ph)
        ctx.save()
        ctx.translate(x + 4 + (box - pw * k) / 2, y + 4 + (box_h - ph * k) / 2)
        ctx.scale(k, k)
        ctx.set_source_surface(picture, 0, 0)
        ctx.get_source().set_filter(cairo.FILTER_GOOD)
        ctx.paint()
        ctx.restore()
        ctx.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_NORMAL)
        label = name if group is None else "%s/%s" % (group, name)
        size = 10.5
        ctx.set_font_size(size)
        while ctx.text_extents(label).width > cell - 4 and size > 6:
            size -= 0.5
            ctx.set_font_size(size)
        ext = ctx.text_extents(label)
        ctx.move_to(x + (cell - ext.width) / 2 - ext.x_bearing, y + high + 12)
        ctx.set_source_rgb(0.2, 0.15, 0.3)
        ctx.show_text(label)
    write(path, surface)
