"""The star award scene. The bonus bar dialog and its hearts are built in code."""
from doclib import button, document, sprite, widget

SA = dict(sheet='sa', document='sa.pshs')
PT = dict(sheet='gp', document='gp.pshs')


def label(name, at, text, font='white.fnt', z=12, **extra):
    return widget('LHLabelBMFont', name, 'fixPt', at, z=z, properties={'FntFile': font, 'DefaultText': text},
                  **PT, **extra)


def counter(name, at, z=12, **extra):
    return widget('LHScoreCounter', name, 'fixPt', at, z=z, properties={'FntName': 'white.fnt', 'Style': 1, 'Localized': True},
                  **PT, **extra)


DOCUMENT = document([
    sprite('bg', 'sa_bg', (160, 284), z=-10, scale=1.1, **SA),
    sprite('sa_lightRay', 'sa_lightRay', (160, 352), z=-8, opacity=200, **SA),
    sprite('topCover', 'sa_levelPlate', (160, 444), z=8, **SA),
    label('level', (160, 446), 'Level 1-1'),
    sprite('sa_heart', 'sa_heart', (28, 411), z=8, **SA),
    label('lives', (52, 413), '3'),
    # Between the stars and the bonus-mode text on both designs (the code lifts those on the tall one).
    label('levelupLabel', (160, 298), 'Level Clear!', font='orange.fnt', scale=0.9),
    sprite('sa_star1', 'sa_star', (160, 380), z=20, visible=False, **SA),
    sprite('sa_star2', 'sa_star', (100, 360), z=20, visible=False, **SA),
    sprite('sa_star3', 'sa_star', (220, 360), z=20, visible=False, **SA),
    # Over the marching candies (which the code puts at z 0) and under everything else.
    sprite('sa_fog', 'sa_fog', (160, 135), z=2, **SA),
    sprite('sa_scorePanel', 'sa_scorePanel', (160, 205), z=5, **SA),
    label('lblScore', (160, 250), 'Score', font='orange.fnt', scale=0.8),
    counter('subScore', (160, 222), scale=0.9),
    counter('score', (160, 175), scale=1.3),
    button('sa_btnMm', 'sa_btnMm', (80, 70), z=15, visible=False, **SA),
    button('sa_btnRetry', 'sa_btnRetry', (160, 70), z=15, visible=False, **SA),
    button('sa_btnNext', 'sa_btnNext', (240, 70), z=15, visible=False, **SA),
])
