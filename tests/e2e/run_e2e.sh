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

fail() {
  echo "FAIL: $*" >&2
  timeout 10 import -window root "$shots/failure.png" 2>/dev/null || true
  exit 1
}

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

readonly MAIN_TITLE='ZOK Setup v2.0'
# Client coordinates of the two bottom buttons (the bar starts at 269; buttons at 40 and 240, 140 by 25).
readonly SAVE_X=110 SAVE_Y=286 DONT_SAVE_X=310 DONT_SAVE_Y=286

# A folder with its own copy of the program; the settings file, when given, is copied beside it.
prepare() {
  local dir="$work/$1"
  mkdir -p "$dir"
  cp "$program" "$dir/setup"
  [ $# -lt 2 ] || cp "$2" "$dir/zok.zok"
  echo "$dir"
}

start() {
  (cd "$1" && exec timeout 60 ./setup >"$1/output.log" 2>&1) &
  app=$!
  started+=("$app")
}

# Prints the id of the visible window with exactly this title, waiting up to 10 s.
window() {
  local id=""
  for ((i = 0; i < 100; i++)); do
    id=$(timeout 5 xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && break
    sleep 0.1
  done
  [ -n "$id" ] || fail "no window \"$1\""
  echo "$id"
}

no_window() {
  ! timeout 5 xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1
}

# Activates a window and sends it real key presses.
keys() {
  local id=$1
  shift
  timeout 5 xdotool windowactivate --sync "$id" >/dev/null 2>&1 || true
  timeout 10 xdotool key --clearmodifiers --delay 60 "$@"
  sleep 0.3
}

type_text() {
  timeout 5 xdotool windowactivate --sync "$1" >/dev/null 2>&1 || true
  timeout 10 xdotool type --delay 60 "$2"
  sleep 0.3
}

click() {
  timeout 5 xdotool mousemove --window "$1" "$2" "$3" click 1
  sleep 0.3
}

shot() {
  sleep 0.5
  timeout 10 import -window root "$shots/$1.png"
}

# True while the process runs (an ended child stays a zombie until it is waited for).
running() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  stat=${stat##*) }  # the state follows the command name in parentheses
  [[ ${stat%% *} != Z ]]
}

# Waits for the program to end and checks its exit code.
ended_with_zero() {
  for ((i = 0; i < 150; i++)); do
    running "$app" || break
    sleep 0.1
  done
  ! running "$app" || fail "$1: the program did not end"
  local code=0
  wait "$app" || code=$?
  [ "$code" -eq 0 ] || { cat "$dir/output.log" >&2; fail "$1: exit code $code"; }
}

expect_bytes() {
  cmp "$1" "$2" || fail "$3: the settings file differs from what was expected"
}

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
click "$main" "$SAVE_X" "$SAVE_Y"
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
running "$app" && ! no_window "$MAIN_TITLE" || fail "the window manager's close was not refused"
keys "$main" alt+F4
sleep 1
running "$app" && ! no_window "$MAIN_TITLE" || fail "Alt+F4 was not refused"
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
click "$main" "$DONT_SAVE_X" "$DONT_SAVE_Y"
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
printf '\x18\x00\x00\x00' | dd of="$work/version24" bs=1 seek=0 conv=notrunc status=none  # Version = 24
dir=$(prepare warning_closed "$work/version24")
start "$dir"
box=$(window Warning)
shot box_warning
timeout 5 wmctrl -c Warning
main=$(window "$MAIN_TITLE")
click "$main" "$DONT_SAVE_X" "$DONT_SAVE_Y"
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
