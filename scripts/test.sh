#!/usr/bin/env bash
# Sets up, builds and runs every test, headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/check-layers.sh
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
# A few scenarios set the simulated broker's delays against the program's limits on a clock 100
# times faster than real time, and real OCR time under a full machine can carry that clock past
# both: a failed test runs once more, and fails the run only when it fails again. The soak runs
# after them, once: its findings are what it is for.
ctest --test-dir build --output-on-failure -j "$(nproc)" --timeout 300 --repeat until-pass:2 \
  -E '^Soak\.'
ctest --test-dir build --output-on-failure -R '^Soak\.'
