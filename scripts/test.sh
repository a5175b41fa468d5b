#!/usr/bin/env bash
# Sets up, builds and runs every test, headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/check-layers.sh
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
# No test runs twice: the simulated clock moves only in the program's pauses, so a test's
# outcome does not depend on how loaded the machine is. The two soaks run after them, once.
ctest --test-dir build --output-on-failure -j "$(nproc)" --timeout 300 -E '^Soak\.'
ctest --test-dir build --output-on-failure -j 2 -R '^Soak\.'
