#!/usr/bin/env bash
# Builds the Debian package and checks it: what it holds, its desktop entry and metainfo, lintian,
# and then the real thing: a fresh Debian 12 system (debootstrap, in the build folder) installs it
# with apt beside a settings file that is already there, starts the program offscreen, reinstalls
# and removes the package, and the settings file must come out byte for byte as it went in.
#
# Runs as root (debootstrap, chroot, mounts). BUILD_DIR chooses the build folder (default build).
# Everything it makes stays in $BUILD_DIR/package-check; the base system is kept there as a tar
# file so that a second run skips debootstrap.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${BUILD_DIR:-build}
readonly PACKAGE=zok-setup_2.0_amd64.deb
readonly PROGRAM_DIR=/opt/zok
readonly APP_ID=example.zok_monitor.Setup
readonly POLKIT_ACTION=example.zok-monitor.setup
readonly ICON_SIZES="16 24 32 48 64 128 256"

fail() {
  echo "check-package: FAIL: $*" >&2
  exit 1
}
step() { echo "=== $* ==="; }

[ "$(id -u)" -eq 0 ] || fail "run me as root: the install test needs debootstrap, chroot and mounts"

# --- the package ---
bash scripts/install-deps.sh
[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
# CPack installs the whole project, so everything is built first (nothing to do after test.sh).
cmake --build "$build" -j"$(nproc)"
step "building $PACKAGE"
rm -f "$build/$PACKAGE"
(cd "$build" && cpack -G DEB >/dev/null) || fail "cpack failed"
deb=$(realpath "$build/$PACKAGE")
[ -f "$deb" ] || fail "cpack made no $PACKAGE"

check=$(realpath -m "$build/package-check")
rm -rf "$check/contents" "$check/control"
mkdir -p "$check"
dpkg-deb -x "$deb" "$check/contents"
dpkg-deb -e "$deb" "$check/control"

step "what the package holds"
[ -x "$check/contents$PROGRAM_DIR/setup" ] || fail "no program at $PROGRAM_DIR/setup"
[ -x "$check/contents$PROGRAM_DIR/zok-settings" ] || fail "no program at $PROGRAM_DIR/zok-settings"
[ "$(readlink "$check/contents/usr/bin/zok-settings")" = "$PROGRAM_DIR/zok-settings" ] \
  || fail "/usr/bin/zok-settings is not a link to $PROGRAM_DIR/zok-settings"
manual=$check/contents/usr/share/man/man1/zok-settings.1.gz
[ -f "$manual" ] || fail "no manual page for zok-settings"
man --warnings -l "$manual" 2>&1 >/dev/null | grep . && fail "the manual page of zok-settings has mistakes"
completion=$check/contents/usr/share/bash-completion/completions/zok-settings
[ -f "$completion" ] || fail "no bash completion for zok-settings where bash-completion looks"
bash tests/cli/bash-completion.sh "$completion" "$build/zok-settings" || fail "the packaged bash completion is wrong"
if dpkg-deb -c "$deb" | grep -q 'zok\.zok'; then fail "the package holds a zok.zok"; fi
for script in preinst postinst prerm postrm config triggers conffiles; do
  [ ! -e "$check/control/$script" ] || fail "the package has a $script, which could touch the settings file"
done
for size in $ICON_SIZES; do
  icon=$check/contents/usr/share/icons/hicolor/${size}x${size}/apps/$APP_ID.png
  [ -f "$icon" ] || fail "no ${size}x${size} icon"
  file "$icon" | grep -q "PNG image data, $size x $size," || fail "the ${size}x${size} icon is not that size"
done
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for library in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6 fonts-liberation; do
  [[ $depends == *"$library"* ]] || fail "Depends lacks $library"
done

step "the polkit action"
policy=$check/contents/usr/share/polkit-1/actions/$POLKIT_ACTION.policy
[ -f "$policy" ] || fail "no polkit action $POLKIT_ACTION"
xmllint --noout --dtdvalid /usr/share/polkit-1/policyconfig-1.dtd "$policy" || fail "the polkit action is not valid"
[[ $(dpkg-deb -f "$deb" Recommends) == *pkexec* ]] || fail "Recommends lacks pkexec, which starts the program as root"

step "desktop entry and metainfo"
desktop-file-validate "$check/contents/usr/share/applications/$APP_ID.desktop"
grep -qx 'Name=ZOK Setup' "$check/contents/usr/share/applications/$APP_ID.desktop" || fail "the entry is not named ZOK Setup"
grep -qx "Exec=$PROGRAM_DIR/setup" "$check/contents/usr/share/applications/$APP_ID.desktop" || fail "the entry does not start $PROGRAM_DIR/setup"
appstreamcli validate --no-net "$check/contents/usr/share/metainfo/$APP_ID.metainfo.xml"

step "lintian"
lintian --fail-on error --tag-display-limit 0 --info "$deb"

# --- a fresh Debian 12 system ---
root=$check/debian12
base=$check/bookworm-minbase.tar
mounted=()
unmount_all() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount "${mounted[i]}" 2>/dev/null || umount -l "${mounted[i]}" || true
  done
  mounted=()
}
trap unmount_all EXIT
# Never deletes a tree that still has something mounted inside it (a bound /dev above all).
remove_root() {
  [ -e "$root" ] || return 0
  if findmnt -rn -o TARGET | grep -q "^$root/"; then fail "something is still mounted under $root"; fi
  rm -rf "$root"
}

remove_root
mkdir -p "$root"
if [ -f "$base" ]; then
  step "a fresh Debian 12 from $base"
  tar -C "$root" -xf "$base"
else
  step "a fresh Debian 12 with debootstrap"
  # The mirror this machine already uses.
  mirror=$(awk '/^URIs:/ { print $2; exit }' /etc/apt/sources.list.d/*.sources 2>/dev/null || true)
  [ -n "$mirror" ] || mirror=$(awk '/^deb / { print $2; exit }' /etc/apt/sources.list 2>/dev/null || true)
  [ -n "$mirror" ] || mirror=http://deb.debian.org/debian
  debootstrap --variant=minbase bookworm "$root" "$mirror" >"$check/debootstrap.log" 2>&1 \
    || fail "debootstrap failed: $(tail -n 5 "$check/debootstrap.log")"
  tar -C "$root" -cf "$base" .
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"

mount -t proc proc "$root/proc" && mounted+=("$root/proc")
mount --bind /dev "$root/dev" && mounted+=("$root/dev")
mount -t sysfs -o ro sysfs "$root/sys" && mounted+=("$root/sys")
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }

# The monitor's settings file is there before the package, with bytes after the record that the
# program must never see changed either.
mkdir -p "$root$PROGRAM_DIR"
cp "$build/zok.zok" "$root$PROGRAM_DIR/zok.zok"
head -c 100 /dev/urandom >>"$root$PROGRAM_DIR/zok.zok"
cp "$root$PROGRAM_DIR/zok.zok" "$check/zok.zok.before"
settings_state() { stat -c '%i %s %y %z %a' "$root$PROGRAM_DIR/zok.zok"; }
state_before=$(settings_state)
settings_unchanged() {
  cmp "$check/zok.zok.before" "$root$PROGRAM_DIR/zok.zok" || fail "$1 changed the settings file"
  [ "$(settings_state)" = "$state_before" ] || fail "$1 touched the settings file: $(settings_state), was $state_before"
}

step "apt installs the package"
cp "$deb" "$root/tmp/$PACKAGE"
in_root apt-get update -q -o DPkg::Lock::Timeout=900 >"$check/apt.log" 2>&1 \
  || fail "apt-get update failed: $(tail -n 5 "$check/apt.log")"
DEBIAN_FRONTEND=noninteractive in_root apt-get install -y -q --no-install-recommends "/tmp/$PACKAGE" \
  >>"$check/apt.log" 2>&1 || fail "installing failed: $(tail -n 20 "$check/apt.log")"
settings_unchanged "installing"

step "the installed program, offscreen"
# shellcheck disable=SC2174  # only the last folder is new
mkdir -p -m 700 "$root/tmp/runtime"
# It runs until it is stopped; the window must have been drawn whole (the dialog is 426 by 303).
code=0
in_root env XDG_RUNTIME_DIR=/tmp/runtime QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES=qt.widgets.painting=true \
  timeout 10 "$PROGRAM_DIR/setup" >"$check/program.log" 2>&1 || code=$?
[ "$code" -eq 124 ] || fail "the program ended by itself (code $code): $(grep -v '^qt.widgets' "$check/program.log")"
grep -q 'Flushing QRegion(0,0 426x303) of QWidget' "$check/program.log" \
  || fail "the program never showed its window: $(grep -v '^qt.widgets' "$check/program.log" | tail -n 20)"
settings_unchanged "running the program without saving"

step "the installed zok-settings, from the command path"
in_root zok-settings show >"$check/zok-settings.log" 2>&1 || fail "zok-settings show failed: $(cat "$check/zok-settings.log")"
grep -qx 'MemUpdate = [0-9]*' "$check/zok-settings.log" || fail "zok-settings show printed: $(cat "$check/zok-settings.log")"
settings_unchanged "zok-settings show"

step "the polkit action, as polkit reads it"
DEBIAN_FRONTEND=noninteractive in_root apt-get install -y -q --no-install-recommends pkexec dbus \
  >>"$check/apt.log" 2>&1 || fail "installing pkexec failed: $(tail -n 20 "$check/apt.log")"
# polkit answers over the system bus: a bus and a polkitd of the check's own, in the new system.
mkdir -p "$root/run/dbus"
in_root dbus-daemon --system --fork --print-pid >"$check/dbus.pid" 2>"$check/dbus.log" \
  || fail "the system bus did not start: $(cat "$check/dbus.log")"
in_root /usr/lib/polkit-1/polkitd --no-debug >"$check/polkitd.log" 2>&1 &
polkitd=$!
stop_polkit() {
  kill "$polkitd" "$(cat "$check/dbus.pid")" 2>/dev/null || true
  wait "$polkitd" 2>/dev/null || true
}
for ((i = 0; i < 100; i++)); do
  in_root pkaction --verbose --action-id "$POLKIT_ACTION" >"$check/pkaction.log" 2>&1 && break
  sleep 0.1
done
stop_polkit
grep -qx "  annotation: *org.freedesktop.policykit.exec.path -> $PROGRAM_DIR/setup" "$check/pkaction.log" \
  || fail "polkit does not let pkexec start $PROGRAM_DIR/setup: $(cat "$check/pkaction.log" "$check/polkitd.log")"
grep -qx "  annotation: *org.freedesktop.policykit.exec.allow_gui -> true" "$check/pkaction.log" \
  || fail "polkit does not let pkexec keep the display: $(cat "$check/pkaction.log")"
settings_unchanged "installing pkexec"

step "reinstalling, removing and purging the package"
DEBIAN_FRONTEND=noninteractive in_root apt-get install -y -q --reinstall --no-install-recommends "/tmp/$PACKAGE" \
  >>"$check/apt.log" 2>&1 || fail "reinstalling failed: $(tail -n 20 "$check/apt.log")"
settings_unchanged "reinstalling"
in_root apt-get remove -y -q zok-setup >>"$check/apt.log" 2>&1 || fail "removing failed: $(tail -n 20 "$check/apt.log")"
[ ! -e "$root$PROGRAM_DIR/setup" ] || fail "removing the package left the program"
{ [ ! -e "$root$PROGRAM_DIR/zok-settings" ] && [ ! -L "$root/usr/bin/zok-settings" ]; } \
  || fail "removing the package left zok-settings"
settings_unchanged "removing"
in_root dpkg --purge zok-setup >>"$check/apt.log" 2>&1 || fail "purging failed: $(tail -n 20 "$check/apt.log")"
settings_unchanged "purging"

unmount_all
remove_root
echo "check-package: $PACKAGE passed every check"
