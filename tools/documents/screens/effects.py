"""The effects gallery: a string of bulbs around the top and bottom edges (bulb1..bulb13 left to
right along the top, bulb14..bulb26 right to left along the bottom), a dark stage for the effects
and two sample sprites that the node effects move."""
from doclib import document, sprite

BULBS_PER_ROW = 13
STEP = 24.5
LEFT = 13


def bulb(number, x, y):
    return sprite(f'bulb{number}', 'dl_bulb0', (x, y), sheet='dl', z=5)


DOCUMENT = document(
    [sprite('fx_stage', 'fixPt', (160, 345), sheet='dl', z=-1, scale=[16, 9.5], color={'r': 28, 'g': 22, 'b': 48})]
    + [bulb(i + 1, LEFT + STEP * i, 462) for i in range(BULBS_PER_ROW)]
    + [bulb(BULBS_PER_ROW + i + 1, LEFT + STEP * (BULBS_PER_ROW - 1 - i), 18) for i in range(BULBS_PER_ROW)]
    + [
        sprite('fx_candy', 'gp_candy3_100', (90, 320), sheet='gp', document='gp.pshs', z=2),
        sprite('fx_box', 'gp_box', (230, 320), sheet='gp', document='gp.pshs', z=2),
    ]
)
