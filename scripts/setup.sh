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
  libfreetype-dev libpugixml-dev fonts-wqy-microhei fonts-dejavu-core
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

# The address of the archive that this machine's own package sources use for the release
# named $1: the URIs of a deb822 stanza in sources.list.d/*.sources whose Suites name it, else
# of a one-line "deb" entry in sources.list or sources.list.d/*.list. Reads them only.
archive_uri() {
  local release="$1" found=""
  local stanzas=(/etc/apt/sources.list.d/*.sources)
  if [ -e "${stanzas[0]}" ]; then
    found="$(awk -v release="$release" '
      function flush() {
        if (uris != "" && suites ~ "(^| )" release "( |$)" && found == "") found = uris
        uris = ""; suites = ""
      }
      FNR == 1 { flush() }
      /^[[:space:]]*$/ { flush(); next }
      /^URIs:/ { sub(/^URIs:[[:space:]]*/, ""); split($0, u, /[[:space:]]+/); uris = u[1] }
      /^Suites:/ { sub(/^Suites:[[:space:]]*/, ""); suites = $0 }
      END { flush(); print found }' "${stanzas[@]}")"
  fi
  if [ -z "$found" ]; then
    local lists=(/etc/apt/sources.list /etc/apt/sources.list.d/*.list)
    found="$(awk -v release="$release" '
      $1 == "deb" {
        i = 2
        if ($i ~ /^\[/) { while (i <= NF && $i !~ /\]$/) i++; i++ }
        if ($(i + 1) == release) { print $i; exit }
      }' "${lists[@]}" 2>/dev/null)" || true
  fi
  printf '%s' "$found"
}

# The Windows cross build (ZOLVANE_WINDOWS=1): mingw-w64, Wine to run what it builds, and the
# third-party libraries as Debian's own source packages, unpacked into build-windows-sources/
# (Debian builds none of them for Windows). The source index is kept apart from the system's,
# so the machine's package sources stay as they are.
if [ "${ZOLVANE_WINDOWS:-}" = 1 ]; then
  install_missing g++-mingw-w64-x86-64-posix wine wine64 dpkg-dev xvfb xauth googletest
  sources="$(cd "$(dirname "$0")/.." && pwd)/build-windows-sources"
  wanted=(pugixml cpp-httplib freetype)
  need=()
  for p in "${wanted[@]}"; do
    compgen -G "$sources/$p-*/" >/dev/null || need+=("$p")
  done
  if [ ${#need[@]} -gt 0 ]; then
    echo "setup: fetching the source packages ${need[*]}"
    index="$sources/index"
    mkdir -p "$index/lists/partial" "$index/parts"
    . /etc/os-release
    archive="$(archive_uri "$VERSION_CODENAME")"
    if [ -z "$archive" ]; then
      echo "setup: no package source of this machine serves $VERSION_CODENAME" >&2
      exit 1
    fi
    cat >"$index/parts/debian-sources.sources" <<SOURCES
Types: deb-src
URIs: $archive
Suites: $VERSION_CODENAME
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
    apt_src=(apt-get -qq -o Dir::Etc::SourceParts="$index/parts" -o Dir::Etc::SourceList=/dev/null
      -o Dir::State::Lists="$index/lists" -o APT::Sandbox::User=root)
    "${apt_src[@]}" update
    (cd "$sources" && "${apt_src[@]}" source "${need[@]}" >/dev/null)
  fi
fi
