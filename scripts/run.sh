#!/usr/bin/env bash
# Installs what is missing, builds Tessivo and TessivoXE (optimised, no tests) and starts Tessivo
# on the current display. Arguments are passed on: a plant file to open.
# TessivoXE comes from the same build:  build/run/src/app/TessivoXE [plant file]
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh

build=${TESSIVO_BUILD_DIR:-build/run}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DTESSIVO_BUILD_TESTS=OFF -DTESSIVO_BUILD_BENCH=OFF
cmake --build "$build" --target Tessivo TessivoXE -j"$(nproc)"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display: start it from a desktop session, or under a virtual one:" >&2
  echo "  xvfb-run -a $build/src/app/Tessivo" >&2
  exit 1
fi
echo "Starting $build/src/app/Tessivo (TessivoXE: $build/src/app/TessivoXE); the log is zdq7.log in" \
     "the application-data folder (~/.local/share/<organisation>/<application>)."
exec "$build/src/app/Tessivo" "$@"
