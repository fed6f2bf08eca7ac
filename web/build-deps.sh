#!/usr/bin/env bash
# Builds the libraries the game links as static WebAssembly libraries, from Debian's source
# packages (emcc's own ports would download them), into PREFIX/{include,lib}.
# Usage: web/build-deps.sh WORK PREFIX   (web/build calls it with folders keyed by this script)
set -euo pipefail
work=$(realpath -m "${1:?work folder}")
prefix=$(realpath -m "${2:?prefix}")
src=$work/src build=$work/build logs=$work/logs
mkdir -p "$src" "$build" "$logs" "$prefix/include/SDL2" "$prefix/lib/pkgconfig"
jobs=$(nproc)
# emcc runs its JavaScript helpers with the node on PATH; Debian's acorn is where it expects it
# only when that node is Debian's own.
export NODE_PATH=/usr/share/nodejs

# The newest version's files are sometimes missing from the mirror (seen for security updates):
# then the older ones are tried.
fetch() {
    local package=$1 version
    ls -d "$src"/*/debian/changelog 2>/dev/null | xargs -r head -qn1 | grep -q "^$package " && return 0
    (cd "$src" && apt-get source -q "$package" >>"$logs/src-$package.log" 2>&1) && return 0
    for version in $(apt-cache showsrc "$package" | sed -n 's/^Version: //p' | sort -urV); do
        (cd "$src" && apt-get source -q "$package=$version" >>"$logs/src-$package.log" 2>&1) && return 0
    done
    echo "web/build-deps.sh: apt-get source $package failed (see $logs/src-$package.log)" >&2
    return 1
}
# Side by side, each failure shown; one that failed fails the whole.
all_of() {
    local pid status=0
    for pid in "$@"; do wait "$pid" || status=1; done
    return "$status"
}
fetches=()
for package in libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype zlib libpng1.6 sqlite3 libdeflate \
    libjsoncpp pugixml box2d; do
    fetch "$package" &
    fetches+=($!)
done
all_of "${fetches[@]}"
unpacked() { ls -d "$src/$1"-[0-9]* | head -n1; }

step() {
    local name=$1 started=$SECONDS
    shift
    ("$@") >"$logs/$name.log" 2>&1 || {
        echo "web/build-deps.sh: $name failed:" >&2
        tail -n 20 "$logs/$name.log" >&2
        exit 1
    }
    echo "  $name: $((SECONDS - started)) s"
}
cmake_lib() {
    local name=$1 tree=$2
    shift 2
    emcmake cmake -S "$tree" -B "$build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
        -DBUILD_SHARED_LIBS=OFF "$@"
    cmake --build "$build/$name" -j "$jobs"
    cmake --install "$build/$name"
}
# The SDL libraries carry a hand-written configuration for this platform: compiled straight from
# a list of their sources, they skip configure checks that take minutes, one after another.
archive() {
    local name=$1 flags=$2
    shift 2
    rm -rf "${build:?}/$name" && mkdir -p "$build/$name"
    printf '%s\n' "$@" | FLAGS=$flags OUT=$build/$name xargs -P "$jobs" -I{} bash -c \
        'object=${1#*+dfsg/}; emcc -O2 -DNDEBUG $FLAGS -c "$1" -o "$OUT/${object//\//_}.o"' _ {}
    emar rcs "$prefix/lib/lib$name.a" "$build/$name"/*.o
}

zlib() { # Debian's tarball lacks the files its CMake build wants
    rm -rf "$build/zlib" && cp -a "$(unpacked zlib)" "$build/zlib" && cd "$build/zlib"
    emconfigure ./configure --static --prefix="$prefix"
    emmake make -j "$jobs" libz.a && emmake make install
}
zlib_found=(-DZLIB_INCLUDE_DIR="$prefix/include" -DZLIB_LIBRARY="$prefix/lib/libz.a")
libpng() {
    cmake_lib libpng "$(unpacked libpng1.6)" -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
        -DPNG_HARDWARE_OPTIMIZATIONS=OFF "${zlib_found[@]}"
}
freetype() {
    cmake_lib freetype "$(unpacked freetype)" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON \
        -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON "${zlib_found[@]}"
}
sdl2() {
    local tree dir files=()
    tree=$(unpacked libsdl2)
    for dir in . atomic audio audio/disk audio/dummy audio/emscripten cpuinfo dynapi events file \
        filesystem/emscripten haptic haptic/dummy hidapi joystick joystick/emscripten libm loadso/dlopen \
        locale locale/emscripten misc misc/emscripten power power/emscripten render render/opengles2 \
        render/software sensor sensor/dummy stdlib thread thread/generic timer timer/unix video \
        video/yuv2rgb video/emscripten; do
        files+=("$tree/src/$dir"/*.c)
    done
    archive SDL2 "-I$tree/include" "${files[@]}"
    cp "$tree"/include/*.h "$prefix/include/SDL2/"
}
sdl_found="-I$prefix/include/SDL2 -I$prefix/include"
sdl2_image() {
    local tree
    tree=$(unpacked libsdl2-image)
    archive SDL2_image "$sdl_found -DLOAD_PNG" $(ls "$tree"/IMG*.c | grep -v IMG_WIC)
    cp "$tree/SDL_image.h" "$prefix/include/SDL2/"
}
sdl2_ttf() {
    local tree
    tree=$(unpacked libsdl2-ttf)
    archive SDL2_ttf "$sdl_found -I$prefix/include/freetype2 -DTTF_USE_HARFBUZZ=0" "$tree/SDL_ttf.c"
    cp "$tree/SDL_ttf.h" "$prefix/include/SDL2/"
}
sdl2_mixer() { # the game's sounds are mp3, decoded by the mixer's own dr_mp3: no codec library
    local tree
    tree=$(unpacked libsdl2-mixer)
    archive SDL2_mixer "$sdl_found -I$tree/include -I$tree/src -I$tree/src/codecs -DMUSIC_WAV -DMUSIC_MP3_DRMP3" \
        "$tree"/src/*.c "$tree"/src/codecs/*.c
    cp "$tree/include/SDL_mixer.h" "$prefix/include/SDL2/"
}
jsoncpp() {
    cmake_lib jsoncpp "$(unpacked libjsoncpp)" -DJSONCPP_WITH_TESTS=OFF -DJSONCPP_WITH_POST_BUILD_UNITTEST=OFF \
        -DBUILD_OBJECT_LIBS=OFF -DBUILD_STATIC_LIBS=ON -DJSONCPP_WITH_PKGCONFIG_SUPPORT=ON
}
pugixml() { cmake_lib pugixml "$(unpacked pugixml)" -DPUGIXML_BUILD_TESTS=OFF; }
box2d() {
    cmake_lib box2d "$(unpacked box2d)" -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_UNIT_TESTS=OFF \
        -DBOX2D_BUILD_DOCS=OFF
}
libdeflate() { # 1.14 has only a Makefile
    rm -rf "$build/libdeflate" && cp -a "$(unpacked libdeflate)" "$build/libdeflate" && cd "$build/libdeflate"
    emmake make -j "$jobs" libdeflate.a CC=emcc AR=emar
    cp libdeflate.a "$prefix/lib/" && cp libdeflate.h "$prefix/include/"
}
sqlite() { # Debian ships the full tree: its single-file form is generated with host tools (tclsh)
    rm -rf "$build/sqlite" && mkdir -p "$build/sqlite" && cd "$build/sqlite"
    "$(unpacked sqlite3)/configure" && make sqlite3.c
    emcc -O2 -c sqlite3.c -o sqlite3.o -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION
    emar rcs "$prefix/lib/libsqlite3.a" sqlite3.o && cp sqlite3.h "$prefix/include/"
}
# Most of a library's time is its configure checks, one after another: independent chains go side
# by side; the SDL libraries wait for what they include.
chain() {
    local library
    for library in "$@"; do step "$library" "$library"; done
}
chain zlib libpng freetype box2d &
chains=($!)
chain sdl2 jsoncpp pugixml libdeflate &
chains+=($!)
chain sqlite &
chains+=($!)
all_of "${chains[@]}"
chain sdl2_image sdl2_ttf sdl2_mixer

# The game finds its libraries with pkg-config: describe those whose builds install no such file.
describe() { # name, library, include folder
    printf 'Name: %s\nDescription: %s\nVersion: 0\nCflags: -I%s\nLibs: %s\n' \
        "$1" "$1" "$3" "$prefix/lib/$2" >"$prefix/lib/pkgconfig/$1.pc"
}
describe sdl2 libSDL2.a "$prefix/include/SDL2"
for library in SDL2_image SDL2_ttf SDL2_mixer; do describe "$library" "lib$library.a" "$prefix/include/SDL2"; done
describe sqlite3 libsqlite3.a "$prefix/include"
describe libdeflate libdeflate.a "$prefix/include"
[ -e "$prefix/lib/pkgconfig/box2d.pc" ] || describe box2d libbox2d.a "$prefix/include"
