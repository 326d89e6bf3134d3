#!/usr/bin/env bash
# Installs, builds, makes the demo data when missing and starts the program on it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ORMO_BUILD_DIR:-$root/build}"
data="${ORMO_DATA_DIR:-$root/demo}"
"$root/scripts/setup.sh"
ORMO_BUILD_TYPE="${ORMO_BUILD_TYPE:-Release}" "$root/scripts/build.sh"
if [ ! -f "$data/Common/Zodozez.tdb" ] && [ ! -f "$data/Common/Zodozez.mdb" ]; then
  "$build/tools/ormo-admin/ormo-admin" demo "$data"
fi
ORMO_DATA_DIR="$data" exec "$build/app/OrmoDegerleme" "$@"
