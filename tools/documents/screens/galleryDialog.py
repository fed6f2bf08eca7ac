"""The gallery's dialog: a panel over a dim background, closed by its button."""
from doclib import button, document, sprite, widget

DOCUMENT = document([
    sprite('bg', 'loading_black.png', (160, 240), sheet='loading', document='loading.pshs', scale=[40, 72],
           opacity=150),
    sprite('gald_panel', 'dl_panelSmall', (160, 250), sheet='dl', z=1),
    widget('LHLabelBMFont', 'gald_text', 'fixPt', (160, 290), sheet='dl', z=2,
           properties={'DefaultText': 'A dialog', 'FntFile': 'white.fnt'}),
    button('gald_btnClose', 'dl_btnOk', (160, 200), sheet='dl', z=2, properties={'ClickedEffect': 3}),
])
