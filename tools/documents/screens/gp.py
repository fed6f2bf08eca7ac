"""The play scene, laid out on the 480-high design. On the tall design the scene lifts the whole
document by 44 points into the middle of the screen, and the top bar by 44 more to the top."""
from doclib import button, document, sprite, widget

DOCUMENT = document([
    sprite('topCover', 'gp_topCover', (160, 443), sheet='upperLayer', document='gp.pshs', z=5),
    button('gp_btnPause', 'gp_btnPause', (293, 455), sheet='upperLayer', document='gp.pshs', z=20),
    button('gp_btnItem', 'gp_btnItem', (250, 455), sheet='upperLayer', document='gp.pshs', z=20, visible=False),
    sprite('gp_coinsIcon', 'gp_coinsIcon', (22, 455), sheet='upperLayer', document='gp.pshs', z=20),
    widget('LHLabelBMFont', 'gp_coins', 'fixPt', (46, 455), sheet='gp', document='gp.pshs', z=21, properties={'DefaultText': '3'}),
    # The seconds or moves a level's stars are measured by, against the next star's limit.
    widget('LHLabelBMFont', 'gp_starPace', 'fixPt', (62, 433), sheet='gp', document='gp.pshs', z=21, visible=False,
           properties={'DefaultText': 'Time 0 / 120'}, scale=0.5),
    widget('LHLabelBMFont', 'levelLabel', 'fixPt', (100, 456), sheet='gp', document='gp.pshs', z=21, properties={'DefaultText': 'Lv 1'}, scale=0.8),
    sprite('gp_levelup', 'gp_levelup', (160, 240), sheet='upperLayer', document='gp.pshs', z=30, visible=False),
    button('test_show', 'test_show', (25, 18), sheet='upperLayer', document='gp.pshs', z=25),
    button('test_rewind', 'test_rewind', (70, 18), sheet='upperLayer', document='gp.pshs', z=25),
    button('test_previous', 'test_previous', (115, 18), sheet='upperLayer', document='gp.pshs', z=25),
    button('test_ok', 'test_ok', (160, 18), sheet='upperLayer', document='gp.pshs', z=25),
    button('test_cancel', 'test_cancel', (205, 18), sheet='upperLayer', document='gp.pshs', z=25),
    button('test_next', 'test_next', (250, 18), sheet='upperLayer', document='gp.pshs', z=25),
    button('test_fastforward', 'test_fastforward', (295, 18), sheet='upperLayer', document='gp.pshs', z=25),
])
