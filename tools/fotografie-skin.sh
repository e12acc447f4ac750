#!/usr/bin/env bash
# Builds the screenshot tool and saves a PNG of every skin, the menu and
# bitmap icons, the message and question boxes, a drop-down panel and the
# date and time picker, rendered offscreen with the software renderer.
# usage: tools/fotografie-skin.sh [OUTPUT_DIR]   (default tools/screenshots/skin)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
BUILD=${ORVAN_BUILD_DIR:-build}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DORVAN_BENCHMARKS=OFF >/dev/null
cmake --build "$BUILD" -j 6 --target orvan_foto
OUT=${1:-tools/screenshots/skin}
QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software TZ=Europe/Rome \
  "$BUILD/tools/orvan_foto" --skin "$OUT" tools/fotografie/GalleriaSkin.qml
