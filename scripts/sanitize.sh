#!/usr/bin/env bash
# Builds into build-asan/ (or $ORMO_ASAN_BUILD_DIR) with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs the whole suite there as scripts/test.sh does; any report
# fails the test that caused it.
#   ORMO_JOBS        parallel compile jobs (default: the number of cores)
#   ORMO_TEST_JOBS   parallel tests (default: the number of cores)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ORMO_ASAN_BUILD_DIR:-$root/build-asan}"
flags="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON -DORMO_BUILD_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_C_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="$flags" -DCMAKE_SHARED_LINKER_FLAGS="$flags"
fi
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$root/scripts/sanitize-leaks.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# A test runs several times slower under the sanitizers.
ORMO_BUILD_DIR="$build" ORMO_TEST_TIMEOUT="${ORMO_TEST_TIMEOUT:-3000}" \
  ORMO_TEST_MARIADB_PORT_BASE="${ORMO_TEST_MARIADB_PORT_BASE:-33072}" "$root/scripts/test.sh"
