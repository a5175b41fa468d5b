#!/usr/bin/env bash
# package-windows.sh [FOLDER]: cross-builds zolvane.exe with its window for 64-bit Windows (in
# build-windows/, against the Qt that scripts/build-qt-windows.sh builds or finds) and makes
# FOLDER (default build-windows/zolvane-windows) a program folder a Windows user can copy and
# start: zolvane.exe, the DLLs it needs (Qt, its platform and style plugins, the compiler's
# runtime), my.ui, data/ and picture/; the demo zolvane-demo.exe with its demo/ and fonts/; and
# FOLDER.zip, the folder in one file. FOLDER is made anew; a user's own settings are kept by
# copying data/ over, as the README's Windows section says.
set -euo pipefail
cd "$(dirname "$0")/.."
folder="${1:-build-windows/zolvane-windows}"
ZOLVANE_WINDOWS=1 bash scripts/setup.sh
qt="$(bash scripts/build-qt-windows.sh)"
# The Tesseract library, linked into the program: each reading runs in process.
tesseract="$(bash scripts/build-tesseract-windows.sh)"

jobs=${ZOLVANE_JOBS:-$(nproc)}
cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" -DZOLVANE_WERROR=ON -DZOLVANE_GUI=ON \
  -DZOLVANE_QT_PREFIX="$qt" -DZOLVANE_TESSERACT_PREFIX="$tesseract" -DZOLVANE_BENCH=OFF \
  -DZOLVANE_SOURCE_PACKAGES="$PWD/build-windows-sources" >/dev/null
ninja -C build-windows -j "$jobs" zolvane

rm -rf "$folder"
mkdir -p "$folder/platforms" "$folder/styles"
cp build-windows/bin/zolvane.exe "$folder/"
cmake -DSRC="$PWD" -DDST="$folder" -P cmake/place_program_files.cmake

# The demo (the same program on the simulated desktop, a program of its own): its my.ui, data/
# and picture/ in demo/, so that nothing saved in the demo reaches the real program's data/; the
# fonts its simulated clients draw with, which no Windows has, in fonts/ with their licences.
place_demo() {
  ninja -C build-windows -j "$jobs" zolvane-demo
  cp build-windows/bin/zolvane-demo.exe "$folder/"
  cmake -DSRC="$PWD" -DDST="$folder/demo" -P cmake/place_program_files.cmake
  mkdir -p "$folder/fonts" "$folder/licences/fonts"
  cp /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf \
    /usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf \
    /usr/share/fonts/truetype/wqy/wqy-microhei.ttc "$folder/fonts/"
  cp /usr/share/doc/fonts-dejavu-core/copyright "$folder/licences/fonts/DejaVu.txt"
  cp /usr/share/doc/fonts-wqy-microhei/copyright "$folder/licences/fonts/wqy-microhei.txt"
  cp /usr/share/common-licenses/Apache-2.0 "$folder/licences/fonts/Apache-2.0.txt"
}
place_demo
# The English data of the Tesseract library, which finds it in tessdata/ beside the program.
cp -r build-windows/bin/tessdata "$folder/"
# Qt finds its plugins in these folders beside the executable.
cp "$qt/plugins/platforms/qwindows.dll" "$folder/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$folder/styles/"

# Every DLL the executable and the plugins import, and those they import in turn, from Qt and
# the compiler; the system's own DLLs are on every Windows.
dll_dirs=("$qt/bin" /usr/lib/gcc/x86_64-w64-mingw32/*-posix /usr/x86_64-w64-mingw32/lib)
imports() {
  x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^\s*DLL Name: //p'
}
pending=("$folder/zolvane.exe" "$folder/platforms/qwindows.dll" "$folder/styles/qwindowsvistastyle.dll")
pending+=("$folder/zolvane-demo.exe")
while [ ${#pending[@]} -gt 0 ]; do
  file="${pending[0]}"
  pending=("${pending[@]:1}")
  for dll in $(imports "$file"); do
    [ -e "$folder/$dll" ] && continue
    for dir in "${dll_dirs[@]}"; do
      if [ -e "$dir/$dll" ]; then
        cp "$dir/$dll" "$folder/"
        pending+=("$folder/$dll")
        break
      fi
    done
  done
done
# The runtime DLLs carry their debugging symbols (libstdc++ 23 MB, stripped 2 MB).
find "$folder" \( -name '*.dll' -o -name '*.exe' \) -exec x86_64-w64-mingw32-strip --strip-unneeded {} +
# Qt's DLLs are given under the LGPL, whose text travels with them; Qt's modules share it.
mkdir -p "$folder/licences/qt"
tar -C "$folder/licences/qt" -xJf third_party/qttools-everywhere-src-5.15.8.tar.xz \
  --strip-components=1 qttools-5.15.8/LICENSE.LGPL3 qttools-5.15.8/LICENSE.GPL2 \
  qttools-5.15.8/LICENSE.GPL3 qttools-5.15.8/LICENSE.GPL3-EXCEPT
echo "package-windows: $folder ($(du -sh "$folder" | cut -f1))"

# The folder in one file, to hand on: FOLDER.zip beside it, the folder itself inside.
make_zip() {
  local zip
  zip="$(cd "$(dirname "$folder")" && pwd)/$(basename "$folder").zip"
  rm -f "$zip"
  (cd "$(dirname "$folder")" && zip -q -r -X "$zip" "$(basename "$folder")")
  echo "package-windows: $zip ($(du -sh "$zip" | cut -f1))"
}
make_zip
