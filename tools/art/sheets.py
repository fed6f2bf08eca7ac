"""Which picture goes into which sheet, and which sheet into which document."""
import board
import border
import candies
import effects
import panel
import screens
import topbar
from atlas import Sheet


def documents():
    return [
        ("gp.pshs", [
            Sheet("gp", candies.board_pictures() + board.board_pictures() + border.border_pictures()
                  + effects.effect_pictures() + panel.panel_pictures(), effects.ANIMATIONS),
            Sheet("upperLayer", topbar.upper_pictures(), effects.UPPER_ANIMATIONS),
        ]),
        ("mm.pshs", [Sheet("mm", screens.mm_pictures())]),
        ("ws.pshs", [Sheet("ws", screens.ws_pictures())]),
        ("lb.pshs", [Sheet("lb", screens.lb_pictures())]),
        ("sa.pshs", [Sheet("sa", screens.sa_pictures())]),
        ("dl.pshs", [Sheet("dl", screens.dl_pictures())]),
    ]
