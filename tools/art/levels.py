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
        # The best score is written small across the bottom tenth: a dark plate there keeps its
        # white digits apart from the bright border.
        ctx.new_path()
        shapes.rounded_rect(ctx, w * 0.17, h * 0.81, w * 0.66, h * 0.17, h * 0.08)
        ctx.set_source_rgba(*paint.f(paint.darken(base, 0.55), 0.85))
        ctx.fill()
    return draw


def lb_pictures():
    out = [
        Picture("lb_bg1", s.BG_W, s.BG_H, s.background((255, 225, 190), (255, 170, 190), 3)),
        Picture("lb_item", 600, 200, s.row_plate),
        Picture("lb_1stars", 130, 48, s.stars_badge(1)),
        Picture("lb_2stars", 130, 48, s.stars_badge(2)),
        Picture("lb_3stars", 130, 48, s.stars_badge(3)),
        Picture("lb_btnBack", 96, 96, s.round_button(icons.icon_back, PINK)),
        Picture("lb_btnFb", 96, 96, s.round_button(icons.icon_friends, BLUE)),
        Picture("lb_leftArrow", 84, 84, s.round_button(icons.icon_back, ORANGE)),
        Picture("lb_rightArrow", 84, 84, s.round_button(icons.icon_next, ORANGE)),
        Picture("lb_starIcon", 80, 80, s.star_picture()),
        Picture("lb_header", 600, 120, s.ribbon(PURPLE)),
    ]
    out += [Picture("lb_lv%d" % i, 150, 150, _level_button(LEVEL_COLOURS[i - 1], False)) for i in range(1, 9)]
    out += [Picture("lb_lbFinish%d" % i, 150, 150, _level_button(LEVEL_COLOURS[i - 1], True)) for i in range(1, 7)]
    return out
