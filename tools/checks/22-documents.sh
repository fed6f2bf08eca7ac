#!/usr/bin/env bash
# The committed screen documents are what their sources in tools/documents/screens/ write.
set -euo pipefail
python3 -B tools/documents/generate.py --check
echo "documents: every screen document is what its source writes"
