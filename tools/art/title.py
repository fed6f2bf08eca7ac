"""The title screen and the loading bar."""
import bars
import candies
import icons
import paint
import scenery as s
from atlas import Picture
from palette import ORANGE, GREEN, BLUE, PURPLE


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
