#!/usr/bin/env bash
# Cross-builds zolvane for Windows in build-windows/ (mingw-w64, without the window: Debian has
# no Qt for Windows) and runs its tests under Wine on a virtual display: the platform contract
# on the Win32 layer, driving our own test client, and every test program that needs no window,
# on the simulated desktop. One fresh Wine prefix for the run, ended with the run.
set -euo pipefail
cd "$(dirname "$0")/.."
ZOLVANE_WINDOWS=1 bash scripts/setup.sh

jobs=${ZOLVANE_JOBS:-$(nproc)}
cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" -DZOLVANE_WERROR=ON -DZOLVANE_GUI=OFF \
  -DZOLVANE_BENCH=OFF -DZOLVANE_SOURCE_PACKAGES="$PWD/build-windows-sources" >/dev/null
ninja -C build-windows -j "$jobs"

# The readings by OCR run the Tesseract program, and a Linux program cannot serve a Windows
# process under Wine: the tests that read captures with it run on Linux and on Windows only.
ocr_readings=(
  '*RealOcr*' 'PaintedTextOcr.*' 'SimClientsTest.*'
  'FirstClient.*' 'SecondClient.*' '*/SecondClientMarket.*' 'FrozenFunds.*'
  'TestMode.TheRealTotalIsReadFromTheFirstClient'
  'DataCheck.LogsTheSharesHeldOfTheCodeOfTheFirstEntry'
  'DataCheck.ACodeTheListDoesNotShowIsNoneHeld' 'DataCheck.ReadsTheSecondClientForHongKong'
)
filter="-$(IFS=:; echo "${ocr_readings[*]}")"
# The trading road's programs read the clients' lists and totals by OCR in nearly every test
# (orders, fills, manual orders, automatic trading): they run on Linux and on Windows only.
ocr_programs='^test_(orders|fills|manual|trading)$'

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

cd build-windows
# The Win32 contract alone (foreground and clipboard are the desktop's), then the rest at once.
ctest --output-on-failure --timeout 300 -R '^test_contract_win32$'
GTEST_FILTER="$filter" ctest --output-on-failure --timeout 300 -j "$jobs" \
  -E "^test_contract_win32\$|$ocr_programs|^Soak\\."
