#!/usr/bin/env bash
# The Wine environment in which the Windows programs are tested: a prefix made once inside the
# build folder, a wine server kept running for the whole test run, and an X server with a window
# manager for the programs that open windows. Everything lives in one state folder.
#
# Usage: wine-session.sh start STATE VERSION    make the prefix if needed; start Xvfb, openbox, wineserver
#        wine-session.sh run STATE COMMAND...   run a command in that environment, e.g. wine prog.exe
#        wine-session.sh stop STATE             end the wine server, every program in it, and the X server
#
# VERSION is the Windows that Wine reports to the programs, as Wine names it (winxp, win10, ...).
# The `wine` first on the PATH runs the programs: the test run puts its build's loader there.
set -euo pipefail

[ $# -ge 2 ] || { echo "usage: wine-session.sh start|run|stop STATE [COMMAND...]" >&2; exit 2; }
action=$1
state=$(realpath -m "$2")
shift 2

export WINEPREFIX=$state/prefix
export WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko installer prompt, and no menu entries or file associations written for the user.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# Wine links the prefix's user folders to the home folder: give it one of its own.
export HOME=$state/home

fail() {
  echo "wine-session: $*" >&2
  exit 1
}

# Ends what a start left running; quiet when nothing is.
stop_session() {
  if [ -d "$WINEPREFIX" ]; then
    wineserver -k 2>/dev/null || true
    wineserver -w # gone for good before anyone starts another
  fi
  local pid
  # shellcheck disable=SC2013  # process ids, one word each
  for pid in $(cat "$state/x-pids" 2>/dev/null); do
    case "$(cat "/proc/$pid/comm" 2>/dev/null)" in
      Xvfb | openbox) kill "$pid" 2>/dev/null || true ;;
    esac
  done
  rm -f "$state/x-pids" "$state/display"
}

make_prefix() {
  local version=$1
  rm -rf "$WINEPREFIX" "$state/prefix-ready"
  wine wineboot -i >"$state/wineboot.log" 2>&1 || fail "wineboot failed: $(tail -n 5 "$state/wineboot.log")"
  wine reg add 'HKCU\Software\Wine' /v Version /t REG_SZ /d "$version" /f >>"$state/wineboot.log" 2>&1 ||
    fail "could not make Wine report Windows $version"
  # A crash ends the program with a backtrace on its output instead of waiting for a click.
  wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >>"$state/wineboot.log" 2>&1 ||
    fail "could not switch the crash dialog off"
  # Wine's own fonts, "MS Sans Serif" among them, which Debian's wineboot leaves out of a new prefix;
  # and for "Times New Roman" its metric twin, as on Linux.
  cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/" || fail "could not copy Wine's fonts"
  wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' /v 'Times New Roman' \
    /t REG_SZ /d 'Liberation Serif' /f >>"$state/wineboot.log" 2>&1 || fail "could not substitute Times New Roman"
  wineserver -w
  echo "$version" >"$state/prefix-ready"
}

case "$action" in
  start)
    [ $# -ge 1 ] || fail "start needs the Windows version to report"
    mkdir -p "$state" "$HOME"
    stop_session # whatever a run that did not end left behind

    # shellcheck source=x-session.sh
    source "$(dirname "$0")/x-session.sh"
    start_x_session -screen 0 1280x1024x24
    echo "$DISPLAY" >"$state/display"
    echo "${started[*]}" >"$state/x-pids"
    started=() # they outlive this script; stop ends them

    [ "$(cat "$state/prefix-ready" 2>/dev/null)" = "$1" ] || make_prefix "$1"
    wineserver -p </dev/null >/dev/null 2>&1
    # Wine's own services start with the first program: start them here, so that they do not hold a
    # test's output open and the first test does not pay for them.
    wine cmd /c exit </dev/null >"$state/services.log" 2>&1 || fail "wine does not run: $(cat "$state/services.log")"
    ;;
  run)
    [ $# -ge 1 ] || fail "run needs a command"
    if [ -f "$state/display" ]; then
      DISPLAY=$(cat "$state/display")
      export DISPLAY
    fi
    # The output goes through a file: a program that Wine starts in the background keeps the
    # descriptors it inherited, and a test runner would wait for that pipe to close.
    out=$(mktemp)
    rc=0
    "$@" </dev/null >"$out" 2>&1 || rc=$?
    cat "$out"
    rm -f "$out"
    exit "$rc"
    ;;
  stop)
    stop_session
    ;;
  *)
    fail "unknown action $action"
    ;;
esac
