#!/usr/bin/env bash
# A run recorded by the optimised build replays exactly in the sanitizer build.
set -euo pipefail
ASAN_OPTIONS=detect_leaks=1:halt_on_error=1 \
    bash tests/desktop/replay.sh "$BUILD/rivavede3" "$ASAN_BUILD/rivavede3"
