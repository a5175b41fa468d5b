#!/usr/bin/env bash
# Builds Leptonica and Tesseract as static libraries for 64-bit Windows with mingw-w64, once per
# machine, with the tesseract program beside them (bin/, with the English data in
# bin/tessdata/), and prints the folder they are installed in.
# The folder lies outside the repository, keyed by a hash of this script (which holds every
# option and step) and of the toolchain file, and is reused while it is there;
# ZOLVANE_TESSERACT_CACHE moves it. Sources: Debian's source packages leptonlib and tesseract.
# Everything it says goes to stderr; stdout is the folder alone.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
toolchain="$repo/cmake/mingw-w64-x86_64.cmake"
jobs=${ZOLVANE_JOBS:-8}
tessdata=/usr/share/tesseract-ocr/5/tessdata

key="$(cat "$0" "$toolchain" | sha256sum | cut -c1-12)"
cache="${ZOLVANE_TESSERACT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zolvane}"
prefix="$cache/tesseract-mingw-$key"
mkdir -p "$cache"

# One build at a time per folder; a second caller waits and then finds it done.
exec 9>"$prefix.lock"
flock 9
if [ -e "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

echo "build-tesseract-windows: building Leptonica and Tesseract for mingw-w64 into $prefix" >&2
started=$SECONDS
# A folder left by a build that did not finish is never used: start again.
build="$prefix.build"
rm -rf "$prefix" "$build"
mkdir -p "$build"
log="$build/build.log"
trap 'echo "build-tesseract-windows: failed, the end of $log:" >&2; tail -n 40 "$log" >&2' ERR

bash "$repo/scripts/fetch-debian-sources.sh" "$build" leptonlib tesseract
leptonica=("$build"/leptonlib-*/)
tesseract=("$build"/tesseract-*/)

# Both with the program's own toolchain (the -posix compilers, static runtime), each finding
# what the other installed in the prefix, nothing of the machine's.
common=(
  -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DZOLVANE_TESSERACT_PREFIX="$prefix"
  -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF
  # sw is a package manager of its own that would fetch the dependencies.
  -DSW_BUILD=OFF
)
leptonica_options=(
  # The library alone; its test and utility programs are not needed.
  -DBUILD_PROG=OFF
  # Captures are written and read as BMP, which Leptonica reads itself; the image libraries
  # exist here only for Linux, and a found one would be linked into a Windows program.
  -DCMAKE_DISABLE_FIND_PACKAGE_GIF=ON -DCMAKE_DISABLE_FIND_PACKAGE_JPEG=ON
  -DCMAKE_DISABLE_FIND_PACKAGE_PNG=ON -DCMAKE_DISABLE_FIND_PACKAGE_TIFF=ON
  -DCMAKE_DISABLE_FIND_PACKAGE_ZLIB=ON
  # pkg-config would find WebP and OpenJPEG of the Linux side.
  -DCMAKE_DISABLE_FIND_PACKAGE_PkgConfig=ON
)
tesseract_options=(
  # Each reading runs on one thread, as the program holds it (several readings run at once).
  -DOPENMP_BUILD=OFF
  # Recognition alone: no training tools, no unit tests (they need sources not packaged).
  -DBUILD_TRAINING_TOOLS=OFF -DBUILD_TESTS=OFF
  # The data is a plain file beside the program: no archive library, no download by URL.
  -DDISABLE_ARCHIVE=ON -DDISABLE_CURL=ON
  # No debugging window (ScrollView), which would open a network port.
  -DGRAPHICS_DISABLED=ON -DENABLE_OPENCL=OFF
  # The program runs on the user's processor, not this one; the SIMD kernels are chosen at
  # run time all the same.
  -DCOMPILER_SUPPORTS_MARCH_NATIVE=OFF
  # The program would read TIFF pages with libtiff, and pkg-config would find the Linux side's
  # Leptonica; only the one in the prefix may be used.
  -DCMAKE_DISABLE_FIND_PACKAGE_TIFF=ON -DCMAKE_DISABLE_FIND_PACKAGE_PkgConfig=ON
  # Without image libraries, the debug fonts and the image data as files would print TIFF and
  # PNG errors on every run; the images stay in memory.
  -DCMAKE_CXX_FLAGS="-DTESSERACT_DISABLE_DEBUG_FONTS -DTESSERACT_IMAGEDATA_AS_PIX"
)
step() {
  echo "build-tesseract-windows: $1" >&2
}

step "Leptonica"
(cmake -S "${leptonica[0]}" -B "$build/leptonica-build" "${common[@]}" "${leptonica_options[@]}" &&
  ninja -C "$build/leptonica-build" -j "$jobs" install) >"$log" 2>&1

step "Tesseract"
# Its CMakeLists names the socket library Ws2_32, as Windows' case-blind file system allows;
# mingw's import library is libws2_32.a, which a Linux file system finds only by that name.
sed -i 's/set(LIB_Ws2_32 Ws2_32)/set(LIB_Ws2_32 ws2_32)/' "${tesseract[0]}/CMakeLists.txt"
grep -q 'set(LIB_Ws2_32 ws2_32)' "${tesseract[0]}/CMakeLists.txt"
# The recogniser fills the places its first convolution finds outside the image with numbers
# from std::minstd_rand, seeded with a 64-bit number (the model's training iteration times
# 0x10000001). The engine's type is uint_fast32_t: 64 bits on Linux, 32 on Windows, where the
# seed is cut to its low 32 bits, so the Windows build draws other numbers and reads some
# captures otherwise ("688981" in an 82x20 cell as "68898"). Reduced by the engine's modulus
# first, the seed gives the engine the state the 64-bit one has, on both.
helpers="${tesseract[0]}/src/ccutil/helpers.h"
sed -i 's/^    e\.seed(seed);$/    e.seed(static_cast<std::minstd_rand::result_type>(seed % std::minstd_rand::modulus));/' \
  "$helpers"
grep -q 'seed % std::minstd_rand::modulus' "$helpers"
(cmake -S "${tesseract[0]}" -B "$build/tesseract-build" "${common[@]}" "${tesseract_options[@]}" &&
  ninja -C "$build/tesseract-build" -j "$jobs" install) >>"$log" 2>&1

# The program finds its language data in tessdata/ beside it, as a Windows installation of it
# has it: the English data of the Linux side (Debian's tesseract-ocr-eng).
mkdir -p "$prefix/bin/tessdata"
cp "$tessdata/eng.traineddata" "$prefix/bin/tessdata/"

rm -rf "$build"
touch "$prefix/.complete"
echo "build-tesseract-windows: done in $((SECONDS - started)) s" >&2
echo "$prefix"
