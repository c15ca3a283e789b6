# shellcheck shell=bash disable=SC2154  # shots and failure_shot are the sourcing script's
# Sourced first by the end-to-end scripts: fail MESSAGE says what failed on standard error, leaves a
# screenshot of the whole screen as $shots/$failure_shot when the script names one, and ends the
# script with 1.
fail() {
  echo "FAIL: $*" >&2
  if [ -n "${failure_shot:-}" ]; then
    timeout 10 import -window root "$shots/$failure_shot" 2>/dev/null || true
  fi
  exit 1
}
