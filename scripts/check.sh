#!/bin/sh
# Sets up, builds and runs the tests.
#   scripts/check.sh             normal build in build/
#   scripts/check.sh --sanitize  AddressSanitizer (with leak detection) + UndefinedBehaviorSanitizer
#                                build in build-asan/
set -e
cd "$(dirname "$0")/.."
scripts/deps.sh
JOBS=$(nproc 2>/dev/null || echo 4)
if [ "$1" = "--sanitize" ]; then
  DIR=build-asan
  cmake -S . -B "$DIR" -DCMAKE_BUILD_TYPE=Debug -DGEF_SANITIZE=ON -DGEF_BENCH=OFF >/dev/null
  # Leak detection is on; the suppressions hold only the leaks of Qt's
  # offscreen platform and of fontconfig, which need the full stacks.
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:fast_unwind_on_malloc=0
  export LSAN_OPTIONS="suppressions=$(pwd)/scripts/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
else
  DIR=build
  cmake -S . -B "$DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$DIR" -j "$JOBS"
ctest --test-dir "$DIR" --output-on-failure -j "$JOBS"
