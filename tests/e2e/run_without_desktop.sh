#!/usr/bin/env bash
# With no window system to reach, the program and the run script say so in the program's own words
# and end with 0, instead of Qt's abort.
#
# Usage: run_without_desktop.sh <built setup> <run script>
set -euo pipefail

program=$1
run_script=$2
readonly MESSAGE='ZOK Setup needs a desktop session: please start it from your graphical desktop.'

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# expect NAME COMMAND...: exit code 0, the message as the last line of standard error, nothing on
# standard output, and none of Qt's own start-up failure text.
expect() {
  local name=$1 code=0
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" >"$work/out" 2>"$work/err" </dev/null || code=$?
  local problem=""
  if [ "$code" -ne 0 ]; then
    problem="exit code $code"
  elif [ "$(tail -n1 "$work/err")" != "$MESSAGE" ]; then
    problem="the last line of standard error is not the message"
  elif [ -s "$work/out" ]; then
    problem="something on standard output"
  elif grep -q 'failed to start' "$work/err"; then
    problem="Qt's own failure text is still there"
  fi
  if [ -n "$problem" ]; then
    echo "FAIL $name: $problem; standard error was:" >&2
    sed 's/^/    /' "$work/err" >&2
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

expect "no display at all" "$program"
expect "a display nobody serves" DISPLAY=:64999 "$program"
expect "Wayland asked for, none there" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=nobody-here \
  XDG_RUNTIME_DIR="$work" "$program"

# The run script says it before installing or building anything: a copy of it alone in a folder
# would fail at once if it went on.
mkdir -p "$work/tree/scripts"
cp "$run_script" "$work/tree/scripts/run.sh"
expect "the run script" bash "$work/tree/scripts/run.sh"

exit $((failures > 0))
