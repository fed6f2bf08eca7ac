"""The star award scene: background, light ray, star, buttons and the bonus bar dialog."""
import bars
import candies
import icons
import paint
import scenery as s
import shapes
from atlas import Picture
from palette import ORANGE, GREEN, PINK, BLUE


BONUS_W, BONUS_H = 600, 200
BONUS_BAR_W, BONUS_BAR_H = 536, 40


def _bonus_dialog(ctx, w, h):
    paint.panel(ctx, 6, 6, w - 12, h - 14, 36, (255, 214, 232), border=(255, 255, 255), border_width=7, shadow=0.35)


def _divider(ctx, w, h):
    paint.fill_path(ctx, lambda: shapes.rounded_rect(ctx, w / 2 - 2, 3, 4, h - 6, 2), (1, 1, 1, 0.9))


def _swizzet_outline(ctx, w, h):
    ctx.new_path()
    shapes.circle(ctx, w / 2, h / 2, w * 0.4)
    ctx.set_source_rgba(0.3, 0.2, 0.4, 0.35)
    ctx.fill_preserve()
    ctx.set_line_width(3)
    ctx.set_source_rgba(1, 1, 1, 0.9)
    ctx.stroke()


def _score_panel(ctx, w, h):
    paint.fill_path(ctx, lambda: shapes.rounded_rect(ctx, 6, 6, w - 12, h - 12, 34), (0.3, 0.13, 0.42, 0.8))
    ctx.new_path()
    shapes.rounded_rect(ctx, 8, 8, w - 16, h - 16, 32)
    ctx.set_line_width(4)
    ctx.set_source_rgba(1, 1, 1, 0.7)
    ctx.stroke()


def sa_pictures():
    return [
        Picture("sa_bg", s.BG_W, s.BG_H, s.background((200, 170, 255), (120, 90, 200), 4)),
        Picture("sa_lightRay", 640, 640, s.light_rays),
        Picture("sa_star", 180, 180, s.star_picture()),
        Picture("sa_starOutline", 180, 180, s.star_outline),
        Picture("sa_btnMm", 120, 120, s.round_button(icons.icon_home, BLUE)),
        Picture("sa_btnRetry", 120, 120, s.round_button(icons.icon_retry, ORANGE)),
        Picture("sa_btnNext", 120, 120, s.round_button(icons.icon_next, GREEN)),
        Picture("sa_barDialog", BONUS_W, BONUS_H, _bonus_dialog),
        Picture("sa_barBelow2", BONUS_BAR_W, BONUS_BAR_H, bars.bar_track),
        # the bonus fill is anchored 1.416 % in from its left end: the coloured part starts there
        Picture("sa_barAbove2", BONUS_BAR_W, BONUS_BAR_H, bars.bar_fill((255, 90, 150), 0.01416, 1.0 - 0.01416)),
        Picture("sa_barFrame2", BONUS_BAR_W, BONUS_BAR_H, bars.bar_frame),
        Picture("sa_barMark2", 12, BONUS_BAR_H, _divider),
        Picture("sa_heart", 64, 64, s.heart_picture),
        Picture("sa_heartOutline", 64, 64, s.heart_outline),
        Picture("sa_swizzet", 64, 64, lambda ctx, w, h: candies.body(ctx, 0, w / 2, h / 2, w * 0.4)),
        Picture("sa_swizzetOutline", 64, 64, _swizzet_outline),
        Picture("sa_scorePanel", 560, 260, _score_panel),
        Picture("sa_levelPlate", 420, 100, s.ribbon(PINK)),
    ]
