#!/usr/bin/env bash
# The bash completion of zok-settings, completed as an interactive bash would complete a line, and
# held to the program: every command and option it offers is one the program takes.
# Usage: bash-completion.sh COMPLETION ZOK_SETTINGS
set -uo pipefail
completion=$1
program=$2

keep_going=1
# shellcheck source=../support/fail.sh
source "$(dirname "$0")/../support/fail.sh"

# shellcheck source=/dev/null
source /usr/share/bash-completion/bash_completion
# shellcheck source=/dev/null
source "$completion"
# What readline breaks words at in an interactive shell.
COMP_WORDBREAKS=$' \t\n"'"'"'><=;|&(:'
# compopt works only inside a completion that bash itself runs.
compopt() { :; }

# The words of a line as readline hands them over: split at blanks, and "=" a word of its own.
# The completion's answer, sorted, one line.
complete_line() {
  local line=$1 token rest
  COMP_WORDS=()
  for token in $line; do
    while [[ $token == *=* ]]; do
      rest=${token#*=}
      [ -n "${token%%=*}" ] && COMP_WORDS+=("${token%%=*}")
      COMP_WORDS+=("=")
      token=$rest
    done
    [ -n "$token" ] && COMP_WORDS+=("$token")
  done
  [[ $line == *" " || $line == *= ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE=$line
  COMP_POINT=${#line}
  COMPREPLY=()
  _zok_settings zok-settings "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  printf '%s\n' "${COMPREPLY[@]}" | sort | paste -sd ' '
}

expect() {
  local line=$1 expected=$2 got
  got=$(complete_line "$line")
  [ "$got" = "$expected" ] || fail "\"$line\" completes to \"$got\", expected \"$expected\""
}

expect "zok-settings " "check export get import set show"
expect "zok-settings i" "import"
expect "zok-settings --" "--any-version --file --help --version"
expect "zok-settings --file /tmp/zok.zok s" "set show"
expect "zok-settings set --" "--any-version --dry-run --file --help --json"
expect "zok-settings export --" "--any-version --file --help"
expect "zok-settings check --j" "--json"
expect "zok-settings get Log" "LogEnabled LogFile"
expect "zok-settings set Mem" "MemFree= MemUpdate="
expect "zok-settings set MemUpdate=5 LogEnabled=" "off on"
expect "zok-settings set soundmode=" "default off wav"
expect "zok-settings set SoundMode=d" "default"
expect "zok-settings set MemUpdate=" ""
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
touch "$folder/alarm.wav"
expect "zok-settings set WAVFile=$folder/al" "$folder/alarm.wav"

# Every command and option offered is one the program takes: its help names them.
help=$("$program" --help) || fail "zok-settings --help failed"
for command in $(complete_line "zok-settings "); do
  command_help=$("$program" "$command" --help) || fail "zok-settings $command --help failed"
  [[ $help == *"$command"* ]] || fail "the help does not name the command $command"
  for option in $(complete_line "zok-settings $command --"); do
    [[ $help$command_help == *"$option"* ]] || fail "zok-settings $command does not take $option"
  done
done
# And every setting offered is one the help names.
for name in $(complete_line "zok-settings get "); do
  [[ $help == *"$name"* ]] || fail "the help does not name the setting $name"
done

failures_end
echo "bash completion: all lines complete as expected"
