#!/usr/bin/env bash
# Nothing includes a layer, or a subject folder of the game or the framework, above its own.
set -euo pipefail
python3 tools/test_check_layers.py
python3 tools/check_layers.py
