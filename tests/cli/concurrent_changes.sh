#!/usr/bin/env bash
# Two zok-settings changing different settings of one file at the same moment, round after round:
# a set and an import, each holding the change lock from its read to its write. Neither change
# may be lost, and both must report success.
#
# Usage: concurrent_changes.sh <zok-settings> <sample settings tool> [rounds] [runner...]
# A runner starts the program when it is not a program of this system: the Windows one under Wine,
# which names this system's files on its drive Z:.
set -euo pipefail

program=$1
make_sample=$2
rounds=${3:-300}
shift $(($# < 3 ? $# : 3))
runner=("$@")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$make_sample" "$work/zok.zok" >/dev/null
drive=""
if [ ${#runner[@]} -gt 0 ]; then drive=Z:; fi
file=$drive$work/zok.zok

zok() {
  "${runner[@]}" "$program" --file "$file" "$@"
}

for ((round = 1; round <= rounds; round++)); do
  memory=$((round % 3600 + 1))
  cpu=$((round % 3600 + 5000))
  printf 'CPUUpdate = %d\n' "$cpu" >"$work/import.txt"
  zok set "MemUpdate=$memory" >"$work/set.out" 2>&1 &
  setter=$!
  zok import "$drive$work/import.txt" >"$work/import.out" 2>&1 &
  importer=$!
  status=0
  wait "$setter" || status=$?
  wait "$importer" || status=$((status + $?))
  if [ "$status" -ne 0 ]; then
    echo "round $round: a change failed:" >&2
    cat "$work/set.out" "$work/import.out" >&2
    exit 1
  fi
  got=$(zok get MemUpdate CPUUpdate | tr -d '\r' | tr '\n' ' ')
  if [ "$got" != "$memory $cpu " ]; then
    echo "round $round: MemUpdate and CPUUpdate are $got instead of $memory $cpu: a change was lost" >&2
    exit 1
  fi
done
echo "ok   $rounds rounds, no change lost"
