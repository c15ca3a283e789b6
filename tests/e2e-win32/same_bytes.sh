#!/usr/bin/env bash
# The same keys in the Linux program and in setup.exe under Wine write the same 590 bytes: for each
# case of same-bytes-keys.txt both start from the same settings file, get the same key presses and
# clicks through xdotool in the same X server, and their files are compared with each other and
# with the expected bytes.
#
# Usage: same_bytes.sh <Linux setup> <setup.exe> <sample zok.zok> <Wine prefix to copy>
set -Eeuo pipefail

linux_program=$1
windows_program=$2
sample=$3
template=$4

# shellcheck source=../support/fail.sh
source "$(dirname "$0")/../support/fail.sh"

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

# edit_and_save WHAT KEYS...: the keys, from the window as it opens, then a click on "Save and Quit".
edit_and_save() {
  local what=$1 main key
  shift
  main=$(window "$MAIN_TITLE")
  sleep 0.5 # the window is mapped before the program has set its focus
  for key in "$@"; do
    if [[ $key == text:* ]]; then
      type_text "$main" "${key#text:}"
    else
      keys "$main" "$key"
    fi
  done
  click_in "$main" "$SAVE_X" "$SAVE_Y"
  ended_with_zero "$what"
}

use_wine_prefix "$template"
start_wine
set_wine_dpi 96
cases=0
while IFS='|' read -r -u 3 name key_list changes; do
  read -r name <<<"$name" # without the spaces around it
  [[ -z $name || $name == \#* ]] && continue
  cases=$((cases + 1))
  read -r -a key_sequence <<<"$key_list"
  cp "$sample" "$work/expected"
  for change in $changes; do
    patch "$work/expected" "${change%%=*}" "${change#*=}"
  done
  program=$linux_program
  linux=$(prepare linux "$sample")
  program=$windows_program
  windows=$(prepare windows "$sample")

  launch "$linux" ./setup
  edit_and_save "$name: the Linux program" "${key_sequence[@]}"
  launch "$windows" wine setup.exe
  edit_and_save "$name: setup.exe under Wine" "${key_sequence[@]}"

  expect_bytes "$work/expected" "$linux/zok.zok" "$name: the Linux program"
  cmp "$linux/zok.zok" "$windows/zok.zok" || fail "$name: the two programs wrote different bytes"
done 3<"$here/same-bytes-keys.txt"
stop_wine
[ "$cases" -gt 0 ] || fail "no case in same-bytes-keys.txt"
echo "the same keys wrote the same 590 bytes in both programs, in all $cases cases"
