#!/usr/bin/env bash
# A short fuzz run of each social call-back parser under AddressSanitizer, from the seed corpora.
set -euo pipefail
for target in social_scores social_friends social_requests; do
    fuzzer="$ASAN_BUILD/fuzz_$target"
    if [ ! -x "$fuzzer" ]; then
        echo "40-fuzz-social: $fuzzer was not built" >&2
        exit 1
    fi
    work=$(mktemp -d)
    cp "fuzz/corpus/$target"/* "$work"/
    if ! ASAN_OPTIONS=detect_leaks=1:halt_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        "$fuzzer" -max_total_time="${FUZZ_SECONDS:-20}" -max_len=16384 -timeout=10 -artifact_prefix="$work/" \
        "$work" 2>"$work/log"; then
        tail -40 "$work/log" >&2
        echo "40-fuzz-social: $target failed; its input is in $work" >&2
        exit 1
    fi
    echo "$target: $(tail -1 "$work/log")"
    rm -rf "$work"
done
