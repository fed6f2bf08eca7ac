"""The dialogs and shared screen pieces: panels, buttons, switch, slider, icons, buddy."""
import bars
import candies
import icons
import paint
import scenery as s
import shapes
from atlas import Picture
from palette import ORANGE, GREEN, PINK, BLUE, PURPLE, GREY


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


def _bulb(lit):
    """A marquee bulb: frame 0 unlit, frame 1 lit with a halo."""
    def draw(ctx, w, h):
        cx, cy, r = w / 2, h / 2, w * 0.26
        if lit:
            paint.fill_path(ctx, lambda: shapes.circle(ctx, cx, cy, w / 2),
                            paint.radial(cx, cy, w / 2, [(0, (1, 0.95, 0.6, 0.9)), (1, (1, 0.8, 0.3, 0))]))
        base = (255, 230, 90) if lit else (200, 170, 120)
        paint.glossy(ctx, lambda: shapes.circle(ctx, cx, cy, r), cx, cy, r, base, shadow=0 if lit else 0.25, rim=0.05)
    return draw


# a light-bulb marquee's sprites show picture 0 (unlit) or 1 (lit) of this animation
ANIMATIONS = {"lightBulb": {"frames": ["dl_bulb0", "dl_bulb1"], "delay": 0.1, "loops": 1}}


def dl_pictures():
    out = [
        Picture("fixPt", 40, 40, _white_square),
        Picture("gp_greenLine", 6, 480, _green_line),
        Picture("dl_starLight", 64, 64, s.twinkle),
        Picture("dl_bulb0", 48, 48, _bulb(False)),
        Picture("dl_bulb1", 48, 48, _bulb(True)),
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
