"""Painting helpers shared by every picture: colours, the glossy candy look, glows and lettering."""
import math

import cairo

import shapes

FONT = "Comfortaa"


def f(c, a=1.0):
    return (c[0] / 255.0, c[1] / 255.0, c[2] / 255.0, a)


def lighten(c, k):
    return tuple(v + (255 - v) * k for v in c[:3])


def darken(c, k):
    return tuple(v * (1 - k) for v in c[:3])


def canvas(w, h):
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
    ctx = cairo.Context(surface)
    ctx.set_antialias(cairo.ANTIALIAS_BEST)
    return surface, ctx


def fill_path(ctx, path, source):
    ctx.new_path()
    path()
    ctx.set_source(source) if isinstance(source, cairo.Pattern) else ctx.set_source_rgba(*source)
    ctx.fill()


def radial(cx, cy, r, stops):
    g = cairo.RadialGradient(cx, cy, 0, cx, cy, r)
    for offset, colour in stops:
        g.add_color_stop_rgba(offset, *colour)
    return g


def linear(x0, y0, x1, y1, stops):
    g = cairo.LinearGradient(x0, y0, x1, y1)
    for offset, colour in stops:
        g.add_color_stop_rgba(offset, *colour)
    return g


def soft_shadow(ctx, path, dy, alpha):
    """A blurred-looking shadow: the shape stroked wide and faint, then filled."""
    ctx.save()
    ctx.translate(0, dy)
    for width, a in ((10, alpha * 0.15), (6, alpha * 0.25), (3, alpha * 0.4)):
        ctx.new_path()
        path()
        ctx.set_source_rgba(0, 0, 0, a)
        ctx.set_line_width(width)
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        ctx.stroke()
    fill_path(ctx, path, (0, 0, 0, alpha))
    ctx.restore()


def glossy(ctx, path, cx, cy, r, base, shadow=0.28, rim=0.06, shine=0.85):
    """The game's candy look: soft drop shadow, domed body, darker rim, glassy highlight."""
    if shadow:
        soft_shadow(ctx, path, r * 0.08, shadow)
    body = radial(cx - 0.25 * r, cy - 0.35 * r, 1.45 * r,
                  [(0.0, f(lighten(base, 0.55))), (0.45, f(base)), (1.0, f(darken(base, 0.38)))])
    fill_path(ctx, path, body)
    ctx.save()
    ctx.new_path()
    path()
    ctx.clip()
    # light bouncing back from below keeps the lower half from going flat
    fill_path(ctx, lambda: shapes.circle(ctx, cx + 0.1 * r, cy + 0.95 * r, 0.75 * r),
              radial(cx + 0.1 * r, cy + 0.95 * r, 0.75 * r,
                     [(0.0, f(lighten(base, 0.5), 0.45)), (1.0, f(lighten(base, 0.5), 0.0))]))
    ctx.save()
    ctx.translate(cx - 0.22 * r, cy - 0.45 * r)
    ctx.rotate(math.radians(-22))
    ctx.scale(0.56 * r, 0.3 * r)
    ctx.new_path()
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    ctx.set_source(linear(0, cy - 0.8 * r, 0, cy - 0.1 * r,
                          [(0.0, (1, 1, 1, shine)), (1.0, (1, 1, 1, 0.05))]))
    ctx.fill()
    ctx.restore()
    if rim:
        ctx.new_path()
        path()
        ctx.set_line_width(rim * 2 * r)
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        ctx.set_source_rgba(*f(darken(base, 0.45), 0.9))
        ctx.stroke()
    sparkle(ctx, cx + 0.42 * r, cy - 0.05 * r, 0.1 * r, 0.9)


def sparkle(ctx, cx, cy, r, alpha):
    """A four-pointed twinkle."""
    fill_path(ctx, lambda: shapes.star(ctx, cx, cy, r, 4, 0.28, r * 0.05, -90),
              radial(cx, cy, r, [(0, (1, 1, 1, alpha)), (1, (1, 1, 1, alpha * 0.6))]))


def glow(ctx, path, colour, width, steps=6, alpha=0.5):
    """A halo around a path: wide faint strokes narrowing to bright ones."""
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    for i in range(steps):
        w = width * (1 - i / steps)
        ctx.new_path()
        path()
        ctx.set_line_width(w)
        ctx.set_source_rgba(*f(colour, alpha / steps * (1 + i * 0.5)))
        ctx.stroke()


def text(ctx, txt, cx, cy, size, fill, outline=(70, 40, 20), outline_width=None, weight=True):
    """Lettering centred on (cx, cy) with a dark outline and a soft shadow."""
    ctx.select_font_face(FONT, cairo.FONT_SLANT_NORMAL,
                         cairo.FONT_WEIGHT_BOLD if weight else cairo.FONT_WEIGHT_NORMAL)
    ctx.set_font_size(size)
    ext = ctx.text_extents(txt)
    x = cx - ext.width / 2 - ext.x_bearing
    y = cy - ext.height / 2 - ext.y_bearing
    ow = outline_width if outline_width is not None else size * 0.16
    ctx.new_path()
    ctx.move_to(x, y + size * 0.06)
    ctx.text_path(txt)
    ctx.set_source_rgba(0, 0, 0, 0.25)
    ctx.set_line_width(ow * 1.2)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.stroke_preserve()
    ctx.fill()
    ctx.new_path()
    ctx.move_to(x, y)
    ctx.text_path(txt)
    ctx.set_source_rgba(*f(outline))
    ctx.set_line_width(ow)
    ctx.stroke_preserve()
    if isinstance(fill, cairo.Pattern):
        ctx.set_source(fill)
    else:
        ctx.set_source_rgba(*f(fill))
    ctx.fill()


def panel(ctx, x, y, w, h, r, base, border=(255, 255, 255), border_width=6, shadow=0.3):
    """A rounded, softly shaded plate with a light border: dialogs, buttons, bars."""
    path = lambda: shapes.rounded_rect(ctx, x, y, w, h, r)
    if shadow:
        soft_shadow(ctx, path, max(2, h * 0.04), shadow)
    fill_path(ctx, path, linear(0, y, 0, y + h, [(0, f(lighten(base, 0.35))), (0.5, f(base)),
                                                 (1, f(darken(base, 0.25)))]))
    ctx.save()
    ctx.new_path()
    path()
    ctx.clip()
    fill_path(ctx, lambda: shapes.rounded_rect(ctx, x + border_width, y + border_width * 0.8,
                                               w - 2 * border_width, h * 0.42, r * 0.8),
              linear(0, y, 0, y + h * 0.45, [(0, (1, 1, 1, 0.45)), (1, (1, 1, 1, 0.05))]))
    ctx.restore()
    if border_width:
        ctx.new_path()
        shapes.rounded_rect(ctx, x + border_width / 2, y + border_width / 2, w - border_width,
                            h - border_width, max(1, r - border_width / 2))
        ctx.set_line_width(border_width)
        ctx.set_source_rgba(*f(border, 0.95))
        ctx.stroke()
