#!/usr/bin/env bash
# A short fuzz run of saved-board reading under AddressSanitizer, from the committed seed corpus.
set -euo pipefail
fuzzer="$ASAN_BUILD/fuzz_saved_board"
if [ ! -x "$fuzzer" ]; then
    echo "45-fuzz-saved-board: $fuzzer was not built" >&2
    exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp fuzz/corpus/saved_board/* "$work"/
ASAN_OPTIONS=detect_leaks=1:halt_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$fuzzer" -max_total_time=30 -max_len=4096 -timeout=10 -artifact_prefix="$work/" "$work" 2>"$work/log" || {
    tail -40 "$work/log" >&2
    exit 1
}
tail -1 "$work/log"
