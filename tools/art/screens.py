"""Pictures of the title screen, the stage and level selectors, the star award scene and the dialogs."""
import math
import random

import cairo

import bars
import candies
import icons
import paint
import scenery as s
import shapes
from atlas import Picture

ORANGE = (255, 150, 50)
GREEN = (90, 200, 80)
PINK = (255, 110, 160)
BLUE = (70, 160, 250)
PURPLE = (150, 100, 230)
GREY = (160, 160, 175)
LEVEL_COLOURS = [(255, 120, 150), (110, 200, 90), (255, 165, 60), (240, 90, 70), (170, 220, 70), (80, 150, 240),
                 (230, 80, 140), (250, 200, 50)]


def _title(ctx, w, h):
    """The game's name in round, candy-striped letters."""
    fill = paint.linear(0, h * 0.15, 0, h * 0.7, [(0, (1, 0.95, 0.55, 1)), (0.5, (1, 0.65, 0.3, 1)), (1, (1, 0.35, 0.5, 1))])
    paint.text(ctx, "Rivavede", w / 2, h * 0.33, h * 0.34, fill, outline=(120, 30, 80), outline_width=h * 0.07)
    cx, cy, r = w / 2, h * 0.73, h * 0.24
    candies.body(ctx, 0, cx, cy, r)
    paint.text(ctx, "3", cx, cy + r * 0.04, r * 1.5, (255, 255, 255), outline=(120, 30, 80), outline_width=r * 0.2)
    for x, y, k in ((0.08, 0.12, 0.09), (0.93, 0.2, 0.07), (0.2, 0.7, 0.05), (0.8, 0.72, 0.06)):
        paint.sparkle(ctx, w * x, h * y, h * k, 1.0)


def mm_pictures():
    return [
        Picture("mm_bg", s.BG_W, s.BG_H, s.background((255, 200, 225), (190, 170, 255), 1)),
        Picture("mm_title", 560, 260, _title),
        Picture("mm_candy1", 240, 240, s.character(1)),
        Picture("mm_candy2", 200, 200, s.character(8)),
        Picture("mm_btnPlay", 300, 110, s.button("Play", GREEN)),
        Picture("mm_btnClassic", 300, 110, s.button("Classic", ORANGE)),
        Picture("mm_btnSettings", 96, 96, s.round_button(icons.icon_gear, PURPLE)),
        Picture("mm_btnMoreGames", 96, 96, s.round_button(icons.icon_plus, BLUE)),
        Picture("mm_loadingBarBelow", 400, 36, bars.bar_track),
        Picture("mm_loadingBarAbove", 400, 36, bars.bar_fill((255, 120, 170))),
        Picture("mm_loadingBarFrame", 400, 36, bars.bar_frame),
    ]


def _path_row(odd):
    """A dotted candy trail through a row's three stages, with sprinkles; even and odd rows differ."""
    def draw(ctx, w, h):
        xs = [0.2, 0.45, 0.7]
        if odd:
            xs = [1 - x for x in xs]
        y = h * 0.6  # pictures are y down; the stages sit at 0.4 of the height from the bottom
        ctx.new_path()
        ctx.move_to(w * 0.03, y)
        steps = 60
        for i in range(1, steps + 1):
            t = i / steps
            ctx.line_to(w * (0.03 + 0.94 * t), y + h * 0.06 * math.sin(t * math.pi * 3 + (math.pi if odd else 0)))
        ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        ctx.set_source_rgba(1, 1, 1, 0.45)
        ctx.set_line_width(30)
        ctx.stroke_preserve()
        ctx.set_dash([2, 22])
        ctx.set_source_rgba(*paint.f(PINK if odd else ORANGE, 0.9))
        ctx.set_line_width(12)
        ctx.stroke()
        ctx.set_dash([])
        rng = random.Random(5 + odd)
        for _ in range(14):
            sx, sy = rng.uniform(10, w - 10), rng.uniform(10, h - 10)
            if min(abs(sx - w * x) for x in xs) < 60 and abs(sy - y) < 70:
                continue
            colour = LEVEL_COLOURS[rng.randrange(len(LEVEL_COLOURS))]
            ctx.save()
            ctx.translate(sx, sy)
            ctx.rotate(rng.uniform(0, math.pi))
            paint.fill_path(ctx, lambda: shapes.rounded_rect(ctx, -9, -3, 18, 6, 3), paint.f(colour, 0.8))
            ctx.restore()
    return draw


def _row_plate(ctx, w, h):
    paint.fill_path(ctx, lambda: shapes.rounded_rect(ctx, 8, 8, w - 16, h - 16, 30), (1, 1, 1, 0.12))


def _lock(ctx, w, h):
    cx = w / 2
    ctx.new_path()
    ctx.arc(cx, h * 0.42, w * 0.22, math.pi, 2 * math.pi)
    ctx.set_line_width(w * 0.1)
    ctx.set_source_rgba(0.7, 0.72, 0.8, 1)
    ctx.stroke()
    paint.glossy(ctx, lambda: shapes.rounded_rect(ctx, cx - w * 0.34, h * 0.4, w * 0.68, h * 0.48, w * 0.1),
                 cx, h * 0.64, w * 0.3, (255, 190, 40), shadow=0.3, rim=0.04)
    paint.fill_path(ctx, lambda: shapes.circle(ctx, cx, h * 0.6, w * 0.07), (0.45, 0.3, 0.1, 1))
    paint.fill_path(ctx, lambda: shapes.rounded_rect(ctx, cx - w * 0.03, h * 0.6, w * 0.06, h * 0.16, 2), (0.45, 0.3, 0.1, 1))


def ws_pictures():
    return [
        Picture("ws_bg", s.BG_W, s.BG_H, s.background((170, 235, 215), (120, 190, 240), 2)),
        Picture("ws_item", 600, 230, _row_plate),
        Picture("ws_row1", 600, 230, _path_row(False)),
        Picture("ws_row2", 600, 230, _path_row(True)),
        Picture("ws_lock", 100, 100, _lock),
        Picture("ws_btnBack", 96, 96, s.round_button(icons.icon_back, PINK)),
        Picture("ws_title", 480, 110, s.ribbon(PINK)),
    ]



def _level_button(colour, finished):
    def draw(ctx, w, h):
        base = colour
        paint.panel(ctx, 6, 6, w - 12, h - 14, 34, base, border=(255, 230, 120) if finished else (255, 255, 255),
                    border_width=9 if finished else 6, shadow=0.35)
        rng = random.Random(sum(colour))
        for _ in range(3):
            paint.sparkle(ctx, rng.uniform(22, w - 22), rng.uniform(20, h * 0.4), rng.uniform(5, 9), 0.8)
    return draw


def lb_pictures():
    out = [
        Picture("lb_bg1", s.BG_W, s.BG_H, s.background((255, 225, 190), (255, 170, 190), 3)),
        Picture("lb_item", 600, 200, _row_plate),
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
    paint.fill_path(ctx, lambda: shapes.rounded_rect(ctx, 6, 6, w - 12, h - 12, 34), (0.35, 0.15, 0.45, 0.35))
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


def _white_square(ctx, w, h):
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.paint()


def _green_line(ctx, w, h):
    paint.fill_path(ctx, lambda: ctx.rectangle(0, 0, w, h),
                    paint.linear(0, 0, w, 0, [(0, (0.3, 1, 0.4, 0)), (0.5, (0.6, 1, 0.6, 1)), (1, (0.3, 1, 0.4, 0))]))


def _switch(on):
    def draw(ctx, w, h):
        base = GREEN if on else GREY
        paint.panel(ctx, 4, 4, w - 8, h - 10, (h - 10) / 2, base, shadow=0.3, border_width=5)
        knob_x = w - h / 2 - 4 if on else h / 2 + 2
        paint.glossy(ctx, lambda: shapes.circle(ctx, knob_x, h / 2 - 3, h * 0.32), knob_x, h / 2 - 3, h * 0.32,
                     (250, 250, 250), shadow=0.25, rim=0.03)
        paint.text(ctx, "On" if on else "Off", w * (0.36 if on else 0.64), h / 2 - 3, h * 0.36, (255, 255, 255),
                   outline=paint.darken(base, 0.5))
    return draw


def _slider_thumb(ctx, w, h):
    paint.glossy(ctx, lambda: shapes.circle(ctx, w / 2, h / 2, w * 0.4), w / 2, h / 2, w * 0.4, PINK, shadow=0.3, rim=0.04)


def _favourite(ctx, w, h):
    """The candy friend who falls off the screen when the favourite-candy dialog opens."""
    s.character(5, 0.36)(ctx, w, h)
    cx = w / 2
    pts = [(cx - 0.2 * w, 0.2 * h), (cx - 0.12 * w, 0.06 * h), (cx - 0.04 * w, 0.16 * h), (cx, 0.03 * h),
           (cx + 0.04 * w, 0.16 * h), (cx + 0.12 * w, 0.06 * h), (cx + 0.2 * w, 0.2 * h)]
    paint.glossy(ctx, lambda: shapes.rounded_polygon(ctx, pts, 4), cx, 0.14 * h, 0.16 * w, candies.COLOURS["ui"]["gold"],
                 shadow=0.2, rim=0.04)


def dl_pictures():
    out = [
        Picture("fixPt", 40, 40, _white_square),
        Picture("gp_greenLine", 6, 480, _green_line),
        Picture("dl_starLight", 64, 64, s.twinkle),
        Picture("dl_favoriteCharacter", 260, 260, _favourite),
        Picture("dl_panel", 580, 680, s.dialog_panel),
        Picture("dl_panelSmall", 580, 420, s.dialog_panel),
        Picture("dl_ribbon", 500, 110, s.ribbon(PINK)),
        Picture("dl_btnPlay", 260, 96, s.button("Play", GREEN)),
        Picture("dl_btnOk", 260, 96, s.button("OK", GREEN)),
        Picture("dl_btnBack", 260, 96, s.button("Back", BLUE)),
        Picture("dl_btnExit", 260, 96, s.button("Exit", ORANGE)),
        Picture("dl_btnSaveExit", 300, 96, s.button("Save & Exit", ORANGE)),
        Picture("dl_btnRetry", 260, 96, s.button("Retry", GREEN)),
        Picture("dl_btnMenu", 260, 96, s.button("Menu", BLUE)),
        Picture("dl_btnLogin", 260, 96, s.button("Friends", PURPLE)),
        Picture("dl_btnOn", 160, 80, _switch(True)),
        Picture("dl_btnOff", 160, 80, _switch(False)),
        Picture("dl_sliderTrack", 420, 32, bars.bar_track),
        Picture("dl_sliderFill", 420, 32, bars.bar_fill(PINK)),
        Picture("dl_sliderThumb", 60, 60, _slider_thumb),
        Picture("dl_iconMusic", 72, 72, s.round_button(icons.icon_note, PURPLE)),
        Picture("dl_iconSfx", 72, 72, s.round_button(icons.icon_speaker, PURPLE)),
        Picture("dl_iconPower", 72, 72, s.round_button(icons.icon_leaf, GREEN)),
        Picture("lr_1stars", 150, 56, s.stars_badge(1)),
        Picture("lr_2stars", 150, 56, s.stars_badge(2)),
        Picture("lr_3stars", 150, 56, s.stars_badge(3)),
        Picture("bb_bubble1", 380, 170, lambda ctx, w, h: s.speech_bubble(ctx, w, h, True)),
        Picture("bb_bubble2", 380, 170, lambda ctx, w, h: s.speech_bubble(ctx, w, h, False)),
    ]
    out += [Picture("bb_character%d" % i, 220, 220, s.character(c)) for i, c in enumerate((1, 3, 8, 6, 2), 1)]
    return out + candies.dialog_candies()
