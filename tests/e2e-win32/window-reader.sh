# shellcheck shell=bash disable=SC2154  # work and window_reader are the sourcing scripts'
# Sourced by the end-to-end scripts under Wine after scripts/wine-desktop.sh and
# tests/support/x-driver.sh: the window reader, which reads the programs' windows from outside, and
# clicks on what it finds.
#
# The sourcing script defines fail() and sets `window_reader` to the window reader's executable.

# The window reader, kept running in the wine server, since starting a program under Wine costs most of
# a second. It talks through two named pipes held open on plain descriptors, which every subshell
# inherits. Start it again after a change of dpi: a Wine program reads the dpi when it starts.
start_window_reader() {
  stop_window_reader
  rm -f "$work/window_reader.in" "$work/window_reader.out"
  mkfifo "$work/window_reader.in" "$work/window_reader.out"
  wine "$window_reader" serve <"$work/window_reader.in" >"$work/window_reader.out" 2>>"$work/window_reader.log" &
  window_reader_pid=$!
  started+=("$window_reader_pid")
  exec {window_reader_in}>"$work/window_reader.in" {window_reader_out}<"$work/window_reader.out"
  # On the way out the reader goes first, while the wine server it runs in is still there.
  trap 'stop_window_reader; stop_wine; stop_all' EXIT
}

# Ends the window reader. Closing its input is not enough: the programs started since hold the pipe too.
stop_window_reader() {
  [ -n "${window_reader_pid:-}" ] || return 0
  exec {window_reader_in}>&- {window_reader_out}<&-
  kill "$window_reader_pid" 2>/dev/null || true
  wait "$window_reader_pid" 2>/dev/null || true
  window_reader_pid=""
}

# The window reader's lines for one command on standard output, and its exit code; see
# window-reader/WindowReader.cpp for the commands.
read_windows() {
  local line answer="" status=1 IFS=$'\t' # the arguments go out separated by tabs
  printf '%s\n' "$*" >&"$window_reader_in"
  # The whole answer is read before any of it is passed on, so that a reader that stops early
  # leaves nothing behind for the next command.
  while IFS= read -r -t 60 line <&"$window_reader_out"; do
    if [[ $line == end$'\t'status=* ]]; then
      status=${line#*status=}
      break
    fi
    answer+=$line$'\n'
  done
  printf '%s' "$answer"
  return "$status"
}

# The lines on standard input that hold every KEY=VALUE field given.
matching() {
  awk -F'\t' 'BEGIN { for (i = 1; i < ARGC; i++) { want[ARGV[i]] = 1; n++ } ARGC = 1 }
              { found = 0; for (i = 2; i <= NF; i++) if ($i in want) found++; if (found == n) print }' "$@"
}

# The value of field KEY in the first line on standard input.
field() {
  awk -F'\t' -v key="$1=" '{ for (i = 2; i <= NF; i++) if (index($i, key) == 1) { print substr($i, length(key) + 1); exit } }'
}

# expect_line WHAT LINES KEY=VALUE...: fails unless one of the lines holds all the fields.
expect_line() {
  local what=$1 lines=$2
  shift 2
  [ -n "$(matching "$@" <<<"$lines")" ] || fail "$what: no line with $*; the window reader saw:
$lines"
}

# A real click (button down, then up) at the centre of the first line that holds every field given,
# from the window reader lines in $1.
click_at() {
  local lines=$1
  shift
  local line centre
  line=$(matching "$@" <<<"$lines" | head -n1)
  [ -n "$line" ] || fail "nothing to click with $*; the window reader saw:
$lines"
  centre=$(field centre <<<"$line")
  click_at_point "${centre%,*}" "${centre#*,}"
}

# A real click on the button captioned $2 of the message box line $1.
click_box_button() {
  local box=$1 caption=$2
  local buttons centres i
  IFS='|' read -r -a buttons <<<"$(field buttons <<<"$box")"
  IFS='|' read -r -a centres <<<"$(field centres <<<"$box")"
  for i in "${!buttons[@]}"; do
    if [ "${buttons[$i]}" = "$caption" ]; then
      click_at_point "${centres[$i]%,*}" "${centres[$i]#*,}"
      return
    fi
  done
  fail "no button \"$caption\" on the box: $box"
}
