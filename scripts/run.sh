#!/usr/bin/env bash
# Installs what is missing, builds the app and starts it: in a real window when
# there is a display, offscreen otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

BUILD=${ORVAN_BUILD_DIR:-build}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DORVAN_BENCHMARKS=OFF >/dev/null
cmake --build "$BUILD" -j "$(nproc)" --target orvan

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Nessun display: l'app parte offscreen." >&2
  export QT_QPA_PLATFORM=offscreen
fi
exec "$BUILD/src/orvan" "$@"
