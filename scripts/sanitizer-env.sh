# Sourced by the sanitizer scripts: the clang they build with (Debian's, with its sanitizer and
# libFuzzer runtimes and the symbolizer) and how the sanitizers report. Every report ends the
# process with a failure; the suppressions name only other projects' code (see the comments in
# each file).
bash scripts/setup.sh clang-14 libclang-rt-14-dev llvm-14
ZOLVANE_CLANG="$(command -v clang++-14 || command -v clang++)"
ZOLVANE_SUPPRESSIONS="$(pwd)/tests/sanitizers"
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1"
export LSAN_OPTIONS="suppressions=$ZOLVANE_SUPPRESSIONS/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export TSAN_OPTIONS="suppressions=$ZOLVANE_SUPPRESSIONS/tsan.supp:halt_on_error=1:second_deadlock_stack=1:ignore_noninstrumented_modules=1"
export QT_QPA_PLATFORM=offscreen

# Writes every sanitizer report of the test runs into $1 instead of the test's output, and
# `fail_on_sanitizer_reports` fails the run for any of them: a report is a fault even where the
# test that made it passed.
collect_sanitizer_reports() {
  ZOLVANE_REPORTS="$1"
  rm -rf "$ZOLVANE_REPORTS" && mkdir -p "$ZOLVANE_REPORTS"
  export ASAN_OPTIONS="$ASAN_OPTIONS:log_path=$ZOLVANE_REPORTS/asan"
  export UBSAN_OPTIONS="$UBSAN_OPTIONS:log_path=$ZOLVANE_REPORTS/ubsan"
  export TSAN_OPTIONS="$TSAN_OPTIONS:log_path=$ZOLVANE_REPORTS/tsan"
}

fail_on_sanitizer_reports() {
  if compgen -G "$ZOLVANE_REPORTS/*" >/dev/null; then
    for report in "$ZOLVANE_REPORTS"/*; do
      echo "== $report" && cat "$report"
    done
    echo "sanitizer reports: $(ls "$ZOLVANE_REPORTS" | wc -l)" >&2
    return 1
  fi
}
