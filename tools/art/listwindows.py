"""The windows of the stage and level lists: pictures of nothing but their size. A list's
window is the box of the sprite it lies in, and that sprite turns transparent, so only a few
empty pixels go on the page."""
from atlas import Picture

# Design points; the 480 and the 568 high screens give their lists different heights.
LIST_WIDTH = 300
WS_LIST_HEIGHTS = {"ws_list": 380, "ws_list169": 468}
LB_LIST_HEIGHTS = {"lb_list": 340, "lb_list169": 428}


class Window(Picture):
    def __init__(self, name, w, h):
        super().__init__(name, 4, 4, lambda ctx, pw, ph: None)
        self.source_size = (w * 2, h * 2)


def ws_windows():
    return [Window(name, LIST_WIDTH, h) for name, h in WS_LIST_HEIGHTS.items()]


def lb_windows():
    return [Window(name, LIST_WIDTH, h) for name, h in LB_LIST_HEIGHTS.items()]
