"""The board's border: corners and edge pieces drawn outside the cells."""
import cairo

import candies
import paint
import shapes
from atlas import Picture
from paint import f

UI = candies.COLOURS["ui"]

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


def border_pictures():
    return [
        Picture("gp_borderCorner", CORNER, CORNER, _corner),
        Picture("gp_borderInterCorner", 32, 32, _inner_corner),
        Picture("gp_borderLong", EDGE_LONG, BORDER, _edge),
        Picture("gp_borderShort", EDGE_SHORT, BORDER, _edge),
    ]
