#!/usr/bin/env bash
# The Windows archive holds what it should and is reproducible: packed twice from the same programs
# (their file times, the time zone and the umask changed in between) it gives the same bytes, and
# so does a second build of both programs from the same sources in build trees of its own.
#
# Uses the Windows build trees $WIN32_BUILD_DIR and $WIN64_BUILD_DIR (defaults build/win32 and
# build/win64), which must hold a built setup.exe and zok-settings.exe. Leaves the archive where package-windows.sh puts
# it by default, and works in $BUILD_DIR/windows-zip-check.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${BUILD_DIR:-build}
win32=${WIN32_BUILD_DIR:-build/win32}
win64=${WIN64_BUILD_DIR:-build/win64}

fail() {
  echo "check-windows-zip: FAIL: $*" >&2
  exit 1
}

readonly ENTRIES="ReadMe.txt SetOfficeSettings.cmd 32-bit/setup.exe 32-bit/zok-settings.exe 64-bit/setup.exe 64-bit/zok-settings.exe"
if [ ! -f "$win32/setup.exe" ] || [ ! -f "$win64/setup.exe" ]; then
  [ ! -d src/win32 ] || fail "no $win32/setup.exe or $win64/setup.exe: build the Windows program first"
  echo "check-windows-zip: SKIP: this tree has no Windows program to pack"
  exit 0
fi

command -v wrestool >/dev/null || fail "wrestool is missing: install icoutils, as scripts/install-deps.sh does"

work=$(realpath -m "$build/windows-zip-check")
rm -rf "$work"
mkdir -p "$work"

# --- what the archive holds: the one packed where it belongs ---
first=$(bash scripts/package-windows.sh)
cp "$first" "$work/first.zip"
entries=$(unzip -Z1 "$work/first.zip" | paste -sd' ')
[ "$entries" = "$ENTRIES" ] || fail "the archive holds: $entries"
unzip -q "$work/first.zip" -d "$work/unpacked"
for program in setup.exe zok-settings.exe; do
  cmp "$win32/$program" "$work/unpacked/32-bit/$program" || fail "32-bit/$program is not the 32-bit build"
  cmp "$win64/$program" "$work/unpacked/64-bit/$program" || fail "64-bit/$program is not the 64-bit build"
  file "$work/unpacked/32-bit/$program" | grep -q 'PE32 executable.*Intel 80386' || fail "32-bit/$program is no 32-bit program"
  file "$work/unpacked/64-bit/$program" | grep -q 'PE32+ executable.*x86-64' || fail "64-bit/$program is no 64-bit program"
done
# What each program carries for Windows itself: its icon at the sizes Windows shows (the 256 one
# PNG-compressed, which XP passes over), a manifest that asks for no more than the user's rights
# (so that Windows never redirects a refused write of zok-settings.exe to a copy of its own) with
# the same compatibility entries in both programs, and a version resource naming the program.
readonly ICON_SIZES="16x16 32-bit, 24x24 32-bit, 32x32 32-bit, 48x48 32-bit, 256x256 PNG"
# icon_sizes EXE: "WIDTHxHEIGHT 32-bit" for each bitmap image of its icon, "WIDTHxHEIGHT PNG" for each PNG.
icon_sizes() {
  local name image
  local -a bytes
  for name in $(wrestool -l --type=3 "$1" | sed -n 's/.*--name=\([0-9]*\).*/\1/p'); do
    image=$(wrestool -x --raw --type=3 --name="$name" "$1" | od -An -tu1 -N 24 | paste -sd' ')
    read -r -a bytes <<<"$image"
    if [ "${bytes[*]:0:4}" = "137 80 78 71" ]; then
      # PNG: the width and height are the big-endian numbers at bytes 16 and 20.
      echo "$((bytes[18] * 256 + bytes[19]))x$((bytes[22] * 256 + bytes[23])) PNG"
    else
      # A bitmap: little-endian width at 4, twice the height at 8 (colour and mask), bits at 14.
      echo "$((bytes[5] * 256 + bytes[4]))x$(((bytes[9] * 256 + bytes[8]) / 2)) $((bytes[14]))-bit"
    fi
  done | paste -sd, | sed 's/,/, /g'
}
compatibility_entries() {
  wrestool -x --raw --type=24 "$1" | grep -o '<supportedOS Id="[^"]*"/>' | sort
}
for bits in 32 64; do
  for program in setup zok-settings; do
    exe="$work/unpacked/$bits-bit/$program.exe"
    sizes=$(icon_sizes "$exe")
    [ "$sizes" = "$ICON_SIZES" ] || fail "$bits-bit/$program.exe has the icon sizes \"$sizes\", not \"$ICON_SIZES\""
    manifest=$(wrestool -x --raw --type=24 "$exe")
    grep -q '<requestedExecutionLevel level="asInvoker" uiAccess="false"/>' <<<"$manifest" ||
      fail "$bits-bit/$program.exe has no manifest asking for the user's own rights"
    [ "$(compatibility_entries "$exe")" = "$(compatibility_entries "$work/unpacked/$bits-bit/setup.exe")" ] ||
      fail "$bits-bit/$program.exe lacks setup.exe's compatibility entries"
    [ -n "$(compatibility_entries "$exe")" ] || fail "$bits-bit/$program.exe has no compatibility entries"
    version=$(wrestool -x --raw --type=16 "$exe" | strings -el -n 3 | paste -sd'|')
    [[ $version == *"|FileVersion|2.0|"*"|OriginalFilename|$program.exe|"*"|ProductVersion|2.0|"* ]] ||
      fail "$bits-bit/$program.exe has no version resource of $program.exe 2.0: $version"
    echo "check-windows-zip: $bits-bit/$program.exe: icon $sizes; manifest asInvoker; version 2.0"
  done
done
# zok-settings.exe is a console program, setup.exe a windowed one.
file "$work/unpacked/64-bit/zok-settings.exe" | grep -q '(console)' || fail "zok-settings.exe is no console program"
grep -q $'setup.exe\r$' "$work/unpacked/ReadMe.txt" || fail "the read-me lacks Windows line ends"
grep -q $'^exit /b %status%\r$' "$work/unpacked/SetOfficeSettings.cmd" || fail "the start-up script lacks Windows line ends"
# A path of this machine inside a program would make a build in another folder differ.
for program in "$work"/unpacked/*/*.exe; do
  for path in "$PWD" "$(realpath "$win32")" "$(realpath "$win64")"; do
    if grep -aqF "$path" "$program"; then fail "${program#"$work"/unpacked/} holds the path $path"; fi
  done
done

# Tells where two archives differ, entry by entry, down to the PE header's time stamp.
explain_difference() {
  local entry copy stamp differing=0
  rm -rf "$work/other"
  unzip -q "$2" -d "$work/other"
  for entry in $ENTRIES; do
    cmp -s "$work/unpacked/$entry" "$work/other/$entry" && continue
    differing=1
    echo "  $entry differs; first differing bytes (offset, octal values):" >&2
    { cmp -l "$work/unpacked/$entry" "$work/other/$entry" || true; } | head -n 5 | sed 's/^/    /' >&2
    [[ $entry == *.exe ]] || continue
    for copy in "$work/unpacked/$entry" "$work/other/$entry"; do
      stamp=$(od -An -tu4 -j $(($(od -An -tu4 -j 60 -N 4 "$copy") + 8)) -N 4 "$copy")
      echo "    PE header time stamp of ${copy#"$work"/}: $stamp" >&2
    done
  done
  [ "$differing" = 1 ] || echo "  every entry is the same: the archive's own fields differ" >&2
  fail "$1"
}

# --- packed twice from the same programs ---
for bits in 32 64; do
  source_dir=$win32
  [ "$bits" = 64 ] && source_dir=$win64
  mkdir -p "$work/copy-win$bits"
  cp "$source_dir/setup.exe" "$source_dir/zok-settings.exe" "$work/copy-win$bits/"
  touch "$work/copy-win$bits"/*.exe
done
(umask 077 && TZ=Pacific/Chatham WIN32_BUILD_DIR="$work/copy-win32" WIN64_BUILD_DIR="$work/copy-win64" \
  bash scripts/package-windows.sh "$work/second.zip" >/dev/null)
cmp -s "$work/first.zip" "$work/second.zip" \
  || explain_difference "packing the same programs again gave other bytes" "$work/second.zip"
echo "check-windows-zip: packed twice, the same $(stat -c %s "$work/first.zip") bytes"

# --- both programs built once more from the same sources, in build trees of their own ---
# Each new tree is configured like the one it repeats: same sources, toolchain, build type and
# project options.
rebuild() {
  local to=$2 cache=$1/CMakeCache.txt
  local -a options
  [ -f "$cache" ] || fail "no $cache to repeat the build from"
  local source_dir
  source_dir=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$cache")
  mapfile -t options < <(sed -n -e 's/^\(CMAKE_TOOLCHAIN_FILE\|CMAKE_BUILD_TYPE\):[A-Z]*=\(.*\)/-D\1=\2/p' \
    -e 's/^\(ZOK_[A-Z0-9_]*\):\([A-Z]*\)=\(.*\)/-D\1:\2=\3/p' "$cache")
  cmake -S "$source_dir" -B "$to" "${options[@]}" >"$to.log" 2>&1 || fail "configuring $to failed: $(tail -n 20 "$to.log")"
  nice -n 10 cmake --build "$to" -j"$(nproc)" --target setup zok-settings >>"$to.log" 2>&1 \
    || fail "building $to failed: $(tail -n 20 "$to.log")"
}
rebuild "$win32" "$work/rebuild-win32"
rebuild "$win64" "$work/rebuild-win64"
WIN32_BUILD_DIR="$work/rebuild-win32" WIN64_BUILD_DIR="$work/rebuild-win64" \
  bash scripts/package-windows.sh "$work/third.zip" >/dev/null
cmp -s "$work/first.zip" "$work/third.zip" \
  || explain_difference "a second build from the same sources gave other bytes" "$work/third.zip"
echo "check-windows-zip: built twice, the same bytes: $first"
rm -rf "$work/rebuild-win32" "$work/rebuild-win64" "$work/copy-win32" "$work/copy-win64" "$work/unpacked" "$work/other"
