#!/bin/sh
# Sets up, builds and runs the tests.
#   scripts/check.sh             normal build in build/
#   scripts/check.sh --sanitize  AddressSanitizer + UndefinedBehaviorSanitizer build in build-asan/
set -e
cd "$(dirname "$0")/.."
scripts/deps.sh
JOBS=$(nproc 2>/dev/null || echo 4)
if [ "$1" = "--sanitize" ]; then
  DIR=build-asan
  cmake -S . -B "$DIR" -DCMAKE_BUILD_TYPE=Debug -DGEF_SANITIZE=ON -DGEF_BENCH=OFF >/dev/null
  export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
else
  DIR=build
  cmake -S . -B "$DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$DIR" -j "$JOBS"
ctest --test-dir "$DIR" --output-on-failure -j "$JOBS"
