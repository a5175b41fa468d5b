#!/usr/bin/env bash
# Cross-builds zolvane for Windows in build-windows/ (mingw-w64, with its window, against the Qt
# that scripts/build-qt-windows.sh builds once per machine) and runs it under Wine on a virtual
# display: the platform contract on the Win32 layer, driving our own test client; every test
# program that needs no window, on the simulated desktop; and the program itself from the
# folder scripts/package-windows.sh makes (scripts/check-windows-program.sh). One fresh Wine
# prefix for the run, ended with the run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/package-windows.sh build-windows/zolvane-windows
jobs=${ZOLVANE_JOBS:-$(nproc)}
ninja -C build-windows -j "$jobs"

run_dir=$(mktemp -d)
export WINEPREFIX="$run_dir/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$run_dir/display" 2>/dev/null &
xvfb=$!
finish() {
  wineserver -k 2>/dev/null || true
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
# The program's Chinese texts are drawn with the Chinese font of the Linux side, put in the
# prefix's own font folder, whatever fonts Wine finds on the machine besides.
cp /usr/share/fonts/truetype/wqy/wqy-microhei.ttc "$WINEPREFIX/drive_c/windows/Fonts/"

# The program first, alone on the desktop: the probe clicks with the mouse.
bash scripts/check-windows-program.sh build-windows/zolvane-windows build-windows/bin "$run_dir"

# The tests read captures with the Tesseract library linked into them, and compare it with the
# Windows build of the tesseract program, which Wine finds on this search path (with its data
# beside it). The program above had no such program to fall back on.
tesseract_bin="$(bash scripts/build-tesseract-windows.sh)/bin"
export WINEPATH="Z:${tesseract_bin//\//\\}"
cd build-windows
# The Win32 contract alone (foreground and clipboard are the desktop's), then the rest at once.
ctest --output-on-failure --timeout 300 -R '^test_contract_win32$'
ctest --output-on-failure --timeout 300 -j "$jobs" -E "^test_contract_win32\$|^Soak\\."
