#!/usr/bin/env bash
# Configures and builds into build/ (or $ORMO_BUILD_DIR), with $ORMO_JOBS jobs (default: every
# core).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ORMO_BUILD_DIR:-$root/build}"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${ORMO_BUILD_TYPE:-Debug}"
fi
cmake --build "$build" -j "${ORMO_JOBS:-$(nproc)}"
