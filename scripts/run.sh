#!/usr/bin/env bash
# Sets up, builds and starts zolvane on the simulated desktop. Without a display it runs under a
# virtual one (Xvfb), where nobody sees the window: start it from a desktop session to use it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
if [ -n "${DISPLAY:-}" ]; then
  exec build/bin/zolvane "$@"
fi
echo "run: no display, starting zolvane under Xvfb"
exec xvfb-run -a build/bin/zolvane "$@"
