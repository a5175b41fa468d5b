#!/usr/bin/env bash
# Installs what zolvane needs to build, run and test on Debian, and the packages named as
# arguments; does nothing when all is there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang-format
  qtbase5-dev qttools5-dev libqt5charts5-dev libqt5svg5-dev
  tesseract-ocr tesseract-ocr-eng libtesseract-dev libleptonica-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libcpp-httplib-dev libssl-dev zlib1g-dev
  libfreetype-dev libpugixml-dev fonts-wqy-microhei fonts-dejavu-core
  xvfb xauth
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
