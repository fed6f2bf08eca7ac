"""Progress-bar pieces shared by the panel, the dialogs and the screens: track, fill, frame, mark."""
import candies
import paint
import shapes
from paint import f

UI = candies.COLOURS["ui"]


def bar_track(ctx, w, h):
    paint.fill_path(ctx, lambda: shapes.rounded_rect(ctx, 1, 1, w - 2, h - 2, (h - 2) / 2),
                    paint.linear(0, 0, 0, h, [(0, (0.2, 0.12, 0.3, 0.75)), (1, (0.35, 0.25, 0.45, 0.75))]))


def bar_fill(colour, start=0.0, end=1.0):
    """Fill of a bar, coloured from `start` to `end` of its width (the rest left clear)."""
    def draw(ctx, w, h):
        x0, x1 = w * start + 2, w * end - 2
        r = (h - 6) / 2
        path = lambda: shapes.rounded_rect(ctx, x0, 3, x1 - x0, h - 6, r)
        paint.fill_path(ctx, path, paint.linear(0, 0, 0, h, [(0, f(paint.lighten(colour, 0.5))), (0.5, f(colour)),
                                                            (1, f(paint.darken(colour, 0.2)))]))
        paint.fill_path(ctx, lambda: shapes.rounded_rect(ctx, x0 + r * 0.6, 4, x1 - x0 - r * 1.2, (h - 6) * 0.35, r * 0.4),
                        (1, 1, 1, 0.55))
    return draw


def bar_frame(ctx, w, h):
    ctx.new_path()
    shapes.rounded_rect(ctx, 1.5, 1.5, w - 3, h - 3, (h - 3) / 2)
    ctx.set_line_width(3)
    ctx.set_source_rgba(1, 1, 1, 0.95)
    ctx.stroke()
    ctx.new_path()
    shapes.rounded_rect(ctx, 0.5, 0.5, w - 1, h - 1, (h - 1) / 2)
    ctx.set_line_width(1)
    ctx.set_source_rgba(0.35, 0.2, 0.45, 0.9)
    ctx.stroke()


def star_mark(ctx, w, h):
    paint.glossy(ctx, lambda: shapes.star(ctx, w / 2, h / 2, w * 0.45, 5, 0.5, 2), w / 2, h / 2, w * 0.45,
                 UI["gold"], shadow=0.2, rim=0.05)
