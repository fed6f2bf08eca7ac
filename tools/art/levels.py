"""The level selector: its background, rows, level buttons, star badges and arrows."""
import random

import icons
import paint
import scenery as s
import shapes
from atlas import Picture
from palette import ORANGE, PINK, BLUE, PURPLE, LEVEL_COLOURS



def _level_button(colour, finished):
    def draw(ctx, w, h):
        base = colour
        paint.panel(ctx, 6, 6, w - 12, h - 14, 34, base, border=(255, 230, 120) if finished else (255, 255, 255),
                    border_width=9 if finished else 6, shadow=0.35)
        rng = random.Random(sum(colour))
        for _ in range(3):
            paint.sparkle(ctx, rng.uniform(22, w - 22), rng.uniform(20, h * 0.4), rng.uniform(5, 9), 0.8)
        # The orange level number sits in the middle and the white best score across the bottom
        # tenth: dark plates under both keep them readable on every button colour.
        for x, y, pw, ph in ((0.18, 0.36, 0.6, 0.28), (0.17, 0.81, 0.66, 0.17)):
            ctx.new_path()
            shapes.rounded_rect(ctx, w * x, h * y, w * pw, h * ph, h * 0.08)
            ctx.set_source_rgba(*paint.f(paint.darken(base, 0.6), 0.85))
            ctx.fill()
    return draw


def _badge_above(count):
    """The star badge sits above its button: its lower part is left empty, so that the stars
    clear the button's edge."""
    badge = s.stars_badge(count)

    def draw(ctx, w, h):
        badge(ctx, w, h * 0.75)
    return draw


def lb_pictures():
    out = [
        Picture("lb_bg1", s.BG_W, s.BG_H, s.background((255, 225, 190), (255, 170, 190), 3)),
        Picture("lb_item", 600, 200, s.row_plate),
        Picture("lb_1stars", 130, 64, _badge_above(1)),
        Picture("lb_2stars", 130, 64, _badge_above(2)),
        Picture("lb_3stars", 130, 64, _badge_above(3)),
        Picture("lb_btnBack", 96, 96, s.round_button(icons.icon_back, PINK)),
        Picture("lb_btnFb", 96, 96, s.round_button(icons.icon_friends, BLUE)),
        Picture("lb_leftArrow", 84, 84, s.round_button(icons.icon_back, ORANGE)),
        Picture("lb_rightArrow", 84, 84, s.round_button(icons.icon_next, ORANGE)),
        Picture("lb_starIcon", 80, 80, s.star_picture()),
        Picture("lb_header", 600, 120, s.ribbon(PURPLE)),
        # Over the 128 points above the list and the 12 below it, soft edges included (ls.py).
        Picture("lb_headerBand", 640, 272, s.list_band((255, 215, 185), (255, 190, 175), True)),
        Picture("lb_footerBand", 640, 40, s.list_band((255, 175, 190), (255, 175, 190), False)),
    ]
    out += [Picture("lb_lv%d" % i, 150, 150, _level_button(LEVEL_COLOURS[i - 1], False)) for i in range(1, 9)]
    out += [Picture("lb_lbFinish%d" % i, 150, 150, _level_button(LEVEL_COLOURS[i - 1], True)) for i in range(1, 7)]
    return out
