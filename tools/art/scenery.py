"""Shared scenery: soft backgrounds, buttons, faces, stars and hearts used by the screens."""
import math
import random

import cairo

import candies
import paint
import shapes
from paint import f

UI = candies.COLOURS["ui"]
BG_W, BG_H = 640, 1136  # covers a tall design with room for the tilt parallax


def background(top, bottom, seed, candy_alpha=0.07):
    """Soft gradient, blurred bokeh dots and a few faint candy silhouettes: calm behind the play."""
    def draw(ctx, w, h):
        paint.fill_path(ctx, lambda: ctx.rectangle(0, 0, w, h),
                        paint.linear(0, 0, 0, h, [(0, f(top)), (1, f(bottom))]))
        rng = random.Random(seed)
        for _ in range(26):
            x, y, r = rng.uniform(0, w), rng.uniform(0, h), rng.uniform(30, 120)
            a = rng.uniform(0.05, 0.14)
            paint.fill_path(ctx, lambda: shapes.circle(ctx, x, y, r),
                            paint.radial(x, y, r, [(0, (1, 1, 1, a)), (0.7, (1, 1, 1, a * 0.7)), (1, (1, 1, 1, 0))]))
        for i in range(10):
            colour = 1 + (seed + i) % 8
            x, y, r = rng.uniform(40, w - 40), rng.uniform(40, h - 40), rng.uniform(30, 70)
            ctx.save()
            ctx.translate(x, y)
            ctx.rotate(rng.uniform(-0.5, 0.5))
            ctx.new_path()
            candies.shape_of(colour)(ctx, 0, 0, r)
            ctx.restore()
            ctx.set_source_rgba(1, 1, 1, candy_alpha)
            ctx.fill()
        for _ in range(40):
            x, y = rng.uniform(0, w), rng.uniform(0, h)
            paint.sparkle(ctx, x, y, rng.uniform(3, 8), rng.uniform(0.3, 0.7))
    return draw


def button(label, base):
    """A pill button with its label, the style every screen's buttons share."""
    def draw(ctx, w, h):
        paint.panel(ctx, 4, 4, w - 8, h - 10, (h - 10) / 2, base, shadow=0.35, border_width=5)
        if label:
            paint.text(ctx, label, w / 2, h / 2 - 3, h * 0.4, (255, 255, 255), outline=paint.darken(base, 0.5))
    return draw


def round_button(icon, base):
    def draw(ctx, w, h):
        cx, cy, r = w / 2, h / 2 - 2, w * 0.42
        ctx.new_path()
        shapes.circle(ctx, cx, cy, r)
        ctx.set_source_rgba(1, 1, 1, 1)
        ctx.set_line_width(w * 0.08)
        ctx.stroke()
        paint.glossy(ctx, lambda: shapes.circle(ctx, cx, cy, r), cx, cy, r, base, shadow=0.3, rim=0.03)
        icon(ctx, cx, cy, r)
    return draw


def face(ctx, cx, cy, r, happy=True):
    """Big friendly eyes, rosy cheeks and a smile."""
    for dx in (-0.32, 0.32):
        ex, ey = cx + dx * r, cy - 0.08 * r
        ctx.save()
        ctx.translate(ex, ey)
        ctx.scale(0.17 * r, 0.22 * r)
        ctx.new_path()
        ctx.arc(0, 0, 1, 0, 2 * math.pi)
        ctx.restore()
        ctx.set_source_rgba(1, 1, 1, 1)
        ctx.fill()
        paint.fill_path(ctx, lambda: shapes.circle(ctx, ex + 0.03 * r, ey + 0.04 * r, 0.11 * r), (0.15, 0.1, 0.2, 1))
        paint.fill_path(ctx, lambda: shapes.circle(ctx, ex + 0.07 * r, ey - 0.01 * r, 0.04 * r), (1, 1, 1, 1))
        paint.fill_path(ctx, lambda: shapes.circle(ctx, ex + dx * 0.35 * r, ey + 0.3 * r, 0.1 * r), (1, 0.5, 0.6, 0.5))
    ctx.new_path()
    if happy:
        ctx.arc(cx, cy + 0.12 * r, 0.2 * r, 0.15 * math.pi, 0.85 * math.pi)
    else:
        ctx.arc(cx, cy + 0.4 * r, 0.14 * r, 1.2 * math.pi, 1.8 * math.pi)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_width(0.07 * r)
    ctx.set_source_rgba(0.3, 0.1, 0.15, 1)
    ctx.stroke()


def character(colour, scale=0.38):
    def draw(ctx, w, h):
        cx, cy, r = w / 2, h / 2, w * scale
        candies.body(ctx, colour, cx, cy, r)
        face(ctx, cx, cy + 0.1 * r, r * 0.75)
    return draw


def _award_star(ctx, w, h):
    return lambda: shapes.star(ctx, w / 2, h * 0.52, w * 0.46, 5, 0.5, w * 0.05)


def star_picture():
    def draw(ctx, w, h):
        path = _award_star(ctx, w, h)
        paint.glossy(ctx, path, w / 2, h * 0.52, w * 0.46, UI["gold"], shadow=0.3, rim=0.04)
    return draw


def _hollow(ctx, path, fill, line_width):
    """A shape's place without the shape: a dim fill inside a light line."""
    paint.fill_path(ctx, path, fill)
    ctx.new_path()
    path()
    ctx.set_line_width(line_width)
    ctx.set_source_rgba(1, 1, 1, 0.9)
    ctx.stroke()


def star_outline(ctx, w, h):
    _hollow(ctx, _award_star(ctx, w, h), (0.2, 0.1, 0.35, 0.4), w * 0.035)


def heart_picture(ctx, w, h):
    paint.glossy(ctx, lambda: shapes.heart(ctx, w / 2, h / 2, w * 0.42), w / 2, h / 2, w * 0.42, (250, 60, 90), shadow=0.25)


def heart_outline(ctx, w, h):
    _hollow(ctx, lambda: shapes.heart(ctx, w / 2, h / 2, w * 0.42), (0.3, 0.1, 0.2, 0.35), 3)


def stars_badge(count):
    """One to three stars on a little plate (level buttons, objective dialog)."""
    def draw(ctx, w, h):
        paint.panel(ctx, 2, h * 0.2, w - 4, h * 0.7, h * 0.35, (120, 70, 160), shadow=0.25, border_width=3)
        size = h * 0.9
        for i in range(3):
            cx = w / 2 + (i - 1) * size * 0.95
            cy = h * 0.52 - (0.08 * h if i == 1 else 0)
            path = lambda: shapes.star(ctx, cx, cy, size * 0.5, 5, 0.5, size * 0.05)
            if i < count:
                paint.glossy(ctx, path, cx, cy, size * 0.5, UI["gold"], shadow=0.2, rim=0.05)
            else:
                paint.fill_path(ctx, path, (0.25, 0.15, 0.35, 0.6))
    return draw


def light_rays(ctx, w, h):
    cx, cy, r = w / 2, h / 2, w / 2
    ctx.push_group()
    for i in range(16):
        a0 = 2 * math.pi * i / 16
        ctx.new_path()
        ctx.move_to(cx, cy)
        ctx.arc(cx, cy, r, a0, a0 + 2 * math.pi / 32)
        ctx.close_path()
        ctx.set_source_rgba(1, 0.97, 0.75, 0.55)
        ctx.fill()
    ctx.pop_group_to_source()
    ctx.mask(paint.radial(cx, cy, r, [(0, (0, 0, 0, 1)), (0.4, (0, 0, 0, 0.7)), (1, (0, 0, 0, 0))]))


def twinkle(ctx, w, h):
    paint.fill_path(ctx, lambda: shapes.circle(ctx, w / 2, h / 2, w / 2),
                    paint.radial(w / 2, h / 2, w / 2, [(0, (1, 1, 0.9, 0.8)), (1, (1, 1, 0.8, 0))]))
    paint.fill_path(ctx, lambda: shapes.star(ctx, w / 2, h / 2, w * 0.48, 4, 0.18, 1, -90), (1, 1, 1, 1))


def speech_bubble(ctx, w, h, tail_left=True):
    x, y, bw, bh = 6, 6, w - 12, h - 40
    ctx.new_path()
    shapes.rounded_rect(ctx, x, y, bw, bh, 30)
    tx = w * (0.25 if tail_left else 0.75)
    ctx.move_to(tx - 20, y + bh - 2)
    ctx.line_to(tx - 30 if tail_left else tx + 30, h - 6)
    ctx.line_to(tx + 20, y + bh - 2)
    ctx.close_path()
    ctx.set_source_rgba(0, 0, 0, 0)
    paint.soft_shadow(ctx, lambda: shapes.rounded_rect(ctx, x, y, bw, bh, 30), 4, 0.25)
    ctx.new_path()
    shapes.rounded_rect(ctx, x, y, bw, bh, 30)
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.fill()
    ctx.new_path()
    ctx.move_to(tx - 20, y + bh - 2)
    ctx.line_to(tx - 30 if tail_left else tx + 30, h - 6)
    ctx.line_to(tx + 20, y + bh - 2)
    ctx.close_path()
    ctx.fill()
    ctx.new_path()
    shapes.rounded_rect(ctx, x, y, bw, bh, 30)
    ctx.set_source_rgba(1, 0.6, 0.75, 1)
    ctx.set_line_width(3)
    ctx.stroke()


def dialog_panel(ctx, w, h):
    paint.panel(ctx, 6, 6, w - 12, h - 14, 40, (255, 214, 232), border=(255, 255, 255), border_width=8, shadow=0.35)
    paint.fill_path(ctx, lambda: shapes.rounded_rect(ctx, 30, 30, w - 60, h - 66, 26), (1, 1, 1, 0.55))


def ribbon(base):
    def draw(ctx, w, h):
        for side in (-1, 1):
            ex = w / 2 + side * (w / 2 - 40)
            pts = [(ex - 40, h * 0.3), (ex + 40, h * 0.3), (ex + 40 + side * 10, h * 0.95), (ex, h * 0.78),
                   (ex - 40 + side * 10, h * 0.95)]
            paint.fill_path(ctx, lambda: shapes.rounded_polygon(ctx, pts, 4), f(paint.darken(base, 0.25)))
        paint.panel(ctx, 40, 6, w - 80, h * 0.7, 20, base, shadow=0.3, border_width=5)
    return draw


def list_band(top, bottom, list_below):
    """An opaque band at one end of a selector list, which the unclipped list passes under: a
    gradient from top to bottom, with a light line and a soft shadow on the list's side."""
    def draw(ctx, w, h):
        edge = 16
        y = 0 if list_below else edge
        paint.fill_path(ctx, lambda: ctx.rectangle(0, y, w, h - edge),
                        paint.linear(0, y, 0, y + h - edge, [(0, f(top)), (1, f(bottom))]))
        shade, ey = (0.3, 0.15, 0.35), h - edge if list_below else 0
        near, far = (*shade, 0.3), (*shade, 0)
        paint.fill_path(ctx, lambda: ctx.rectangle(0, ey, w, edge),
                        paint.linear(0, ey, 0, ey + edge, [(0, near if list_below else far),
                                                          (1, far if list_below else near)]))
        line = h - edge - 4 if list_below else edge
        paint.fill_path(ctx, lambda: ctx.rectangle(0, line, w, 4), (1, 1, 1, 0.9))
    return draw


def row_plate(ctx, w, h):
    """A faint plate behind one row of a selector list."""
    paint.fill_path(ctx, lambda: shapes.rounded_rect(ctx, 8, 8, w - 16, h - 16, 30), (1, 1, 1, 0.12))
