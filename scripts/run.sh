#!/usr/bin/env bash
# Installs what is missing, builds, and opens the dialog on the sample settings file
# (build/zok.zok, written by the build when none is there).
set -euo pipefail
cd "$(dirname "$0")/.."
# Without any window system to show it on, say so before installing and building for nothing.
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
  echo "ZOK Setup needs a desktop session: please start it from your graphical desktop." >&2
  exit 0
fi
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
exec build/setup
