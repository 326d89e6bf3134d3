#!/usr/bin/env bash
# Installs, builds and runs every test; the kind-3 tests get a private MariaDB server.
# ORMO_TEST_JOBS tests at once (default: every core), each stopped after ORMO_TEST_TIMEOUT s.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ORMO_BUILD_DIR:-$root/build}"
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
mdir="$(mktemp -d /tmp/ormo-mariadb.XXXXXX)"
trap '"$root/scripts/mariadb-test-server.sh" stop "$mdir"; rm -rf "$mdir"' EXIT
# The kind-3 tests are part of the suite: without their server the run fails.
if ! env_line="$("$root/scripts/mariadb-test-server.sh" start "$mdir" "${ORMO_TEST_MARIADB_PORT_BASE:-33071}")"; then
  echo "MariaDB could not start: the kind-3 tests cannot run" >&2
  exit 1
fi
eval "$env_line"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "${ORMO_TEST_JOBS:-$(nproc)}" \
  --timeout "${ORMO_TEST_TIMEOUT:-600}"
