#!/usr/bin/env bash
# The reading commands need read access only: a read-only file, and a file of root's that another
# user may read but not write, are shown, read, exported and checked by anyone, while set and
# import refuse them with the reason and leave every byte as it was. The real program on real
# files; the other user is nobody, which only root can become.
#
# Usage: reading_without_write_access.sh <zok-settings> <sample settings tool>
set -euo pipefail

program=$1
make_sample=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
# A copy that every user may run, wherever the build lies.
cp "$program" "$work/zok-settings"
chmod 755 "$work/zok-settings"
failures=0

# expect USER FILE CODE ERROR COMMAND...: the exit code, standard error exactly (empty for none), and the
# file byte for byte as it was; `show` must print what root's own show of the file printed.
expect() {
  local user=$1 file=$2 want_code=$3 want_err=$4 code=0
  shift 4
  local as=()
  if [ "$user" = nobody ]; then as=(setpriv --reuid=nobody --regid=nogroup --clear-groups); fi
  cp "$file" "$work/before"
  "${as[@]}" "$work/zok-settings" --file "$file" "$@" >"$work/out" 2>"$work/err" </dev/null || code=$?
  local problem=""
  if [ "$code" -ne "$want_code" ]; then
    problem="exit code $code instead of $want_code"
  elif [ "$(cat "$work/err")" != "$want_err" ]; then
    problem="standard error is \"$(cat "$work/err")\""
  elif ! cmp -s "$file" "$work/before"; then
    problem="the file changed"
  elif [ "$1" = show ] && ! cmp -s "$work/out" "$work/shown"; then
    problem="show printed something else than for its owner"
  fi
  if [ -n "$problem" ]; then
    echo "FAIL $user $(basename "$file") $*: $problem" >&2
    failures=$((failures + 1))
  else
    echo "ok   $user $(basename "$file") $*"
  fi
}

# every_command USER FILE REASON: the reading commands succeed, set and import are refused.
every_command() {
  local user=$1 file=$2 reason=$3
  "$work/zok-settings" --file "$file" show >"$work/shown"
  expect "$user" "$file" 0 "" show
  expect "$user" "$file" 0 "" get MemUpdate LogFile
  expect "$user" "$file" 0 "" export
  expect "$user" "$file" 0 "" check
  local refused="zok-settings: cannot open $file to change it: $reason"
  expect "$user" "$file" 4 "$refused" set MemUpdate=5
  printf 'Delay = 45\n' >"$work/import.txt"
  chmod 644 "$work/import.txt"
  expect "$user" "$file" 4 "$refused" import "$work/import.txt"
}

"$make_sample" "$work/read-only.zok" >/dev/null
chmod 444 "$work/read-only.zok"
every_command "$(id -un)" "$work/read-only.zok" "the file is read-only"

if [ "$(id -u)" -ne 0 ]; then
  echo "skipped: the cases of a file owned by another user need root, to become nobody" >&2
  [ "$failures" -eq 0 ] || exit 1
  exit 77
fi

"$make_sample" "$work/roots.zok" >/dev/null
chmod 644 "$work/roots.zok"
every_command nobody "$work/roots.zok" "permission denied; run it as root, or with sudo"
every_command nobody "$work/read-only.zok" "permission denied; run it as root, or with sudo"

[ "$failures" -eq 0 ]
