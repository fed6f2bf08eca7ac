"""Outline paths. Every function adds one closed path centred on (cx, cy) with radius r to ctx."""
import math


def rounded_polygon(ctx, points, corner):
    """Closed polygon whose corners are rounded by a quadratic blend `corner` pixels long."""
    n = len(points)
    for i in range(n):
        px, py = points[i]
        ax, ay = points[i - 1]
        bx, by = points[(i + 1) % n]
        da = math.hypot(ax - px, ay - py)
        db = math.hypot(bx - px, by - py)
        t = min(corner, da / 2, db / 2)
        p1 = (px + (ax - px) / da * t, py + (ay - py) / da * t)
        p2 = (px + (bx - px) / db * t, py + (by - py) / db * t)
        if i == 0:
            ctx.move_to(*p1)
        else:
            ctx.line_to(*p1)
        ctx.curve_to(p1[0] + (px - p1[0]) * 2 / 3, p1[1] + (py - p1[1]) * 2 / 3,
                     p2[0] + (px - p2[0]) * 2 / 3, p2[1] + (py - p2[1]) * 2 / 3, p2[0], p2[1])
    ctx.close_path()


def regular_points(cx, cy, r, n, start_deg):
    return [(cx + r * math.cos(math.radians(start_deg + 360 * i / n)),
             cy + r * math.sin(math.radians(start_deg + 360 * i / n))) for i in range(n)]


def rounded_rect(ctx, x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
    ctx.close_path()


def circle(ctx, cx, cy, r):
    ctx.new_sub_path()
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    ctx.close_path()


def heart(ctx, cx, cy, r):
    top = cy - 0.52 * r
    ctx.move_to(cx, top + 0.12 * r)
    ctx.curve_to(cx - 0.15 * r, cy - 1.02 * r, cx - 1.08 * r, cy - 0.95 * r, cx - 0.98 * r, cy - 0.2 * r)
    ctx.curve_to(cx - 0.9 * r, cy + 0.32 * r, cx - 0.35 * r, cy + 0.62 * r, cx, cy + 0.98 * r)
    ctx.curve_to(cx + 0.35 * r, cy + 0.62 * r, cx + 0.9 * r, cy + 0.32 * r, cx + 0.98 * r, cy - 0.2 * r)
    ctx.curve_to(cx + 1.08 * r, cy - 0.95 * r, cx + 0.15 * r, cy - 1.02 * r, cx, top + 0.12 * r)
    ctx.close_path()


def rounded_square(ctx, cx, cy, r):
    s = 0.86 * r
    rounded_rect(ctx, cx - s, cy - s, 2 * s, 2 * s, 0.38 * r)


def triangle(ctx, cx, cy, r):
    pts = regular_points(cx, cy + 0.18 * r, 1.12 * r, 3, -90)
    rounded_polygon(ctx, pts, 0.42 * r)


def hexagon(ctx, cx, cy, r):
    rounded_polygon(ctx, regular_points(cx, cy, 0.98 * r, 6, 0), 0.22 * r)


def diamond(ctx, cx, cy, r):
    pts = [(cx, cy - 1.0 * r), (cx + 0.82 * r, cy), (cx, cy + 1.0 * r), (cx - 0.82 * r, cy)]
    rounded_polygon(ctx, pts, 0.26 * r)


def drop(ctx, cx, cy, r):
    c = cy + 0.28 * r
    rr = 0.7 * r
    ctx.move_to(cx, cy - 1.0 * r)
    ctx.curve_to(cx + 0.2 * r, cy - 0.62 * r, cx + rr, c - 0.5 * rr, cx + rr, c)
    ctx.arc(cx, c, rr, 0, math.pi)
    ctx.curve_to(cx - rr, c - 0.5 * rr, cx - 0.2 * r, cy - 0.62 * r, cx, cy - 1.0 * r)
    ctx.close_path()


def star(ctx, cx, cy, r, points=5, inner=0.5, corner=None, start_deg=-90):
    pts = []
    for i in range(points * 2):
        rad = r if i % 2 == 0 else r * inner
        a = math.radians(start_deg + 180 * i / points)
        pts.append((cx + rad * math.cos(a), cy + rad * math.sin(a)))
    rounded_polygon(ctx, pts, r * 0.12 if corner is None else corner)


def candy_star(ctx, cx, cy, r):
    star(ctx, cx, cy + 0.06 * r, 1.06 * r, 5, 0.56, 0.2 * r)


def swirl(ctx, cx, cy, r):
    circle(ctx, cx, cy, 0.96 * r)


CANDY_SHAPES = {
    "heart": heart,
    "roundedSquare": rounded_square,
    "circle": lambda ctx, cx, cy, r: circle(ctx, cx, cy, 0.95 * r),
    "triangle": triangle,
    "hexagon": hexagon,
    "diamond": diamond,
    "drop": drop,
    "star": candy_star,
    "swirl": swirl,
}


def blob(ctx, cx, cy, r, rng, bumps=9, wobble=0.18):
    """An irregular splash outline, seeded by rng."""
    radii = [r * (1 - wobble + 2 * wobble * rng.random()) for _ in range(bumps)]
    pts = []
    for i in range(bumps):
        a = 2 * math.pi * i / bumps
        pts.append((cx + radii[i] * math.cos(a), cy + radii[i] * math.sin(a)))
    rounded_polygon(ctx, pts, r * 0.5)
