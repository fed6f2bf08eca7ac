#!/usr/bin/env bash
# A short fuzz run of the sheet reader under AddressSanitizer, from the committed seed corpus.
set -euo pipefail
fuzzer="$ASAN_BUILD/fuzz_csv_reader"
if [ ! -x "$fuzzer" ]; then
    echo "30-fuzz-csv: $fuzzer was not built" >&2
    exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp fuzz/corpus/csv_reader/* "$work"/
ASAN_OPTIONS=detect_leaks=1:halt_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$fuzzer" -max_total_time=45 -max_len=8192 -timeout=10 -artifact_prefix="$work/" "$work" 2>"$work/log" || {
    tail -40 "$work/log" >&2
    exit 1
}
tail -1 "$work/log"
