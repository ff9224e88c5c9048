#!/usr/bin/env bash
# Builds the Debian package from this build tree and checks it as a user and the archive would:
# its contents, lintian, the desktop entry and AppStream data, the program unpacked into a private
# root starting, answering --version and opening a document with its resources found; then, as
# root, installs it on this machine, runs the installed program, checks that its desktop entry is
# registered for PDFs, purges it and checks that nothing of it is left.
# Exit 77 (skipped) where the packaging tools are missing, or, after every other check passed, where
# the package cannot be installed here (not root, the package database busy, dependencies missing,
# or a copy of the package already installed, which the test leaves alone).
set -uo pipefail
build="$1"
for tool in cpack dpkg-deb dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
installed=""
# dpkg's state of a package: installed, config-files, unpacked, ...; not-installed when it knows
# none.
state() { dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null || echo not-installed; }
# Whatever happens, the machine is left as it was: a package this test installed is purged again.
cleanup() {
  kill "${pid:-}" 2>/dev/null
  if [ -n "$installed" ] && [ "$(state "$installed")" != not-installed ]; then
    echo "removing $installed again"
    DEBIAN_FRONTEND=noninteractive apt-get purge -y -q -o DPkg::Lock::Timeout=120 "$installed" >/dev/null 2>&1 ||
      dpkg --purge "$installed" >/dev/null 2>&1
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP
fail() { echo "FAIL: $*"; exit 1; }

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack did not build the package"; }
deb=$(ls "$work"/out/*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || fail "no package was written"
name=$(dpkg-deb -f "$deb" Package)
echo "package: $(basename "$deb")"

contents=$(dpkg-deb --contents "$deb")
for path in "usr/lib/$name/Korvan" "usr/bin/$name" "usr/lib/$name/libOxPDF.so" \
            "usr/lib/$name/libOxPDFDocument.so" \
            "usr/lib/$name/imageformats/libKvPngReader.so" "usr/lib/$name/iconengines/libKvLazyIcon.so" \
            "usr/lib/$name/tools/pdf_tool/bin/pdf_tool" \
            "usr/lib/$name/tools/pdf_tool/plugin.json" "usr/lib/$name/tools/pdf_tool/pdf_tool.conf" \
            "usr/share/applications/" "usr/share/metainfo/" "usr/share/icons/hicolor/48x48/apps/$name.png" \
            "usr/share/icons/hicolor/16x16/apps/$name.png" "usr/share/man/man1/$name.1.gz" \
            "usr/share/doc/$name/copyright" "usr/share/$name/res/stamp/"; do
  grep -q " \./$path" <<<"$contents" || fail "the package has no $path"
done
# The icon engine's entry is in the controls library, which the program loads anyway: a link, not a
# library of its own.
grep -q " \./usr/lib/$name/iconengines/libKvLazyIcon.so -> \.\./libOxControl.so\$" <<<"$contents" ||
  fail "the icon engine is not a link to the controls library"
if grep -E ' \./usr/lib/(x86_64-linux-gnu/)?lib[^/]*\.so' <<<"$contents"; then
  fail "the program's libraries are in the public library path"
fi
depends=$(dpkg-deb -f "$deb" Depends)
grep -q libqt5widgets5 <<<"$depends" || fail "Depends does not name Qt (dpkg-shlibdeps did not run?): $depends"
# The engine loads these when a document first needs them: no needed library names them.
for package in libmujs2 libgumbo1 libjpeg62-turbo libopenjp2-7 libjbig2dec0 libharfbuzz-subset0; do
  grep -q "\b$package\b" <<<"$depends" || fail "Depends does not name $package, which the engine loads on first use: $depends"
done
grep -q libreoffice <<<"$(dpkg-deb -f "$deb" Recommends)" || fail "LibreOffice is not recommended"
grep -q fonts-droid-fallback <<<"$(dpkg-deb -f "$deb" Recommends)" ||
  fail "no font with Chinese, Japanese and Korean characters is recommended"

root="$work/root"
dpkg -x "$deb" "$root" || fail "dpkg -x failed"
desktop=$(ls "$root"/usr/share/applications/*.desktop)
metainfo=$(ls "$root"/usr/share/metainfo/*.xml)
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $(basename "$desktop")"
  grep -q '^MimeType=application/pdf;' "$desktop" || fail "the desktop entry does not open PDFs"
else
  echo "desktop-file-validate is not installed: the desktop entry was not validated"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects $(basename "$metainfo")"
else
  echo "appstreamcli is not installed: the metainfo was not validated"
fi
if command -v lintian >/dev/null; then
  lintian --allow-root --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1
  cat "$work/lintian.log"
  ! grep -q '^[EW]:' "$work/lintian.log" || fail "lintian reports errors or warnings"
else
  echo "lintian is not installed: the package was not checked by it"
fi

# MuPDF is in the package once: the print library and the plug-in use the engine library's copy,
# and the unpacked plug-in finds it beside the program.
lib="$root/usr/lib/$name"
for binary in "$lib/libpdfprint_sdk.so" "$lib/tools/pdf_tool/bin/pdf_tool"; do
  readelf -d "$binary" | grep -q 'NEEDED.*\[libpdfcore_sdk\.so\]' ||
    fail "$(basename "$binary") does not use the engine library's MuPDF"
done
found=$(env -i PATH=/usr/bin:/bin ldd "$lib/tools/pdf_tool/bin/pdf_tool" | sed -n 's/^\s*libpdfcore_sdk\.so => \(\S*\) .*/\1/p')
[ -n "$found" ] && [ "$(realpath "$found")" = "$(realpath "$lib/libpdfcore_sdk.so")" ] ||
  fail "the unpacked plug-in does not find the engine library beside the program: ${found:-not found}"
if readelf -d "$lib/tools/pdf_tool/bin/pdf_tool" | grep -E 'RUNPATH.*(\[:|::|:\])'; then
  fail "the plug-in's run path has an empty entry (the current folder)"
fi
# No maintainer script: the private libraries need no ldconfig.
maintainer=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t)
! grep -qE 'post(inst|rm)$' <<<"$maintainer" || fail "the package has maintainer scripts: $maintainer"

version=$(env -i PATH=/usr/bin:/bin "$root/usr/bin/$name" --version) || fail "--version failed"
echo "--version: $version"
grep -q "$(dpkg-deb -f "$deb" Version)" <<<"$version" || fail "--version does not give the package's version"

# Starts a program offscreen on a small document, in a home of its own, and checks from its log
# that it opened it and found its resources in the folder given.
opens_document() {
  local program="$1" resources="$2" what="$3" home="$work/home-$3" doc="$work/sample.pdf" log=""
  mkdir -p "$home/run" && chmod 700 "$home/run"
  [ -e "$doc" ] || printf '%s\n' '%PDF-1.4' '1 0 obj <</Type/Catalog/Pages 2 0 R>> endobj' \
    '2 0 obj <</Type/Pages/Kids[3 0 R]/Count 1>> endobj' \
    '3 0 obj <</Type/Page/Parent 2 0 R/MediaBox[0 0 200 200]>> endobj' \
    'trailer <</Root 1 0 R>>' '%%EOF' >"$doc"
  env -i PATH=/usr/bin:/bin HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
    XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/run" QT_QPA_PLATFORM=offscreen \
    "$program" "$doc" >"$work/run-$what.log" 2>&1 &
  pid=$!
  for _ in $(seq 1 600); do
    log=$(find "$home" -name PDF.log 2>/dev/null | head -n 1)
    [ -n "$log" ] && grep -q 'load file succ\?ess' "$log" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  pid=""
  [ -n "$log" ] || { cat "$work/run-$what.log"; fail "the $what program wrote no log"; }
  grep -q 'load file succ\?ess' "$log" || { cat "$log" "$work/run-$what.log"; fail "the $what program did not open the document"; }
  grep -q "resource path:$resources" "$log" || { grep 'path:' "$log"; fail "the $what program did not find its resources"; }
}
opens_document "$root/usr/bin/$name" "$root/usr/share/$name/res" unpacked
echo "PASS: $(basename "$deb") checked unpacked"

# Installed on this machine as a user would install it, run, and purged again.
skip_install() {
  echo "SKIP: every other check passed, but the package was not installed here: $*"
  exit 77
}
[ "$(id -u)" -eq 0 ] || skip_install "installing needs root"
command -v apt-get >/dev/null || skip_install "apt-get is not installed"
if [ "$(state "$name")" != not-installed ]; then
  skip_install "$name is installed on this machine already, and the test leaves that copy alone"
fi
# Only the package itself goes on: a machine that lacks its dependencies is not changed further.
plan=$(apt-get -s -q --no-install-recommends -o DPkg::Lock::Timeout=120 install "$deb" 2>&1)
if grep -qi 'lock' <<<"$plan" && ! grep -q '^Inst ' <<<"$plan"; then
  skip_install "the package database is locked: $(grep -i lock <<<"$plan" | head -n 1)"
fi
grep -q "^Inst $name " <<<"$plan" || { echo "$plan"; fail "apt-get would not install the package"; }
others=$(grep '^Inst ' <<<"$plan" | awk '{print $2}' | grep -vx "$name" | tr '\n' ' ')
[ -z "$others" ] || skip_install "it would also install $others"
installed="$name"
DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
  -o DPkg::Lock::Timeout=120 "$deb" >"$work/install.log" 2>&1
rc=$?
if [ "$rc" -ne 0 ] && grep -qi 'could not get lock\|unable to acquire the dpkg' "$work/install.log"; then
  installed=""
  skip_install "the package database is locked: $(grep -i lock "$work/install.log" | head -n 1)"
fi
[ "$rc" -eq 0 ] || { cat "$work/install.log"; fail "apt-get could not install the package"; }
[ "$(state "$name")" = installed ] || fail "the package is $(state "$name") after apt-get"
dpkg -L "$name" >"$work/files.txt" || fail "dpkg does not list the installed files"

version=$(env -i PATH=/usr/bin:/bin "/usr/bin/$name" --version) || fail "the installed $name --version failed"
grep -q "$(dpkg-deb -f "$deb" Version)" <<<"$version" || fail "the installed program's --version is $version"
opens_document "/usr/bin/$name" "/usr/share/$name/res" installed
entry=$(grep '^/usr/share/applications/.*\.desktop$' "$work/files.txt" | head -n 1)
[ -n "$entry" ] && [ -f "$entry" ] || fail "the installed package has no desktop entry"
id=$(basename "$entry")
if command -v update-desktop-database >/dev/null; then
  # The desktop's trigger registered the entry as a handler of PDFs.
  grep -q "^application/pdf=\(.*;\)\?$id;" /usr/share/applications/mimeinfo.cache ||
    fail "the desktop's MIME cache does not name $id for PDFs: $(grep '^application/pdf=' /usr/share/applications/mimeinfo.cache)"
else
  echo "update-desktop-database is not installed: the MIME cache was not checked"
fi

DEBIAN_FRONTEND=noninteractive apt-get purge -y -q -o DPkg::Lock::Timeout=120 "$name" >"$work/purge.log" 2>&1 ||
  { cat "$work/purge.log"; fail "apt-get could not purge the package"; }
[ "$(state "$name")" = not-installed ] || fail "the package is $(state "$name") after the purge"
installed=""
# Every file it brought is gone, and every folder of its own; shared folders stay.
left=""
while IFS= read -r path; do
  [ -z "$path" ] || [ "$path" = "/." ] && continue
  if [ -L "$path" ] || [ -f "$path" ]; then
    left+="$path "
  elif [ -d "$path" ] && [[ "$path" == */"$name" || "$path" == */"$name"/* ]]; then
    left+="$path "
  fi
done <"$work/files.txt"
[ -z "$left" ] || fail "the purge left $left"
if command -v update-desktop-database >/dev/null && grep -q "$id" /usr/share/applications/mimeinfo.cache; then
  fail "the desktop's MIME cache still names $id"
fi
echo "PASS: $(basename "$deb") installed, run and purged"
