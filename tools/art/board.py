"""Board pictures besides the candies: box, bomb sticker, biscuits, plates, border, blast effects."""
import math
import random

import cairo

import candies
import paint
import shapes
from atlas import Picture
from paint import f

UI = candies.COLOURS["ui"]


def _box(ctx, w, h):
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


def _biscuit(level):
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


# The border is drawn outside the cells, BORDER pixels thick; the pieces' anchors in the board code
# fix the proportions: a corner is 19 units with the cell corner 4 units in from two sides.
BORDER = 10
CORNER = 48
EDGE_SHORT = 78
EDGE_LONG = 102


def _edge(ctx, w, h):
    """Straight border run, shaded the same from both sides: pieces are used flipped and turned."""
    frame = UI["frame"]
    g = paint.linear(0, 0, 0, h, [(0, f(paint.darken(frame, 0.25))), (0.5, f(frame)),
                                 (1, f(paint.darken(frame, 0.25)))])
    paint.fill_path(ctx, lambda: ctx.rectangle(0, 0, w, h), g)


def _corner(ctx, w, h):
    """Outer corner: the frame's rounded turn outside, and a fillet rounding the cell's corner."""
    frame = UI["frame"]
    c = BORDER  # the cell corner sits at (c, c)
    inner_r = 14
    ctx.new_path()
    shapes.rounded_rect(ctx, 0, 0, w * 3, h * 3, inner_r + c)
    shapes.rounded_rect(ctx, c, c, w * 3, h * 3, inner_r)
    ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    g = paint.radial(c + inner_r, c + inner_r, inner_r + c,
                     [(0, f(frame)), (inner_r / (inner_r + c), f(paint.darken(frame, 0.25))),
                      ((inner_r + c / 2) / (inner_r + c), f(frame)), (1, f(paint.darken(frame, 0.25)))])
    ctx.set_source(g)
    ctx.fill()
    ctx.set_fill_rule(cairo.FILL_RULE_WINDING)
    # straight runs of the band beyond the curve, shaded like the edges
    band = paint.linear(0, 0, 0, c, [(0, f(paint.darken(frame, 0.25))), (0.5, f(frame)), (1, f(paint.darken(frame, 0.25)))])
    paint.fill_path(ctx, lambda: ctx.rectangle(c + inner_r, 0, w, c), band)
    band = paint.linear(0, 0, c, 0, [(0, f(paint.darken(frame, 0.25))), (0.5, f(frame)), (1, f(paint.darken(frame, 0.25)))])
    paint.fill_path(ctx, lambda: ctx.rectangle(0, c + inner_r, c, h), band)


def _inner_corner(ctx, w, h):
    """Concave corner: the two bands meeting in an L, shaded like the edges they join."""
    frame = UI["frame"]
    c = BORDER
    shade = [(0, f(paint.darken(frame, 0.25))), (0.5, f(frame)), (1, f(paint.darken(frame, 0.25)))]
    paint.fill_path(ctx, lambda: ctx.rectangle(0, 0, w, c), paint.linear(0, 0, 0, c, shade))
    ctx.save()
    ctx.new_path()
    ctx.move_to(0, 0)
    ctx.line_to(c, c)
    ctx.line_to(c, h)
    ctx.line_to(0, h)
    ctx.close_path()
    ctx.clip()
    paint.fill_path(ctx, lambda: ctx.rectangle(0, 0, c, h), paint.linear(0, 0, c, 0, shade))
    ctx.restore()
    # a small fillet softens the inside of the turn
    ctx.new_path()
    ctx.move_to(c, c)
    ctx.line_to(c + 6, c)
    ctx.curve_to(c + 2, c, c, c + 2, c, c + 6)
    ctx.close_path()
    ctx.set_source_rgba(*f(paint.darken(frame, 0.25)))
    ctx.fill()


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


def board_pictures():
    plates = [Picture("gp_tilePlate1", 100, 100, _plate(UI["plate1"])),
              Picture("gp_tilePlate2", 100, 100, _plate(UI["plate2"]))]
    border = [
        Picture("gp_borderCorner", CORNER, CORNER, _corner),
        Picture("gp_borderInterCorner", 32, 32, _inner_corner),
        Picture("gp_borderLong", EDGE_LONG, BORDER, _edge),
        Picture("gp_borderShort", EDGE_SHORT, BORDER, _edge),
    ]
    biscuits = []
    for level in (1, 2, 3):
        biscuits.append(Picture("gp_biscuit%d" % level, 100, 100, _biscuit(level)))
        biscuits.append(Picture("gp_biscuit%dpiece" % level, 28, 28, _biscuit_piece(level)))
    effects = [
        Picture("gp_box", 100, 100, _box),
        Picture("gp_sticker", 64, 64, _bomb),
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
    bolts = [Picture("gp_lightning%d" % i, 64, 492, _lightning(i), {"lengthPoints": 246}) for i in range(1, 5)]
    return plates + border + biscuits + effects + bolts


BOARD_ANIMATIONS = {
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
