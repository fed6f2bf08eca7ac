"""The level selector; the tall design's document (ls169) is laid out by the same function."""
from doclib import button, document, sprite, widget

LB = dict(sheet='lb', document='lb.pshs')
PT = dict(sheet='gp', document='gp.pshs')
# Heights in points of the bands over the list's ends, soft edges included (tools/art/levels.py).
HEADER_BAND, FOOTER_BAND = 136, 20


def level_selector(height):
    top = height
    header = top - 88
    list_top, list_bottom = header - 40, 12
    list_height = list_top - list_bottom
    return document([
        sprite('lb_bg1', 'lb_bg1', (160, 284), z=0, scale=1.1, **LB),
        button('lb_btnBack', 'lb_btnBack', (30, top - 30), z=10, **LB),
        button('lb_btnFb', 'lb_btnFb', (290, top - 30), z=10, **LB),
        # The table draws unclipped: rows scrolled past the list's window pass under these bands.
        sprite('lb_headerBand', 'lb_headerBand', (160, top - HEADER_BAND / 2), z=4, **LB),
        sprite('lb_footerBand', 'lb_footerBand', (160, FOOTER_BAND / 2), z=4, **LB),
        sprite('lb_header', 'lb_header', (160, header), z=5, scale=[0.8, 1], **LB),
        button('lb_leftArrow', 'lb_leftArrow', (22, header), z=10, **LB),
        button('lb_rightArrow', 'lb_rightArrow', (298, header), z=10, **LB),
        widget('LHLabelBMFont', 'stageLabel', 'fixPt', (122, header + 2), z=6,
               properties={'FntFile': 'white.fnt', 'DefaultText': 'Stage 1'}, **PT),
        sprite('starIcon', 'lb_starIcon', (210, header), z=6, **LB),
        widget('LHLabelBMFont', 'NumStars', 'fixPt', (250, header + 2), z=6,
               properties={'FntFile': 'orange.fnt', 'DefaultText': '0'}, **PT),
        # The list's window is the box of an empty picture of its size.
        widget('LHTableView', 'lb_itemList', 'lb_list' if height == 480 else 'lb_list169',
               (160, list_bottom + list_height / 2), z=3, **LB),
    ], design=(320, height))


DOCUMENT = level_selector(480)
