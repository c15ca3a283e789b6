#!/usr/bin/env bash
# setup.exe under Wine in an X server of its own with a window manager: driven with real key presses
# and clicks, read from outside by the window reader, its settings file checked byte for byte afterwards.
# Then the pages and each kind of message box are photographed at 96 and at 192 dpi.
#
# Usage: run_e2e_win32.sh <setup.exe> <window_reader.exe> <sample zok.zok> <Wine prefix to copy> <screenshot folder>
set -Eeuo pipefail

program=$1
window_reader=$2
sample=$3
template=$4
shots=$5

failure_shot=failure.png
# shellcheck source=../support/fail.sh
source "$(dirname "$0")/../support/fail.sh"

trap 'fail "line $LINENO: $BASH_COMMAND"' ERR
here=$(dirname "$0")
# shellcheck source=../../scripts/x-session.sh
source "$here/../../scripts/x-session.sh"
# shellcheck source=../support/x-driver.sh
source "$here/../support/x-driver.sh"
# shellcheck source=../../scripts/wine-desktop.sh
source "$here/../../scripts/wine-desktop.sh"
# shellcheck source=window-reader.sh
source "$here/window-reader.sh"

for tool in Xvfb openbox xdotool wmctrl xprop xwininfo import cmp wine wineserver; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed" >&2; exit 77; }
done
for file in "$program" "$window_reader" "$sample"; do
  [ -f "$file" ] || fail "no $file"
done
mkdir -p "$shots"
rm -f "$shots"/*.png
export HOME="$work/home"
mkdir -p "$HOME"
# Wine takes its code page and the encoding of file names from the locale: English, names in UTF-8.
export LC_ALL=C.UTF-8

start_x_session -screen 0 1280x1024x24
use_wine_prefix "$template"

readonly MEM_UPDATE_LABEL='Memory usage sensor refresh interval :'
readonly NOT_A_NUMBER="The value you have typed doesn't seem to be a valid number !"
readonly CANNOT_FIND='Setup couldn'\''t find the zok.zok file !'
readonly START_FAILURE_BEGINS='The ZOK Setup was not able to initialize.'
readonly PATH_NOT_HELD='The path of the chosen file contains characters that the zok.zok file cannot hold. Please choose a file with another path.'
# Not in Windows-1252, the code page Wine gives the English locale.
readonly UNHOLDABLE_NAME='Āx.wav'

start_setup() {
  launch "$1" wine setup.exe
}

# The main window and its controls as the window reader reads them, once the window is there.
read_main() {
  read_windows --wait 20 controls "$MAIN_TITLE" || fail "no window \"$MAIN_TITLE\": $(read_windows windows)"
}

# expect_main WHAT KEY=VALUE...: waits up to 10 s for the main window to show a line with all the
# fields (the program may still be acting on the last input), and leaves its lines in `controls`.
expect_main() {
  local what=$1 i
  shift
  for ((i = 0; i < 20; i++)); do
    controls=$(read_main)
    [ -n "$(matching "$@" <<<"$controls")" ] && return
    sleep 0.2
  done
  expect_line "$what" "$controls" "$@"
}

# expect_client_size WIDTH HEIGHT: of the main window read last.
expect_client_size() {
  local client
  client=$(matching "caption=$MAIN_TITLE" <<<"$controls" | field client)
  [[ $client == *,*,"$1,$2" ]] || fail "the client area is $client (left, top, width, height), not $1 by $2"
}

# The width of the memory sensor's label in the main window read last; labels fit their caption.
label_width() {
  matching class=Static "text=$MEM_UPDATE_LABEL" <<<"$controls" | field rect | cut -d, -f3
}

# The message box with this caption, once it is there.
read_box() {
  read_windows --wait 20 box "$1" || fail "no message box \"$1\": $(read_windows windows)"
}

# The plain box, captioned with the application title like the program's taskbar button: of the
# two, the box is the one made for another window (WM_TRANSIENT_FOR). Waits up to 20 s.
plain_box() {
  local id i
  for ((i = 0; i < 100; i++)); do
    for id in $(timeout 5 xdotool search --onlyvisible --name '^setup$' 2>/dev/null || true); do
      timeout 5 xprop -id "$id" WM_TRANSIENT_FOR | grep -q 'window id' && { echo "$id"; return; }
    done
    sleep 0.2
  done
  fail "no plain box: $(read_windows windows)"
}

no_box() {
  ! read_windows box "$1" >/dev/null
}

# The windows a taskbar lists, one "X id<tab>title" a line: the window manager's clients that do
# not ask to be left off it.
taskbar_windows() {
  local id
  for id in $(timeout 5 xprop -root _NET_CLIENT_LIST | sed -n 's/^[^#]*# //p' | tr -d ,); do
    timeout 5 xprop -id "$id" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR && continue
    printf '%s\t%s\n' "$id" "$(timeout 5 xprop -id "$id" _NET_WM_NAME | sed -n 's/^[^"]*"\(.*\)"$/\1/p')"
  done
}

# expect_taskbar_title WHEN: the taskbar lists the program once, under the application title,
# whichever window or box is shown.
expect_taskbar_title() {
  local taskbar
  taskbar=$(taskbar_windows)
  [ "$(cut -f2 <<<"$taskbar")" = setup ] || fail "$1: the taskbar lists \"$taskbar\", not setup alone"
}

# The program runs on with its window shown.
still_open() {
  running "$app" && ! no_window "$MAIN_TITLE"
}

main_window_shown() {
  [ -n "$(read_windows windows | matching "caption=$MAIN_TITLE")" ]
}

start_failure_shown() {
  [[ $(read_windows box Error | field text) == "$START_FAILURE_BEGINS"* ]]
}

shot() {
  sleep 0.5
  timeout 10 import -frame -window "$2" "$shots/$1.png"
}

# --- 96 dpi: the behaviour ---
start_wine
set_wine_dpi 96
start_window_reader

# An edit saved; the four pages on the way.
dir=$(prepare saved "$sample")
start_setup "$dir"
main=$(window "$MAIN_TITLE")
expect_main "start" class=Edit "label=$MEM_UPDATE_LABEL" text=2 focused=1
expect_line "start" "$controls" class=SysTabControl32 "tabs=Sensors|Sounds|Colors|About" page=Sensors
expect_line "start" "$controls" "caption=$MAIN_TITLE" active=1
expect_client_size 426 303
# The taskbar lists the program once, under the application title, while the window keeps its caption.
expect_taskbar_title "the dialog"
label_width_96=$(label_width)
# Screen readers name each edit after the label just before it in the z-order, on each page once
# it is shown: a page's controls are made when it is first shown.
declare -A edit_labels=(
  [Sensors]="$MEM_UPDATE_LABEL|CPU usage sensor refresh interval :|If free physical memory is lower than :|... and CPU usage is under :|Delay between optimizations :"
  [Sounds]='Play sound if free physical memory is lower than :|Play sound if free virtual memory is lower than :'
)
expect_edit_labels() {
  local label labels
  IFS='|' read -r -a labels <<<"${edit_labels[$1]:-}"
  for label in "${labels[@]}"; do
    expect_line "edit labels" "$controls" class=Edit "label=$label"
  done
}
expect_edit_labels Sensors
shot page_sensors "$main"
keys "$main" ctrl+a
type_text "$main" 45
expect_main "typed" class=Edit "label=$MEM_UPDATE_LABEL" text=45 focused=1
for page in Sounds Colors About; do
  keys "$main" ctrl+Tab
  expect_main "ctrl+Tab" class=SysTabControl32 "page=$page"
  expect_edit_labels "$page"
  shot "page_${page,,}" "$main"
done
expect_line "About page" "$controls" class=Button "text=Visit Home page" visible=1
click_at "$controls" class=Button "text=Save and Quit"
ended_with_zero "Save and Quit"
cp "$sample" "$work/expected"
patch "$work/expected" 8 45 # the memory sensor's refresh interval
expect_bytes "$work/expected" "$dir/zok.zok" "Save and Quit"

# Every close refused; entries refused in a plain box; the pickers cancelled; quit without saving.
dir=$(prepare refused "$sample")
start_setup "$dir"
main=$(window "$MAIN_TITLE")
expect_main "start" class=Edit "label=$MEM_UPDATE_LABEL" focused=1
timeout 5 wmctrl -c "$MAIN_TITLE"
sleep 1
still_open || fail "the window manager's close was not refused"
keys "$main" alt+F4
sleep 1
still_open || fail "Alt+F4 was not refused"
click_close_box "$main"
sleep 1
still_open || fail "the close box was not refused"
button=$(taskbar_windows | cut -f1)
timeout 5 wmctrl -i -c "$button"
sleep 1
still_open || fail "the taskbar button's close was not refused"
# Chosen on the taskbar, the button brings the window forward with the focus where it was.
timeout 5 wmctrl -i -a "$button"
expect_main "the taskbar button chosen" "caption=$MAIN_TITLE" active=1
expect_line "the taskbar button chosen" "$controls" class=Edit "label=$MEM_UPDATE_LABEL" focused=1
keys "$main" ctrl+a
type_text "$main" 77abc
keys "$main" Tab
box=$(read_box setup)
expect_line "refused entry" "$box" "text=$NOT_A_NUMBER" icon=none buttons=OK "owner=$MAIN_TITLE"
# Chosen on the taskbar while the box is open, the button brings the box forward.
timeout 5 wmctrl -i -a "$button"
sleep 0.5
expect_line "the taskbar button chosen over the box" "$(read_box setup)" active=1
shot box_plain "$(plain_box)"
# Through its close box, which shows that the clicks on the main window's close box above land.
click_close_box "$(plain_box)"
poll 50 no_box setup || fail "the plain box did not close through its close box"
# The focus is back in the refused edit with its whole text selected: typing replaces it.
expect_main "after the plain box" class=Edit "label=$MEM_UPDATE_LABEL" text=77abc focused=1 \
  selection=0,5
type_text "$main" 77
keys "$main" Tab
no_box setup || fail "a corrected entry was refused"
# The next edit refused too, its box closed with Alt+F4, which shows that the Alt+F4 above arrived.
type_text "$main" abc
keys "$main" Tab
read_box setup >/dev/null
keys "$(plain_box)" alt+F4
poll 50 no_box setup || fail "the plain box did not close with Alt+F4"
expect_main "after Alt+F4 on the plain box" class=Edit "label=CPU usage sensor refresh interval :" text=abc focused=1
type_text "$main" 5
# Both pickers open in the built program, which loads the common dialogs on their first use. A file
# whose path the system's code page cannot hold is refused in a plain box and changes nothing; the
# colour picker cancelled changes nothing.
touch "$dir/$UNHOLDABLE_NAME"
keys "$main" ctrl+Tab
expect_main "Sounds page" class=SysTabControl32 page=Sounds
click_at "$controls" class=Button "text=Change File" visible=1
picker=$(window 'ZOK wav file selection')
shot picker_file "$picker"
# Chosen in the list, the only file there: xdotool cannot type a character outside the keyboard's
# layout into Wine reliably.
click_at "$(read_windows controls 'ZOK wav file selection')" class=SysListView32
keys "$picker" Home
expect_line "the file picked in the list" "$(read_windows controls 'ZOK wav file selection')" class=Edit \
  "text=$UNHOLDABLE_NAME"
keys "$picker" Return
expect_line "a path outside the code page" "$(read_box setup)" "text=$PATH_NOT_HELD" icon=none buttons=OK
keys "$(plain_box)" Return
poll 50 no_box setup || fail "the box about the path did not close"
expect_main "path refused" class=Button kind=radio "text=Use WAV file" checked=0
expect_line "path refused" "$controls" class=Button kind=radio "text=Use the default Windows sound" checked=1
keys "$main" ctrl+Tab
expect_main "Colors page" class=SysTabControl32 page=Colors
click_at "$controls" class=Button text=Change visible=1
picker=$(window Color)
shot picker_color "$picker"
keys "$picker" Escape
poll 50 no_window Color || fail "the colour picker did not close on Escape"
click_at "$(read_main)" class=Button "text=Dont' Save and Quit"
ended_with_zero "Dont' Save and Quit"
expect_bytes "$sample" "$dir/zok.zok" "Dont' Save and Quit"

# No settings file: two error boxes, no window, exit code 0.
dir=$(prepare missing)
start_setup "$dir"
box=$(read_box Error)
expect_line "missing file" "$box" "text=$CANNOT_FIND" icon=error buttons=OK default=OK
expect_taskbar_title "missing file"
shot box_error "$(window Error)"
! main_window_shown || fail "the dialog was shown without settings"
keys "$(window Error)" Return
poll 100 start_failure_shown || fail "no start-up failure box after the first error: $(read_windows boxes)"
expect_line "missing file" "$(read_box Error)" icon=error buttons=OK
expect_taskbar_title "start-up failure"
shot box_error_startup "$(window Error)"
keys "$(window Error)" Return
ended_with_zero "missing settings file"
[ ! -e "$dir/zok.zok" ] || fail "a settings file was created"

# Another version: the warning answered No ends after the start-up failure box; answered Yes or
# closed through the window manager, it goes on.
cp "$sample" "$work/version24"
patch "$work/version24" 0 24
dir=$(prepare warning_no "$work/version24")
start_setup "$dir"
box=$(read_box Warning)
expect_line "version warning" "$box" icon=warning "buttons=&Yes|&No" "default=&Yes" "focus=&Yes"
expect_taskbar_title "version warning"
shot box_warning "$(window Warning)"
click_box_button "$box" "&No"
poll 100 start_failure_shown || fail "answered No: no start-up failure box: $(read_windows boxes)"
! main_window_shown || fail "the dialog was shown after the warning was answered No"
keys "$(window Error)" Return
ended_with_zero "warning answered No"
expect_bytes "$work/version24" "$dir/zok.zok" "warning answered No"

for answer in Yes closed; do
  dir=$(prepare "warning_$answer" "$work/version24")
  start_setup "$dir"
  box=$(read_box Warning)
  if [ "$answer" = Yes ]; then
    click_box_button "$box" "&Yes"
  else
    timeout 5 wmctrl -c Warning
  fi
  click_at "$(read_main)" class=Button "text=Dont' Save and Quit"
  ended_with_zero "warning $answer"
  expect_bytes "$work/version24" "$dir/zok.zok" "warning $answer"
done

# --- 192 dpi: the layout doubled, and the same pictures ---
set_wine_dpi 192
start_window_reader
dir=$(prepare dpi192 "$sample")
start_setup "$dir"
main=$(window "$MAIN_TITLE")
expect_main "192 dpi" class=Edit "label=$MEM_UPDATE_LABEL" focused=1
expect_client_size 852 606
# The text grows with the layout: a font that lacks the size must not stay small.
label_width_192=$(label_width)
((label_width_192 * 10 >= label_width_96 * 18)) ||
  fail "192 dpi: the label \"$MEM_UPDATE_LABEL\" is $label_width_192 px wide, $label_width_96 px at 96 dpi"
expect_line "192 dpi" "$controls" class=Button "text=Save and Quit" rect=80,548,280,50
shot page_sensors_192dpi "$main"
for page in Sounds Colors About; do
  keys "$main" ctrl+Tab
  expect_main "192 dpi" class=SysTabControl32 "page=$page"
  shot "page_${page,,}_192dpi" "$main"
done
keys "$main" ctrl+Tab
keys "$main" ctrl+a
type_text "$main" x
keys "$main" Tab
read_box setup >/dev/null
shot box_plain_192dpi "$(plain_box)"
keys "$(plain_box)" Return
poll 50 no_box setup || fail "192 dpi: the plain box did not close"
type_text "$main" 2
click_at "$(read_main)" class=Button "text=Dont' Save and Quit"
ended_with_zero "192 dpi: Dont' Save and Quit"

dir=$(prepare dpi192_warning "$work/version24")
start_setup "$dir"
box=$(read_box Warning)
shot box_warning_192dpi "$(window Warning)"
click_box_button "$box" "&No"
poll 100 start_failure_shown || fail "192 dpi: no start-up failure box"
shot box_error_192dpi "$(window Error)"
keys "$(window Error)" Return
ended_with_zero "192 dpi: warning answered No"
stop_window_reader
stop_wine

echo "end-to-end under Wine: all scenarios passed; screenshots in $shots"
