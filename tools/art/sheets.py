"""Which picture goes into which sheet, and which sheet into which document."""
import board
import candies
import panel
import screens
from atlas import Sheet


def documents():
    return [
        ("gp.pshs", [
            Sheet("gp", candies.board_pictures() + board.board_pictures() + panel.panel_pictures(),
                  board.BOARD_ANIMATIONS),
            Sheet("upperLayer", panel.upper_pictures(), board.UPPER_ANIMATIONS),
        ]),
        ("mm.pshs", [Sheet("mm", screens.mm_pictures())]),
        ("ws.pshs", [Sheet("ws", screens.ws_pictures())]),
        ("lb.pshs", [Sheet("lb", screens.lb_pictures())]),
        ("sa.pshs", [Sheet("sa", screens.sa_pictures())]),
        ("dl.pshs", [Sheet("dl", screens.dl_pictures())]),
    ]
