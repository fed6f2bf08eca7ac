"""Pictures of the board's effects: bubbles, lightning, line-bomb beams, cuts, laser and glow."""
import math
import random

import cairo

import paint
import shapes
from atlas import Picture
from paint import f


def _bubble(frame):
    """The bubble-burst animation: an intact soap bubble, then its ring breaking into droplets."""
    def draw(ctx, w, h):
        cx, cy, r = w / 2, h / 2, w * (0.36 + 0.04 * frame)
        if frame == 0:
            paint.fill_path(ctx, lambda: shapes.circle(ctx, cx, cy, r),
                            paint.radial(cx, cy, r, [(0, (1, 1, 1, 0.1)), (0.8, (1, 1, 1, 0.3)), (1, (1, 1, 1, 0.85))]))
            ctx.new_path()
            ctx.arc(cx, cy, r * 0.72, math.radians(200), math.radians(250))
            ctx.set_line_cap(cairo.LINE_CAP_ROUND)
            ctx.set_line_width(w * 0.05)
            ctx.set_source_rgba(1, 1, 1, 0.95)
            ctx.stroke()
            return
        pieces = 10
        for i in range(pieces):
            a0 = 2 * math.pi * i / pieces
            gap = 0.09 * frame  # stays below half a piece, so every arc runs forwards
            ctx.new_path()
            ctx.arc(cx, cy, r, a0 + gap, a0 + 2 * math.pi / pieces - gap)
            ctx.set_line_cap(cairo.LINE_CAP_ROUND)
            ctx.set_line_width(w * 0.05 / frame)
            ctx.set_source_rgba(1, 1, 1, 1.0 - 0.2 * frame)
            ctx.stroke()
            a = a0 + math.pi / pieces
            d = r * (1.0 + 0.1 * frame)
            paint.fill_path(ctx, lambda: shapes.circle(ctx, cx + d * math.cos(a), cy + d * math.sin(a),
                                                     w * 0.03), (1, 1, 1, 0.9))
    return draw


def _bolt(seed, w, h, ctx, colour=(150, 220, 255)):
    """A jagged lightning bolt from the bottom centre to the top, with two forks."""
    rng = random.Random(seed)
    steps = 14
    main = [(w / 2, h)] + [(w / 2 + rng.uniform(-0.2, 0.2) * w, h * (1 - i / steps)) for i in range(1, steps)]
    main.append((w / 2, 0))
    forks = []
    for start in (4, 9):
        x, y = main[start]
        side = rng.choice((-1, 1))
        forks.append([(x, y), (x + side * 0.15 * w, y - 0.05 * h), (x + side * 0.22 * w, y - 0.1 * h)])
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    for width, c, a in ((w * 0.34, colour, 0.18), (w * 0.18, colour, 0.4), (w * 0.09, paint.lighten(colour, 0.5), 0.95),
                        (w * 0.035, (255, 255, 255), 1.0)):
        for points, k in [(main, 1.0)] + [(fork, 0.6) for fork in forks]:
            ctx.new_path()
            ctx.move_to(*points[0])
            for p in points[1:]:
                ctx.line_to(*p)
            ctx.set_line_width(width * k)
            ctx.set_source_rgba(*f(c, a))
            ctx.stroke()


def _lightning(seed):
    return lambda ctx, w, h: _bolt(seed, w, h, ctx)


def _beam(core):
    """Line-bomb beam: a soft vertical shaft, white so the game can tint it with the candy colour."""
    def draw(ctx, w, h):
        across = paint.linear(0, 0, w, 0, [(0, (1, 1, 1, 0)), (0.5, (1, 1, 1, 1.0 if core else 0.85)), (1, (1, 1, 1, 0))])
        ctx.push_group()
        paint.fill_path(ctx, lambda: ctx.rectangle(0, 0, w, h), across)
        ctx.pop_group_to_source()
        ctx.mask(paint.linear(0, 0, 0, h, [(0, (0, 0, 0, 0)), (0.15, (0, 0, 0, 1)), (0.85, (0, 0, 0, 1)), (1, (0, 0, 0, 0))]))
    return draw


def _slice(ctx, w, h):
    """A cut streak: a thin white lens."""
    ctx.new_path()
    ctx.move_to(w / 2, 0)
    ctx.curve_to(w, h * 0.35, w, h * 0.65, w / 2, h)
    ctx.curve_to(0, h * 0.65, 0, h * 0.35, w / 2, 0)
    ctx.close_path()
    ctx.set_source(paint.linear(0, 0, w, 0, [(0, (0.8, 0.95, 1, 0.6)), (0.5, (1, 1, 1, 1)), (1, (0.8, 0.95, 1, 0.6))]))
    ctx.fill()


def _laser(ctx, w, h):
    for width, a in ((w, 0.25), (w * 0.6, 0.5)):
        paint.fill_path(ctx, lambda: shapes.rounded_rect(ctx, (w - width) / 2, 0, width, h, width / 2),
                        paint.linear(0, 0, w, 0, [(0, (0.2, 0.5, 1, 0)), (0.5, (0.3, 0.7, 1, a)), (1, (0.2, 0.5, 1, 0))]))
    paint.fill_path(ctx, lambda: shapes.rounded_rect(ctx, w * 0.4, 2, w * 0.2, h - 4, w * 0.1), (1, 1, 1, 0.95))


def soft_glow(ctx, w, h):
    paint.fill_path(ctx, lambda: shapes.circle(ctx, w / 2, h / 2, w / 2),
                    paint.radial(w / 2, h / 2, w / 2, [(0, (1, 1, 1, 1)), (0.35, (1, 1, 0.9, 0.6)), (1, (1, 1, 0.8, 0))]))


def invisible(ctx, w, h):
    pass


def effect_pictures():
    out = [
        Picture("gp_bubble", 100, 100, _bubble(0)),
        Picture("gp_bubble2", 100, 100, _bubble(1)),
        Picture("gp_bubble3", 100, 100, _bubble(2)),
        Picture("gp_bubble4", 100, 100, _bubble(3)),
        Picture("gp_lbombColor", 48, 200, _beam(False)),
        Picture("gp_lbombLight", 20, 200, _beam(True)),
        Picture("gp_sliceStraight", 16, 90, _slice),
        Picture("gp_blueLaser", 40, 300, _laser),
        Picture("gp_wordsBallGlow", 96, 96, soft_glow),
        Picture("fixPt", 4, 4, invisible),
    ]
    # the bolt artwork is 246 points long: the lightning effect scales by distance / 246
    return out + [Picture("gp_lightning%d" % i, 64, 492, _lightning(i), {"lengthPoints": 246}) for i in range(1, 5)]


ANIMATIONS = {
    "bubble": {"frames": ["gp_bubble", "gp_bubble2", "gp_bubble3", "gp_bubble4"], "delay": 0.05, "loops": 1},
    "lightning": {"frames": ["gp_lightning1", "gp_lightning2", "gp_lightning3", "gp_lightning4"],
                  "delay": 0.05, "loops": 0},
}


def upper_bolts():
    return [Picture("gp_lightningBolt%d" % i, 80, 800, lambda ctx, w, h, i=i: _bolt(20 + i, w, h, ctx, (255, 230, 120)))
            for i in range(1, 4)]


UPPER_ANIMATIONS = {
    "lightningBolt": {"frames": ["gp_lightningBolt1", "gp_lightningBolt2", "gp_lightningBolt3"], "delay": 0.06, "loops": 0},
}
