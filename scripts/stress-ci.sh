#!/usr/bin/env bash
# Runs the regular tests, the ASan tests and the Windows tests N times in a row while a CPU hog
# keeps every core busy, with no test run twice; prints how many runs failed and which tests.
# Not part of .ci/run: it shows that the tests hold on a loaded machine.
#   scripts/stress-ci.sh [N]     N runs (default 5)
#   ZOLVANE_STRESS_LOGS          folder for each step's output (default build-stress/)
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-5}"
if ! [[ "$runs" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: scripts/stress-ci.sh [N]" >&2
  exit 2
fi
bash scripts/setup.sh stress-ng
logs="${ZOLVANE_STRESS_LOGS:-build-stress}"
rm -rf "$logs" && mkdir -p "$logs"

# The hog: a busy worker on every core. It ends by itself after four hours even when this script
# is killed; a run's end stops it sooner.
hog=
stop_hog() {
  [ -n "$hog" ] || return 0
  kill "$hog" 2>/dev/null || true
  wait "$hog" 2>/dev/null || true
  hog=
}
trap stop_hog EXIT

# The tests a step's log names as failed (ctest's list at its end); the step itself when it
# failed without one (a build, a sanitizer report of a passing test, a crashed script).
failed_tests() {
  local step="$1" log="$2" names
  names=$(sed -n '/The following tests FAILED:/,$s/^[[:space:]]*[0-9]\+ - \([^ ]*\).*$/\1/p' "$log")
  if grep -q '^sanitizer reports:' "$log"; then
    names+=$'\n'"(sanitizer reports)"
  fi
  [ -n "$names" ] || names="(the step failed, see $log)"
  sed "s|^|$step: |" <<<"$names" | grep -v ': $'
}

failed_runs=0
declare -A failures=()
for ((run = 1; run <= runs; run++)); do
  stress-ng --cpu "$(nproc)" --timeout 4h --quiet &
  hog=$!
  run_failed=0
  for step in test test-asan test-windows; do
    log="$logs/run$run-$step.log"
    started=$SECONDS
    if bash "scripts/$step.sh" >"$log" 2>&1; then
      echo "stress: run $run: $step passed in $((SECONDS - started)) s"
      continue
    fi
    run_failed=1
    echo "stress: run $run: $step FAILED in $((SECONDS - started)) s, see $log"
    while IFS= read -r test; do
      echo "  $test"
      failures[$test]=$((${failures[$test]:-0} + 1))
    done < <(failed_tests "$step" "$log")
  done
  stop_hog
  failed_runs=$((failed_runs + run_failed))
done

echo "stress: $failed_runs of $runs runs failed"
for test in "${!failures[@]}"; do
  echo "  ${failures[$test]}x $test"
done | sort
[ "$failed_runs" -eq 0 ]
