# shellcheck shell=bash disable=SC2154  # shots, failure_shot and keep_going are the sourcing script's
# Sourced first by the test scripts: fail MESSAGE says what failed on standard error, leaves a
# screenshot of the whole screen as $shots/$failure_shot when the script names one, and ends the
# script with 1. A script that sets keep_going goes on after a failure, to report every one: fail
# then counts it, and failures_end ends the script with 1 when any was counted.
failures=0
fail() {
  echo "FAIL: $*" >&2
  if [ -n "${failure_shot:-}" ]; then
    timeout 10 import -window root "$shots/$failure_shot" 2>/dev/null || true
  fi
  if [ -n "${keep_going:-}" ]; then
    failures=$((failures + 1))
    return 0
  fi
  exit 1
}

failures_end() {
  [ "$failures" -eq 0 ] || exit 1
}
