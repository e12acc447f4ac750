#!/usr/bin/env bash
# Builds the screenshot tool of the theme screen, the agenda settings, the
# maker's screens and the demo-request form, and saves a PNG of each,
# rendered offscreen with the software renderer.
# usage: tools/fotografie-info.sh [OUTPUT_DIR]   (default tools/screenshots/info)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
BUILD=${ORVAN_BUILD_DIR:-build}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DORVAN_BENCHMARKS=OFF >/dev/null
cmake --build "$BUILD" -j 6 --target orvan_foto_info
OUT=${1:-tools/screenshots/info}
QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software TZ=Europe/Rome "$BUILD/tools/orvan_foto_info" "$OUT"
