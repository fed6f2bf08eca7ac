"""The objective panel above the board: requirement icons, bars, marks and the libra."""
import math

import cairo

import bars
import board
import candies
import paint
import shapes
from atlas import Picture
from paint import f

UI = candies.COLOURS["ui"]


def _trophy(ctx, w, h):
    gold = UI["gold"]
    cx = w / 2

    def cup():
        ctx.move_to(cx - 0.3 * w, 0.18 * h)
        ctx.line_to(cx + 0.3 * w, 0.18 * h)
        ctx.curve_to(cx + 0.3 * w, 0.5 * h, cx + 0.15 * w, 0.6 * h, cx + 0.06 * w, 0.62 * h)
        ctx.line_to(cx + 0.08 * w, 0.74 * h)
        ctx.line_to(cx + 0.22 * w, 0.8 * h)
        ctx.line_to(cx + 0.22 * w, 0.88 * h)
        ctx.line_to(cx - 0.22 * w, 0.88 * h)
        ctx.line_to(cx - 0.22 * w, 0.8 * h)
        ctx.line_to(cx - 0.08 * w, 0.74 * h)
        ctx.line_to(cx - 0.06 * w, 0.62 * h)
        ctx.curve_to(cx - 0.15 * w, 0.6 * h, cx - 0.3 * w, 0.5 * h, cx - 0.3 * w, 0.18 * h)
        ctx.close_path()
    for side in (-1, 1):
        ctx.new_path()
        ctx.arc(cx + side * 0.3 * w, 0.33 * h, 0.12 * w, 0, 2 * math.pi)
        ctx.set_line_width(0.06 * w)
        ctx.set_source_rgba(*f(paint.darken(gold, 0.3)))
        ctx.stroke()
    paint.glossy(ctx, cup, cx, 0.45 * h, 0.35 * w, gold, shadow=0.25, rim=0.04)
    paint.fill_path(ctx, lambda: shapes.star(ctx, cx, 0.36 * h, 0.11 * w, 5, 0.5, 1), (1, 1, 1, 0.95))


def _clock(ctx, w, h):
    cx, cy, r = w / 2, h / 2, w * 0.42
    paint.glossy(ctx, lambda: shapes.circle(ctx, cx, cy, r), cx, cy, r, (120, 190, 255), shadow=0.25, rim=0.05)
    paint.fill_path(ctx, lambda: shapes.circle(ctx, cx, cy, r * 0.78), (1, 1, 1, 0.95))
    for i in range(12):
        a = 2 * math.pi * i / 12
        ctx.new_path()
        ctx.move_to(cx + 0.62 * r * math.cos(a), cy + 0.62 * r * math.sin(a))
        ctx.line_to(cx + 0.72 * r * math.cos(a), cy + 0.72 * r * math.sin(a))
        ctx.set_line_width(2)
        ctx.set_source_rgba(0.3, 0.35, 0.5, 1)
        ctx.stroke()


def _timer(ctx, w, h):
    """The radial timer's disk, laid over the clock face: what is left of the time."""
    cx, cy, r = w / 2, h / 2, w * 0.42 * 0.78
    paint.fill_path(ctx, lambda: shapes.circle(ctx, cx, cy, r),
                    paint.radial(cx, cy - r * 0.3, r * 1.2, [(0, (1, 0.85, 0.4, 0.95)), (1, (1, 0.55, 0.15, 0.95))]))
    ctx.new_path()
    ctx.move_to(cx, cy)
    ctx.line_to(cx, cy - r * 0.8)
    ctx.move_to(cx, cy)
    ctx.line_to(cx + r * 0.5, cy)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_width(4)
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.stroke()


def _tick(ctx, w, h):
    def path():
        ctx.move_to(0.15 * w, 0.55 * h)
        ctx.line_to(0.4 * w, 0.8 * h)
        ctx.line_to(0.87 * w, 0.22 * h)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    for width, colour in ((0.3 * w, (1, 1, 1, 1)), (0.17 * w, (0.15, 0.65, 0.2, 1))):
        ctx.new_path()
        path()
        ctx.set_line_width(width)
        ctx.set_source_rgba(*colour)
        ctx.stroke()


def _scaled(draw, size_from, scale=1.0):
    """Another picture's drawing, fitted into this picture's size."""
    def fitted(ctx, w, h):
        ctx.save()
        ctx.translate(w * (1 - scale) / 2, h * (1 - scale) / 2)
        ctx.scale(w * scale / size_from, h * scale / size_from)
        draw(ctx, size_from, size_from)
        ctx.restore()
    return fitted


def balance(ctx, w, h):
    """A balance: a post, a beam and two pans."""
    wood = (150, 100, 210)
    cx = w / 2
    paint.panel(ctx, cx - 0.04 * w, 0.2 * h, 0.08 * w, 0.65 * h, 0.04 * w, wood, border_width=0, shadow=0.2)
    paint.panel(ctx, cx - 0.2 * w, 0.82 * h, 0.4 * w, 0.12 * h, 0.05 * h, wood, border_width=0, shadow=0.2)
    paint.panel(ctx, 0.08 * w, 0.2 * h, 0.84 * w, 0.07 * h, 0.035 * h, paint.lighten(wood, 0.2), border_width=0, shadow=0.2)
    paint.glossy(ctx, lambda: shapes.circle(ctx, cx, 0.22 * h, 0.06 * w), cx, 0.22 * h, 0.06 * w, UI["gold"], shadow=0)
    for px in (0.16 * w, 0.84 * w):
        ctx.new_path()
        ctx.move_to(px, 0.24 * h)
        ctx.line_to(px - 0.1 * w, 0.55 * h)
        ctx.move_to(px, 0.24 * h)
        ctx.line_to(px + 0.1 * w, 0.55 * h)
        ctx.set_line_width(2)
        ctx.set_source_rgba(0.35, 0.25, 0.5, 1)
        ctx.stroke()
        ctx.new_path()
        ctx.move_to(px - 0.14 * w, 0.55 * h)
        ctx.curve_to(px - 0.1 * w, 0.7 * h, px + 0.1 * w, 0.7 * h, px + 0.14 * w, 0.55 * h)
        ctx.close_path()
        ctx.set_source_rgba(*f(UI["gold"]))
        ctx.fill_preserve()
        ctx.set_source_rgba(*f(paint.darken(UI["gold"], 0.4)))
        ctx.set_line_width(2)
        ctx.stroke()


def _measure(ctx, w, h):
    """The libra display's stand: a beam with a pan at each end, behind the candy icons."""
    wood = (150, 100, 210)
    paint.panel(ctx, w / 2 - 8, h * 0.35, 16, h * 0.6, 6, wood, border_width=0, shadow=0.2)
    paint.panel(ctx, 6, h * 0.3, w - 12, 12, 6, paint.lighten(wood, 0.25), border_width=2, shadow=0.2)
    for px in (0.12 * w, 0.88 * w):
        ctx.new_path()
        ctx.move_to(px - 0.11 * w, 0.55 * h)
        ctx.curve_to(px - 0.08 * w, 0.92 * h, px + 0.08 * w, 0.92 * h, px + 0.11 * w, 0.55 * h)
        ctx.close_path()
        ctx.set_source_rgba(*f(UI["gold"], 0.9))
        ctx.fill_preserve()
        ctx.set_source_rgba(*f(paint.darken(UI["gold"], 0.4)))
        ctx.set_line_width(2)
        ctx.stroke()


def _arrow_down(ctx, w, h):
    path = lambda: shapes.rounded_polygon(ctx, [(w * 0.1, h * 0.15), (w * 0.9, h * 0.15), (w * 0.5, h * 0.9)], 3)
    paint.glossy(ctx, path, w / 2, h * 0.4, w * 0.4, (255, 90, 120), shadow=0.2, rim=0.05)


def _special_icon(ctx, w, h):
    candies.body(ctx, 0, w / 2, h / 2, w * 0.4)


def panel_pictures():
    return [
        Picture("gp_reqScore", 80, 80, _trophy),
        Picture("gp_reqSpecial", 80, 80, _special_icon),
        Picture("gp_reqBox", 80, 80, _scaled(board.box, 100, 0.9)),
        Picture("gp_reqBiscuit", 80, 80, _scaled(board.biscuit(1), 100, 0.9)),
        Picture("gp_clockBelow", 80, 80, _clock),
        Picture("gp_timer", 80, 80, _timer),
        Picture("gp_getCountTick", 60, 60, _tick),
        Picture("gp_barBelow1", 64, 16, bars.bar_track),
        Picture("gp_barAbove1", 64, 16, bars.bar_fill((90, 210, 90))),
        Picture("gp_barFrame1", 64, 16, bars.bar_frame),
        Picture("gp_barBelow2", 176, 28, bars.bar_track),
        # white fill: the panel tints it red, orange or yellow by progress
        Picture("gp_barAbove2", 176, 28, bars.bar_fill((245, 245, 245), 0.053, 0.947)),
        Picture("gp_barFrame2", 176, 28, bars.bar_frame),
        Picture("gp_barMark2", 24, 24, bars.star_mark),
        Picture("gp_libraMeasure", 220, 80, _measure),
        Picture("gp_libraBarAbove2", 140, 20, bars.bar_track),
        Picture("gp_libraBarAbove1", 132, 20, bars.bar_fill((170, 110, 240))),
        Picture("gp_libraBarFrame", 144, 24, bars.bar_frame),
        Picture("gp_libra_arrow", 24, 24, _arrow_down),
        Picture("gp_libra", 100, 100, balance),
    ]

