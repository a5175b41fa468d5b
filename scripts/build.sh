#!/usr/bin/env bash
# Configures and builds zolvane, its tests and benchmarks in build/ (warnings are errors).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZOLVANE_WERROR=ON >/dev/null
ninja -C build -j "$(nproc)"
