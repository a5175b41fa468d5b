#!/usr/bin/env bash
# Checks that every include between folders of src/ and app/ follows the layer graph written in
# docs/DEVELOPING.md's layout section (between the "layers" markers). Each line there names a folder and
# every folder it uses, lowest layers first: a folder may include its own headers and those of
# the folders on its own line, nothing else (not those that its folders use in turn), and may
# name only folders on earlier lines, so that the graph has no cycle.
# Prints each include and each line that breaks the graph and exits 1 when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A uses=()
status=0
while read -r folder rest; do
  [ -n "$folder" ] || continue
  for used in $rest; do
    if [ -z "${uses[$used]+set}" ]; then
      echo "check-layers: docs/DEVELOPING.md: $folder uses $used, which is not on an earlier line"
      status=1
    fi
  done
  uses[$folder]="$rest"
done < <(sed -n '/<!-- layers -->/,/<!-- \/layers -->/p' docs/DEVELOPING.md | grep -v '<!--' | sed 's/^ *//')

if [ ${#uses[@]} -eq 0 ]; then
  echo "check-layers: no layer graph in docs/DEVELOPING.md" >&2
  exit 1
fi

while IFS= read -r file; do
  folder=$(dirname "${file#src/}")
  if [ -z "${uses[$folder]+set}" ]; then
    echo "check-layers: $file: folder $folder is not in the layer graph"
    status=1
    continue
  fi
  permitted=" $folder ${uses[$folder]} "
  while IFS= read -r included; do
    target=$(dirname "$included")
    [ "$target" = "." ] && continue
    case "$permitted" in
      *" $target "*) ;;
      *)
        echo "check-layers: $file includes $included: $folder may not use $target"
        status=1
        ;;
    esac
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find src app -name '*.h' -o -name '*.cpp' | sort)

[ $status -eq 0 ] && echo "check-layers: every include follows the layer graph"
exit $status
