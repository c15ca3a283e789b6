# shellcheck shell=bash
# shellcheck disable=SC2154 # app: the running copy, from start() in drive.sh
# Sourced by the Linux end-to-end scripts after drive.sh: the click made while the program was too
# busy to see the file picker close. The program is held still from before the picker's Return
# until after the click, as a loaded machine does: the picker's name-field completion still holds
# the mouse when the click comes, and the picker's own event loop hands the click on while it winds
# down. The click is not lost.

# click_as_the_picker_closes FOLDER FILE: the copy of the program in FOLDER (from prepare()) picks
# the existing FILE as its log file and is clicked on Save and Quit as the picker closes; the file
# chosen must be in the settings it saved. Fails through fail().
click_as_the_picker_closes() {
  local dir=$1 file=$2 main picker held
  start "$dir" "$(dirname "$file")"
  main=$(window "$MAIN_TITLE")
  keys "$main" Tab Tab Tab Tab Tab Tab space Tab space
  picker=$(window "ZOK log file selection")
  type_text "$picker" "$file"
  sleep 0.5
  held=$(pgrep -P "$app") || fail "the program is not running"
  kill -STOP "$held"
  timeout 10 xdotool key --clearmodifiers Return
  sleep 0.3
  click_in "$main" "$SAVE_X" "$SAVE_Y"
  kill -CONT "$held"
  ended_with_zero "Save and Quit clicked as the picker closed"
  grep -q "$file" "$dir/zok.zok" || fail "the file chosen just before Save and Quit was not kept"
}
