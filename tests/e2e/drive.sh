# shellcheck shell=bash disable=SC2154  # shots is the sourcing script's
# Sourced by the Linux end-to-end scripts after x-session.sh: the shared driving helpers, and what
# only the Linux program needs. The sourcing script sets program, shots and fail(); start() sets
# app, the process id of the running copy.

# shellcheck source=../support/x-driver.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/x-driver.sh"

# Starts the copy in a folder from prepare(), with the current folder given or that one. Its output
# goes beside the current folder: a file in the program's folder would be one the program made.
start() {
  launch "${2:-$1}" "$1/setup"
}

shot() {
  sleep 0.5
  timeout 10 import -window root "$shots/$1.png"
}
