#!/usr/bin/env bash
# Packs the Windows archive: the 32-bit and the 64-bit setup.exe, each with zok-settings.exe beside
# it, the read-me and the example start-up script, in a zip whose
# bytes depend only on those files. Every entry gets the same time (SOURCE_DATE_EPOCH, or else the
# time of the commit built), the same mode, no owner, and a fixed place in the archive.
#
# Usage: bash scripts/package-windows.sh [ZIP]
#   ZIP defaults to $BUILD_DIR/zok-setup_<version>_windows.zip (BUILD_DIR defaults to build).
#   The programs are taken from $WIN32_BUILD_DIR and $WIN64_BUILD_DIR (defaults build/win32 and
#   build/win64): setup.exe and zok-settings.exe from each.
set -euo pipefail
cd "$(dirname "$0")/.."

version=$(sed -n 's/^project([A-Za-z]* VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[ -n "$version" ] || { echo "package-windows: no version in CMakeLists.txt" >&2; exit 1; }
zip=$(realpath -m "${1:-${BUILD_DIR:-build}/zok-setup_${version}_windows.zip}")
build32=${WIN32_BUILD_DIR:-build/win32}
build64=${WIN64_BUILD_DIR:-build/win64}
readonly PROGRAMS="setup.exe zok-settings.exe"
for program in $PROGRAMS; do
  for folder in "$build32" "$build64"; do
    [ -f "$folder/$program" ] || { echo "package-windows: no $folder/$program; build the Windows programs first" >&2; exit 1; }
  done
done
epoch=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
mkdir "$stage/32-bit" "$stage/64-bit"
for program in $PROGRAMS; do
  cp "$build32/$program" "$stage/32-bit/$program"
  cp "$build64/$program" "$stage/64-bit/$program"
done
# Windows line ends, so that every editor there shows the lines and cmd reads the script as its own.
for text in ReadMe.txt SetOfficeSettings.cmd; do
  sed 's/$/\r/' "packaging/windows/$text" >"$stage/$text"
  chmod 644 "$stage/$text"
done
chmod 755 "$stage"/*-bit/*.exe
touch -d "@$epoch" "$stage/ReadMe.txt" "$stage/SetOfficeSettings.cmd" "$stage"/*-bit/*.exe

mkdir -p "$(dirname "$zip")"
rm -f "$zip"
# Zip keeps local time, so UTC makes it the same everywhere; no owner, no directory entries, files in
# a fixed order.
(cd "$stage" && TZ=UTC zip -q -X -D -9 "$zip" ReadMe.txt SetOfficeSettings.cmd 32-bit/setup.exe 32-bit/zok-settings.exe \
  64-bit/setup.exe 64-bit/zok-settings.exe)
echo "$zip"
