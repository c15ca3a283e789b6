#!/usr/bin/env bash
# Makes the 32-bit setup.exe runnable on a 64-bit Debian 12 whose kernel runs no 32-bit code: the
# user-mode emulator runs every i386 program, Wine's 32-bit loader among them. Quick when all is
# there; the emulator's registration is lost at every reboot, so scripts/install-deps.sh runs this
# each time.
#
# Debian 12's own emulator (7.2) ignores Wine's fixed-address memory reservations and Wine never
# starts under it; the one in the backports archive does.
set -euo pipefail

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
apt_options=(-y -q --no-install-recommends -o DPkg::Lock::Timeout=900)

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

apt_updated=""
apt_update() {
  [ -n "$apt_updated" ] && return
  $sudo apt-get update -q -o DPkg::Lock::Timeout=900
  apt_updated=1
}

# The emulator, from the backports archive.
if ! installed qemu-user || ! dpkg --compare-versions "$(dpkg-query -W -f='${Version}' qemu-user)" ge 1:10; then
  if ! grep -rqs '^[^#]*bookworm-backports' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    echo "Enabling Debian's backports archive"
    printf '%s\n' 'Types: deb' 'URIs: http://deb.debian.org/debian' 'Suites: bookworm-backports' \
      'Components: main' 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg' |
      $sudo tee /etc/apt/sources.list.d/bookworm-backports.sources >/dev/null
  fi
  apt_update
  echo "Installing the emulator qemu-user from backports"
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install "${apt_options[@]}" -t bookworm-backports qemu-user
fi
emulator=/usr/bin/qemu-i386
[ -x "$emulator" ] || { echo "install-wine32: no $emulator after installing qemu-user" >&2; exit 1; }

# i386 programs run by the emulator. F opens the emulator now, so that it serves programs in other
# mount namespaces and chroots too. It must be in place before wine32 installs: the package's
# triggers run i386 programs.
binfmt=/proc/sys/fs/binfmt_misc
if [ ! -e "$binfmt/register" ]; then
  $sudo mount -t binfmt_misc binfmt_misc "$binfmt"
fi
if [ ! -e "$binfmt/qemu-i386" ]; then
  echo "Registering $emulator for i386 programs"
  magic='\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00'
  mask='\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'
  echo ":qemu-i386:M::$magic:$mask:$emulator:F" | $sudo tee "$binfmt/register" >/dev/null
fi
grep -qx enabled "$binfmt/qemu-i386" || { echo "install-wine32: the i386 registration is disabled" >&2; exit 1; }

# Wine's 32-bit half.
if ! installed wine32:i386; then
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    echo "Adding the i386 architecture"
    $sudo dpkg --add-architecture i386
    apt_updated=""
  fi
  apt_update
  echo "Installing wine32:i386"
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install "${apt_options[@]}" wine32:i386
fi
