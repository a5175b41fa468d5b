#!/usr/bin/env bash
# Checks that every include between folders of src/ and app/ follows the layer graph written in
# the README's layout section (between the "layers" markers): a folder may include its own
# headers and those of the folders it names there, and of theirs, nothing else.
# Prints each include that breaks the graph and exits 1 when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A uses
while read -r folder rest; do
  [ -n "$folder" ] || continue
  uses[$folder]="$rest"
done < <(sed -n '/<!-- layers -->/,/<!-- \/layers -->/p' docs/DEVELOPING.md | grep -v '<!--' | sed 's/^ *//')

if [ ${#uses[@]} -eq 0 ]; then
  echo "check-layers: no layer graph in README.md" >&2
  exit 1
fi

# The folders a folder may include: those it names, and theirs.
allowed() {
  local -A seen=()
  local queue=("$1") folder next
  while [ ${#queue[@]} -gt 0 ]; do
    folder=${queue[0]}
    queue=("${queue[@]:1}")
    for next in ${uses[$folder]:-}; do
      [ -n "${seen[$next]:-}" ] && continue
      seen[$next]=1
      queue+=("$next")
    done
  done
  echo "${!seen[@]}"
}

status=0
while IFS= read -r file; do
  folder=$(dirname "${file#src/}")
  if [ -z "${uses[$folder]+set}" ]; then
    echo "check-layers: $file: folder $folder is not in the layer graph"
    status=1
    continue
  fi
  permitted=" $folder $(allowed "$folder") "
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
