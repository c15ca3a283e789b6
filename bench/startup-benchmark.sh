#!/usr/bin/env bash
# Start-up cost of the built program against a bare window with the same widgets, each measured in
# the same run, in an X server, window manager and session bus of its own. Every ratio is printed
# beside its goal; the figures judged are the ones a machine busy with other work does not move.
#
# Linux, setup against a bare Qt window: the instructions up to the first flush of the window's
# backing store, counted by callgrind (judged), and the peak resident memory (judged), beside the
# median time from exec to the first painted window and the CPU time up to it, over RUNS
# alternating rounds after one warm-up run of each.
# Windows, unless ZOK_WINDOWS=OFF or the cross compiler or Wine is missing: setup.exe against a bare
# Win32 window, both under Wine in one wine server. Judged are the CPU time up to the first paint of
# the program and of the wine server on its behalf together, the number of requests the program made
# of the wine server before its first paint (counted in runs of their own, with the server tracing
# its requests), and the peak memory; the times are shown beside them. The program opens the sample
# settings file the build writes beside it; nothing is copied.
# On both, two floors are measured in the same rounds: a window of the dialog's size that stays
# empty, and one that holds a single label. The program's and the bare dialog's ratios to them are
# shown, not judged: they say how much of a start-up any window costs.
#
# Usage: bash bench/startup-benchmark.sh [RUNS]     (RUNS defaults to 31; BUILD_DIR to build)
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-31}
build=${BUILD_DIR:-build}
readonly WINDOW_NAME='ZOK Setup v2.0'
readonly INSTRUCTIONS_GOAL=0.80 MEMORY_GOAL=1.00 WINDOWS_CPU_GOAL=0.95 REQUESTS_GOAL=0.95
# Requests are counted in a few runs of each program: the count hardly moves from one to the next.
readonly REQUEST_RUNS=3
# The empty floor's background (RRGGBB): the timer takes that window as painted once it is this colour.
readonly FLOOR_COLOR=d4d0c8
# What is measured, in the order of each round: the program, the bare dialog, the two floors.
readonly KINDS=(program bare empty label)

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
cmake --build "$build" -j"$(nproc)" --target setup sample_settings bench_bare_dialog bench_floor_window \
  bench_wait_window \
  >"$work/build.log" 2>&1 || fail "building failed: $(tail -n 20 "$work/build.log")"
measure=$build/bench/bench_wait_window
# The command of each kind, and the timer's options for it.
declare -A command options
command=([program]=$build/setup [bare]=$build/bench/bench_bare_dialog
  [empty]="$build/bench/bench_floor_window $FLOOR_COLOR" [label]="$build/bench/bench_floor_window $FLOOR_COLOR label")
options=([empty]="--painted-color $FLOOR_COLOR")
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

# One run of a program (the command from $3 on), with bench_wait_window's options $2 (a string of
# words, or empty), appended to the file $1 as "wall-ms cpu-ms peak-KiB server-cpu-ms".
measure_into() {
  local figures options
  read -r -a options <<<"$2"
  figures=$("$measure" "${options[@]}" "$WINDOW_NAME" "${@:3}" 2>"$work/last-run.log") \
    || fail "measuring ${*:3} failed: $(grep bench_wait_window "$work/last-run.log")"
  awk '{ v[$1] = $2 } END { print v["painted_ms"], v["cpu_ms"], v["peak_rss_kib"], v["server_cpu_ms"] + 0 }' \
    <<<"$figures" >>"$1"
}

# measure_rounds NAME OPTIONS: RUNS rounds of one run of each kind's command, after a warm-up of
# each, the timer given OPTIONS and the kind's own options, into $work/NAME.<kind>.
measure_rounds() {
  local name=$1 shared=$2 kind run
  local -a words
  for ((run = 0; run <= runs; run++)); do
    for kind in "${KINDS[@]}"; do
      read -r -a words <<<"${command[$kind]}"
      measure_into "$([ "$run" -eq 0 ] && echo /dev/null || echo "$work/$name.$kind")" \
        "$shared ${options[$kind]:-}" "${words[@]}"
    done
    [ "$run" -eq 0 ] || printf '\r%s: round %d of %d' "$name" "$run" "$runs" >&2
  done
  echo >&2
}

# median FILE COLUMN, and spread FILE COLUMN (the interquartile range); FILE - is standard input.
median() {
  sort -n -k"$2,$2" "$1" | awk -v c="$2" '{ v[NR] = $c } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
spread() {
  sort -n -k"$2,$2" "$1" | awk -v c="$2" '{ v[NR] = $c } END { print v[int(3 * NR / 4) + 1] - v[int(NR / 4) + 1] }'
}

# range FILE: the least and the largest number in the file.
range() {
  sort -n "$1" | sed -n '1h; $ { H; x; s/\n/ to /; p }'
}

# row LABEL SETUP BARE GOAL: one line of a table; GOAL is "-" for a figure shown but not judged.
# Counts the figures over their goal in `over`.
over=0
row() {
  local line
  line=$(awk -v label="$1" -v mine="$2" -v theirs="$3" -v goal="$4" 'BEGIN {
    ratio = mine / theirs
    verdict = (goal == "-") ? "shown, not judged" : sprintf("%s %.2f", ratio <= goal + 0 ? "ok: at most" : "OVER: goal", goal)
    printf "%-46s %10.1f %10.1f %6.3f  %s\n", label, mine, theirs, ratio, verdict
  }')
  echo "$line"
  [[ $line != *OVER* ]] || over=$((over + 1))
}

# scaled VALUE DIVISOR
scaled() {
  awk -v value="$1" -v divisor="$2" 'BEGIN { print value / divisor }'
}

report_goals() {
  if [ "$over" -eq 0 ]; then echo "every judged ratio meets its goal"; else echo "$over judged ratios miss their goals"; fi
}

heading() {
  printf '%-46s %10s %10s %6s  %s\n' "$1" setup "$2" ratio goal
}

# medians NAME COLUMN [DIVISOR]: the median of the column for each kind, in the order of KINDS.
medians() {
  local kind
  for kind in "${KINDS[@]}"; do scaled "$(median "$work/$1.$kind" "$2")" "${3:-1}"; done | paste -sd' '
}

# floor_row LABEL "SETUP BARE EMPTY LABEL": the two floors' figures and the ratios of setup and of
# the bare dialog to each; shown, never judged.
floor_heading() {
  printf '%-46s %10s %10s %7s %7s %7s %7s\n' "floors, medians" empty label "setup/e" "setup/l" "$1/e" "$1/l"
}
floor_row() {
  awk -v label="$1" -v figures="$2" 'BEGIN {
    split(figures, v, " ")
    printf "%-46s %10.1f %10.1f %7.3f %7.3f %7.3f %7.3f\n", label, v[3], v[4], v[1] / v[3], v[1] / v[4], v[2] / v[3], v[2] / v[4]
  }'
}

# instructions COMMAND...: the instructions the program runs until it first flushes its window's
# backing store to the screen, counted by callgrind. The program is ended at that moment.
instructions() {
  local out=$work/callgrind pid
  rm -rf "$out"
  mkdir "$out"
  valgrind --tool=callgrind --callgrind-out-file="$out/counts" --dump-before='QBackingStore::flush*' \
    "$@" >"$out/log" 2>&1 &
  pid=$!
  started+=("$pid")
  # The first dump is complete once its totals line is written.
  poll 3000 grep -q '^totals:' "$out/counts.1" || fail "callgrind saw no flush of $1: $(tail -n 5 "$out/log")"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  sed -n 's/^totals: *//p' "$out/counts.1"
}

measure_rounds qt ""
echo "counting instructions with callgrind" >&2
declare -A instructions_of
for kind in "${KINDS[@]}"; do
  read -r -a words <<<"${command[$kind]}"
  instructions_of[$kind]=$(instructions "${words[@]}")
done

echo "build $build (${build_type:-no build type}, sanitizers ${sanitized:-OFF}), Qt on Xvfb at 96 dpi with openbox"
heading "medians of $runs runs each" "bare"
row "start-up to first paint (ms)" "$(median "$work/qt.program" 1)" "$(median "$work/qt.bare" 1)" -
row "CPU time up to that paint (ms)" "$(median "$work/qt.program" 2)" "$(median "$work/qt.bare" 2)" -
row "peak resident memory (MiB)" "$(scaled "$(median "$work/qt.program" 3)" 1024)" \
  "$(scaled "$(median "$work/qt.bare" 3)" 1024)" "$MEMORY_GOAL"
row "instructions up to that paint (M, callgrind)" "$(scaled "${instructions_of[program]}" 1e6)" \
  "$(scaled "${instructions_of[bare]}" 1e6)" "$INSTRUCTIONS_GOAL"
echo "spread (IQR) of the times, setup and bare: $(spread "$work/qt.program" 1) and $(spread "$work/qt.bare" 1) ms" \
  "to the paint, $(spread "$work/qt.program" 2) and $(spread "$work/qt.bare" 2) ms of CPU"
echo
floor_heading "bare"
floor_row "start-up to first paint (ms)" "$(medians qt 1)"
floor_row "CPU time up to that paint (ms)" "$(medians qt 2)"
floor_row "peak resident memory (MiB)" "$(medians qt 3 1024)"
floor_row "instructions up to that paint (M, callgrind)" "$(for kind in "${KINDS[@]}"; do
  scaled "${instructions_of[$kind]}" 1e6; done | paste -sd' ')"

# --- setup.exe under Wine against a bare Win32 window with the same controls ---
if [ "${ZOK_WINDOWS:-ON}" = OFF ] || ! command -v wine >/dev/null ||
  ! command -v x86_64-w64-mingw32-g++-win32 >/dev/null; then
  echo "(no Windows row: ZOK_WINDOWS=OFF, or no wine or x86_64-w64-mingw32-g++-win32)"
  report_goals
  exit 0
fi
windows_build=$build/win64
if [ ! -f "$windows_build/CMakeCache.txt" ]; then
  cmake -S . -B "$windows_build" --toolchain cmake/toolchains/x86_64-w64-mingw32.cmake \
    -DCMAKE_BUILD_TYPE=Release -DZOK_SAMPLE_SETTINGS_TOOL="$(realpath "$build")/tools/make_sample_settings" \
    -DZOK_LINUX_SETUP="$(realpath "$build")/setup" >"$work/build.log" 2>&1 || fail "configuring the Windows build failed: $(tail -n 20 "$work/build.log")"
fi
cmake --build "$windows_build" -j"$(nproc)" --target setup sample_settings bench_bare_win32_dialog \
  bench_floor_win32_window \
  >"$work/build.log" 2>&1 || fail "building for Windows failed: $(tail -n 20 "$work/build.log")"
[ -f "$windows_build/zok.zok" ] || fail "no sample settings file at $windows_build/zok.zok"
windows_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$windows_build/CMakeCache.txt")

# The Wine prefix of the test runs, made once if it is not there yet; the benchmark uses a copy. The
# build's own loader, the 64-bit one, runs the programs.
PATH=$(realpath "$windows_build")/wine-command:$PATH
export PATH
wine_state=$windows_build/wine
if [ ! -f "$wine_state/prefix-ready" ]; then
  bash scripts/wine-session.sh start "$wine_state" winxp64 || fail "could not make the Wine prefix in $wine_state"
  bash scripts/wine-session.sh stop "$wine_state"
fi
# shellcheck source=../scripts/wine-desktop.sh
source scripts/wine-desktop.sh
export HOME=$work/home
mkdir -p "$HOME"
use_wine_prefix "$wine_state/prefix"
trap 'stop_wine; stop_all' EXIT

# start_server [OPTIONS...]: a wine server for the programs to come, in the foreground so that its
# process is known (server_pid); its own output goes to $work/server.log. Wine's services start
# with the first program and stay, so that the programs measured do not wait for them.
start_server() {
  wineserver -f -p "$@" </dev/null 2>"$work/server.log" &
  server_pid=$!
  started+=("$server_pid")
  wine cmd /c exit </dev/null >>"$work/wine.log" 2>&1 || fail "wine does not run: $(tail -n 5 "$work/wine.log")"
}

setup_exe=$windows_build/setup.exe
floor_exe=$windows_build/bench/win32/bench_floor_win32_window.exe
command=([program]="wine $setup_exe" [bare]="wine $windows_build/bench/win32/bench_bare_win32_dialog.exe"
  [empty]="wine $floor_exe $FLOOR_COLOR" [label]="wine $floor_exe $FLOOR_COLOR label")
start_server
set_wine_dpi 96
measure_rounds wine "--server-pid $server_pid"
stop_wine

# The wine server writes its trace in blocks, not as the requests come: the runs are made first, and
# their requests counted in the whole trace once the server has ended.
# run_traced FILE OPTIONS COMMAND...: one run, with the timer's OPTIONS (a string of words, or
# empty); the process id of the process that made the window appended to FILE.
run_traced() {
  local figures
  local -a timer_options
  read -r -a timer_options <<<"$2"
  figures=$("$measure" "${timer_options[@]}" "$WINDOW_NAME" "${@:3}" 2>"$work/last-run.log") \
    || fail "running ${*:3} failed: $(grep bench_wait_window "$work/last-run.log")"
  awk '$1 == "window_pid" { print $2 }' <<<"$figures" >>"$1"
}

# requests PID: the requests the process PID (the one that made the window) and its own threads
# made before its first paint: its first get_update_region request that asks for the region to
# paint (flag UPDATE_PAINT, 4), as BeginPaint and UpdateWindow do. Wine asks for the region to erase
# (flags 3, no UPDATE_PAINT) whenever a window is moved, shown or restacked, long before anything is
# painted. A trace line starts with the server's id of the calling thread; a request line has the
# request's name and its fields in parentheses, its reply line "() = " after the name. The process's
# first thread names the process's Unix pid; a thread it starts in itself (new_thread with
# process=ffffffff) is named in the reply. Every other process is left out, whether it is Wine's
# own (its services; the desktop, which the first program in a new wine server starts), a launcher
# that started the program or one the program started: how many requests they make in the same
# span depends on timing, and the desktop paints too.
requests() {
  awk -v pid="$1" '
    { thread = substr($1, 1, length($1) - 1) }
    $2 == "init_first_thread(" && $3 == "unix_pid=" pid "," { mine[thread] = 1 }
    !(thread in mine) { next }
    $2 == "get_update_region(" && $0 ~ /flags=[0-9a-f]*[4-7c-f][ ,]/ { painting = 1; exit }
    $2 ~ /^[a-z0-9_]+\($/ { count++ }
    $2 == "new_thread(" { own_thread[thread] = ($3 == "process=ffffffff,") }
    $2 == "new_thread()" && own_thread[thread] && match($0, /tid=[0-9a-f]+/) {
      mine[substr($0, RSTART + 4, RLENGTH - 4)] = 1
    }
    END {
      if (!painting) { print "no paint of process " pid " in the trace" > "/dev/stderr"; exit 1 }
      print count
    }
  ' "$work/server.log"
}

echo "counting wine-server requests" >&2
start_server -d1
for ((run = 1; run <= REQUEST_RUNS; run++)); do
  for kind in "${KINDS[@]}"; do
    read -r -a words <<<"${command[$kind]}"
    run_traced "$work/traced.$kind" "${options[$kind]:-}" "${words[@]}"
  done
done
stop_wine
for kind in "${KINDS[@]}"; do
  while read -r pid; do
    requests "$pid" >>"$work/requests.$kind" || fail "counting the requests of process $pid failed"
  done <"$work/traced.$kind"
  # The program's and the wine server's CPU time together, one run a line.
  awk '{ print $2 + $4 }' "$work/wine.$kind" >"$work/wine-both.$kind"
done

echo
echo "build $windows_build (${windows_type:-no build type}), Wine $(wine --version | sed 's/^wine-//') on the same Xvfb"
heading "medians of $runs runs each" "bare Win32"
row "start-up to first paint (ms)" "$(median "$work/wine.program" 1)" "$(median "$work/wine.bare" 1)" -
row "CPU time of the program up to that paint (ms)" "$(median "$work/wine.program" 2)" "$(median "$work/wine.bare" 2)" -
row "CPU time of the wine server meanwhile (ms)" "$(median "$work/wine.program" 4)" "$(median "$work/wine.bare" 4)" -
row "CPU time of both (ms)" "$(median "$work/wine-both.program" 1)" "$(median "$work/wine-both.bare" 1)" \
  "$WINDOWS_CPU_GOAL"
row "wine-server requests before the first paint" "$(median "$work/requests.program" 1)" \
  "$(median "$work/requests.bare" 1)" "$REQUESTS_GOAL"
row "peak resident memory (MiB)" "$(scaled "$(median "$work/wine.program" 3)" 1024)" \
  "$(scaled "$(median "$work/wine.bare" 3)" 1024)" "$MEMORY_GOAL"
echo "spread (IQR) of the times, setup and bare: $(spread "$work/wine.program" 1) and $(spread "$work/wine.bare" 1) ms" \
  "to the paint; requests counted in $REQUEST_RUNS runs of each, setup $(range "$work/requests.program")," \
  "bare $(range "$work/requests.bare")"
echo
floor_heading "bare"
floor_row "start-up to first paint (ms)" "$(medians wine 1)"
floor_row "CPU time of both (ms)" "$(medians wine-both 1)"
floor_row "wine-server requests before the first paint" "$(medians requests 1)"
floor_row "peak resident memory (MiB)" "$(medians wine 3 1024)"
echo "setup.exe: $(stat -c %s "$setup_exe") bytes"
report_goals
