#!/usr/bin/env bash
# Builds the Debian package of one edition into build-package/: ./package.sh [edition]
# (kv_overseas by default). Install it with: sudo apt install ./build-package/<name>_<version>_<arch>.deb
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"
edition="${1:-kv_overseas}"
korvan_install_packages
build="$KORVAN_ROOT/build-package"
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
echo "Building the $edition package in $build (a first build takes several minutes)."
cmake -S "$KORVAN_ROOT" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKORVAN_EDITION="$edition" -DKORVAN_BUILD_TESTS=OFF -DKORVAN_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)"
(cd "$build" && cpack -G DEB)
deb=$(ls -t "$build"/*.deb | head -n 1)
echo
echo "Package: $deb"
echo "Install it with: sudo apt install $deb"
