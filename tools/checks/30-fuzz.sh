#!/usr/bin/env bash
# A short run of every fuzz target under AddressSanitizer from its committed corpus, two at a
# time; the long runs that grow the corpora are tools/fuzz-long.sh.
set -euo pipefail
exec tools/fuzz-long.sh -n -t "${FUZZ_SECONDS:-10}" -j 2 -b "$ASAN_BUILD"
