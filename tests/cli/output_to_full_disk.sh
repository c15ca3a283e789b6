#!/usr/bin/env bash
# zok-settings, the built program, with its standard output on a full disk: every command that
# writes to it ends with status 4 and says why, and the settings file keeps every byte.
# Usage: output_to_full_disk.sh SAMPLE_SETTINGS PROGRAM... (PROGRAM may be a loader and the program)
set -euo pipefail
sample=$(realpath "$1")
shift
[ -e /dev/full ] || { echo "SKIP: this system has no /dev/full" >&2; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$sample" "$work/zok.zok"
cd "$work"

failed=0
for command in show export "get MemUpdate LogFile" --version --help; do
  status=0
  # shellcheck disable=SC2086 # the command's words are meant to split
  "$@" --file zok.zok $command >/dev/full 2>err.txt || status=$?
  if [ "$status" -ne 4 ] || ! grep -q "cannot write to standard output: No space left on device" err.txt; then
    echo "FAIL: $command to a full disk: status $status, standard error: $(cat err.txt)" >&2
    failed=1
  fi
  cmp -s "$sample" zok.zok || { echo "FAIL: $command changed the settings file" >&2; failed=1; }
done
exit "$failed"
