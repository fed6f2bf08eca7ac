#!/usr/bin/env bash
# Short fuzz runs of the particle-description, bitmap-font and PNG readers under AddressSanitizer,
# from the committed seed corpus.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for target in particle_description bitmap_font png_image; do
    fuzzer="$ASAN_BUILD/fuzz_$target"
    if [ ! -x "$fuzzer" ]; then
        echo "36-fuzz-render-parsers: $fuzzer was not built" >&2
        exit 1
    fi
    mkdir -p "$work/$target"
    cp fuzz/corpus/$target/* "$work/$target"/
    ASAN_OPTIONS=detect_leaks=1:halt_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        "$fuzzer" -max_total_time=20 -max_len=16384 -timeout=10 -artifact_prefix="$work/" "$work/$target" \
        2>"$work/log" || {
        tail -40 "$work/log" >&2
        exit 1
    }
    echo "$target: $(tail -1 "$work/log")"
done
