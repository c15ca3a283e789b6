#!/usr/bin/env bash
# Packs the Windows archive: the 32-bit and the 64-bit setup.exe and the read-me, in a zip whose
# bytes depend only on those files. Every entry gets the same time (SOURCE_DATE_EPOCH, or else the
# time of the commit built), the same mode, no owner, and a fixed place in the archive.
#
# Usage: bash scripts/package-windows.sh [ZIP]
#   ZIP defaults to $BUILD_DIR/zok-setup_<version>_windows.zip (BUILD_DIR defaults to build).
#   The programs are taken from $WIN32_BUILD_DIR/setup.exe and $WIN64_BUILD_DIR/setup.exe
#   (defaults build/win32 and build/win64).
set -euo pipefail
cd "$(dirname "$0")/.."

version=$(sed -n 's/^project([A-Za-z]* VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[ -n "$version" ] || { echo "package-windows: no version in CMakeLists.txt" >&2; exit 1; }
zip=$(realpath -m "${1:-${BUILD_DIR:-build}/zok-setup_${version}_windows.zip}")
program32=${WIN32_BUILD_DIR:-build/win32}/setup.exe
program64=${WIN64_BUILD_DIR:-build/win64}/setup.exe
for program in "$program32" "$program64"; do
  [ -f "$program" ] || { echo "package-windows: no $program; build the Windows program first" >&2; exit 1; }
done
epoch=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
mkdir "$stage/32-bit" "$stage/64-bit"
cp "$program32" "$stage/32-bit/setup.exe"
cp "$program64" "$stage/64-bit/setup.exe"
# Windows line ends, so that every editor there shows the lines.
sed 's/$/\r/' packaging/windows/ReadMe.txt >"$stage/ReadMe.txt"
chmod 644 "$stage/ReadMe.txt"
chmod 755 "$stage/32-bit/setup.exe" "$stage/64-bit/setup.exe"
touch -d "@$epoch" "$stage/ReadMe.txt" "$stage/32-bit/setup.exe" "$stage/64-bit/setup.exe"

mkdir -p "$(dirname "$zip")"
rm -f "$zip"
# Zip keeps local time, so UTC makes it the same everywhere; no owner, no directory entries, files in
# a fixed order.
(cd "$stage" && TZ=UTC zip -q -X -D -9 "$zip" ReadMe.txt 32-bit/setup.exe 64-bit/setup.exe)
echo "$zip"
