#!/usr/bin/env bash
# The built program started by an ordinary user beside a settings file of root's, in an X server of
# its own: it offers to start again as administrator before anything else, and when that does not
# happen the start-up fails with exactly its two error boxes and ends with 0, the file untouched.
# Needs root, to make the file root's and to start the program as another user.
#
# Usage: run_as_user_e2e.sh <built setup> <sample zok.zok> <screenshot folder>
set -euo pipefail

program=$1
sample=$2
shots=$3

failure_shot=failure.png
# shellcheck source=../support/fail.sh
source "$(dirname "$0")/../support/fail.sh"

[ "$(id -u)" -eq 0 ] || { echo "SKIP: only root can give the settings file to root and start an ordinary user" >&2; exit 77; }
for tool in Xvfb openbox xdotool wmctrl import cmp setpriv; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed" >&2; exit 77; }
done

# shellcheck source=../../scripts/x-session.sh
source "$(dirname "$0")/../../scripts/x-session.sh"

[ -x "$program" ] || fail "no program at $program"
[ -f "$sample" ] || fail "no sample settings file at $sample"
mkdir -p "$shots"
rm -f "$shots/failure.png"
unset QT_QPA_PLATFORM

# The ordinary user: no rights of its own, a home and a runtime folder of its own.
readonly user=65534
chmod 755 "$work"
user_home=$work/user-home
mkdir -p "$user_home/runtime"
chmod 700 "$user_home/runtime"
user_env=(HOME="$user_home" XDG_RUNTIME_DIR="$user_home/runtime")
# A sanitizer build reads its leak suppressions as the user, who may not reach them in the clone.
if [[ ${LSAN_OPTIONS:-} =~ (^|:)suppressions=([^:]*) ]]; then
  suppressions=${BASH_REMATCH[2]}
  cp "$suppressions" "$user_home/lsan-suppressions.txt"
  user_env+=(LSAN_OPTIONS="${LSAN_OPTIONS/"$suppressions"/$user_home/lsan-suppressions.txt}")
fi
chown -R "$user:$user" "$user_home"

# An X server without access control: the user's program connects to it like root's scripts do.
start_x_session -screen 0 1024x768x24

# shellcheck source=drive.sh
source "$(dirname "$0")/drive.sh"

# start_as_user FOLDER: the copy in that folder started by the user, with nothing to answer a
# password prompt: pkexec, where the user chooses to start again, can only fail.
start_as_user() {
  launch "$1" setpriv --reuid="$user" --regid="$user" --clear-groups \
    env "${user_env[@]}" "$1/setup" </dev/null
}

# The settings file as the package leaves it: root's, readable by everyone.
prepare_roots_file() {
  local dir
  dir=$(prepare "$1" "$sample")
  chmod 755 "$dir" "$dir/setup"
  chmod 644 "$dir/zok.zok"
  echo "$dir"
}

# The offer comes first, captioned with the application's title; the dialog is not shown meanwhile.
offer() {
  local box
  box=$(window setup)
  no_window "$MAIN_TITLE" || fail "$1: the dialog was shown without settings"
  no_window Error || fail "$1: an error box came before the offer"
  echo "$box"
}

# Then exactly the two error boxes of a failed start-up, one after the other, and the end with 0.
failed_start_up() {
  local box
  box=$(window Error)
  no_window setup || fail "$1: the offer was still open"
  keys "$box" Return
  poll 50 bash -c "! timeout 5 xdotool search --onlyvisible --name '^Error\$' | grep -qx $box" ||
    fail "$1: the first error box did not close"
  box=$(window Error)
  keys "$box" Return
  ended_with_zero "$1"
  no_window "$MAIN_TITLE" || fail "$1: the dialog was shown after a failed start-up"
  no_window Error || fail "$1: a third error box"
  expect_bytes "$sample" "$2/zok.zok" "$1"
}

dir=$(prepare_roots_file declined)
start_as_user "$dir"
box=$(offer "offer declined")
shot box_offer_restart
keys "$box" n
failed_start_up "offer declined" "$dir"

dir=$(prepare_roots_file escaped)
start_as_user "$dir"
box=$(offer "offer escaped")
keys "$box" Escape
failed_start_up "offer escaped" "$dir"

# Yes, but the rights cannot be had here: the same boxes, the same end.
dir=$(prepare_roots_file accepted)
start_as_user "$dir"
box=$(offer "offer accepted")
keys "$box" Return
failed_start_up "offer accepted without a way to authenticate" "$dir"

echo "end-to-end as an ordinary user: all scenarios passed; screenshots in $shots"
