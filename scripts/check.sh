#!/bin/sh
# Sets up, builds and runs the tests.
#   scripts/check.sh             normal build in build/
#   scripts/check.sh --sanitize  AddressSanitizer (with leak detection) + UndefinedBehaviorSanitizer
#                                build in build-asan/
#   -j N (or -jN)                N parallel jobs for the build and the tests
#                                (default: the number of processors)
set -e
cd "$(dirname "$0")/.."
JOBS=
SANITIZE=
while [ $# -gt 0 ]; do
  case "$1" in
    --sanitize) SANITIZE=1 ;;
    -j) [ $# -ge 2 ] || { echo "check.sh: -j needs a number" >&2; exit 2; }
        JOBS=$2; shift ;;
    -j*) JOBS=${1#-j} ;;
    *) echo "usage: scripts/check.sh [--sanitize] [-j N]" >&2; exit 2 ;;
  esac
  shift
done
[ -n "$JOBS" ] || JOBS=$(nproc 2>/dev/null || echo 4)
case "$JOBS" in
  *[!0-9]*) JOBS_OK= ;;
  *) JOBS_OK=1; [ "$JOBS" -gt 0 ] || JOBS_OK= ;;
esac
[ -n "$JOBS_OK" ] || { echo "check.sh: -j takes a number of jobs above 0, not \"$JOBS\"" >&2; exit 2; }
scripts/deps.sh
if [ -n "$SANITIZE" ]; then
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
