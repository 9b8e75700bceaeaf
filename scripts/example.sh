#!/bin/sh
# The main job: builds if needed, then runs gefhost on the bundled example.
set -e
cd "$(dirname "$0")/.."
if [ ! -x build/bin/gefhost ]; then
  scripts/deps.sh
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build -j "$(nproc 2>/dev/null || echo 4)"
fi
GEFHOST=build/bin/gefhost
OUT=$(mktemp -d)
trap 'rm -rf "$OUT"' EXIT
$GEFHOST info
$GEFHOST new "$OUT/fall.json"
$GEFHOST show "$OUT/fall.json"
