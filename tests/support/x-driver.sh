# shellcheck shell=bash disable=SC2034,SC2154  # the variables it shares with the sourcing scripts
# Sourced after scripts/x-session.sh by the end-to-end scripts, on Linux and under Wine: copies of
# the built program, started and driven with real input through xdotool, whatever toolkit draws
# their windows. Defines `app` (the running program's process); expects `program` (the built
# program) and fail() from the sourcing script.

readonly MAIN_TITLE='ZOK Setup v2.0'
# Client coordinates of the two bottom buttons at 96 dpi, the same in both programs (the bar starts
# at 269; buttons at 40 and 240, 140 by 25).
readonly SAVE_X=110 SAVE_Y=286 DONT_SAVE_X=310 DONT_SAVE_Y=286

# prepare NAME [SETTINGS]: a folder of the scratch folder with its own copy of the program, under
# the program's own file name; the settings file, when given, is copied beside it as zok.zok.
prepare() {
  local dir="$work/$1"
  mkdir -p "$dir"
  cp "$program" "$dir/"
  [ $# -lt 2 ] || cp "$2" "$dir/zok.zok"
  echo "$dir"
}

# launch FROM COMMAND...: runs the command in the background with the folder FROM as its current
# folder, for at most ZOK_PROGRAM_SECONDS (120 unless set; an emulated program needs longer). Its
# output goes to FROM.log, beside that folder and never into it.
launch() {
  local from=$1
  shift
  (cd "$from" && exec timeout "${ZOK_PROGRAM_SECONDS:-120}" "$@" >"$from.log" 2>&1) &
  app=$!
  app_log=$from.log
  started+=("$app")
}

# Prints the X id of the visible window with exactly this title, waiting up to 20 s.
window() {
  local id="" i
  for ((i = 0; i < 200; i++)); do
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

# A real click (button down, then up) at a point of the screen. No --sync on the move: it waits
# for the pointer to move, forever when it is already there.
click_at_point() {
  timeout 5 xdotool mousemove "$1" "$2" sleep 0.1 mousedown 1 sleep 0.05 mouseup 1
  sleep 0.3
}

# The same at a point of a window, in its own coordinates.
click_in() {
  timeout 5 xdotool mousemove --window "$1" "$2" "$3" sleep 0.1 mousedown 1 sleep 0.05 mouseup 1
  sleep 0.3
}

# A real click on the close box of the window manager's frame around a window (openbox puts it at
# the right end of the title bar).
click_close_box() {
  local id=$1 geometry x y width right top
  geometry=$(timeout 5 xwininfo -id "$id")
  x=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$geometry")
  y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$geometry")
  width=$(sed -n 's/^ *Width: *//p' <<<"$geometry")
  # Left, right, top and bottom.
  read -r _ right top _ <<<"$(timeout 5 xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')"
  [ -n "$top" ] || fail "the window manager gave the window no frame"
  click_at_point $((x + width + right - 11)) $((y - top + 10))
}

# True while the program runs (an ended child stays a zombie until it is waited for).
running() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  stat=${stat##*) } # the state follows the command name in parentheses
  [[ ${stat%% *} != Z ]]
}

# Waits for the program to end and checks its exit code.
ended_with_zero() {
  local i code=0
  for ((i = 0; i < 150; i++)); do
    running "$app" || break
    sleep 0.1
  done
  ! running "$app" || fail "$1: the program did not end"
  wait "$app" || code=$?
  [ "$code" -eq 0 ] || { cat "$app_log" >&2; fail "$1: exit code $code"; }
}

expect_bytes() {
  cmp "$1" "$2" || fail "$3: the settings file differs from what was expected"
}

# patch FILE OFFSET VALUE: a little-endian 32-bit value written into a copy of a settings file.
patch() {
  printf '%b' "$(printf '\\x%02x' $(($3 & 255)) $(($3 >> 8 & 255)) $(($3 >> 16 & 255)) $(($3 >> 24 & 255)))" |
    dd of="$1" bs=1 seek="$2" conv=notrunc status=none
}
