#!/usr/bin/env bash
# Checks what ./run.sh builds, on a clean clone of this repository's committed state, without
# starting the program: the program, the libraries and plug-ins it loads, the converter plug-in's
# archive and its digest are all in place, and the program carries no test-driver hook.
#   scripts/check-run-build.sh [scratch folder]   (the clone is left there for a look)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
scratch="${1:-$(mktemp -d)}"
clone="$scratch/korvan"
rm -rf "$clone"
git clone --quiet --no-hardlinks --branch "$(git -C "$root" rev-parse --abbrev-ref HEAD)" "$root" "$clone"
(cd "$clone" && ./run.sh --build-only)
bin="$clone/build-run/bin"
failed=0
for file in Korvan libOxPrint.so libOxNetwork.so libOxZip.so libOxDesktopBus.so libSmtpMime.so imageformats/libKvPngReader.so \
  iconengines/libKvLazyIcon.so \
  tools/pdf_tool/pdf_tool.conf tools/pdf-linux-x64_v1.0.0.zip tools/pdf-linux-x64_v1.0.0.zip.sha256; do
  if [ ! -f "$bin/$file" ]; then
    echo "missing: build-run/bin/$file" >&2
    failed=1
  fi
done
if [ -f "$bin/tools/pdf-linux-x64_v1.0.0.zip.sha256" ] &&
  [ "$(sha256sum "$bin/tools/pdf-linux-x64_v1.0.0.zip" | cut -d' ' -f1)" != "$(cut -d' ' -f1 "$bin/tools/pdf-linux-x64_v1.0.0.zip.sha256")" ]; then
  echo "the plug-in archive does not match its digest" >&2
  failed=1
fi
if nm -C "$bin/Korvan" | grep -q "TestPlugin::" || grep -q "KORVAN_TEST_PLUGIN" "$bin/Korvan"; then
  echo "the program carries the test-driver hook" >&2
  failed=1
fi
if ldd "$bin/Korvan" | grep -q "korvan_e2e"; then
  echo "the program links the test driver" >&2
  failed=1
fi
[ $failed -eq 0 ] && echo "run.sh's build is complete and carries no test hook ($clone)"
exit $failed
