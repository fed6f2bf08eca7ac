"""The title screen."""
from doclib import button, document, sprite

MM = dict(sheet='mm', document='mm.pshs')

DOCUMENT = document([
    # A little larger than the screen, so the tilt never shows its edges.
    sprite('mm_bg', 'mm_bg', (160, 284), z=0, scale=1.1, **MM),
    sprite('mm_title', 'mm_title', (160, 392), z=5, **MM),
    # The greeting buddy stands in the lower left for its first seconds, its bubble up to about
    # 160 points high: the buttons sit above it, the candies in the corners below.
    button('mm_btnPlay', 'mm_btnPlay', (160, 262), z=10, **MM),
    button('mm_btnClassic', 'mm_btnClassic', (160, 198), z=10, **MM),
    sprite('mm_candy1', 'mm_candy1', (62, 92), z=4, **MM),
    sprite('mm_candy2', 'mm_candy2', (258, 88), z=4, **MM),
    button('mm_btnSettings', 'mm_btnSettings', (288, 448), z=10, **MM),
    button('mm_btnMoreGames', 'mm_btnMoreGames', (32, 448), z=10, **MM),
])
