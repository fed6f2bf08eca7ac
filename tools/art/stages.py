"""The stage selector: its background, rows, trail, lock and buttons."""
import math
import random

import cairo

import icons
import paint
import scenery as s
import shapes
from atlas import Picture
from listwindows import Window
from palette import ORANGE, PINK, LEVEL_COLOURS


def _path_row(odd):
    """A row's plate with a dotted candy trail through its three stages, and sprinkles; even and
    odd rows differ. The rows themselves are bare, so the message and the list's end show no
    empty plate."""
    def draw(ctx, w, h):
        s.row_plate(ctx, w, h)
        xs = [0.2, 0.45, 0.7]
        if odd:
            xs = [1 - x for x in xs]
        y = h * 0.6  # pictures are y down; the stages sit at 0.4 of the height from the bottom
        ctx.new_path()
        ctx.move_to(w * 0.03, y)
        steps = 60
        for i in range(1, steps + 1):
            t = i / steps
            ctx.line_to(w * (0.03 + 0.94 * t), y + h * 0.06 * math.sin(t * math.pi * 3 + (math.pi if odd else 0)))
        ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        ctx.set_source_rgba(1, 1, 1, 0.45)
        ctx.set_line_width(30)
        ctx.stroke_preserve()
        ctx.set_dash([2, 22])
        ctx.set_source_rgba(*paint.f(PINK if odd else ORANGE, 0.9))
        ctx.set_line_width(12)
        ctx.stroke()
        ctx.set_dash([])
        rng = random.Random(5 + odd)
        for _ in range(14):
            sx, sy = rng.uniform(10, w - 10), rng.uniform(10, h - 10)
            if min(abs(sx - w * x) for x in xs) < 60 and abs(sy - y) < 70:
                continue
            colour = LEVEL_COLOURS[rng.randrange(len(LEVEL_COLOURS))]
            ctx.save()
            ctx.translate(sx, sy)
            ctx.rotate(rng.uniform(0, math.pi))
            paint.fill_path(ctx, lambda: shapes.rounded_rect(ctx, -9, -3, 18, 6, 3), paint.f(colour, 0.8))
            ctx.restore()
    return draw


def _lock(ctx, w, h):
    cx = w / 2
    ctx.new_path()
    ctx.arc(cx, h * 0.42, w * 0.22, math.pi, 2 * math.pi)
    ctx.set_line_width(w * 0.1)
    ctx.set_source_rgba(0.7, 0.72, 0.8, 1)
    ctx.stroke()
    paint.glossy(ctx, lambda: shapes.rounded_rect(ctx, cx - w * 0.34, h * 0.4, w * 0.68, h * 0.48, w * 0.1),
                 cx, h * 0.64, w * 0.3, (255, 190, 40), shadow=0.3, rim=0.04)
    paint.fill_path(ctx, lambda: shapes.circle(ctx, cx, h * 0.6, w * 0.07), (0.45, 0.3, 0.1, 1))
    paint.fill_path(ctx, lambda: shapes.rounded_rect(ctx, cx - w * 0.03, h * 0.6, w * 0.06, h * 0.16, 2), (0.45, 0.3, 0.1, 1))


def _message_panel(ctx, w, h):
    paint.panel(ctx, 6, 6, w - 12, h - 14, 30, (120, 70, 160), border=(255, 255, 255), border_width=5, shadow=0.3)


def ws_pictures():
    return [
        Picture("ws_bg", s.BG_W, s.BG_H, s.background((170, 235, 215), (120, 190, 240), 2)),
        Window("ws_item", 300, 115),
        Picture("ws_message", 500, 170, _message_panel),
        # Over the 80 points above the list and the 20 below it, soft edges included (ws.py).
        Picture("ws_headerBand", 640, 176, s.list_band((172, 234, 216), (160, 222, 226), True)),
        Picture("ws_footerBand", 640, 56, s.list_band((124, 190, 238), (122, 189, 239), False)),
        Picture("ws_row1", 600, 230, _path_row(False)),
        Picture("ws_row2", 600, 230, _path_row(True)),
        Picture("ws_lock", 100, 100, _lock),
        Picture("ws_btnBack", 96, 96, s.round_button(icons.icon_back, PINK)),
        Picture("ws_title", 480, 110, s.ribbon(PINK)),
    ]
