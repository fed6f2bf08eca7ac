"""The game-over dialog. Its title is added in code at (160, 412), so the panel reaches up to hold it
rather than leave it hanging over the play screen's top bar."""
from doclib import button, document, sprite

DL = dict(sheet='dl', document='dl.pshs')

DOCUMENT = document([
    sprite('bg', 'fixPt', (160, 284), z=-10, scale=[17, 34], color={'r': 0, 'g': 0, 'b': 0}, opacity=170, **DL),
    sprite('go_panel', 'dl_panelSmall', (160, 330), z=0, **DL),
    sprite('go_character', 'bb_character4', (160, 336), z=5, scale=0.7, **DL),
    button('go_btnOk', 'dl_btnOk', (160, 264), z=15, **DL),
])
