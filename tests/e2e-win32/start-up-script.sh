#!/usr/bin/env bash
# The start-up script of the Windows archive, run by Wine's cmd as a start-up script is run: beside
# zok-settings.exe and a zok.zok, the first run changes the file, a second run changes nothing, and
# a refused value ends it with the documented status and leaves the file as it was.
#
# Usage: start-up-script.sh <zok-settings.exe> <SetOfficeSettings.cmd> <sample zok.zok> <wine-session.sh> <state>
set -euo pipefail
program=$1
script=$2
sample=$3
session=$4
state=$5

keep_going=1
# shellcheck source=../support/fail.sh
source "$(dirname "$0")/../support/fail.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$program" "$work/zok-settings.exe"
# With the line ends the archive gives it.
sed 's/$/\r/' "$script" >"$work/SetOfficeSettings.cmd"
cp "$sample" "$work/zok.zok"
printf 'bytes after the record' >>"$work/zok.zok"
cp "$work/zok.zok" "$work/start.zok"

# What the office's settings make of the file, worked out from the record's layout.
python3 - "$work/start.zok" "$work/expected.zok" <<'PYTHON'
import struct, sys
data = bytearray(open(sys.argv[1], "rb").read())
struct.pack_into("<i", data, 8, 10)      # MemUpdate
struct.pack_into("<i", data, 20, 80)     # CPULimit
struct.pack_into("<i", data, 299, 1)     # LogEnabled
path = b"C:\\ZOK\\zok.log\0"             # LogFile: the text and its NUL, the rest as it was
data[303:303 + len(path)] = path
data[570:574] = bytes([0x10, 0x20, 0x30, 0])  # BackColor
open(sys.argv[2], "wb").write(data)
PYTHON

# Runs the script in its folder; its exit status, and in the file "out" what it wrote (the Wine
# session gives both output streams as one).
run_script() {
  local status=0
  (cd "$work" && bash "$session" run "$state" wine cmd /c SetOfficeSettings.cmd "$@") >"$work/out" 2>&1 \
    || status=$?
  echo "$status"
}
said() { tr -d '\r' <"$work/out"; }

status=$(run_script)
[ "$status" = 0 ] || fail "the first run ended with $status: $(said)"
said | grep -qx "5 settings changed in .*zok.zok" || fail "the first run reported: $(said)"
cmp -s "$work/zok.zok" "$work/expected.zok" || fail "the first run did not write the office's settings"
touch -d '2001-02-03 04:05:06' "$work/zok.zok"
stamp=$(stat -c %Y "$work/zok.zok")

status=$(run_script)
[ "$status" = 0 ] || fail "the second run ended with $status: $(said)"
said | grep -qx "nothing to change in .*zok.zok" || fail "the second run reported: $(said)"
cmp -s "$work/zok.zok" "$work/expected.zok" || fail "the second run changed the file"
[ "$(stat -c %Y "$work/zok.zok")" = "$stamp" ] || fail "the second run touched the file"

status=$(run_script CPULimit=101)
[ "$status" = 3 ] || fail "a refused value ended the script with $status, expected 3"
said | grep -q "CPULimit=101 refused" || fail "a refused value said: $(said)"
said | grep -q "ended with status 3" || fail "the script did not report the status: $(said)"
cmp -s "$work/zok.zok" "$work/expected.zok" || fail "a refused value changed the file"

failures_end
echo "the start-up script changed the file once and reported through its exit status"
