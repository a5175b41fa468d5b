#!/usr/bin/env bash
# fetch-debian-sources.sh DIR PACKAGE...: unpacks Debian's source packages of this machine's
# release into DIR, each as DIR/<name>-<version>/, skipping those already there. The source
# index is kept in DIR/index, apart from the system's, so the machine's package sources stay as
# they are; the archive is the one this machine's own apt configuration names.
set -euo pipefail
dir="$1"
shift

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

need=()
for p in "$@"; do
  compgen -G "$dir/$p-*/" >/dev/null || need+=("$p")
done
[ ${#need[@]} -gt 0 ] || exit 0

echo "fetching the source packages ${need[*]}" >&2
index="$dir/index"
mkdir -p "$index/lists/partial" "$index/parts"
. /etc/os-release
archive="$(archive_uri "$VERSION_CODENAME")"
if [ -z "$archive" ]; then
  echo "no package source of this machine serves $VERSION_CODENAME" >&2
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
(cd "$dir" && "${apt_src[@]}" source "${need[@]}" >/dev/null)
