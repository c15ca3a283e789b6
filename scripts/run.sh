#!/usr/bin/env bash
# Installs what is missing, builds, and opens the dialog on the sample settings file
# (build/zok.zok, written by the build when none is there).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
exec build/setup
