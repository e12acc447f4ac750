#!/usr/bin/env bash
# Builds the app and saves a screenshot of each screen it walks through, on
# each device: the phone of 480 x 800 at 160 dpi into OUTPUT_DIR, the phone
# of 640 x 1136 at 320 dpi, the tablet of 800 x 1280 at 213 dpi and the
# desktop window of 480 x 800 at 96 dpi each into its own folder under it,
# rendered offscreen with the software renderer (identical from run to run);
# then the same walk with records as long as a real office keeps, each device
# into its own folder under OUTPUT_DIR/lunghi.
# usage: tools/fotografie.sh [OUTPUT_DIR]   (default tools/screenshots)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
BUILD=${ORVAN_BUILD_DIR:-build}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DORVAN_BENCHMARKS=OFF >/dev/null
cmake --build "$BUILD" -j "$(nproc)" --target orvan_foto
OUT=${1:-tools/screenshots}
foto() { QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software TZ=Europe/Rome "$BUILD/tools/orvan_foto" "$@"; }
foto "$OUT"
for formato in telefono-640x1136 tablet-800x1280 desktop-480x800; do
  foto "$OUT/$formato" "$formato"
done
for formato in telefono-480x800 telefono-640x1136 tablet-800x1280 desktop-480x800; do
  foto "$OUT/lunghi/$formato" "$formato" --lunghi
done
