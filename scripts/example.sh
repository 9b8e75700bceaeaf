#!/bin/sh
# The main job: builds if needed, then runs gefhost on the bundled example
# case (cases/beispiel.json). The case is worked on in a copy; the pages and
# the share overview land in example-output/.
set -e
cd "$(dirname "$0")/.."
if [ ! -x build/bin/gefhost ]; then
  scripts/deps.sh
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build -j "$(nproc 2>/dev/null || echo 4)"
fi
GEFHOST=build/bin/gefhost
OUT=example-output
rm -rf "$OUT"
mkdir -p "$OUT"
cp cases/beispiel.json "$OUT/fall.json"
$GEFHOST info
$GEFHOST show "$OUT/fall.json" 'Gef_[M]\Gef0001_'
$GEFHOST show "$OUT/fall.json" 'Gef_[M]\Gef0002_'
$GEFHOST forms "$OUT/fall.json" "$OUT/formulare"
$GEFHOST print "$OUT/fall.json" "$OUT/uebersicht.pdf"
$GEFHOST print "$OUT/fall.json" "$OUT/uebersicht.txt"
cat "$OUT/uebersicht.txt"
echo "pages and overview written to $OUT/"
