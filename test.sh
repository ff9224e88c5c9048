#!/usr/bin/env bash
# Installs what is missing, builds everything, and runs the whole test suite.
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"
korvan_install_packages
korvan_build
cd "$KORVAN_BUILD"
ctest --output-on-failure --parallel "$(nproc)" "$@"
