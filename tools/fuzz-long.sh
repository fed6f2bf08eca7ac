#!/usr/bin/env bash
# Runs the fuzz targets side by side under AddressSanitizer in a build whose libraries all carry
# coverage counters, then merges what each run found into its committed corpus (fuzz/corpus/).
# Prints the runs, coverage and corpus size of every target; exits non-zero when one crashed.
#
#   tools/fuzz-long.sh [-t SECONDS] [-j JOBS] [-b BUILD] [-n] [TARGET...]
#     -t  seconds per target (600)          -j  targets at once (8)
#     -b  build directory (build-fuzz; configured and built when its fuzzers are missing)
#     -n  do not touch the committed corpora (a short run from them, as ./check does)
#   TARGET is a name of fuzz/*.cpp without extension; all of them by default.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=600
jobs=8
build=build-fuzz
merge=1
while getopts "t:j:b:n" option; do
    case $option in
    t) seconds=$OPTARG ;;
    j) jobs=$OPTARG ;;
    b) build=$OPTARG ;;
    n) merge=0 ;;
    *) sed -n '2,10p' "$0" >&2; exit 2 ;;
    esac
done
shift $((OPTIND - 1))
if [ $# -gt 0 ]; then
    targets=("$@")
else
    targets=()
    for src in fuzz/*.cpp; do targets+=("$(basename "$src" .cpp)"); done
fi

if [ ! -f "$build/CMakeCache.txt" ]; then
    CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DRV_WERROR=ON -DRV_SANITIZE=ON -DRV_FUZZ=ON >/dev/null
fi
cmake --build "$build" -j "${BUILD_JOBS:-6}" --target "${targets[@]/#/fuzz_}" >/dev/null

# Inputs past these lengths only slow the runs: no parser needs more to reach its bounds.
max_len() {
    case $1 in
    layout_row | saved_board) echo 4096 ;;
    *) echo 16384 ;;
    esac
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

run() {
    local target=$1 dir="$work/$1"
    mkdir -p "$dir/corpus"
    cp "fuzz/corpus/$target"/* "$dir/corpus/"
    if "$build/fuzz_$target" -max_total_time="$seconds" -max_len="$(max_len "$target")" -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$dir/" "$dir/corpus" >"$dir/log" 2>&1; then
        touch "$dir/passed"
    fi
}

running=0
for target in "${targets[@]}"; do
    if [ ! -d "fuzz/corpus/$target" ]; then
        echo "fuzz: no corpus fuzz/corpus/$target" >&2
        exit 1
    fi
    run "$target" &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then
        wait -n
        running=$((running - 1))
    fi
done
wait

failed=0
printf '%-22s %10s %7s %7s %s\n' target runs cov ft corpus
for target in "${targets[@]}"; do
    dir="$work/$target"
    if [ ! -e "$dir/passed" ]; then
        failed=1
        tail -40 "$dir/log" >&2
        mkdir -p "$build/fuzz-crashes"
        cp "$dir"/crash-* "$dir"/leak-* "$dir"/timeout-* "$dir"/oom-* "$build/fuzz-crashes/" 2>/dev/null || true
        echo "fuzz: $target failed; its inputs are in $build/fuzz-crashes" >&2
        continue
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$dir/log")
    read -r cov ft < <(grep -E '^#[0-9]+' "$dir/log" | tail -1 | sed -E 's/.*cov: ([0-9]+) ft: ([0-9]+).*/\1 \2/') || true
    corpus=$(ls "fuzz/corpus/$target" | wc -l)
    if [ "$merge" = 1 ]; then
        # Named seeds stay as they are; the files named by their hash are replaced by the merge of
        # the old ones and the run's findings, the smallest set that keeps all features.
        mkdir -p "$dir/hashed"
        find "fuzz/corpus/$target" -type f -regextype posix-extended -regex '.*/[0-9a-f]{40}' \
            -exec mv {} "$dir/hashed/" \;
        "$build/fuzz_$target" -merge=1 -max_len="$(max_len "$target")" "fuzz/corpus/$target" \
            "$dir/hashed" "$dir/corpus" >"$dir/merge.log" 2>&1 || {
            tail -20 "$dir/merge.log" >&2
            mv "$dir/hashed"/* "fuzz/corpus/$target/" 2>/dev/null || true
            failed=1
        }
        # The fuzzers compare file names against the resource folder, so inputs may pick up a piece
        # of this machine's paths; no file holding the checkout's top folder is committed.
        grep -rlaF "/$(echo "$PWD" | cut -d/ -f2)/" "fuzz/corpus/$target" | xargs -r rm --
        corpus="$corpus -> $(ls "fuzz/corpus/$target" | wc -l) files, $(du -sk "fuzz/corpus/$target" | cut -f1) KiB"
    fi
    printf '%-22s %10s %7s %7s %s\n' "$target" "$runs" "$cov" "$ft" "$corpus"
done
exit "$failed"
