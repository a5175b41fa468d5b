#!/usr/bin/env bash
# Installs what zolvane needs to build, run and test on Debian, and the packages named as
# arguments; with ZOLVANE_WINDOWS=1 also what the Windows cross build needs (below). Does
# nothing when all is there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang-format
  qtbase5-dev qttools5-dev libqt5charts5-dev libqt5svg5-dev
  tesseract-ocr tesseract-ocr-eng libtesseract-dev libleptonica-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libcpp-httplib-dev libssl-dev zlib1g-dev
  libfreetype-dev libpugixml-dev fonts-wqy-microhei fonts-dejavu-core fonts-dejavu-extra
  xvfb xauth
  "$@"
)

# Installs those of the named Debian packages that are not installed yet.
install_missing() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "setup: installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

install_missing "${packages[@]}"

# The Windows cross build (ZOLVANE_WINDOWS=1): mingw-w64, Wine to run what it builds, and the
# third-party libraries as Debian's own source packages, unpacked into build-windows-sources/
# (Debian builds none of them for Windows). The source index is kept apart from the system's,
# so the machine's package sources stay as they are.
if [ "${ZOLVANE_WINDOWS:-}" = 1 ]; then
  install_missing g++-mingw-w64-x86-64-posix wine wine64 dpkg-dev xvfb xauth googletest
  # The package script zips the folder; the Windows tests unpack the zip.
  install_missing zip unzip
  bash "$(dirname "$0")/fetch-debian-sources.sh" \
    "$(cd "$(dirname "$0")/.." && pwd)/build-windows-sources" pugixml cpp-httplib freetype benchmark
fi
