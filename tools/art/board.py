"""Board pictures besides the candies: the box, the bomb sticker, biscuits and tile plates."""
import random

import cairo

import candies
import paint
import shapes
from atlas import Picture
from paint import f

UI = candies.COLOURS["ui"]


def box(ctx, w, h):
    """A wooden crate; the locked candy's sticker covers its middle."""
    wood = UI["wood"]
    x, y, s = 3, 3, w - 6
    paint.panel(ctx, x, y, s, s, 14, wood, border=paint.darken(wood, 0.45), border_width=4, shadow=0.3)
    ctx.save()
    ctx.new_path()
    shapes.rounded_rect(ctx, x + 4, y + 4, s - 8, s - 8, 11)
    ctx.clip()
    for k in range(1, 4):  # plank seams
        yy = y + s * k / 4
        ctx.new_path()
        ctx.move_to(x, yy)
        ctx.line_to(x + s, yy)
        ctx.set_source_rgba(*f(paint.darken(wood, 0.4), 0.6))
        ctx.set_line_width(2)
        ctx.stroke()
    ctx.restore()
    inner = paint.darken(wood, 0.2)
    ctx.new_path()
    shapes.rounded_rect(ctx, x + 14, y + 14, s - 28, s - 28, 8)
    ctx.set_source_rgba(*f(inner, 0.6))
    ctx.fill_preserve()
    ctx.set_source_rgba(*f(paint.darken(wood, 0.5), 0.8))
    ctx.set_line_width(3)
    ctx.stroke()
    for cx, cy in ((x + 8, y + 8), (x + s - 8, y + 8), (x + 8, y + s - 8), (x + s - 8, y + s - 8)):
        paint.fill_path(ctx, lambda: shapes.circle(ctx, cx, cy, 4),
                        paint.radial(cx - 1, cy - 1, 4, [(0, (1, 1, 0.9, 1)), (1, (0.55, 0.5, 0.45, 1))]))


def _bomb(ctx, w, h):
    """The bomb's sticker: a round bomb with a lit fuse, edged in white so it reads on any candy."""
    cx, cy, r = w * 0.46, h * 0.56, w * 0.3
    body = lambda: shapes.circle(ctx, cx, cy, r)
    ctx.new_path()
    body()
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.set_line_width(w * 0.09)
    ctx.stroke()
    paint.glossy(ctx, body, cx, cy, r, (60, 60, 80), shadow=0.2, rim=0.04)
    ctx.new_path()
    ctx.move_to(cx + 0.5 * r, cy - 0.75 * r)
    ctx.curve_to(cx + 0.8 * r, cy - 1.2 * r, cx + 1.1 * r, cy - 1.0 * r, cx + 1.15 * r, cy - 1.35 * r)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.set_line_width(w * 0.11)
    ctx.stroke_preserve()
    ctx.set_source_rgba(0.55, 0.4, 0.25, 1)
    ctx.set_line_width(w * 0.05)
    ctx.stroke()
    sx, sy = cx + 1.15 * r, cy - 1.35 * r
    paint.fill_path(ctx, lambda: shapes.star(ctx, sx, sy, w * 0.14, 8, 0.45, 1),
                    paint.radial(sx, sy, w * 0.14, [(0, (1, 1, 0.8, 1)), (0.5, (1, 0.8, 0.1, 1)), (1, (1, 0.35, 0, 1))]))


BISCUIT = {
    1: {"top": UI["cookie"], "layer": None},
    2: {"top": UI["cookie"], "layer": (255, 180, 210)},
    3: {"top": UI["chocolate"], "layer": UI["cookie"]},
}


def biscuit(level):
    def draw(ctx, w, h):
        spec = BISCUIT[level]
        x, y, s = 4, 4, w - 8
        if spec["layer"]:
            paint.panel(ctx, x, y + 5, s, s - 5, 20, spec["layer"], border=paint.darken(spec["layer"], 0.3),
                        border_width=3, shadow=0.3)
            paint.panel(ctx, x + 2, y, s - 4, s - 12, 18, spec["top"], border=paint.darken(spec["top"], 0.35),
                        border_width=3, shadow=0)
        else:
            paint.panel(ctx, x, y, s, s, 20, spec["top"], border=paint.darken(spec["top"], 0.35),
                        border_width=3, shadow=0.3)
        rng = random.Random(level)
        dot = paint.darken(spec["top"], 0.35)
        for i in range(3):
            for j in range(3):
                cx = x + s * (0.25 + 0.25 * i) + rng.uniform(-3, 3)
                cy = y + s * (0.24 + 0.22 * j) + rng.uniform(-3, 3)
                paint.fill_path(ctx, lambda: shapes.circle(ctx, cx, cy, 3.2), f(dot, 0.8))
    return draw


def _biscuit_piece(level):
    def draw(ctx, w, h):
        spec = BISCUIT[level]
        rng = random.Random(40 + level)
        pts = shapes.regular_points(w / 2, h / 2, w * 0.38, 5, rng.uniform(0, 60))
        pts = [(px + rng.uniform(-3, 3), py + rng.uniform(-3, 3)) for px, py in pts]
        path = lambda: shapes.rounded_polygon(ctx, pts, 3)
        paint.fill_path(ctx, path, paint.linear(0, 0, 0, h, [(0, f(paint.lighten(spec["top"], 0.3))),
                                                            (1, f(paint.darken(spec["top"], 0.2)))]))
        ctx.new_path()
        path()
        ctx.set_source_rgba(*f(paint.darken(spec["top"], 0.45)))
        ctx.set_line_width(2)
        ctx.stroke()
    return draw


def _plate(colour):
    def draw(ctx, w, h):
        paint.fill_path(ctx, lambda: shapes.rounded_rect(ctx, 1, 1, w - 2, h - 2, 12),
                        paint.linear(0, 0, 0, h, [(0, f(paint.lighten(colour, 0.4))), (1, f(colour))]))
        ctx.new_path()
        shapes.rounded_rect(ctx, 2.5, 2.5, w - 5, h - 5, 11)
        ctx.set_source_rgba(1, 1, 1, 0.6)
        ctx.set_line_width(2)
        ctx.stroke()
    return draw


def board_pictures():
    out = [Picture("gp_tilePlate1", 100, 100, _plate(UI["plate1"])),
           Picture("gp_tilePlate2", 100, 100, _plate(UI["plate2"])),
           Picture("gp_box", 100, 100, box),
           Picture("gp_sticker", 64, 64, _bomb)]
    for level in (1, 2, 3):
        out.append(Picture("gp_biscuit%d" % level, 100, 100, biscuit(level)))
        out.append(Picture("gp_biscuit%dpiece" % level, 28, 28, _biscuit_piece(level)))
    return out
