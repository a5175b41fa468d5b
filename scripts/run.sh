#!/usr/bin/env bash
# Sets up, builds the program (not the tests or benchmarks) and starts zolvane on the simulated
# desktop. Without a display it starts a virtual one (Xvfb) large enough for the window at its
# start position and for the chart window, and says which display it is and how to look at it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZOLVANE_WERROR=ON >/dev/null
ninja -C build zolvane
# Qt keeps its runtime files in XDG_RUNTIME_DIR and warns at every start without one (a root
# shell or a fresh machine has none): give it a folder of this user's own, mode 0700, as Qt
# demands, made anew when what stands there is not ours.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  runtime="${TMPDIR:-/tmp}/zolvane-runtime-$(id -u)"
  mkdir -m 0700 "${runtime}" 2>/dev/null || true
  if [ -L "${runtime}" ] || [ ! -d "${runtime}" ] || [ ! -O "${runtime}" ]; then
    runtime=$(mktemp -d "${TMPDIR:-/tmp}/zolvane-runtime.XXXXXX")
  fi
  chmod 0700 "${runtime}"
  export XDG_RUNTIME_DIR="${runtime}"
fi
if [ -n "${DISPLAY:-}" ]; then
  exec build/bin/zolvane "$@"
fi

# The window opens at (1000, 26), 608 by 540 pixels at most; the chart window is 600 by 900.
screen=2560x1440x24
display=99
while [ -e "/tmp/.X${display}-lock" ] || [ -e "/tmp/.X11-unix/X${display}" ]; do
  display=$((display + 1))
done
Xvfb ":${display}" -screen 0 "${screen}" -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "${xvfb}" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  [ -e "/tmp/.X11-unix/X${display}" ] && break
  sleep 0.1
done

DISPLAY=":${display}" build/bin/zolvane "$@" &
program=$!
cat <<TEXT
run: zolvane runs on the virtual display :${display} (${screen%x*}), nobody sees it there.
  Look at it:  xwd -display :${display} -root -silent -out zolvane.xwd  (a screenshot; open
               it with an image viewer that reads XWD, or xwud -in zolvane.xwd on a desktop),
               or serve the display with a VNC server such as x11vnc -display :${display}
  Stop it:     press Ctrl+C here, or: kill ${program}
TEXT
trap 'kill "${program}" 2>/dev/null || true; wait "${program}" 2>/dev/null || true; kill "${xvfb}" 2>/dev/null || true' INT TERM
wait "${program}"
