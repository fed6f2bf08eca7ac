"""The play screen's top bar: its cover, buttons, lives icon, level-up badge and debug buttons."""
import effects
import icons
import paint
import scenery
from atlas import Picture
from paint import f


# the play screen's debug buttons, hidden in normal play
TEST_BUTTONS = [("test_show", "?"), ("test_rewind", "<<"), ("test_previous", "<"), ("test_ok", "OK"),
                ("test_cancel", "X"), ("test_next", ">"), ("test_fastforward", ">>")]


def _top_cover(ctx, w, h):
    """The play screen's top bar: a soft candy-pink band with a scalloped lower edge."""
    base = (255, 170, 200)
    ctx.new_path()
    ctx.move_to(0, 0)
    ctx.line_to(w, 0)
    ctx.line_to(w, h - 24)
    n = 16
    for i in range(n, 0, -1):
        x1 = w * (i - 1) / n
        ctx.curve_to(w * (i - 0.25) / n, h - 4, w * (i - 0.75) / n, h - 4, x1, h - 24)
    ctx.close_path()
    ctx.set_source(paint.linear(0, 0, 0, h, [(0, f(paint.lighten(base, 0.4))), (1, f(base))]))
    ctx.fill_preserve()
    ctx.set_source_rgba(1, 1, 1, 0.9)
    ctx.set_line_width(4)
    ctx.stroke()


def _level_up(ctx, w, h):
    paint.panel(ctx, 4, 4, w - 8, h - 8, (h - 8) / 2, (120, 200, 90), shadow=0.3)
    paint.text(ctx, "Level Up", w / 2, h / 2, h * 0.42, (255, 255, 255), outline=(40, 110, 30))


def upper_pictures():
    return [
        Picture("gp_topCover", 640, 150, _top_cover),
        Picture("gp_btnPause", 84, 84, scenery.round_button(icons.icon_pause, (255, 120, 160))),
        Picture("gp_btnItem", 84, 84, scenery.round_button(icons.icon_wand, (140, 110, 240))),
        Picture("gp_coinsIcon", 60, 60, scenery.heart_picture),
        Picture("gp_levelup", 220, 70, _level_up),
    ] + effects.upper_bolts() + [Picture(name, 64, 64, scenery.round_button(icons.icon_symbol(symbol), (120, 140, 190)))
                               for name, symbol in TEST_BUTTONS]
