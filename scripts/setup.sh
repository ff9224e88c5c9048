#!/usr/bin/env bash
# Shared set-up of run.sh and test.sh: install the Debian packages that are missing, then
# configure and build. Quick when nothing changed.
#
# Two build folders: build/ is the test suites' build, with the test-driver hook compiled into the
# program (the end-to-end suites load their driver through it); build-run/ is ./run.sh's, the
# program alone and without the hook, as a user gets it. Each keeps its own configuration, so
# running both never turns the hook on in the program a user starts.
set -euo pipefail

KORVAN_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
KORVAN_BUILD="${KORVAN_BUILD:-$KORVAN_ROOT/build}"
# The options korvan_build configures the folder with; the suites' build by default.
if [ -z "${KORVAN_CONFIGURE_OPTIONS+x}" ]; then
  KORVAN_CONFIGURE_OPTIONS=(-DKORVAN_TEST_HOOK=ON)
fi

KORVAN_PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config
  qtbase5-dev qtbase5-dev-tools qttools5-dev qttools5-dev-tools libqt5svg5-dev qt5-image-formats-plugins
  libmupdf-dev mupdf-tools libfreetype-dev libharfbuzz-dev libjpeg-dev libopenjp2-7-dev
  libjbig2dec0-dev libgumbo-dev libmujs-dev libpng-dev libbrotli-dev zlib1g-dev
  libquazip1-qt5-dev libcurl4-openssl-dev libfontconfig-dev fonts-dejavu-core
  xvfb xauth xdg-utils mupdf libx11-dev
  # The end-to-end suites: a window manager on the private X server and a real X pointer.
  openbox xdotool
  c++-annotations-pdf qpdf poppler-utils dbus-daemon libtasn1-doc qttranslations5-l10n
  libcups2-dev cups-daemon cups-client printer-driver-cups-pdf
  libtiff-dev libqpdf-dev
  # Metric-compatible fonts for edited page text (bold and italic of the standard families).
  fonts-urw-base35
  # A font with Chinese, Japanese and Korean characters for typed page text (one TrueType file, as
  # the package recommends it; the suites hide it where they test text that no font has).
  fonts-droid-fallback
  # A real manual of prose, code and music the page-text editing cases run on.
  lilypond-doc-pdf
  # The Debian package (./package.sh) and its checks.
  dpkg-dev lintian desktop-file-utils appstream
  # The converter plug-in's office conversions (LibreOffice without its desktop parts).
  libreoffice-writer-nogui libreoffice-calc-nogui libreoffice-impress-nogui
)

korvan_install_packages() {
  local missing=()
  for pkg in "${KORVAN_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; exit 1; }
    sudo="sudo"
  fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

korvan_build() {
  local generator=()
  command -v ninja >/dev/null && generator=(-G Ninja)
  if [ ! -f "$KORVAN_BUILD/CMakeCache.txt" ]; then
    cmake -S "$KORVAN_ROOT" -B "$KORVAN_BUILD" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      "${KORVAN_CONFIGURE_OPTIONS[@]}"
  else
    # A folder configured before an option was asked for (or with another value) gets it now.
    local option
    for option in "${KORVAN_CONFIGURE_OPTIONS[@]}"; do
      option="${option#-D}"
      if ! grep -q "^${option%%=*}:[A-Z]*=${option#*=}\$" "$KORVAN_BUILD/CMakeCache.txt"; then
        cmake -S "$KORVAN_ROOT" -B "$KORVAN_BUILD" "${KORVAN_CONFIGURE_OPTIONS[@]}"
        break
      fi
    done
  fi
  cmake --build "$KORVAN_BUILD" --parallel "${KORVAN_JOBS:-$(nproc)}" "$@"
}
