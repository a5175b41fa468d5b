#!/usr/bin/env bash
# Builds zolvane, every test, the fuzz targets and the driver fuzzer with clang under
# AddressSanitizer and UndefinedBehaviorSanitizer (float-cast-overflow included) in build-asan/,
# and runs every test there. Any sanitizer report fails the test that made it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/sanitizer-env.sh
flags="-fsanitize=address,undefined,float-cast-overflow,fuzzer-no-link -fno-sanitize-recover=all"
flags+=" -fno-omit-frame-pointer"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER="$ZOLVANE_CLANG" -DCMAKE_CXX_FLAGS="$flags" \
  -DZOLVANE_BENCH=OFF -DZOLVANE_FUZZ=ON -DZOLVANE_SOAK_ORDERS=20 >/dev/null
ninja -C build-asan -j "${ZOLVANE_JOBS:-$(nproc)}"
# A sanitizer report fails the whole run, even one from a test that passed. The soak (a shorter
# one: the sanitizers slow it) runs after them.
collect_sanitizer_reports "$(pwd)/build-asan/sanitizer-reports"
ctest --test-dir build-asan --output-on-failure -j "${ZOLVANE_JOBS:-$(nproc)}" --timeout 600 \
  -E '^Soak\.'
ctest --test-dir build-asan --output-on-failure -j 2 -R '^Soak\.'
fail_on_sanitizer_reports
