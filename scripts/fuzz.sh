#!/usr/bin/env bash
# Builds the XML fuzz target with clang and libFuzzer in its own build folder
# and runs it for a bounded time; fails on any crash, sanitizer report or
# time-out. Set ORVAN_FUZZ_SECONDI to change the time.
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD=${ORVAN_FUZZ_BUILD_DIR:-build-fuzz}
SECONDI=${ORVAN_FUZZ_SECONDI:-60}

cmake -S tests/fuzz -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$BUILD" -j 6 >/dev/null

# New inputs go to a scratch folder; the seed corpus in the repository is only read.
LAVORO="$BUILD/corpus"
ARTEFATTI="$BUILD/artefatti"
rm -rf "$ARTEFATTI"
mkdir -p "$LAVORO" "$ARTEFATTI"

# The sanitizer's quarantine holds freed memory back from reuse; as libFuzzer
# lengthens the inputs it fills new size classes and the resident memory keeps
# rising with the length of the run. A smaller one still catches a use after
# free within the same input, which frees all it builds.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:quarantine_size_mb=64
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
if ! "$BUILD/fuzz_xml" "$LAVORO" tests/fuzz/corpus \
  -max_total_time="$SECONDI" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
  -artifact_prefix="$ARTEFATTI/" -print_final_stats=1 >"$BUILD/fuzz.log" 2>&1; then
  tail -n 60 "$BUILD/fuzz.log" >&2
  echo "Fuzz: errore trovato, vedi $ARTEFATTI" >&2
  exit 1
fi
if ls "$ARTEFATTI"/* >/dev/null 2>&1; then
  echo "Fuzz: artefatti prodotti in $ARTEFATTI" >&2
  exit 1
fi
grep -E '^stat::number_of_executed_units' "$BUILD/fuzz.log" || true
echo "Fuzz: nessun errore in ${SECONDI} s"
