"""The stage selector, tall design."""
from ws import stage_selector

DOCUMENT = stage_selector(568)
