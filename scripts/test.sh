#!/usr/bin/env bash
# Installs, builds and runs every test; the kind-3 tests get a private MariaDB server.
# ORMO_TEST_JOBS tests at once (default: every core), each stopped after ORMO_TEST_TIMEOUT s.
# Each phase prints its time as it ends, and a summary of them closes the run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ORMO_BUILD_DIR:-$root/build}"
source "$root/scripts/phase.sh"
ORMO_PHASE_LOG="$(mktemp)"
export ORMO_PHASE_LOG
mdir="$(mktemp -d /tmp/ormo-mariadb.XXXXXX)"
# The tests' temporary folders (program folders, SQLite companies) go to a memory file system
# when there is one: a SQLite commit syncs its file, which on a disk waits for the disk.
tests_tmp=""
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  tests_tmp="$(mktemp -d /dev/shm/ormo-tests.XXXXXX)"
fi
trap '"$root/scripts/mariadb-test-server.sh" remove "$mdir"; rm -f "$ORMO_PHASE_LOG"
  [ -z "$tests_tmp" ] || rm -rf "$tests_tmp"' EXIT
phase install "$root/scripts/setup.sh"
"$root/scripts/build.sh"
# The kind-3 tests are part of the suite: without their server the run fails.
start_server() {
  env_line="$("$root/scripts/mariadb-test-server.sh" start "$mdir" \
    "${ORMO_TEST_MARIADB_PORT_BASE:-33071}")"
}
if ! phase "test server" start_server; then
  echo "MariaDB could not start: the kind-3 tests cannot run" >&2
  exit 1
fi
eval "$env_line"
run_tests() {
  (cd "$build" && export TMPDIR="${tests_tmp:-${TMPDIR:-/tmp}}" &&
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure \
    -j "${ORMO_TEST_JOBS:-$(nproc)}" --timeout "${ORMO_TEST_TIMEOUT:-600}")
}
status=0
phase tests run_tests || status=$?
echo "Phases:"
sed 's/^time of /  /' "$ORMO_PHASE_LOG"
exit $status
