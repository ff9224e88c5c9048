#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/ and runs
# the whole test suite there (or the ctest arguments given, e.g. -R '^engine_'). With --tsan it
# builds with ThreadSanitizer into build-tsan/ instead.
#
# A memory error, a leak at exit, undefined behaviour or a data race fails the test that meets it.
# Findings that belong to the system's own libraries (Qt's platform plugins, fontconfig, Qt's and
# MuPDF's internal synchronisation) and not to this program are listed, each with its reason, in
# scripts/lsan.supp, ubsan.supp and tsan.supp. Each process also writes its report under
# <build>/sanitizer-logs/, so that one run shows every finding at once (UBSan's reports stay in the
# test's output; the end of the run names the suites that have one).
#
# A cold build of the whole tree with a sanitizer takes long (ccache seldom has it): with
# KORVAN_SANITIZE_SOURCES (paths from the source root or their beginnings, ";" between them) only
# those sources are instrumented and the rest comes from ccache as in a normal build. The folder
# remembers the list; an empty one instruments everything again.
#
#   KORVAN_JOBS=4 scripts/sanitize.sh            # the whole suite under ASan and UBSan
#   scripts/sanitize.sh -R '^engine_'            # some suites
#   scripts/sanitize.sh --tsan -R '^(core_recover|render_)'   # ThreadSanitizer
#   scripts/sanitize.sh --build-only [--tsan] [targets...]    # build only (some targets)
#   scripts/sanitize.sh --no-build -R '^core_'   # run what was built
#   KORVAN_SANITIZE_SOURCES='src/pdf/widget/util/;src/platform/print/' scripts/sanitize.sh --tsan -R '^print_'
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JOBS="${KORVAN_JOBS:-$(nproc)}"

mode=asan
build_only=0
no_build=0
while [ $# -gt 0 ]; do
  case "$1" in
    --tsan) mode=tsan; shift ;;
    --build-only) build_only=1; shift ;;
    --no-build) no_build=1; shift ;;
    *) break ;;
  esac
done

if [ "$mode" = tsan ]; then
  BUILD="${KORVAN_TSAN_BUILD:-$ROOT/build-tsan}"
  option=(-DKORVAN_TSAN=ON)
else
  BUILD="${KORVAN_ASAN_BUILD:-$ROOT/build-asan}"
  option=(-DKORVAN_ASAN=ON)
fi

generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
# The test-driver hook is on as in build/: without it the end-to-end suites are left out.
if [ ! -f "$BUILD/CMakeCache.txt" ]; then
  cmake -S "$ROOT" -B "$BUILD" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${option[@]}" \
    -DKORVAN_TEST_HOOK=ON -DKORVAN_BUILD_BENCH=OFF -DKORVAN_SANITIZE_SOURCES="${KORVAN_SANITIZE_SOURCES:-}"
elif [ -n "${KORVAN_SANITIZE_SOURCES+x}" ]; then
  cmake -S "$ROOT" -B "$BUILD" -DKORVAN_SANITIZE_SOURCES="$KORVAN_SANITIZE_SOURCES" >/dev/null
fi
if [ "$build_only" = 1 ]; then
  targets=()
  for target in "$@"; do targets+=(--target "$target"); done
  exec cmake --build "$BUILD" --parallel "$JOBS" "${targets[@]}"
fi
[ "$no_build" = 1 ] || cmake --build "$BUILD" --parallel "$JOBS"

LOGS="$BUILD/sanitizer-logs"
rm -rf "$LOGS"
mkdir -p "$LOGS"
# QtTest's per-function limit is raised: every suite runs several times slower here.
export QTEST_FUNCTION_TIMEOUT=900000
if [ "$mode" = tsan ]; then
  # A race fails the test (exit code 66) but the run goes on, so one run shows them all.
  # second_deadlock_stack names both lock orders of a reported inversion. Qt and the other system
  # libraries are built without the tool: what they do inside themselves is not checked (their
  # locks and threads still count), else QtTest's own watchdog thread alone fails every suite.
  export TSAN_OPTIONS="suppressions=$ROOT/scripts/tsan.supp:halt_on_error=0:second_deadlock_stack=1:history_size=4:ignore_noninstrumented_modules=1:log_path=$LOGS/tsan:log_exe_name=1"
  pattern="WARNING: ThreadSanitizer|ERROR: ThreadSanitizer"
else
  # Stacks are unwound the fast way (frame pointers): the slow unwinder on every allocation makes
  # the GUI suites run past QtTest's per-function limit.
  # strict_string_checks stays off: the X keyboard library strndup()s buffers without a
  # terminating zero, which is valid C that the strict check reports.
  export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=0:log_path=$LOGS/asan:log_exe_name=1"
  export LSAN_OPTIONS="suppressions=$ROOT/scripts/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$ROOT/scripts/ubsan.supp:log_path=$LOGS/ubsan:log_exe_name=1"
  pattern="ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:"
fi

cd "$BUILD"
status=0
ctest --output-on-failure --parallel "$JOBS" --timeout 1800 "$@" || status=$?
if compgen -G "$LOGS/*" >/dev/null; then
  echo "Sanitizer reports (one file per process that reported):"
  grep -l -E "$pattern" "$LOGS"/* || true
fi
# UBSan beside ASan writes its reports to the test's own output whatever log_path says.
if [ "$mode" = asan ] && grep -q "runtime error:" Testing/Temporary/LastTest.log 2>/dev/null; then
  echo "Undefined behaviour reported in the output of:"
  awk '/^[0-9]+\/[0-9]+ Test: /{name=$3} /runtime error:/{print name}' Testing/Temporary/LastTest.log | sort -u
fi
exit $status
