#!/usr/bin/env bash
# zok-settings, the built program, importing from what is not a settings text, and with its reads
# failing: each ends with status 4 and says why, the settings file keeping every byte; a good text
# still imports.
# Usage: import_sources.sh SAMPLE_SETTINGS FAULT_LIBRARY PROGRAM...
#   FAULT_LIBRARY is preloaded to make system calls fail, "-" where there is none (under Wine,
#   which also leaves out the FIFO and the device: they are Linux's).
set -euo pipefail
keep_going=1
# shellcheck source=../support/fail.sh
source "$(dirname "$0")/../support/fail.sh"
sample=$(realpath "$1")
faults=$2
shift 2
[ "$faults" = - ] || faults=$(realpath "$faults")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
cp "$sample" zok.zok
mkdir folder
printf 'Delay = 45\n' >good.txt
# Longer than one read: the first line would be applied if a failed second read passed for the end.
{
  printf 'Delay = 45\n'
  for _ in $(seq 2000); do printf '# a comment line to make the text longer than one read\n'; done
} >long.txt

# expect STATUS TEXT -- COMMAND...: the status, TEXT in standard error (or, for status 1, output),
# and the settings file as it was.
expect() {
  local want=$1 text=$2 status=0
  shift 3
  "$@" >out.txt 2>err.txt || status=$?
  [ "$status" -eq "$want" ] || fail "$*: status $status, not $want; $(cat err.txt)"
  grep -qF "$text" err.txt out.txt || fail "$*: no \"$text\" in: $(cat err.txt out.txt)"
  cmp -s "$sample" zok.zok || { fail "$*: the settings file changed"; cp "$sample" zok.zok; }
}

expect 4 "cannot read standard input" -- "$@" --file zok.zok import - <folder
expect 4 "folder is not a regular file" -- "$@" --file zok.zok import folder
(head -c 2000000 /dev/zero || true) | expect 4 "larger than 1 MiB" -- "$@" --file zok.zok import -

if [ "$faults" != - ]; then
  mkfifo fifo
  expect 4 "fifo is not a regular file" -- timeout 20 "$@" --file zok.zok import fifo
  expect 4 "/dev/zero is not a regular file" -- "$@" --file zok.zok import /dev/zero
  # shellcheck disable=SC2317 # run through expect
  with_fault() {
    local fault=$1
    shift
    # A sanitizer's runtime would otherwise insist on being the first library.
    ZOK_SYSCALL_FAULT=$fault LD_PRELOAD=$faults ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0 "$@"
  }
  expect 4 "cannot read long.txt: Input/output error" -- with_fault "read fails 2" "$@" --file zok.zok import long.txt
  expect 4 "cannot read standard input: Input/output error" -- with_fault "read fails 2" "$@" --file zok.zok import - <long.txt
  expect 1 "the machine's memory could not be read" -- with_fault "sysinfo fails" "$@" --file zok.zok check
  expect 4 "zok.zok" -- with_fault "pwrite fails" "$@" --file zok.zok set MemUpdate=45
fi

# A good text still imports, from a file and from standard input.
for source in good.txt -; do
  status=0
  "$@" --file zok.zok import "$source" <good.txt 2>err.txt || status=$?
  [ "$status" -eq 0 ] || fail "import $source of a good text: status $status; $(cat err.txt)"
  ! cmp -s "$sample" zok.zok || fail "import $source of a good text changed nothing"
  cp "$sample" zok.zok
done
failures_end
