#!/usr/bin/env bash
# The code with worker threads under ThreadSanitizer: the picture downloader against the main
# thread, pictures read side by side, and screenshots written by the host's workers.
set -euo pipefail
build="${TSAN_BUILD:-build-tsan}"
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRV_WERROR=ON \
    -DRV_TSAN=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target thread_tests
export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1
"$build/thread_tests" --gtest_brief=1 --gtest_filter='ProfilePicture*:FQFBUtilTest.DownloadJob*:SpriteTest.PicturesLoadedTogether*:LevelLoaderTest.*:ShippedDocumentsTest.*:ScreenshotWriterTest.*'
