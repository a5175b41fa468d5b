#!/usr/bin/env bash
# Cross-builds zolvane for Windows in build-windows/ (mingw-w64, with its window, against the Qt
# that scripts/build-qt-windows.sh builds once per machine) and runs it under Wine on a virtual
# display: the platform contract on the Win32 layer, driving our own test client; every test
# program that needs no window, on the simulated desktop; the program itself from the folder
# scripts/package-windows.sh makes (scripts/check-windows-program.sh), the demo beside it, and
# the folder's zip; and the program's whole trading road against broker-shaped clients of real
# windows (scripts/check-windows-trading.sh). One fresh Wine prefix for the run, ended with the
# run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/package-windows.sh build-windows/zolvane-windows
# The zip is what a trader is handed: whole, and holding the folder file for file.
check_zip() {
  local zip=build-windows/zolvane-windows.zip listed present
  unzip -tq "$zip" >/dev/null || { echo "test-windows: $zip is damaged" >&2; return 1; }
  listed="$(unzip -Z1 "$zip" | grep -v '/$' | sort)"
  present="$(cd build-windows && find zolvane-windows -type f | sort)"
  [ "$listed" = "$present" ] || {
    echo "test-windows: $zip does not hold the folder:" >&2
    diff <(echo "$present") <(echo "$listed") >&2
    return 1
  }
}
check_zip
jobs=${ZOLVANE_JOBS:-$(nproc)}
ninja -C build-windows -j "$jobs"

run_dir=$(mktemp -d)
export WINEPREFIX="$run_dir/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# Wine takes the machine's fonts from fontconfig, and Qt falls back for a Chinese text to
# whichever of them has its glyphs: the run's own fontconfig names only the fonts the checks are
# made for (DejaVu for Latin texts, WenQuanYi Micro Hei for Chinese), so that what else the
# machine has installed draws nothing here. Its cache is the run's too.
mkdir -p "$run_dir/fonts"
ln -s /usr/share/fonts/truetype/dejavu/DejaVu*.ttf /usr/share/fonts/truetype/wqy/wqy-microhei.ttc \
  "$run_dir/fonts/"
cat >"$run_dir/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>$run_dir/fonts</dir>
  <cachedir>$run_dir/fontconfig</cachedir>
</fontconfig>
CONF
export FONTCONFIG_FILE="$run_dir/fonts.conf"
# Wide enough for the program's window and a broker-shaped client beside it, uncovered: the
# program reads the client's figures from screen pixels.
Xvfb -displayfd 3 -screen 0 3840x2160x24 -nolisten tcp 3>"$run_dir/display" 2>/dev/null &
xvfb=$!
finish() {
  wineserver -k 2>/dev/null || true
  # A process Wine left stuck in its start-up is no longer the server's: it ends with the run.
  local pid
  for pid in $(pgrep -f '\.exe'); do
    if tr '\0' '\n' 2>/dev/null <"/proc/$pid/environ" | grep -qxF "WINEPREFIX=$WINEPREFIX"; then
      kill -9 "$pid" 2>/dev/null || true
    fi
  done
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  rm -rf "$run_dir"
}
trap finish EXIT
for _ in $(seq 100); do
  [ -s "$run_dir/display" ] && break
  sleep 0.1
done
export DISPLAY=":$(cat "$run_dir/display")"
mkdir -p "$WINEPREFIX"
wineserver -p  # one server for the prefix and every test, ended by finish
wineboot -i >/dev/null 2>&1

# The program first, alone on the desktop: the probe clicks with the mouse.
bash scripts/check-windows-program.sh build-windows/zolvane-windows build-windows/bin "$run_dir"
# Then the whole trading road through the Win32 layer, against broker-shaped clients.
mkdir -p "$run_dir/trading"
bash scripts/check-windows-trading.sh build-windows/zolvane-windows build-windows/bin \
  "$run_dir/trading"

# The tests read captures with the Tesseract library linked into them, as the program does; no
# tesseract program is on Wine's search path to stand in for it.
cd build-windows
# The Win32 contract alone (foreground and clipboard are the desktop's), then the rest at once.
ctest --output-on-failure --timeout 300 -R '^test_contract_win32$'
ctest --output-on-failure --timeout 300 -j "$jobs" -E "^test_contract_win32\$|^Soak\\."
