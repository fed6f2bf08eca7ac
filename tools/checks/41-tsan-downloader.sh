#!/usr/bin/env bash
# The picture downloader's tests under ThreadSanitizer: its worker thread against the main thread.
set -euo pipefail
build="${TSAN_BUILD:-build-tsan}"
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRV_WERROR=ON \
    -DRV_TSAN=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target game_tests
TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 \
    "$build/game_tests" --gtest_filter='ProfilePicture*:FQFBUtilTest.DownloadJob*' --gtest_brief=1
