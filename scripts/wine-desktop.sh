# shellcheck shell=bash disable=SC2154  # work is x-session.sh's
# Sourced after scripts/x-session.sh by the scripts that run Windows programs under Wine in an X
# server of their own: a Wine prefix of the script's own and a wine server kept running while its
# programs run. The sourcing script defines fail().

export WINEDEBUG=-all
# No Mono or Gecko installer prompt, and no menu entries or file associations written.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

# use_wine_prefix TEMPLATE: a fresh prefix in the scratch folder, copied from one made before
# (scripts/wine-session.sh makes it). The program files are hard links (nothing here writes to
# them) where both folders share a file system; the registry files are copies, since the settings
# made here must not reach the template.
use_wine_prefix() {
  local template=$1
  [ -f "$template/system.reg" ] || fail "no Wine prefix at $template"
  export WINEPREFIX=$work/prefix
  local copy=(cp -al) attempt
  if ! ln "$template/system.reg" "$work/link-probe" 2>/dev/null; then copy=(cp -a); fi
  rm -f "$work/link-probe"
  # The template may be in use by the test run's own wine server, which saves its registry through
  # files that come and go: a copy that met one is started again from nothing.
  for attempt in 1 2 3 4 5; do
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    "${copy[@]}" "$template/." "$WINEPREFIX" 2>/dev/null && break
    [ "$attempt" -lt 5 ] || fail "could not copy the Wine prefix $template"
    sleep 1
  done
  local registry
  for registry in system.reg user.reg userdef.reg; do
    cp --remove-destination "$template/$registry" "$WINEPREFIX/$registry"
  done
}

# The wine server for the programs to come, kept running until stop_wine.
start_wine() {
  wineserver -p </dev/null >/dev/null 2>&1
  trap 'stop_wine; stop_all' EXIT
  # Wine's own services start with the first program; they keep the output they inherit, so they
  # get a file, and the first program under test does not wait for them.
  wine cmd /c exit </dev/null >>"$work/wine.log" 2>&1 || fail "wine does not run: $(tail -n 5 "$work/wine.log")"
}

# set_wine_dpi DPI: the screen's dots per inch for the programs started from now on.
set_wine_dpi() {
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f \
    </dev/null >>"$work/wine.log" 2>&1 || fail "could not set the dpi: $(tail -n 5 "$work/wine.log")"
}

stop_wine() {
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
}
