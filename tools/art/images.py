"""Pictures the game loads by file name rather than from a sheet."""
import math

import paint
import scenery
import shapes
from atlas import Picture


def _effect_super(ctx, w, h):
    """A rainbow swoosh that sweeps across the board."""
    colours = [(255, 90, 120), (255, 170, 50), (255, 230, 60), (120, 220, 90), (80, 170, 250), (170, 110, 240)]
    band = h / (len(colours) + 2)
    ctx.push_group()
    for i, c in enumerate(colours):
        y = band * (i + 1)
        paint.fill_path(ctx, lambda: shapes.rounded_rect(ctx, 0, y, w, band * 1.05, band / 2), paint.f(c, 0.9))
    paint.fill_path(ctx, lambda: shapes.rounded_rect(ctx, 0, h * 0.42, w, h * 0.16, h * 0.08), (1, 1, 1, 0.8))
    ctx.pop_group_to_source()
    ctx.mask(paint.linear(0, 0, w, 0, [(0, (0, 0, 0, 0)), (0.3, (0, 0, 0, 0.9)), (0.92, (0, 0, 0, 1)), (1, (0, 0, 0, 0))]))


def _white_star(ctx, w, h):
    paint.fill_path(ctx, lambda: shapes.star(ctx, w / 2, h / 2, w * 0.48, 5, 0.45, w * 0.04),
                    paint.radial(w / 2, h / 2, w / 2, [(0, (1, 1, 1, 1)), (1, (1, 1, 0.9, 0.85))]))


def _unknown_face(ctx, w, h):
    """Stand-in for a friend's picture that could not be fetched."""
    paint.fill_path(ctx, lambda: shapes.rounded_rect(ctx, 0, 0, w, h, 14),
                    paint.linear(0, 0, 0, h, [(0, (0.85, 0.88, 1, 1)), (1, (0.7, 0.74, 0.92, 1))]))
    paint.fill_path(ctx, lambda: shapes.circle(ctx, w / 2, h * 0.4, w * 0.2), (1, 1, 1, 0.95))
    ctx.new_path()
    ctx.arc(w / 2, h * 1.05, w * 0.38, math.pi, 2 * math.pi)
    ctx.close_path()
    ctx.set_source_rgba(1, 1, 1, 0.95)
    ctx.fill()
    paint.text(ctx, "?", w / 2, h * 0.4, h * 0.26, (150, 160, 220), outline=(255, 255, 255), outline_width=2)


PLAY_BACKGROUNDS = [((170, 215, 255), (120, 150, 240)), ((190, 240, 190), (110, 200, 170)),
                    ((235, 205, 255), (170, 130, 230)), ((255, 225, 180), (250, 160, 150))]


def pictures():
    out = [Picture("gp_bg%d.png" % (i + 1), scenery.BG_W, scenery.BG_H, scenery.background(top, bottom, 10 + i, 0.05))
           for i, (top, bottom) in enumerate(PLAY_BACKGROUNDS)]
    return out + [
        Picture("gp_effectSuper.png", 640, 160, _effect_super),
        Picture("mm_whiteStar.png", 64, 64, _white_star),
        Picture("lb_unknown.png", 100, 100, _unknown_face),
    ]
