#!/usr/bin/env bash
# The game configures and builds with none of the test packages, and with the test libraries but
# not libspng, so a missing game dependency cannot hide behind what only the tests install.
# The pkg-config search path is rebuilt from links without the test packages' .pc files; the test
# libraries CMake finds through config files are switched off by name.
set -euo pipefail
unset PKG_CONFIG_PATH # it would add folders back in front of the ones below
scratch="${BUILD:-build-check}/game-alone"
rm -rf "$scratch"
mkdir -p "$scratch/pc-all" "$scratch/pc-no-spng"
mapfile -t test_pcs < <(sed 's/#.*//' tools/test-packages.txt | awk 'NF {print $1}' |
    xargs dpkg -L 2>/dev/null | grep '\.pc$' | xargs -r -n1 basename | sort -u)
IFS=: read -ra pc_dirs <<<"$(pkg-config --variable pc_path pkg-config)"
for dir in "${pc_dirs[@]}"; do
    for pc in "$dir"/*.pc; do
        [ -e "$pc" ] || continue
        name="$(basename "$pc")"
        [ "$name" = spng.pc ] || ln -sf "$pc" "$scratch/pc-no-spng/$name"
        printf '%s\n' "${test_pcs[@]}" | grep -qxF "$name" || ln -sf "$pc" "$scratch/pc-all/$name"
    done
done
# Built with the flags and through the compiler cache of $BUILD, when there is one: the objects
# that come out the same are taken from its build.
setting() { sed -n "s/^$1:[A-Z]*=//p" "${BUILD:-build-check}/CMakeCache.txt" 2>/dev/null || true; }
build_type=$(setting CMAKE_BUILD_TYPE)
launcher=$(setting CMAKE_CXX_COMPILER_LAUNCHER)
configure() { # folder, pc dir, extra cmake arguments
    local out="$1" pcdir="$2"
    shift 2
    if ! PKG_CONFIG_LIBDIR="$pcdir" cmake -S . -B "$out" -G Ninja -DCMAKE_BUILD_TYPE="${build_type:-None}" \
        -DCMAKE_CXX_COMPILER_LAUNCHER="$launcher" -DRV_WERROR=ON "$@" \
        >"$out.log" 2>&1; then
        cat "$out.log" >&2
        echo "game-alone: configure failed in $out" >&2
        exit 1
    fi
}
configure "$scratch/no-spng" "$scratch/pc-no-spng"
configure "$scratch/none" "$scratch/pc-all" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
grep -q "GoogleTest or Google Benchmark missing" "$scratch/none.log"
PKG_CONFIG_LIBDIR="$scratch/pc-all" cmake --build "$scratch/none" -j "$(nproc)" --target rivavede3
echo "game-alone: the game builds without the test packages"
