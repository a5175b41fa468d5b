#!/usr/bin/env bash
# Builds the test programs that start threads with clang under ThreadSanitizer in build-tsan/
# and runs each of their tests a few times. Any report fails the test that made it.
#   ZOLVANE_TSAN_REPEAT   runs of each test (default 3)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/sanitizer-env.sh
# The programs whose tests run worker threads, handler threads, the driver's loops, the
# trading road's concurrent orders, fills and cancels, or pauses of several threads on the
# simulated clock.
threaded=(test_form test_quotes test_e2e test_control test_fills test_orders test_manual test_sim)
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER="$ZOLVANE_CLANG" -DCMAKE_CXX_FLAGS="-fsanitize=thread" \
  -DZOLVANE_BENCH=OFF >/dev/null
ninja -C build-tsan -j "${ZOLVANE_JOBS:-$(nproc)}" "${threaded[@]}" zolvane-script
# The programs not built here are listed by ctest as *_NOT_BUILT, and the soak is not built
# here either: they are left out.
# The simulated clock moves only in the program's pauses, so the sanitizer's slowness carries no
# scenario past a limit: every test runs, none twice within a run. A failed test or a report
# from any run fails the whole.
collect_sanitizer_reports "$(pwd)/build-tsan/sanitizer-reports"
failed=0
for ((run = 1; run <= ${ZOLVANE_TSAN_REPEAT:-3}; run++)); do
  ctest --test-dir build-tsan --output-on-failure -j "${ZOLVANE_JOBS:-$(nproc)}" --timeout 900 \
    -E '_NOT_BUILT|^Soak\.' || failed=1
done
fail_on_sanitizer_reports
exit "$failed"
