"""The objective dialog. The icon is added in code where iconPlacehold stands."""
from doclib import button, document, sprite, widget

DL = dict(sheet='dl', document='dl.pshs')


def label(name, at, text, font='glass.fnt', z=12, **extra):
    return widget('LHLabelBMFont', name, 'fixPt', at, z=z, properties={'FntFile': font, 'DefaultText': text},
                  **DL, **extra)


DOCUMENT = document([
    # Dims whatever screen is below; the dialog base fades it in on its own layer.
    sprite('bg', 'fixPt', (160, 284), z=-10, scale=[17, 34], color={'r': 0, 'g': 0, 'b': 0}, opacity=150, **DL),
    sprite('lr_panel', 'dl_panel', (160, 250), z=0, **DL),
    sprite('lr_ribbon', 'dl_ribbon', (160, 412), z=5, **DL),
    label('levelLabel', (160, 415), 'Stage 1-1', font='white.fnt', scale=0.8),
    label('gameModeLabel', (160, 357), 'Scoring', font='orange.fnt', scale=0.7),
    sprite('iconPlacehold', 'fixPt', (160, 307), z=1, opacity=0, **DL),
    # The code shows the longer time objective at scale 0.5.
    label('objectiveLabel', (160, 268), 'Meet the score', scale=0.75),
    sprite('lr_1stars', 'lr_1stars', (88, 224), z=5, **DL),
    label('star1Label', (206, 224), '', scale=0.42),
    sprite('lr_2stars', 'lr_2stars', (88, 189), z=5, **DL),
    label('star2Label', (206, 189), '', scale=0.42),
    sprite('lr_3stars', 'lr_3stars', (88, 154), z=5, **DL),
    label('star3Label', (206, 154), '', scale=0.42),
    button('lr_btnPlay', 'dl_btnPlay', (160, 104), z=15, **DL),
])
