#!/usr/bin/python3
"""Draws the loading screen's pictures into Resources/documents/loading.pshs and its page."""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "art"))

import cairo  # noqa: E402

import atlas  # noqa: E402

OUT = os.path.join(HERE, "..", "..", "Resources", "documents")


def background(ctx, w, h):
    sky = cairo.LinearGradient(0, 0, 0, h)
    sky.add_color_stop_rgb(0, 0.99, 0.80, 0.88)
    sky.add_color_stop_rgb(1, 0.55, 0.30, 0.62)
    ctx.set_source(sky)
    ctx.paint()
    # A ring of candies around the middle, each colour of the game once.
    colours = [(0.93, 0.22, 0.28), (0.98, 0.60, 0.15), (0.98, 0.87, 0.20), (0.35, 0.80, 0.30),
               (0.20, 0.60, 0.95), (0.60, 0.35, 0.90), (0.95, 0.45, 0.75), (0.30, 0.85, 0.85)]
    for i, (r, g, b) in enumerate(colours):
        a = i * 2 * math.pi / len(colours)
        x, y, rad = w / 2 + math.cos(a) * w * 0.3, h / 2 + math.sin(a) * w * 0.3, w * 0.07
        shine = cairo.RadialGradient(x - rad * 0.3, y - rad * 0.3, rad * 0.1, x, y, rad)
        shine.add_color_stop_rgb(0, min(1, r + 0.4), min(1, g + 0.4), min(1, b + 0.4))
        shine.add_color_stop_rgb(1, r * 0.8, g * 0.8, b * 0.8)
        ctx.arc(x, y, rad, 0, 2 * math.pi)
        ctx.set_source(shine)
        ctx.fill()


def rounded(ctx, x, y, w, h, r):
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
    ctx.close_path()


def bar_frame(ctx, w, h):
    rounded(ctx, 1, 1, w - 2, h - 2, h / 2 - 1)
    ctx.set_source_rgba(0.25, 0.08, 0.30, 0.85)
    ctx.fill_preserve()
    ctx.set_line_width(3)
    ctx.set_source_rgb(1, 1, 1)
    ctx.stroke()


def bar_fill(ctx, w, h):
    fill = cairo.LinearGradient(0, 0, 0, h)
    fill.add_color_stop_rgb(0, 1.0, 0.85, 0.35)
    fill.add_color_stop_rgb(1, 0.95, 0.45, 0.15)
    rounded(ctx, 0, 0, w, h, h / 2)
    ctx.set_source(fill)
    ctx.fill()


def black(ctx, w, h):
    ctx.set_source_rgb(0, 0, 0)
    ctx.paint()


def main():
    pictures = [
        # 568 points high: it fills the tall design and, centred higher, the short one.
        atlas.Picture("loading_bg.png", 640, 1136, background),
        atlas.Picture("loading_barFrame.png", 480, 48, bar_frame),
        atlas.Picture("loading_barFill.png", 464, 32, bar_fill),
        atlas.Picture("loading_black.png", 16, 16, black),
    ]
    for path in atlas.write_document(os.path.join(OUT, "loading.pshs"), [atlas.Sheet("loading", pictures)], OUT):
        print("wrote", os.path.relpath(path, os.path.join(HERE, "..", "..")))


if __name__ == "__main__":
    main()
