# shellcheck shell=bash
# Sourced by the scripts that need an X server of their own: a scratch folder, background processes
# stopped on exit, polling, and Xvfb on a free display with the openbox window manager.
# The sourcing script defines fail() before it calls start_x_session.

work=$(mktemp -d)
started=()
stop_all() {
  local pid
  for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${started[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap stop_all EXIT

# Polls a command for up to $1 tenths of a second.
poll() {
  local tenths=$1
  shift
  for ((i = 0; i < tenths; i++)); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

# Starts Xvfb with the given extra arguments and openbox on it; exports DISPLAY. Each may take
# many seconds on a loaded machine.
start_x_session() {
  local display_fd
  exec {display_fd}>"$work/display"
  Xvfb -displayfd "$display_fd" "$@" -nolisten tcp >"$work/xvfb.log" 2>&1 &
  started+=($!)
  exec {display_fd}>&-
  poll 300 test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  DISPLAY=":$(head -n1 "$work/display")"
  export DISPLAY
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  started+=($!)
  poll 300 timeout 5 wmctrl -m || fail "the window manager did not start"
}
