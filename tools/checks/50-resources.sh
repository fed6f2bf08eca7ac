#!/usr/bin/env bash
# Every generated picture, font, particle description and sound is present and loads.
set -euo pipefail
# Debian's interpreter: the generators' modules (cairo, numpy) are installed for it.
/usr/bin/python3 tools/art/test_generators.py
python3 tools/art/test_check_resources.py
python3 tools/art/check_resources.py
