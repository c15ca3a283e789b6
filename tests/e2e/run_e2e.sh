#!/usr/bin/env bash
# The built program in an X server of its own with a window manager: driven with real key presses
# and clicks, its settings file checked byte for byte afterwards. Screenshots of the pages and of
# each kind of message box go to the screenshot folder.
#
# Usage: run_e2e.sh <built setup> <sample zok.zok> <screenshot folder>
set -euo pipefail

program=$1
sample=$2
shots=$3

failure_shot=failure.png
# shellcheck source=../support/fail.sh
source "$(dirname "$0")/../support/fail.sh"

# shellcheck source=../../scripts/x-session.sh
source "$(dirname "$0")/../../scripts/x-session.sh"

for tool in Xvfb openbox xdotool wmctrl import cmp; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed" >&2; exit 77; }
done
[ -x "$program" ] || fail "no program at $program"
[ -f "$sample" ] || fail "no sample settings file at $sample"
mkdir -p "$shots"
rm -f "$shots/failure.png"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM

# --- an X server on a free display, and a window manager ---
start_x_session -screen 0 1024x768x24

# shellcheck source=drive.sh
source "$(dirname "$0")/drive.sh"

# --- an edit saved; the four pages on the way ---
dir=$(prepare saved "$sample")
start "$dir"
main=$(window "$MAIN_TITLE")
shot page_sensors
keys "$main" ctrl+a
type_text "$main" 45
keys "$main" ctrl+Tab
shot page_sounds
keys "$main" ctrl+Tab
shot page_colors
keys "$main" ctrl+Tab
shot page_about
click_in "$main" "$SAVE_X" "$SAVE_Y"
ended_with_zero "Save and Quit"
cp "$sample" "$work/expected"
printf '\x2d\x00\x00\x00' | dd of="$work/expected" bs=1 seek=8 conv=notrunc status=none  # MemUpdate = 45
expect_bytes "$work/expected" "$dir/zok.zok" "Save and Quit"

# --- the window manager's close refused; an entry refused in a plain box; quit without saving ---
dir=$(prepare refused "$sample")
start "$dir"
main=$(window "$MAIN_TITLE")
timeout 5 wmctrl -c "$MAIN_TITLE"
sleep 1
{ running "$app" && ! no_window "$MAIN_TITLE"; } || fail "the window manager's close was not refused"
keys "$main" alt+F4
sleep 1
{ running "$app" && ! no_window "$MAIN_TITLE"; } || fail "Alt+F4 was not refused"
keys "$main" ctrl+a
type_text "$main" 77abc
keys "$main" Tab
box=$(window setup)
shot box_plain
keys "$box" Return
poll 50 no_window setup || fail "the plain box did not close"
# The focus is back in the refused edit, its text selected: typing replaces it.
type_text "$main" 77
keys "$main" Tab
no_window setup || fail "a corrected entry was refused"
click_in "$main" "$DONT_SAVE_X" "$DONT_SAVE_Y"
ended_with_zero "Dont' Save and Quit"
expect_bytes "$sample" "$dir/zok.zok" "Dont' Save and Quit"

# --- no settings file: two error boxes, no window, exit code 0 ---
dir=$(prepare missing)
start "$dir"
box=$(window Error)
shot box_error
no_window "$MAIN_TITLE" || fail "the dialog was shown without settings"
keys "$box" Return
poll 50 bash -c "! timeout 5 xdotool search --onlyvisible --name '^Error\$' | grep -qx $box" || fail "the first error box did not close"
box=$(window Error)
shot box_error_startup
keys "$box" Return
ended_with_zero "missing settings file"
no_window "$MAIN_TITLE" || fail "the dialog was shown after a failed start-up"
[ ! -e "$dir/zok.zok" ] || fail "a settings file was created"

# --- another version: the warning closed by its title bar goes on, answered No ends ---
cp "$sample" "$work/version24"
patch "$work/version24" 0 24  # Version = 24
dir=$(prepare warning_closed "$work/version24")
start "$dir"
box=$(window Warning)
shot box_warning
timeout 5 wmctrl -c Warning
main=$(window "$MAIN_TITLE")
click_in "$main" "$DONT_SAVE_X" "$DONT_SAVE_Y"
ended_with_zero "warning closed"
expect_bytes "$work/version24" "$dir/zok.zok" "warning closed"

dir=$(prepare warning_no "$work/version24")
start "$dir"
box=$(window Warning)
keys "$box" Escape
box=$(window Error)
no_window "$MAIN_TITLE" || fail "the dialog was shown after the warning was answered No"
keys "$box" Return
ended_with_zero "warning answered No"
expect_bytes "$work/version24" "$dir/zok.zok" "warning answered No"

echo "end-to-end: all scenarios passed; screenshots in $shots"
