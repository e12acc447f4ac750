#!/usr/bin/env bash
# Builds the app and saves a screenshot of each screen it walks through,
# rendered offscreen with the software renderer (identical from run to run).
# usage: tools/fotografie.sh [OUTPUT_DIR]   (default tools/screenshots)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
BUILD=${ORVAN_BUILD_DIR:-build}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DORVAN_BENCHMARKS=OFF >/dev/null
cmake --build "$BUILD" -j "$(nproc)" --target orvan_foto
OUT=${1:-tools/screenshots}
QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software "$BUILD/tools/orvan_foto" "$OUT"
