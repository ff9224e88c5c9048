#!/usr/bin/env bash
# Installs what is missing, builds, and starts Korvan: ./run.sh [file.pdf ...]
# ./run.sh --build-only builds and does not start it (and needs no display).
# The program is built into build-run/ (the test suites' build/ is test.sh's): everything it uses
# (libraries, the converter plug-in and its archive), without the test-driver hook.
set -euo pipefail
KORVAN_BUILD="${KORVAN_RUN_BUILD:-$(cd "$(dirname "$0")" && pwd)/build-run}"
KORVAN_CONFIGURE_OPTIONS=(-DKORVAN_TEST_HOOK=OFF -DKORVAN_BUILD_TESTS=OFF -DKORVAN_BUILD_BENCH=OFF)
source "$(dirname "$0")/scripts/setup.sh"

build_only=0
if [ "${1:-}" = "--build-only" ]; then
  build_only=1
  shift
fi
# Before anything is installed or built: without a display there is nothing to start.
if [ $build_only -eq 0 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] &&
  [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
  echo "Start Korvan from a desktop session, or under a virtual display: xvfb-run ./run.sh [file.pdf]" >&2
  exit 1
fi
korvan_install_packages
if [ -x "$KORVAN_BUILD/bin/Korvan" ]; then
  echo "Building Korvan in $KORVAN_BUILD (only what changed) ..."
else
  jobs="${KORVAN_JOBS:-$(nproc)}"
  echo "Building Korvan in $KORVAN_BUILD with $jobs parallel jobs; a first build takes about" \
    "$(( 80 / jobs + 2 )) to $(( 160 / jobs + 5 )) minutes ..."
fi
korvan_build --target Korvan
[ $build_only -eq 1 ] && exit 0
exec "$KORVAN_BUILD/bin/Korvan" "$@"
