#!/bin/sh
# Fuzzes the case loader for a bounded time with clang's libFuzzer, under
# AddressSanitizer and UndefinedBehaviorSanitizer: every case that loads also
# gets the overall update and the page fill, is saved, loaded again and saved
# again. Fails on a crash, a sanitizer report, a leak, a hang, a case that
# saves what does not load or a case of the current data version whose second
# save differs from its first; the input that did it lands in
# build-fuzz/funde/. The corpus (build-fuzz/korpus/) is kept from run to run;
# the bundled cases seed it on every run.
#   scripts/fuzz.sh [SECONDS]     (default 60)
set -e
cd "$(dirname "$0")/.."
scripts/deps.sh
SECONDS_TO_RUN=${1:-60}
CXX_CLANG=$(command -v clang++ || true)
CC_CLANG=$(command -v clang || true)
if [ -z "$CXX_CLANG" ] || [ -z "$CC_CLANG" ]; then
  echo "fuzz.sh: clang is not installed" >&2
  exit 1
fi
JOBS=$(nproc 2>/dev/null || echo 4)
DIR=build-fuzz
cmake -S . -B "$DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER="$CC_CLANG" \
  -DCMAKE_CXX_COMPILER="$CXX_CLANG" -DGEF_FUZZ=ON -DGEF_SANITIZE=ON -DGEF_BENCH=OFF >/dev/null
# The build also writes the dictionary: the file's tokens and every registered class.
cmake --build "$DIR" -j "$JOBS" --target fuzz_laden
# The corpus grows from run to run; the seeds are the bundled cases as they
# are now, and the findings those of this run.
rm -rf "$DIR/saat" "$DIR/funde"
mkdir -p "$DIR/korpus" "$DIR/saat" "$DIR/funde"
cp cases/*.json examples/*.json "$DIR/saat/"
export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
"$DIR/bin/fuzz_laden" -max_total_time="$SECONDS_TO_RUN" -timeout=20 -rss_limit_mb=4096 \
  -dict="$DIR/laden.dict" -artifact_prefix="$DIR/funde/" -print_final_stats=1 \
  "$DIR/korpus" "$DIR/saat"
echo "fuzz.sh: no crash in ${SECONDS_TO_RUN} s"
