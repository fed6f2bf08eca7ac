"""Which picture goes into which sheet, and which sheet into which document."""
import candies
from atlas import Sheet


def documents():
    return [
        ("gp.pshs", [Sheet("gp", candies.board_pictures())]),
    ]
