#!/usr/bin/env bash
# Installs what is missing, builds, and starts Korvan: ./run.sh [file.pdf]
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"
korvan_install_packages
korvan_build --target Korvan
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
  echo "Start Korvan from a desktop session, or under a virtual display: xvfb-run ./run.sh [file.pdf]" >&2
  exit 1
fi
exec "$KORVAN_BUILD/bin/Korvan" "$@"
