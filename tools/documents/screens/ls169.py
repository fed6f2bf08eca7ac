"""The level selector, tall design."""
from ls import level_selector

DOCUMENT = level_selector(568)
