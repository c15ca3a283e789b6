#!/usr/bin/env bash
# The Ansible role and module of the project, run by ansible-playbook itself over three hosts with
# different settings files: the check run predicts and writes nothing, the first run changes the
# hosts that differ, the second changes none, and a value refused on one host fails that host only.
# Every file is compared byte for byte after every run.
# Usage: run-playbooks.sh ZOK_SETTINGS MAKE_SAMPLE_SETTINGS COLLECTIONS_FOLDER (KEEP=1 keeps its folder)
set -euo pipefail
program=$(realpath "$1")
make_sample=$2
collections=$(realpath "$3")
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
[ -z "${KEEP:-}" ] || trap 'echo "kept $work"' EXIT
keep_going=1
# shellcheck source=../support/fail.sh
source "$(dirname "$0")/../support/fail.sh"

# The engine keeps its state in the test's folder and finds zok-settings on the path.
mkdir -p "$work/bin" "$work/home"
ln -s "$program" "$work/bin/zok-settings"
export PATH="$work/bin:$PATH" HOME="$work/home" ANSIBLE_HOME="$work/home/.ansible"
export ANSIBLE_CONFIG="$work/none.cfg" ANSIBLE_COLLECTIONS_PATH="$collections"
export ANSIBLE_LOCAL_TEMP="$work/tmp" ANSIBLE_REMOTE_TEMP="$work/tmp" ANSIBLE_NOCOLOR=1 ANSIBLE_RETRY_FILES_ENABLED=0
touch "$work/none.cfg"

zok() { "$program" --file "$@" >/dev/null; }
# Bytes after the record, which nothing may change.
tail_bytes() { printf 'after the record %s' "$1" >>"$2"; }

# h1: the sample file; h2: already the office's values, typed otherwise; h3: one value differs.
"$make_sample" "$work/h1.zok"
cp "$work/h1.zok" "$work/h2.zok"
zok "$work/h2.zok" set "MemUpdate=\$A" BackColor=#a0b0c0 LogEnabled=ON 'LogFile=/var/log/zok office.log' SoundMode=WAV
cp "$work/h2.zok" "$work/h3.zok"
zok "$work/h3.zok" set MemUpdate=20
for host in h1 h2 h3; do
  tail_bytes "$host" "$work/$host.zok"
  cp "$work/$host.zok" "$work/$host.start"
done
# What each file must become: the same change made by hand.
for host in h1 h2 h3; do
  cp "$work/$host.start" "$work/$host.expected"
  zok "$work/$host.expected" set MemUpdate=10 BackColor=#A0B0C0 LogEnabled=on 'LogFile=/var/log/zok office.log' \
    SoundMode=wav
done

cat >"$work/inventory" <<INVENTORY
[office]
h1 zok_file=$work/h1.zok
h2 zok_file=$work/h2.zok
h3 zok_file=$work/h3.zok

[office:vars]
ansible_connection=local
ansible_python_interpreter=$(command -v python3)
INVENTORY

playbook() {
  local log=$1
  shift
  local status=0
  ansible-playbook -i "$work/inventory" "$here/office.yml" "$@" >"$work/$log" 2>&1 || status=$?
  echo "$status"
}
# The recap's count of one kind for a host.
recap() { sed -n "s/^$2 *:.* $3=\([0-9]*\) .*/\1/p" "$work/$1"; }
expect_recap() {
  local log=$1 kind=$2 host expected got
  shift 2
  for host in h1 h2 h3; do
    expected=$1
    shift
    got=$(recap "$log" "$host" "$kind")
    [ "$got" = "$expected" ] || fail "$log: $host has $kind=$got, expected $expected"
  done
}
expect_files() {
  local what=$1 host
  shift
  for host in h1 h2 h3; do
    cmp -s "$work/$host.zok" "$work/$host.$1" || fail "after $what, $host's file is not its $1 bytes"
    shift
  done
}
show_log() { sed 's/^/    /' "$work/$1" >&2; }

echo "--- check mode, with the diff"
status=$(playbook check.log --check --diff)
[ "$status" = 0 ] || { fail "the check run ended with $status"; show_log check.log; }
expect_recap check.log changed 1 0 1
expect_files "the check run" start start start
if ! grep -qx -- '-    "MemUpdate": "20"' "$work/check.log" || ! grep -qx -- '+    "MemUpdate": "10"' "$work/check.log"; then
  fail "the diff does not show h3's old and new MemUpdate"
  show_log check.log
fi
grep -q -- '+    "BackColor": "#a0b0c0"' "$work/check.log" || fail "the diff does not show h1's new BackColor"

echo "--- the first run"
status=$(playbook first.log)
[ "$status" = 0 ] || { fail "the first run ended with $status"; show_log first.log; }
expect_recap first.log changed 1 0 1
expect_files "the first run" expected expected expected

echo "--- the second run"
status=$(playbook second.log --diff)
[ "$status" = 0 ] || { fail "the second run ended with $status"; show_log second.log; }
expect_recap second.log changed 0 0 0
expect_files "the second run" expected expected expected

echo "--- a value refused on one host"
for host in h1 h2; do zok "$work/$host.expected" set Delay=77; done
status=$(playbook refused.log -e '{"later_settings": {"Delay": 77}, "host_settings": {"h3": {"CPULimit": 101}}}')
[ "$status" = 2 ] || fail "the run with a refused value ended with $status, expected 2"
expect_recap refused.log failed 0 0 1
expect_recap refused.log changed 1 1 0
grep -q 'CPULimit=101 refused: ' "$work/refused.log" || { fail "h3's failure lacks zok-settings' message"; show_log refused.log; }
expect_files "the run with a refused value" expected expected expected

failures_end
echo "the role and its module did as expected on every host"
