#!/usr/bin/env bash
# Runs every fuzz target and the driver fuzzer, built by scripts/test-asan.sh in build-asan/
# (built here when missing). A finding fails the run; its input is kept in build-asan/fuzz/.
#   ZOLVANE_FUZZ_SECONDS          seconds for each fuzz target (default 30, all at once)
#   ZOLVANE_DRIVER_FUZZ_SEED      first seed of the driver fuzzer (default 1)
#   ZOLVANE_DRIVER_FUZZ_SCRIPTS   at most this many scripts (default 4000)
#   ZOLVANE_DRIVER_FUZZ_SECONDS   and at most this long (default 180)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/sanitizer-env.sh
[ -x build-asan/bin/zolvane-driver-fuzz ] || bash scripts/test-asan.sh
ninja -C build-asan -j "${ZOLVANE_JOBS:-$(nproc)}" >/dev/null
out=build-asan/fuzz
mkdir -p "$out"

# Each target starts from its seed corpus; what it finds new goes to build-asan/fuzz/, not to
# the repository.
seconds="${ZOLVANE_FUZZ_SECONDS:-30}"
pids=()
targets=()
for seeds in tests/fuzz/corpus/*/; do
  target="$(basename "$seeds")"
  mkdir -p "$out/corpus/$target"
  build-asan/bin/"fuzz_$target" "$out/corpus/$target" "$seeds" -max_total_time="$seconds" \
    -timeout=20 -rss_limit_mb=4096 -artifact_prefix="$out/$target-" -print_final_stats=1 \
    >"$out/$target.log" 2>&1 &
  pids+=($!)
  targets+=("$target")
done
failed=0
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then
    echo "fuzz: ${targets[$i]}: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$out/${targets[$i]}.log" | grep -o '[0-9]*$') inputs, nothing found"
  else
    echo "fuzz: ${targets[$i]}: a finding, see $out/${targets[$i]}.log"
    tail -n 60 "$out/${targets[$i]}.log"
    failed=1
  fi
done

build-asan/bin/zolvane-driver-fuzz build-asan/bin/zolvane-script \
  --seed "${ZOLVANE_DRIVER_FUZZ_SEED:-1}" --scripts "${ZOLVANE_DRIVER_FUZZ_SCRIPTS:-4000}" \
  --seconds "${ZOLVANE_DRIVER_FUZZ_SECONDS:-180}" --jobs "$(( $(nproc) / 2 > 0 ? $(nproc) / 2 : 1 ))" \
  --keep "$out" || failed=1
exit "$failed"
