#!/usr/bin/env bash
# Start-up cost of the built program against a bare Qt window with the same widgets: the time from
# exec to the first painted window, the CPU time spent up to it and the peak resident memory, as
# medians over RUNS alternating pairs, after one warm-up run of each, in an X server, window manager
# and session bus of its own. The spread (interquartile range) of the two times shows how far a
# machine busy with other work blurs them. The program opens the sample settings file the build
# writes beside it; nothing is copied.
# Then the same for setup.exe against a bare Win32 window with the same controls, both under Wine
# in one wine server, unless ZOK_WINDOWS=OFF or the cross compiler or Wine is missing.
#
# Usage: bash bench/startup-benchmark.sh [RUNS]     (RUNS defaults to 31; BUILD_DIR to build)
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-31}
build=${BUILD_DIR:-build}
readonly WINDOW_NAME='ZOK Setup v2.0'
readonly TIME_TARGET=0.85 MEMORY_TARGET=1.00

[[ $runs =~ ^[1-9][0-9]*$ ]] || { echo "RUNS must be a positive whole number, not '$runs'" >&2; exit 2; }

fail() {
  echo "startup-benchmark: $*" >&2
  exit 1
}
# shellcheck source=../scripts/x-session.sh
source scripts/x-session.sh

# --- the build: the one the run script makes, plus the two benchmark programs ---
bash scripts/install-deps.sh
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$work/build.log" 2>&1 \
    || fail "configuring failed: $(tail -n 20 "$work/build.log")"
fi
cmake --build "$build" -j"$(nproc)" --target setup sample_settings bench_bare_dialog bench_wait_window \
  >"$work/build.log" 2>&1 || fail "building failed: $(tail -n 20 "$work/build.log")"
program=$build/setup
bare=$build/bench/bench_bare_dialog
measure=$build/bench/bench_wait_window
[ -f "$build/zok.zok" ] || fail "no sample settings file at $build/zok.zok"
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
sanitized=$(sed -n 's/^ZOK_SANITIZE:BOOL=//p' "$build/CMakeCache.txt")

# --- an X server at 96 dpi on a free display, and a window manager ---
export XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb
mkdir -m 700 "$XDG_RUNTIME_DIR"
start_x_session -screen 0 1280x1024x24 -dpi 96
# A desktop session has a session bus. Without one, the accessibility bridge of every Qt program
# makes libdbus try to start a bus for the display (a fork, then dbus-launch looked for along
# PATH), which costs either program tens of milliseconds that no desktop user pays.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/bus"
dbus-daemon --session --nofork --nopidfile --address="$DBUS_SESSION_BUS_ADDRESS" >"$work/dbus.log" 2>&1 &
started+=($!)
poll 100 test -S "$XDG_RUNTIME_DIR/bus" || fail "the session bus did not start: $(cat "$work/dbus.log")"

# One run of a program (the command from $2 on) appended to the file $1 as "wall-ms cpu-ms peak-KiB".
measure_into() {
  local figures
  figures=$("$measure" "$WINDOW_NAME" "${@:2}" 2>"$work/last-run.log") \
    || fail "measuring ${*:2} failed: $(grep bench_wait_window "$work/last-run.log")"
  awk '{ v[$1] = $2 } END { print v["painted_ms"], v["cpu_ms"], v["peak_rss_kib"] }' <<<"$figures" >>"$1"
}

# measure_pairs NAME LAUNCHER PROGRAM BARE: RUNS alternating runs of the two programs, started
# through the launcher when one is given, after a warm-up of each, into $work/NAME.program and
# $work/NAME.bare.
measure_pairs() {
  local name=$1 launcher=$2 program=$3 bare=$4
  measure_into /dev/null ${launcher:+"$launcher"} "$program"
  measure_into /dev/null ${launcher:+"$launcher"} "$bare"
  for ((run = 1; run <= runs; run++)); do
    measure_into "$work/$name.program" ${launcher:+"$launcher"} "$program"
    measure_into "$work/$name.bare" ${launcher:+"$launcher"} "$bare"
    printf '\r%s: run %d of %d' "$name" "$run" "$runs" >&2
  done
  echo >&2
}

measure_pairs qt "" "$program" "$bare"

# The median of every column of file $1, then the interquartile range of the first two, on one line.
summary() {
  local column
  for column in 1 2 3; do
    sort -n -k"$column,$column" "$1" | awk -v c="$column" -v spread=$((column < 3)) '
      { v[NR] = $c }
      END {
        printf "%s", (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        if (spread) printf " %s", v[int(3 * NR / 4) + 1] - v[int(NR / 4) + 1]
        printf "\n"
      }'
  done | paste -sd' '
}

# compare NAME BARE: the table of one pair, with the ratios judged against the goals.
compare() {
  {
    summary "$work/$1.program"
    summary "$work/$1.bare"
  } | awk -v runs="$runs" -v time_target="$TIME_TARGET" -v memory_target="$MEMORY_TARGET" -v bare="$2" '
    NR == 1 { split($0, p) }
    NR == 2 { split($0, b) }
    function row(label, mine, theirs, scale, target, mine_spread, their_spread) {
      printf "%-32s %7.1f %11.1f %7.2f  %-6s", label, mine / scale, theirs / scale, mine / theirs,
             (mine / theirs <= target) ? "ok" : "OVER"
      if (mine_spread != "") printf "  %5.1f %5.1f", mine_spread, their_spread
      printf "\n"
    }
    END {
      printf "%-32s %7s %11s %7s  %-6s  %s\n", "medians of " runs " runs each", "setup", bare, "ratio",
             "goal", "spread (IQR)"
      row("start-up to first paint (ms)", p[1], b[1], 1, time_target, p[2], b[2])
      row("CPU time up to that paint (ms)", p[3], b[3], 1, time_target, p[4], b[4])
      row("peak resident memory (MiB)", p[5], b[5], 1024, memory_target, "", "")
      printf "goals: time at most %.2f, memory at most %.2f times the bare one\n", time_target, memory_target
    }'
}

echo "build $build (${build_type:-no build type}, sanitizers ${sanitized:-OFF}), Qt on Xvfb at 96 dpi with openbox"
compare qt "bare dialog"

# --- setup.exe under Wine against a bare Win32 window with the same controls ---
if [ "${ZOK_WINDOWS:-ON}" = OFF ] || ! command -v wine >/dev/null ||
  ! command -v x86_64-w64-mingw32-g++-win32 >/dev/null; then
  echo "(no Windows row: ZOK_WINDOWS=OFF, or no wine or x86_64-w64-mingw32-g++-win32)"
  exit 0
fi
windows_build=$build/win64
if [ ! -f "$windows_build/CMakeCache.txt" ]; then
  cmake -S . -B "$windows_build" --toolchain cmake/toolchains/x86_64-w64-mingw32.cmake \
    -DCMAKE_BUILD_TYPE=Release -DZOK_SAMPLE_SETTINGS_TOOL="$(realpath "$build")/tools/make_sample_settings" \
    -DZOK_LINUX_SETUP="$(realpath "$build")/setup" >"$work/build.log" 2>&1 || fail "configuring the Windows build failed: $(tail -n 20 "$work/build.log")"
fi
cmake --build "$windows_build" -j"$(nproc)" --target setup sample_settings bench_bare_win32_dialog \
  >"$work/build.log" 2>&1 || fail "building for Windows failed: $(tail -n 20 "$work/build.log")"
[ -f "$windows_build/zok.zok" ] || fail "no sample settings file at $windows_build/zok.zok"
windows_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$windows_build/CMakeCache.txt")

# The Wine prefix of the test runs, made once if it is not there yet; the benchmark uses a copy. The
# build's own loader, the 64-bit one, runs the programs.
export PATH=$(realpath "$windows_build")/wine-command:$PATH
wine_state=$windows_build/wine
if [ ! -f "$wine_state/prefix-ready" ]; then
  bash scripts/wine-session.sh start "$wine_state" winxp64 || fail "could not make the Wine prefix in $wine_state"
  bash scripts/wine-session.sh stop "$wine_state"
fi
# shellcheck source=../tests/e2e-win32/wine-desktop.sh
source tests/e2e-win32/wine-desktop.sh
export HOME=$work/home
mkdir -p "$HOME"
use_wine_prefix "$wine_state/prefix"
start_wine
set_wine_dpi 96

measure_pairs wine wine "$windows_build/setup.exe" "$windows_build/bench/win32/bench_bare_win32_dialog.exe"
echo
echo "build $windows_build (${windows_type:-no build type}), Wine $(wine --version | sed 's/^wine-//') on the same Xvfb"
compare wine "bare Win32"
echo "setup.exe: $(stat -c %s "$windows_build/setup.exe") bytes"
