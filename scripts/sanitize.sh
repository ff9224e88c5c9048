#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/ and runs
# the whole test suite there (or the ctest arguments given, e.g. -R '^engine_').
#
# A memory error, a leak at exit or undefined behaviour fails the test that meets it. Leaks that
# belong to the system's own libraries (Qt's platform plugins, fontconfig) and not to this
# program are listed, each with its reason, in scripts/lsan.supp. Each process also writes its
# report under build-asan/sanitizer-logs/, so that one run shows every finding at once.
#
#   KORVAN_JOBS=4 scripts/sanitize.sh            # the whole suite
#   scripts/sanitize.sh -R '^engine_'            # some suites
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${KORVAN_ASAN_BUILD:-$ROOT/build-asan}"
JOBS="${KORVAN_JOBS:-$(nproc)}"

generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
if [ ! -f "$BUILD/CMakeCache.txt" ]; then
  cmake -S "$ROOT" -B "$BUILD" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVAN_ASAN=ON \
    -DKORVAN_BUILD_BENCH=OFF
fi
cmake --build "$BUILD" --parallel "$JOBS"

LOGS="$BUILD/sanitizer-logs"
rm -rf "$LOGS"
mkdir -p "$LOGS"
# Stacks are unwound the fast way (frame pointers): the slow unwinder on every allocation makes the
# GUI suites run past QtTest's per-function limit, which is raised here for the same reason.
# strict_string_checks stays off: the X keyboard library strndup()s buffers without a terminating
# zero, which is valid C that the strict check reports.
export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=0:log_path=$LOGS/asan:log_exe_name=1"
export QTEST_FUNCTION_TIMEOUT=900000
export LSAN_OPTIONS="suppressions=$ROOT/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$ROOT/scripts/ubsan.supp:log_path=$LOGS/ubsan:log_exe_name=1"

cd "$BUILD"
status=0
ctest --output-on-failure --parallel "$JOBS" --timeout 1200 "$@" || status=$?
if compgen -G "$LOGS/*" >/dev/null; then
  echo "Sanitizer reports (one file per process that reported):"
  grep -l -E "ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:" "$LOGS"/* || true
fi
exit $status
