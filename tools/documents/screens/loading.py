"""The loading scene."""
from doclib import document, sprite, widget

DOCUMENT = document([
    sprite('loading_bg', 'loading_bg.png', (160, 284), sheet='loading'),
    sprite('loading_barFrame', 'loading_barFrame.png', (160, 90), sheet='loading', z=1),
    widget('LHProgressBar', 'loadingBar', 'loading_barFill.png', (160, 90), sheet='loading', z=2),
    sprite('fadeOut', 'loading_black.png', (160, 240), sheet='loading', z=10, scale=[40, 72], visible=False),
])
