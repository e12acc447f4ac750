#!/usr/bin/env bash
# Rasterises the SVG sources of tools/icone/svg into src/assets/icons/, one
# PNG per density folder, as the app ships them. Run by hand after changing
# an icon or icone.txt, then commit the PNGs; the app's build never runs it.
set -euo pipefail
cd "$(dirname "$0")/../.."
BUILD=${ORVAN_ICONE_BUILD_DIR:-build-icone}
cmake -S tools/icone -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD" -j 4 >/dev/null
QT_QPA_PLATFORM=offscreen "$BUILD/rasterizza" tools/icone/icone.txt tools/icone/svg src/assets/icons
