#!/usr/bin/env bash
# The same edit made in the Linux program and in setup.exe under Wine writes the same 590 bytes:
# both start from the same settings file, get the same key presses and clicks through xdotool in
# the same X server, and their files are compared with each other and with the expected bytes.
#
# Usage: same_bytes.sh <Linux setup> <setup.exe> <sample zok.zok> <Wine prefix to copy>
set -Eeuo pipefail

linux_program=$1
windows_program=$2
sample=$3
template=$4

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

trap 'fail "line $LINENO: $BASH_COMMAND"' ERR
here=$(dirname "$0")
# shellcheck source=../../scripts/x-session.sh
source "$here/../../scripts/x-session.sh"
# shellcheck source=../support/x-driver.sh
source "$here/../support/x-driver.sh"
# shellcheck source=../../scripts/wine-desktop.sh
source "$here/../../scripts/wine-desktop.sh"

for tool in Xvfb openbox xdotool cmp wine wineserver; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed" >&2; exit 77; }
done
for file in "$linux_program" "$windows_program" "$sample"; do
  [ -f "$file" ] || { echo "SKIP: no $file" >&2; exit 77; }
done
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM

start_x_session -screen 0 1280x1024x24 -dpi 96

# The edit, from the window as it opens (the Sensors page, the focus in the memory sensor's
# interval): new values in five edits, the log switched on, the sounds switched off, saved.
edit_and_save() {
  local main
  main=$(window "$MAIN_TITLE")
  sleep 0.5 # the window is mapped before the program has set its focus
  keys "$main" ctrl+a
  type_text "$main" 45
  keys "$main" Tab ctrl+a
  type_text "$main" 7
  keys "$main" Tab Tab ctrl+a # past the automatic-optimisation switch, into the free-memory limit
  type_text "$main" 100
  keys "$main" Tab ctrl+a
  type_text "$main" 75
  keys "$main" Tab ctrl+a
  type_text "$main" 90
  keys "$main" Tab space # the log switch
  keys "$main" ctrl+Tab Tab space # the sounds switch
  click_in "$main" "$SAVE_X" "$SAVE_Y"
  ended_with_zero "$1"
}

cp "$sample" "$work/expected"
patch "$work/expected" 4 7                           # CPU sensor interval
patch "$work/expected" 8 45                          # memory sensor interval
patch "$work/expected" 16 $((100 * 1024 * 1024))     # free physical memory limit, 100 MB
patch "$work/expected" 20 75                         # CPU usage limit
patch "$work/expected" 24 90                         # delay between optimisations
patch "$work/expected" 40 0                          # sound mode: off
patch "$work/expected" 299 1                         # log file on

program=$linux_program
linux=$(prepare linux "$sample")
program=$windows_program
windows=$(prepare windows "$sample")

launch "$linux" ./setup
edit_and_save "the Linux program"

use_wine_prefix "$template"
start_wine
set_wine_dpi 96
launch "$windows" wine setup.exe
edit_and_save "setup.exe under Wine"
stop_wine

expect_bytes "$work/expected" "$linux/zok.zok" "the Linux program"
cmp "$linux/zok.zok" "$windows/zok.zok" || fail "the two programs wrote different bytes"
echo "the same edit wrote the same 590 bytes in both programs"
