#!/usr/bin/env bash
# Nothing includes a layer above its own.
set -euo pipefail
python3 tools/check_layers.py
