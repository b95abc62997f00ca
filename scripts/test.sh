#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite:
#   1. the unit tests (ctest) on a normal build;
#   2. the same suite under ThreadSanitizer (timer thread beside frames);
#   3. the suite under AddressSanitizer + UndefinedBehaviorSanitizer;
#   4. the fuzz targets for a bounded time;
#   5. the end-to-end run of the real programs under Xvfb;
#   6. the Windows build (scripts/build-windows.sh: its dependencies, the game
#      folder, the zip and the installer) proved under Wine: its unit tests,
#      the same games as the Linux build ball for ball, the game, config, the
#      check tool, bad input and the installer (tests/e2e/run_windows.sh).
# Set QUORVEX_QUICK=1 to run step 1 only.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

jobs=$(nproc)
failed=0
step() { echo; echo "=== $* ==="; }
# Sanitizer builds compile at -O1 with line tables only: half the compile time
# of -O2 -g, and still readable stack traces.
sanitizer_flags=(-DQUORVEX_BENCH=OFF "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1"
                 "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -g1")

step "unit tests"
scripts/build.sh build
ctest --test-dir build --output-on-failure -j "$jobs" || failed=1

if [ "${QUORVEX_QUICK:-0}" != 1 ]; then
  step "ThreadSanitizer"
  scripts/build.sh build-tsan -DQUORVEX_SANITIZE=thread "${sanitizer_flags[@]}"
  # llvmpipe rasterises on one thread here: its own threads live in an
  # uninstrumented library.
  LP_NUM_THREADS=0 TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$PWD/tests/tsan.supp" \
    ctest --test-dir build-tsan --output-on-failure -j "$jobs" || failed=1

  step "AddressSanitizer + UndefinedBehaviorSanitizer"
  scripts/build.sh build-asan -DQUORVEX_SANITIZE=address,undefined "${sanitizer_flags[@]}"
  ASAN_OPTIONS="detect_leaks=1" UBSAN_OPTIONS="print_stacktrace=1" \
    ctest --test-dir build-asan --output-on-failure -j "$jobs" || failed=1

  step "fuzzing"
  tests/fuzz/run_fuzzers.sh || failed=1

  step "end to end"
  tests/e2e/run_e2e.sh build || failed=1

  step "Windows, under Wine"
  windows_started=$SECONDS
  { scripts/build-windows.sh build-windows && tests/e2e/run_windows.sh build-windows build; } || failed=1
  echo "Windows step: $((SECONDS - windows_started)) s"
fi

echo
if [ "$failed" -ne 0 ]; then
  echo "Some test steps failed."
  exit 1
fi
echo "All test steps passed."
