"""The favourite-candy dialog: eight candy buttons; the character falls away in code. The line
under the candies says what the choice does; the code shows it the first time only."""
from doclib import button, document, sprite, widget

DL = dict(sheet='dl', document='dl.pshs')

CANDIES = [button(f'dl_candy{i}', f'dl_candy{i}', (70 + 60 * ((i - 1) % 4), 290 - 70 * ((i - 1) // 4)), z=10, **DL)
           for i in range(1, 9)]

DOCUMENT = document([
    sprite('bg', 'fixPt', (160, 284), z=-10, scale=[17, 34], color={'r': 0, 'g': 0, 'b': 0}, opacity=150, **DL),
    sprite('bn_panel', 'dl_panelSmall', (160, 255), z=0, **DL),
    sprite('bn_ribbon', 'dl_ribbon', (160, 357), z=5, **DL),
    widget('LHLabelBMFont', 'bn_title', 'fixPt', (160, 360), z=12,
           properties={'FntFile': 'white.fnt', 'DefaultText': 'Pick your favourite'}, scale=0.6, **DL),
    sprite('dl_favoriteCharacter', 'dl_favoriteCharacter', (160, 255), z=20, **DL),
    *CANDIES,
    widget('LHLabelBMFont', 'bn_lesson', 'fixPt', (160, 177), z=12, visible=False,
           properties={'FntFile': 'glass.fnt', 'DefaultText': "Your colour's candies burst for points at the level's end"},
           scale=0.28, **DL),
])
