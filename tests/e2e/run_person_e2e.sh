#!/usr/bin/env bash
# The built program as a person meets it, in an X server of its own with a window manager and a
# session bus: a press slid off a button, a key held down, the home folder left as it was, what a
# screen reader learns of every page through AT-SPI, the task-bar properties, and screenshots of
# every page at display scales 1, 1.5 and 2.
#
# Usage: run_person_e2e.sh <built setup> <sample zok.zok> <screenshot folder>
set -euo pipefail

program=$1
sample=$2
shots=$3
here=$(cd "$(dirname "$0")" && pwd)

failure_shot=person_failure.png
# shellcheck source=../support/fail.sh
source "$(dirname "$0")/../support/fail.sh"

# shellcheck source=../../scripts/x-session.sh
source "$here/../../scripts/x-session.sh"

skip() {
  echo "SKIP: $*" >&2
  exit 77
}
for tool in Xvfb openbox xdotool wmctrl import cmp xprop dbus-daemon; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done
# The system's Python, which the Debian packages of the AT-SPI bindings serve.
readonly python=/usr/bin/python3
"$python" -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null || skip "the AT-SPI bindings are not installed"
[ -x /usr/libexec/at-spi-bus-launcher ] || skip "at-spi2-core is not installed"
[ -x "$program" ] || fail "no program at $program"
[ -f "$sample" ] || fail "no sample settings file at $sample"
mkdir -p "$shots"
rm -f "$shots/person_failure.png"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_LINUX_ACCESSIBILITY_ALWAYS_ON

# A home folder of its own for each scenario, empty at the start.
fresh_home() {
  export HOME="$work/home-$1"
  mkdir -p "$HOME"
}
fresh_home x

start_x_session -screen 0 1024x768x24

# A session bus, on which the accessibility bus is started when the program asks for it.
exec {bus_fd}>"$work/bus"
dbus-daemon --session --nofork --nopidfile --print-address="$bus_fd" >"$work/dbus.log" 2>&1 &
started+=($!)
exec {bus_fd}>&-
poll 100 test -s "$work/bus" || fail "the session bus did not start: $(cat "$work/dbus.log")"
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")
export DBUS_SESSION_BUS_ADDRESS

# shellcheck source=drive.sh
source "$here/drive.sh"
# shellcheck source=picker-click.sh
source "$here/picker-click.sh"

# The home-page command, counting its runs.
mkdir -p "$work/bin"
printf '#!/bin/sh\necho "$*" >>"%s"\n' "$work/home-page.runs" >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH"

# Keys to whatever window has the keyboard: the modal windows the program opens.
press() {
  timeout 10 xdotool key --clearmodifiers --delay 60 "$@"
  sleep 0.3
}

# Holds a key down for two seconds, long enough for the keyboard's auto-repeat to send dozens.
hold() {
  timeout 5 xdotool windowactivate --sync "$1" >/dev/null 2>&1 || true
  timeout 5 xdotool keydown "$2"
  sleep 2
  timeout 5 xdotool keyup "$2"
  sleep 0.5
}

# Presses the mouse button over a point of the window, slides to another and lets go there.
# A window that has gone fails the check after it, not xdotool.
slide() {
  timeout 5 xdotool mousemove --window "$1" "$2" "$3" mousedown 1 2>/dev/null || true
  sleep 0.3
  timeout 5 xdotool mousemove --window "$1" "$4" "$5" 2>/dev/null || true
  sleep 0.3
  timeout 5 xdotool mouseup 1
  sleep 0.5
}

still_open() {
  { running "$app" && ! no_window "$MAIN_TITLE"; } || fail "$1: the program ended"
}

# The settings file as the sample with the 32-bit value at an offset replaced.
expected_with() {
  cp "$sample" "$work/expected"
  printf '%b' "$2" | dd of="$work/expected" bs=1 seek="$1" conv=notrunc status=none
  echo "$work/expected"
}

# --- a press slid off either quit button does nothing ---
fresh_home slide
dir=$(prepare slid "$sample")
start "$dir"
main=$(window "$MAIN_TITLE")
keys "$main" ctrl+a
type_text "$main" 45 # a change that a save would write
slide "$main" "$SAVE_X" "$SAVE_Y" 200 150
still_open "a press slid off Save and Quit"
slide "$main" "$DONT_SAVE_X" "$DONT_SAVE_Y" "$SAVE_X" "$SAVE_Y"
still_open "a press slid from Dont' Save and Quit onto Save and Quit"
click_in "$main" "$DONT_SAVE_X" "$DONT_SAVE_Y"
ended_with_zero "Dont' Save and Quit after the slid presses"
expect_bytes "$sample" "$dir/zok.zok" "presses slid off the quit buttons"

# --- Space held down clicks once ---
fresh_home held
dir=$(prepare held "$sample")
start "$dir"
main=$(window "$MAIN_TITLE")
keys "$main" ctrl+shift+Tab Tab # the About page, then its button
hold "$main" space
runs=$(wc -l <"$work/home-page.runs" 2>/dev/null || echo 0)
[ "$runs" -eq 1 ] || fail "Space held on Visit Home page ran the home-page command $runs times"
keys "$main" ctrl+Tab Return Return # the Sensors page, then by Enter to the optimisation switch
hold "$main" space
click_in "$main" "$SAVE_X" "$SAVE_Y"
ended_with_zero "Save and Quit after Space held"
expect_bytes "$(expected_with 12 '\x00\x00\x00\x00')" "$dir/zok.zok" "Space held on the optimisation switch" # MemFree

# --- the pickers and the colour dialog leave no trace ---
fresh_home clean
dir=$(prepare clean "$sample")
mkdir -p "$work/cwd" "$work/picked"
: >"$work/picked/alarm.wav"
start "$dir" "$work/cwd"
main=$(window "$MAIN_TITLE")
# The log switch, on; its picker: a new file, agreed to be created; then the picker cancelled.
keys "$main" Tab Tab Tab Tab Tab Tab space Tab space
picker=$(window "ZOK log file selection")
type_text "$picker" "$work/picked/new.log"
press Return
press Return # "Yes" in the question whether to create the file
poll 50 no_window "ZOK log file selection" || fail "the log picker did not close"
keys "$main" space
picker=$(window "ZOK log file selection")
press Escape
poll 50 no_window "ZOK log file selection" || fail "the log picker was not cancelled"
# The WAV picker: an existing file.
keys "$main" ctrl+Tab Tab Tab Tab Tab Tab space
picker=$(window "ZOK wav file selection")
type_text "$picker" "$work/picked/alarm.wav"
press Return
poll 50 no_window "ZOK wav file selection" || fail "the WAV picker did not close"
# The colour dialog: a custom colour added and confirmed, another added and cancelled.
keys "$main" ctrl+Tab space
picker=$(window "Select Color")
press alt+a Return
poll 50 no_window "Select Color" || fail "the colour dialog did not close with OK"
keys "$main" space
picker=$(window "Select Color")
press alt+a Escape
poll 50 no_window "Select Color" || fail "the colour dialog was not cancelled"
shot person_clean_colors
click_in "$main" "$SAVE_X" "$SAVE_Y"
ended_with_zero "Save and Quit after the pickers"
[ ! -e "$work/picked/new.log" ] || fail "the log picker created the file"
traces=$(cd "$HOME" && find . -mindepth 1 ! -path ./.cache ! -path './.cache/*' | sort)
[ -z "$traces" ] || fail "the home folder holds more than caches: $traces"
[ -z "$(ls -A "$work/cwd")" ] || fail "files appeared in the current folder: $(ls -A "$work/cwd")"
# shellcheck disable=SC2012  # names of the test's own making
[ "$(ls -A "$dir" | tr '\n' ' ')" = "setup zok.zok " ] || fail "files appeared beside the program: $(ls -A "$dir")"
# The picks reached the record: both paths and the WAV sound.
grep -q "$work/picked/new.log" "$dir/zok.zok" || fail "the chosen log file was not kept"
grep -q "$work/picked/alarm.wav" "$dir/zok.zok" || fail "the chosen WAV file was not kept"

# --- a click made while the program was too busy to see the picker close ---
fresh_home busy
click_as_the_picker_closes "$(prepare busy "$sample")" "$work/picked/alarm.wav"

# --- what a screen reader learns of every page ---
fresh_home reader
dir=$(prepare reader "$sample")
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 start "$dir"
main=$(window "$MAIN_TITLE")
tree="$shots/accessible-tree.txt"
: >"$tree"
for page in Sensors Sounds Colors About; do
  sleep 0.5
  echo "== $page" >>"$tree"
  timeout 30 "$python" "$here/read_accessible_tree.py" "$MAIN_TITLE" >>"$tree" || fail "AT-SPI could not read the $page page"
  keys "$main" ctrl+Tab
done
diff -u "$here/accessible-tree.txt" "$tree" || fail "the accessible tree differs from tests/e2e/accessible-tree.txt"
click_in "$main" "$DONT_SAVE_X" "$DONT_SAVE_Y"
ended_with_zero "Dont' Save and Quit after reading the tree"

# --- the task bar's caption and icon; every page at display scales 1, 1.5 and 2 ---
for scale in 1 1.5 2; do
  fresh_home "scale$scale"
  dir=$(prepare "scale$scale" "$sample")
  QT_SCALE_FACTOR=$scale start "$dir"
  main=$(window "$MAIN_TITLE")
  if [ "$scale" = 1 ]; then
    xprop -id "$main" _NET_WM_ICON_NAME | grep -qx '_NET_WM_ICON_NAME(UTF8_STRING) = "setup"' || fail "the icon text is not the application title"
    icons=$(xprop -id "$main" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | sort -u | tr '\n' ' ')
    [ "$icons" = "Icon (32 x 32) Icon (64 x 64) " ] || fail "the window's icons are $icons"
  fi
  for page in sensors sounds colors about; do
    sleep 0.5
    timeout 10 import -window "$main" "$shots/scale${scale}_$page.png"
    keys "$main" ctrl+Tab
  done
  keys "$main" ctrl+shift+Tab shift+Tab space # back to About, then Dont' Save and Quit
  ended_with_zero "Dont' Save and Quit at scale $scale"
done

echo "a person's end-to-end: all scenarios passed; screenshots and the accessible tree in $shots"
