#!/usr/bin/env bash
# `cmake --install`: the program, its resources, the desktop entry, the metainfo file, the manual
# page and the icons land where a desktop and a distribution look for them, under one application
# id, and pass both validators. The installed program, started from another folder, runs on its
# installed resources in the plain layout (bin/, share/rivavede3/) and in Debian's games layout
# (games/, share/games/rivavede3/), made here by moving the plain one.
# Usage: install.sh BUILD_DIR
set -euo pipefail
build="$1"
id=com.fernquill.rivavede3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

usr="$work/plain/usr"
cmake --install "$build" --prefix "$usr" >/dev/null
for file in bin/rivavede3 share/rivavede3/Resources/documents/mm.plhs share/rivavede3/Resources/sheets/gp.pshs \
    share/rivavede3/Resources/LICENSE share/rivavede3/Resources/fonts/Comfortaa-LICENSE.txt \
    share/doc/rivavede3/LICENSE share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/man/man6/rivavede3.6; do
    [ -e "$usr/$file" ] || fail "$file was not installed"
done
for size in 48 64 128 256; do
    file "$usr/share/icons/hicolor/${size}x$size/apps/$id.png" | grep -q "PNG image data, $size x $size" ||
        fail "no $size-pixel icon named $id"
done
grep -q "^Exec=rivavede3$" "$usr/share/applications/$id.desktop" &&
    grep -q "^Icon=$id$" "$usr/share/applications/$id.desktop" ||
    fail "the desktop entry does not start the program with its icon"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$usr/share/metainfo/$id.metainfo.xml" &&
    grep -q "<icon type=\"stock\">$id</icon>" "$usr/share/metainfo/$id.metainfo.xml" ||
    fail "the metainfo file does not name the desktop entry and the icon"
if command -v appstreamcli >/dev/null && command -v desktop-file-validate >/dev/null; then
    appstreamcli validate --no-net "$usr/share/metainfo/$id.metainfo.xml" >"$work/validate" 2>&1 ||
        { cat "$work/validate"; fail "appstreamcli"; }
    desktop-file-validate "$usr/share/applications/$id.desktop" || fail "desktop-file-validate"
else
    echo "the validators are not installed (tools/test-packages.txt): skipped"
fi
if command -v man >/dev/null; then
    # Every option of the help is in the manual page.
    manual=$(MANWIDTH=200 man -l "$usr/share/man/man6/rivavede3.6" 2>/dev/null)
    for flag in $("$usr/bin/rivavede3" --help | grep -o '^  -[-a-zA-Z]*' ); do
        grep -q -- "$flag" <<<"$manual" || fail "the manual page does not tell $flag"
    done
fi

run_from_elsewhere() { # layout name, program, resources folder
    local root="$work/$1"
    mkdir -p "$root/elsewhere"
    (cd "$root/elsewhere" &&
        ASAN_OPTIONS=detect_leaks=0 "$2" --headless --verbose --frames 60 --data-dir "$root/data" >"$root/out" 2>&1) ||
        { cat "$root/out"; fail "$1: the installed program did not run"; }
    grep -qxF "Host: resources in $3" "$root/out" ||
        { grep resources "$root/out"; fail "$1: the installed program did not find its installed resources"; }
    [ -z "$(ls -A "$root/elsewhere")" ] || fail "$1: the run left files in the folder it started in"
}
run_from_elsewhere plain "$usr/bin/rivavede3" "$usr/share/rivavede3/Resources"
games="$work/games/usr"
mkdir -p "$games/share/games"
mv "$usr/bin" "$games/games"
mv "$usr/share/rivavede3" "$games/share/games/rivavede3"
run_from_elsewhere games "$games/games/rivavede3" "$games/share/games/rivavede3/Resources"
echo "install: 1 passed, 0 failed"
