"""Which picture goes into which sheet, and which sheet into which document."""
import board
import candies
import panel
from atlas import Sheet


def documents():
    return [
        ("gp.pshs", [
            Sheet("gp", candies.board_pictures() + board.board_pictures() + panel.panel_pictures(),
                  board.BOARD_ANIMATIONS),
            Sheet("upperLayer", panel.upper_pictures(), board.UPPER_ANIMATIONS),
        ]),
    ]
