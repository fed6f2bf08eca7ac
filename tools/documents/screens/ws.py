"""The stage selector; the tall design's document (ws169) is laid out by the same function. The
list fills what the title and the back button leave."""
from doclib import button, document, sprite, widget

WS = dict(sheet='ws', document='ws.pshs')
# Heights in points of the bands over the list's ends, soft edges included (tools/art/stages.py).
HEADER_BAND, FOOTER_BAND = 88, 28


def stage_selector(height):
    top = height
    list_top, list_bottom = top - 80, 20
    list_height = list_top - list_bottom
    return document([
        sprite('ws_bg', 'ws_bg', (160, 284), z=0, scale=1.1, **WS),
        # The table draws unclipped: rows scrolled past the list's window pass under these bands.
        sprite('ws_headerBand', 'ws_headerBand', (160, top - HEADER_BAND / 2), z=4, **WS),
        sprite('ws_footerBand', 'ws_footerBand', (160, FOOTER_BAND / 2), z=4, **WS),
        sprite('ws_title', 'ws_title', (172, top - 40), z=5, **WS),
        widget('LHLabelBMFont', 'ws_titleLabel', 'fixPt', (172, top - 36), z=6, sheet='gp', document='gp.pshs',
               properties={'FntFile': 'white.fnt', 'DefaultText': 'Stages'}),
        button('ws_btnBack', 'ws_btnBack', (30, top - 32), z=10, **WS),
        # The list's window is the box of an empty picture of its size.
        widget('LHTableView', 'ws_itemList', 'ws_list' if height == 480 else 'ws_list169',
               (160, list_bottom + list_height / 2), z=3, **WS),
    ], design=(320, height))


DOCUMENT = stage_selector(480)
