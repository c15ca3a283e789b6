#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (the window tests included).
# BUILD_DIR and CMAKE_ARGS may be set to build elsewhere or with other options. The Windows program
# is built too, 64 and 32 bits, in the folders win64 and win32 inside the build folder, and its
# tests run under Wine in the same test run, the 32-bit ones through an emulator; ZOK_WINDOWS=OFF
# leaves it out. ZOK_WERROR=ON makes every warning of the project's code an error in all three
# builds, as continuous integration has it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=${BUILD_DIR:-build}
windows=${ZOK_WINDOWS:-ON}
werror=${ZOK_WERROR:-OFF}
# shellcheck disable=SC2086
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZOK_WINDOWS="$windows" -DZOK_WERROR="$werror" ${CMAKE_ARGS:-}
cmake --build "$build" -j"$(nproc)"
if [ "$windows" = ON ]; then
  # The Windows builds take the build machine's tools and the Linux program from the Linux build.
  linux=$(realpath "$build")
  for target in win64:x86_64-w64-mingw32 win32:i686-w64-mingw32; do
    name=${target%%:*}
    cmake -S . -B "$build/$name" --toolchain "cmake/toolchains/${target#*:}.cmake" -DCMAKE_BUILD_TYPE=Release \
      -DZOK_WERROR="$werror" -DZOK_SAMPLE_SETTINGS_TOOL="$linux/tools/make_sample_settings" -DZOK_LINUX_SETUP="$linux/setup" \
      -DZOK_SCREENSHOTS_DIR="$linux/screenshots/$name"
    cmake --build "$build/$name" -j"$(nproc)"
  done
fi
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
