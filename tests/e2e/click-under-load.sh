#!/usr/bin/env bash
# The click made while the program is too busy to see the file picker close, repeated on a loaded
# machine: BUSY processes spin on the processor meanwhile, and the runs that lost the click are
# counted. A tool for hunting that loss by hand, not a test: the figures depend on the machine.
#
# Usage: click-under-load.sh <built setup> <sample zok.zok> [RUNS (50)] [BUSY (14)] [LOG FOLDER]
# The program's output of each run that lost the click is kept in LOG FOLDER (default: the current
# folder), as lost-N.log.
set -euo pipefail

program=$1
sample=$2
runs=${3:-50}
busy=${4:-14}
logs=$(realpath "${5:-.}")
here=$(cd "$(dirname "$0")" && pwd)

# Inside a run, the run ends and takes its copy of the program with it.
fail() {
  echo "FAIL: $*" >&2
  [ -z "${app:-}" ] || kill "$app" 2>/dev/null || true
  exit 1
}

# shellcheck source=../../scripts/x-session.sh
source "$here/../../scripts/x-session.sh"
for tool in Xvfb openbox xdotool wmctrl dbus-daemon; do
  command -v "$tool" >/dev/null || fail "$tool is not installed"
done
[ -x "$program" ] || fail "no program at $program"
[ -f "$sample" ] || fail "no sample settings file at $sample"
mkdir -p "$logs"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_LINUX_ACCESSIBILITY_ALWAYS_ON
export HOME="$work/home"
mkdir -p "$HOME"

start_x_session -screen 0 1024x768x24
exec {bus_fd}>"$work/bus"
dbus-daemon --session --nofork --nopidfile --print-address="$bus_fd" >"$work/dbus.log" 2>&1 &
started+=($!)
exec {bus_fd}>&-
poll 100 test -s "$work/bus" || fail "the session bus did not start"
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")
export DBUS_SESSION_BUS_ADDRESS

# shellcheck source=drive.sh
source "$here/drive.sh"
# shellcheck source=picker-click.sh
source "$here/picker-click.sh"

for ((i = 0; i < busy; i++)); do
  (while :; do :; done) &
  started+=($!)
done

mkdir -p "$work/picked"
: >"$work/picked/alarm.wav"
lost=0
failed=0
for ((run = 1; run <= runs; run++)); do
  dir=$(prepare "run$run" "$sample")
  if outcome=$( (click_as_the_picker_closes "$dir" "$work/picked/alarm.wav") 2>&1); then
    result=kept
  elif [[ $outcome == *"the program did not end"* ]]; then
    result="lost"
    lost=$((lost + 1))
    cp "$work/picked.log" "$logs/lost-$run.log" # the program's output, beside its current folder
  else
    result="not run to the click: $outcome"
    failed=$((failed + 1))
  fi
  echo "run $run: $result; load $(cut -d' ' -f1-3 /proc/loadavg)"
done
echo "lost $lost of $((runs - failed)) clicks ($failed runs failed before the click) with $busy busy processes on $(nproc) processors"
