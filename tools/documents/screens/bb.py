"""The buddy: five characters at one place, one of which the code shows, and the speech bubble
above them, its tail towards the character. Everything starts hidden."""
from doclib import document, sprite

CHARACTER_AT = (70, 80)
# The bubble's tail points down and left, at the character's head.
BUBBLE_AT = (178, 170)

DOCUMENT = document(
    [sprite(f'bb_character{i}', f'bb_character{i}', CHARACTER_AT, sheet='dl', z=1, visible=False) for i in range(1, 6)]
    + [
        sprite('bb_bubble1', 'bb_bubble1', BUBBLE_AT, sheet='dl', z=2, visible=False),
        sprite('bb_bubble2', 'bb_bubble2', BUBBLE_AT, sheet='dl', z=2, visible=False),
    ]
)
