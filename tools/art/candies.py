"""The candies in every form: plain, highlight, line bombs, large, target icons, stickers, juice."""
import json
import math
import os
import random

import cairo

import paint
import shapes
from atlas import Picture
from paint import f

with open(os.path.join(os.path.dirname(__file__), "colours.json")) as _src:
    COLOURS = json.load(_src)

COLOUR_NUMBERS = range(0, 9)  # 0 is the special candy
RAINBOW = [tuple(COLOURS["candies"][str(c)]["rgb"]) for c in (7, 3, 8, 5, 2, 6, 1, 4)]


def tint(colour):
    if colour == 0:
        return (255, 255, 255)
    return tuple(COLOURS["candies"][str(colour)]["rgb"])


def shape_of(colour):
    name = COLOURS["special"]["shape"] if colour == 0 else COLOURS["candies"][str(colour)]["shape"]
    fn = shapes.CANDY_SHAPES[name]
    return lambda ctx, cx, cy, r: fn(ctx, cx, cy, r)


def _swirl_body(ctx, cx, cy, r):
    """The special candy: a rainbow swirl ball."""
    path = lambda: shapes.circle(ctx, cx, cy, 0.96 * r)
    paint.soft_shadow(ctx, path, r * 0.08, 0.28)
    ctx.save()
    ctx.new_path()
    path()
    ctx.clip()
    n = len(RAINBOW)
    for i, colour in enumerate(RAINBOW):
        a0 = 2 * math.pi * i / n
        a1 = 2 * math.pi * (i + 1) / n
        ctx.new_path()
        ctx.move_to(cx, cy)
        steps = 12
        for k in range(steps + 1):  # swirl: the wedge edge bends as it goes out
            t = k / steps
            a = a0 + 1.3 * t
            ctx.line_to(cx + 1.1 * r * t * math.cos(a), cy + 1.1 * r * t * math.sin(a))
        for k in range(steps, -1, -1):
            t = k / steps
            a = a1 + 1.3 * t
            ctx.line_to(cx + 1.1 * r * t * math.cos(a), cy + 1.1 * r * t * math.sin(a))
        ctx.close_path()
        ctx.set_source_rgba(*f(colour))
        ctx.fill()
    paint.fill_path(ctx, path, paint.radial(cx - 0.25 * r, cy - 0.35 * r, 1.4 * r,
                                           [(0, (1, 1, 1, 0.55)), (0.45, (1, 1, 1, 0.0)),
                                            (1, (0.2, 0, 0.3, 0.45))]))
    paint.fill_path(ctx, lambda: shapes.circle(ctx, cx, cy, 0.22 * r),
                    paint.radial(cx, cy, 0.22 * r, [(0, (1, 1, 1, 1)), (1, (1, 1, 0.85, 0.9))]))
    ctx.restore()
    ctx.save()
    ctx.new_path()
    path()
    ctx.clip()
    ctx.translate(cx - 0.22 * r, cy - 0.45 * r)
    ctx.rotate(math.radians(-22))
    ctx.scale(0.56 * r, 0.3 * r)
    ctx.new_path()
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    ctx.set_source(paint.linear(0, cy - 0.8 * r, 0, cy - 0.1 * r, [(0, (1, 1, 1, 0.85)), (1, (1, 1, 1, 0.05))]))
    ctx.fill()
    ctx.new_path()
    path()
    ctx.set_line_width(0.12 * r)
    ctx.set_source_rgba(0.45, 0.2, 0.5, 0.85)
    ctx.stroke()
    paint.sparkle(ctx, cx + 0.5 * r, cy - 0.5 * r, 0.2 * r, 1.0)
    paint.sparkle(ctx, cx - 0.55 * r, cy + 0.45 * r, 0.12 * r, 0.9)


def body(ctx, colour, cx, cy, r):
    if colour == 0:
        _swirl_body(ctx, cx, cy, r)
    else:
        paint.glossy(ctx, lambda: shape_of(colour)(ctx, cx, cy, r), cx, cy, r, tint(colour))


def _plain(colour, scale=0.4):
    def draw(ctx, w, h):
        body(ctx, colour, w / 2, h / 2, w * scale)
    return draw


def _highlight(colour):
    """Drawn over the candy and blinked for a hint: a warm halo and a whitening glaze."""
    def draw(ctx, w, h):
        cx, cy, r = w / 2, h / 2, w * 0.4
        path = lambda: shape_of(colour)(ctx, cx, cy, r)
        paint.glow(ctx, path, (255, 250, 190), w * 0.2, steps=7, alpha=0.9)
        paint.fill_path(ctx, path, paint.radial(cx - 0.2 * r, cy - 0.3 * r, 1.4 * r,
                                                [(0, (1, 1, 1, 0.75)), (1, (1, 1, 0.8, 0.25))]))
        ctx.new_path()
        path()
        ctx.set_line_width(0.08 * r)
        ctx.set_source_rgba(1, 1, 0.85, 1)
        ctx.stroke()
    return draw


def _striped(colour, vertical):
    """A line bomb: the candy crossed by bright stripes, with arrow tips along its axis."""
    def draw(ctx, w, h):
        cx, cy, r = w / 2, h / 2, w * 0.38
        body(ctx, colour, cx, cy, r)
        ctx.save()
        ctx.new_path()
        shape_of(colour)(ctx, cx, cy, r)
        ctx.clip()
        for k in (-1, 0, 1):
            ctx.save()
            ctx.translate(cx, cy)
            ctx.rotate(0 if vertical else math.pi / 2)
            ctx.rotate(math.radians(8))
            ctx.new_path()
            ctx.rectangle(k * 0.42 * r - 0.1 * r, -1.5 * r, 0.2 * r, 3 * r)
            ctx.restore()
            ctx.set_source_rgba(1, 1, 1, 0.85)
            ctx.fill_preserve()
            ctx.set_source_rgba(*f(paint.darken(tint(colour), 0.4), 0.5))
            ctx.set_line_width(1.5)
            ctx.stroke()
        ctx.restore()
        # arrow tips just outside the candy show which way the blast will run
        for d in (-1, 1):
            ctx.save()
            ctx.translate(cx, cy)
            ctx.rotate(0 if vertical else math.pi / 2)
            ctx.new_path()
            tip = d * 1.24 * r
            base = d * 1.02 * r
            ctx.move_to(0, tip)
            ctx.line_to(0.2 * r, base)
            ctx.line_to(-0.2 * r, base)
            ctx.close_path()
            ctx.restore()
            ctx.set_source_rgba(1, 1, 1, 1)
            ctx.fill_preserve()
            ctx.set_source_rgba(*f(paint.darken(tint(colour), 0.45)))
            ctx.set_line_width(2)
            ctx.stroke()
    return draw


def _sticker(colour, lit):
    """The flat sticker on a locked candy's box; the lit one is its hint highlight."""
    def draw(ctx, w, h):
        cx, cy, r = w / 2, h / 2, w * 0.36
        path = lambda: shape_of(colour)(ctx, cx, cy, r)
        if lit:
            paint.glow(ctx, path, (255, 250, 190), w * 0.22, steps=7, alpha=0.9)
            paint.fill_path(ctx, path, (1, 1, 1, 0.55))
            return
        paint.soft_shadow(ctx, path, 2, 0.3)
        ctx.new_path()
        path()
        ctx.set_line_width(w * 0.1)
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        ctx.set_source_rgba(1, 1, 1, 1)
        ctx.stroke()
        base = tint(colour)
        if colour == 0:
            _swirl_body(ctx, cx, cy, r)
        else:
            paint.fill_path(ctx, path, paint.linear(0, cy - r, 0, cy + r, [(0, f(paint.lighten(base, 0.3))),
                                                                         (1, f(paint.darken(base, 0.15)))]))
            paint.sparkle(ctx, cx - 0.35 * r, cy - 0.35 * r, 0.22 * r, 0.95)
    return draw


def _juice(colour):
    """A splash of juice: one seeded blob and a ring of droplets, drawn see-through."""
    def draw(ctx, w, h):
        rng = random.Random(1000 + colour)
        cx, cy, r = w / 2, h / 2, w * 0.3
        base = tint(colour) if colour else (255, 235, 250)
        fill = paint.radial(cx, cy, 1.2 * r, [(0, f(paint.lighten(base, 0.35), 0.95)),
                                               (1, f(base, 0.85))])
        paint.fill_path(ctx, lambda: shapes.blob(ctx, cx, cy, r, rng, 11, 0.25), fill)
        for i in range(9):
            a = 2 * math.pi * i / 9 + rng.random() * 0.5
            d = r * (1.25 + 0.35 * rng.random())
            s = r * (0.09 + 0.1 * rng.random())
            paint.fill_path(ctx, lambda: shapes.circle(ctx, cx + d * math.cos(a), cy + d * math.sin(a), s),
                            f(base, 0.9))
        paint.fill_path(ctx, lambda: shapes.circle(ctx, cx - 0.3 * r, cy - 0.3 * r, 0.22 * r), (1, 1, 1, 0.5))
    return draw


def board_pictures():
    out = []
    for c in COLOUR_NUMBERS:
        out += [
            Picture("gp_candy%d_100" % c, 100, 100, _plain(c)),
            Picture("gp_candy%d_100HL" % c, 100, 100, _highlight(c)),
            Picture("gp_candy%dV" % c, 100, 100, _striped(c, True)),
            Picture("gp_candy%dH" % c, 100, 100, _striped(c, False)),
            Picture("gp_candy%d_200" % c, 200, 200, _plain(c, 0.42)),
            Picture("gp_candy%d_200HL" % c, 200, 200, _highlight(c)),
            Picture("gp_targetCandy%d" % c, 72, 72, _plain(c, 0.4)),
            Picture("gp_sticker%d" % c, 100, 100, _sticker(c, False)),
            Picture("gp_sticker%dHL" % c, 100, 100, _sticker(c, True)),
            Picture("candy%dJuice2" % c, 128, 128, _juice(c)),
        ]
    return out


def dialog_candies():
    return [Picture("dl_candy%d" % c, 120, 120, _plain(c, 0.4)) for c in range(1, 9)]
