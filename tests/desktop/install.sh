#!/usr/bin/env bash
# `cmake --install`: the program, its resources, a desktop entry and an icon land where a desktop
# looks for them, and the installed program runs on its own resources.
# Usage: install.sh BUILD_DIR
set -euo pipefail
build="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/usr" >/dev/null
for file in bin/rivavede3 share/applications/rivavede3.desktop share/icons/hicolor/256x256/apps/rivavede3.png \
    share/rivavede3/Resources/documents/mm.plhs share/rivavede3/Resources/sheets/gp.pshs; do
    [ -e "$work/usr/$file" ] || { echo "FAIL: $file was not installed"; exit 1; }
done
grep -q "^Exec=rivavede3$" "$work/usr/share/applications/rivavede3.desktop" &&
    grep -q "^Icon=rivavede3$" "$work/usr/share/applications/rivavede3.desktop" ||
    { echo "FAIL: the desktop entry does not start the program with its icon"; exit 1; }
file "$work/usr/share/icons/hicolor/256x256/apps/rivavede3.png" | grep -q "PNG image data, 256 x 256" ||
    { echo "FAIL: the icon is not a 256 x 256 PNG"; exit 1; }

cd "$work"
if command -v strace >/dev/null; then
    # The leak checker cannot run under ptrace; the run itself is checked elsewhere.
    ASAN_OPTIONS=detect_leaks=0 strace -f -e trace=openat -o "$work/opened" usr/bin/rivavede3 --headless --frames 60 --data-dir "$work/data" \
        >/dev/null 2>&1 || { echo "FAIL: the installed program did not run"; exit 1; }
    grep -q "$work/usr/share/rivavede3/Resources/" "$work/opened" ||
        { echo "FAIL: the installed program did not read its installed resources"; exit 1; }
else
    usr/bin/rivavede3 --headless --frames 60 --data-dir "$work/data" >/dev/null 2>&1 ||
        { echo "FAIL: the installed program did not run"; exit 1; }
fi
echo "install: 1 passed, 0 failed"
