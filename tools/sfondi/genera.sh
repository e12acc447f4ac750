#!/usr/bin/env bash
# Draws the theme screen's background pictures into src/assets/. Run by hand
# after changing them, then commit the JPG files; the app's build never runs it.
set -euo pipefail
cd "$(dirname "$0")/../.."
BUILD=${ORVAN_SFONDI_BUILD_DIR:-build-sfondi}
cmake -S tools/sfondi -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD" -j 4 >/dev/null
QT_QPA_PLATFORM=offscreen "$BUILD/sfondi" src/assets
