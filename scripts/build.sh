#!/usr/bin/env bash
# Configures and builds into build/ (or $ORMO_BUILD_DIR), with $ORMO_JOBS jobs (default: every
# core), printing the time of each step. ORMO_DEBUG_INFO=OFF configures a Debug build without
# debug information (as CI builds).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ORMO_BUILD_DIR:-$root/build}"
source "$root/scripts/phase.sh"
if [ ! -f "$build/build.ninja" ]; then
  phase configure cmake -S "$root" -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE="${ORMO_BUILD_TYPE:-Debug}" -DORMO_DEBUG_INFO="${ORMO_DEBUG_INFO:-ON}"
fi
phase build cmake --build "$build" -j "${ORMO_JOBS:-$(nproc)}"
