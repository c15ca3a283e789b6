# Sourced by the end-to-end scripts after x-session.sh: starting copies of the built program and
# driving its windows with real input through xdotool. The sourcing script sets program, shots and
# fail(); start() sets app, the process id of the running copy.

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

# Starts the copy in a folder from prepare(), with the current folder given or that one; its output
# goes beside the folder, never into it.
start() {
  local from=${2:-$1}
  (cd "$from" && exec timeout 60 "$1/setup" >"$1.log" 2>&1) &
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
  [ "$code" -eq 0 ] || { cat "$dir.log" >&2; fail "$1: exit code $code"; }
}

expect_bytes() {
  cmp "$1" "$2" || fail "$3: the settings file differs from what was expected"
}
