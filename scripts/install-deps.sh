#!/usr/bin/env bash
# Installs, on Debian 12, whatever of the build and test dependencies is missing.
set -euo pipefail

packages=(
  g++ cmake make pkg-config libgtest-dev           # build and unit tests
  qt6-base-dev                                      # the window
  clang libclang-rt-14-dev clang-format             # fuzzers, layout check
  shellcheck clang-tidy                             # checking the shell scripts and the sources
  fonts-liberation                                  # metric-fitting dialog fonts
  locales                                           # a decimal-comma locale for the tests
  xvfb xauth openbox xdotool wmctrl x11-utils       # end-to-end tests in a real X session
  imagemagick                                       # screenshots of the end-to-end run
  dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0  # reading the window as a screen reader does
  libx11-dev                                        # held keys on X11; the start-up benchmark's window timer
  valgrind                                          # the start-up benchmark's instruction count
  libxml2-utils polkitd                             # the package's polkit action against polkit's DTD
  desktop-file-utils appstream lintian debootstrap  # the Debian package and its checks
  zip unzip icoutils                                # the Windows archive, the programs' resources
  libcli11-dev                                      # the command line of zok-settings
  bash-completion                                   # testing its completion
  ansible-core python3-venv                         # testing its Ansible module with the engine itself
  g++-mingw-w64-x86-64-win32 g++-mingw-w64-i686-win32  # the Windows program, 64 and 32 bits
  googletest                                        # its tests, built with the cross compiler
  wine wine64 fonts-wine                            # running the 64-bit Windows tests, Wine's own fonts
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -q -o DPkg::Lock::Timeout=900
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends \
    -o DPkg::Lock::Timeout=900 "${missing[@]}"
fi

# Running the 32-bit Windows tests: an emulator and Wine's 32-bit half. Each time, for the
# emulator's registration does not survive a reboot.
[ "${ZOK_WINDOWS:-ON}" = OFF ] || bash "$(dirname "$0")/install-wine32.sh"
