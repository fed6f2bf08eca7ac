"""Which picture goes into which sheet, and which sheet into which document."""
import award
import awardfog
import board
import border
import candies
import dialogs
import effects
import levels
import listwindows
import panel
import stages
import title
import topbar
from atlas import Sheet


def documents():
    return [
        ("gp.pshs", [
            Sheet("gp", candies.board_pictures() + board.board_pictures() + border.border_pictures()
                  + effects.effect_pictures() + panel.panel_pictures(), effects.ANIMATIONS),
            Sheet("upperLayer", topbar.upper_pictures(), effects.UPPER_ANIMATIONS),
        ]),
        ("mm.pshs", [Sheet("mm", title.mm_pictures())]),
        ("ws.pshs", [Sheet("ws", stages.ws_pictures() + listwindows.ws_windows())]),
        ("lb.pshs", [Sheet("lb", levels.lb_pictures() + listwindows.lb_windows())]),
        ("sa.pshs", [Sheet("sa", award.sa_pictures() + awardfog.sa_fog_pictures())]),
        ("dl.pshs", [Sheet("dl", dialogs.dl_pictures(), dialogs.ANIMATIONS)]),
    ]
