"""Pictograms for round buttons: each draws in white on a button of radius r centred on (cx, cy)."""
import math

import cairo

import paint
import shapes


def white(ctx):
    ctx.set_source_rgba(1, 1, 1, 1)


def icon_back(ctx, cx, cy, r):
    pts = [(cx - 0.5 * r, cy), (cx + 0.05 * r, cy - 0.45 * r), (cx + 0.05 * r, cy - 0.18 * r),
           (cx + 0.5 * r, cy - 0.18 * r), (cx + 0.5 * r, cy + 0.18 * r), (cx + 0.05 * r, cy + 0.18 * r),
           (cx + 0.05 * r, cy + 0.45 * r)]
    paint.fill_path(ctx, lambda: shapes.rounded_polygon(ctx, pts, 0.06 * r), (1, 1, 1, 1))


def icon_next(ctx, cx, cy, r):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(-1, 1)
    icon_back(ctx, 0, 0, r)
    ctx.restore()


def icon_home(ctx, cx, cy, r):
    pts = [(cx, cy - 0.55 * r), (cx + 0.55 * r, cy - 0.02 * r), (cx + 0.36 * r, cy - 0.02 * r),
           (cx + 0.36 * r, cy + 0.48 * r), (cx - 0.36 * r, cy + 0.48 * r), (cx - 0.36 * r, cy - 0.02 * r),
           (cx - 0.55 * r, cy - 0.02 * r)]
    paint.fill_path(ctx, lambda: shapes.rounded_polygon(ctx, pts, 0.06 * r), (1, 1, 1, 1))


def icon_retry(ctx, cx, cy, r):
    ctx.new_path()
    ctx.arc(cx, cy, 0.38 * r, math.radians(-60), math.radians(230))
    ctx.set_line_width(0.16 * r)
    white(ctx)
    ctx.stroke()
    a = math.radians(-60)
    tx, ty = cx + 0.38 * r * math.cos(a), cy + 0.38 * r * math.sin(a)
    paint.fill_path(ctx, lambda: shapes.rounded_polygon(ctx, [(tx - 0.26 * r, ty - 0.12 * r), (tx + 0.2 * r, ty - 0.2 * r),
                                                             (tx + 0.02 * r, ty + 0.22 * r)], 0.03 * r), (1, 1, 1, 1))


def icon_gear(ctx, cx, cy, r):
    teeth = 8
    pts = []
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4)
        rad = 0.55 * r if (i // 2) % 2 == 0 else 0.4 * r
        pts.append((cx + rad * math.cos(a), cy + rad * math.sin(a)))
    ctx.new_path()
    shapes.rounded_polygon(ctx, pts, 0.03 * r)
    shapes.circle(ctx, cx, cy, 0.17 * r)
    ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    white(ctx)
    ctx.fill()
    ctx.set_fill_rule(cairo.FILL_RULE_WINDING)


def icon_plus(ctx, cx, cy, r):
    for w, h in ((0.9, 0.24), (0.24, 0.9)):
        paint.fill_path(ctx, lambda: shapes.rounded_rect(ctx, cx - w * r / 2, cy - h * r / 2, w * r, h * r, 0.1 * r),
                        (1, 1, 1, 1))


def icon_friends(ctx, cx, cy, r):
    for dx, s in ((-0.22, 0.8), (0.22, 0.8), (0, 1.0)):
        hx, hy = cx + dx * r, cy - 0.18 * r
        paint.fill_path(ctx, lambda: shapes.circle(ctx, hx, hy - 0.05 * r * s, 0.17 * r * s), (1, 1, 1, 1 if s == 1 else 0.8))
        ctx.new_path()
        ctx.arc(hx, hy + 0.42 * r * s, 0.3 * r * s, math.pi, 2 * math.pi)
        ctx.close_path()
        ctx.set_source_rgba(1, 1, 1, 1 if s == 1 else 0.8)
        ctx.fill()


def icon_note(ctx, cx, cy, r):
    paint.fill_path(ctx, lambda: shapes.circle(ctx, cx - 0.2 * r, cy + 0.3 * r, 0.16 * r), (1, 1, 1, 1))
    paint.fill_path(ctx, lambda: shapes.circle(ctx, cx + 0.3 * r, cy + 0.2 * r, 0.16 * r), (1, 1, 1, 1))
    ctx.new_path()
    ctx.move_to(cx - 0.06 * r, cy + 0.3 * r)
    ctx.line_to(cx - 0.06 * r, cy - 0.45 * r)
    ctx.line_to(cx + 0.44 * r, cy - 0.55 * r)
    ctx.line_to(cx + 0.44 * r, cy + 0.2 * r)
    ctx.set_line_width(0.1 * r)
    white(ctx)
    ctx.stroke()


def icon_speaker(ctx, cx, cy, r):
    pts = [(cx - 0.5 * r, cy - 0.18 * r), (cx - 0.25 * r, cy - 0.18 * r), (cx + 0.05 * r, cy - 0.45 * r),
           (cx + 0.05 * r, cy + 0.45 * r), (cx - 0.25 * r, cy + 0.18 * r), (cx - 0.5 * r, cy + 0.18 * r)]
    paint.fill_path(ctx, lambda: shapes.rounded_polygon(ctx, pts, 0.04 * r), (1, 1, 1, 1))
    for k in (0.25, 0.45):
        ctx.new_path()
        ctx.arc(cx + 0.05 * r, cy, k * r + 0.05 * r, -0.8, 0.8)
        ctx.set_line_width(0.08 * r)
        white(ctx)
        ctx.stroke()


def icon_leaf(ctx, cx, cy, r):
    ctx.new_path()
    ctx.move_to(cx - 0.4 * r, cy + 0.4 * r)
    ctx.curve_to(cx - 0.5 * r, cy - 0.3 * r, cx + 0.1 * r, cy - 0.6 * r, cx + 0.5 * r, cy - 0.5 * r)
    ctx.curve_to(cx + 0.5 * r, cy + 0.1 * r, cx + 0.1 * r, cy + 0.5 * r, cx - 0.4 * r, cy + 0.4 * r)
    white(ctx)
    ctx.fill()


def icon_symbol(symbol):
    """A round button's pictogram drawn from a short text symbol (debug buttons)."""
    def icon(ctx, cx, cy, r):
        paint.text(ctx, symbol, cx, cy, r * 0.9, (255, 255, 255), outline=(40, 60, 110), outline_width=r * 0.1)
    return icon


def icon_pause(ctx, cx, cy, r):
    for dx in (-0.25, 0.25):
        paint.fill_path(ctx, lambda: shapes.rounded_rect(ctx, cx + dx * r - 0.11 * r, cy - 0.4 * r, 0.22 * r, 0.8 * r, 0.08 * r),
                        (1, 1, 1, 1))


def icon_wand(ctx, cx, cy, r):
    ctx.new_path()
    ctx.move_to(cx - 0.45 * r, cy + 0.45 * r)
    ctx.line_to(cx + 0.2 * r, cy - 0.2 * r)
    ctx.set_line_width(0.16 * r)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.stroke()
    paint.fill_path(ctx, lambda: shapes.star(ctx, cx + 0.28 * r, cy - 0.28 * r, 0.3 * r, 5, 0.45, 1), (1, 0.95, 0.5, 1))
