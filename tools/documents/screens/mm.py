"""The title screen."""
from doclib import button, document, sprite

MM = dict(sheet='mm', document='mm.pshs')

DOCUMENT = document([
    # A little larger than the screen, so the tilt never shows its edges.
    sprite('mm_bg', 'mm_bg', (160, 284), z=0, scale=1.1, **MM),
    sprite('mm_title', 'mm_title', (160, 370), z=5, **MM),
    sprite('mm_candy1', 'mm_candy1', (78, 232), z=4, **MM),
    sprite('mm_candy2', 'mm_candy2', (248, 238), z=4, **MM),
    button('mm_btnPlay', 'mm_btnPlay', (160, 145), z=10, **MM),
    button('mm_btnClassic', 'mm_btnClassic', (160, 80), z=10, **MM),
    button('mm_btnSettings', 'mm_btnSettings', (288, 448), z=10, **MM),
    button('mm_btnMoreGames', 'mm_btnMoreGames', (32, 448), z=10, **MM),
])
