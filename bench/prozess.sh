#!/bin/sh
# Times gefhost as a user runs it: whole processes on generated cases in
# their stored form, each command beside Python's `json.load` of the same
# file in the same run:
#
#   bench/prozess.sh [--case=gross|fonds|both] GEFHOST [PARTNERS...]
#
# (default: both cases at 1000 and 10000 partners; the sizes of the goals
# are 1000 10000 20000). The cases: `gross` is bench/gen_case.py's (12 share
# periods, keys by fractions, trade profit with the time-share tables
# filled), `fonds` bench/gen_fonds.py's fund (12 share periods, trade,
# agriculture and self-employment profit, each with its four per-partner
# tables filled). Per case and size it takes the median wall time of RUNS
# runs (default 5) of `json.load` of the case and of each command, and the
# largest peak memory of a command's runs; it prints each command's time as
# a ratio to json.load's beside the goal's ratio.
#
# GEFHOST should come from a Release build. The commands: `show` (the load
# alone), `calc --json`, `calc --save`, `forms` into a folder, `print` of the
# share overview as PDF, one `set` of one value through its dialog, and
# `run` of a script that enters one partner (add, seven fields, eleven share
# cells; no goal). The goals at 10,000 partners, as ratios to json.load of
# the same file: show 0.30, calc --json 0.33, calc --save 0.45, forms 0.90,
# print 0.75, set 0.55; the peak memory of every command under 400 MiB.
# Needs /usr/bin/time and python3; not part of the tests.
set -eu

FAELLE="gross fonds"
case "${1:-}" in
--case=gross) FAELLE=gross; shift ;;
--case=fonds) FAELLE=fonds; shift ;;
--case=both) shift ;;
--case=*) echo "$0: unknown case ${1#--case=} (gross, fonds or both)" >&2; exit 2 ;;
esac
GEFHOST=${1:?usage: $0 [--case=gross|fonds|both] GEFHOST [PARTNERS...]}
shift
[ $# -gt 0 ] || set -- 1000 10000
RUNS=${RUNS:-5}
HERE=$(cd "$(dirname "$0")" && pwd)
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export QT_QPA_PLATFORM=offscreen

# median of the numbers on standard input
median() {
  sort -n | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'
}

# the median time of json.load of FILE over RUNS runs, the read and the
# parse in a process of its own, without the interpreter's start
json_load() {
  : >"$WORK/zeiten"
  i=0
  while [ $i -lt "$RUNS" ]; do
    python3 -c 'import json, sys, time
t = time.time()
json.load(open(sys.argv[1], encoding="utf-8"))
print("%.3f" % (time.time() - t))' "$1" >>"$WORK/zeiten"
    i=$((i + 1))
  done
  median <"$WORK/zeiten"
}

# time_cmd LABEL GOAL PREPARE COMMAND...: PREPARE (a shell snippet) runs
# before each run, untimed; GOAL is the goal's ratio to json.load ("-" for
# none). Prints the median time, its ratio to $JSON, the goal and the peak.
time_cmd() {
  label=$1
  ziel=$2
  prepare=$3
  shift 3
  : >"$WORK/zeiten"
  : >"$WORK/speicher"
  i=0
  while [ $i -lt "$RUNS" ]; do
    eval "$prepare"
    if ! /usr/bin/time -f '%e %M' -o "$WORK/t" "$@" >/dev/null 2>"$WORK/err"; then
      echo "$label: failed:" >&2
      cat "$WORK/err" >&2
      return 1
    fi
    tail -n 1 "$WORK/t" | awk '{ print $1 }' >>"$WORK/zeiten"
    tail -n 1 "$WORK/t" | awk '{ print $2 }' >>"$WORK/speicher"
    i=$((i + 1))
  done
  zeit=$(median <"$WORK/zeiten")
  spitze=$(sort -n "$WORK/speicher" | tail -n 1)
  [ "$spitze" -le "$(cat "$WORK/spitze")" ] || echo "$spitze" >"$WORK/spitze"
  awk -v l="$label" -v t="$zeit" -v j="$JSON" -v z="$ziel" -v m="$spitze" 'BEGIN {
    printf "%-16s %8.2f s %8.2f %8s %8.0f MiB\n", l, t, (j > 0 ? t / j : 0), z, m / 1024 }'
}

for fall in $FAELLE; do
  case $fall in
  gross) generator=gen_case.py; titel="gen_case.py, trade profit" ;;
  fonds) generator=gen_fonds.py; titel="gen_fonds.py, fund of three profit kinds" ;;
  esac
  for n in "$@"; do
    case_file="$WORK/$fall$n.json"
    python3 "$HERE/$generator" "$n" "$case_file"
    # the generated entries in their stored form
    "$GEFHOST" calc "$case_file" --save >/dev/null 2>&1
    cp "$case_file" "$WORK/original.json"
    partner="Gef_[M]\\Gef0004_\\Gef0004a_{1}"
    cat >"$WORK/skript" <<SKRIPT
add 'Gef_[M]\\Gef0004_'
set 'Gef_[M]\\Gef0004_\\Gef0004a_{$((n + 1))}' 'gef4a_Anrede=Frau' 'gef4a_Vorname=Neu' 'gef4a_Name=Partnerin' 'gef4a_NurStrasse=Am Markt' 'gef4a_HausnummerUndZusatz=1' 'gef4a_Plz=28195' 'gef4a_Wohnort=Bremen'
cell 'Gef_[M]\\Gef0060_' gef60_tabellenDaten $n,1=1 $n,2=1 $n,3=1 $n,4=1 $n,5=1 $n,6=1 $n,7=1 $n,8=1 $n,9=1 $n,10=1 $n,11=1
SKRIPT
    JSON=$(json_load "$case_file")
    echo 0 >"$WORK/spitze"
    echo "== $titel: $n partners, 12 share periods ($(wc -c <"$case_file") bytes), median of $RUNS runs"
    printf '%-16s %8.3f s\n' "json.load" "$JSON"
    printf '%-16s %10s %8s %8s %12s\n' "command" "time" "ratio" "goal" "peak"
    time_cmd "show" 0.30 ":" "$GEFHOST" show "$case_file"
    time_cmd "calc --json" 0.33 ":" "$GEFHOST" calc "$case_file" --json
    time_cmd "calc --save" 0.45 "cp \"\$WORK/original.json\" \"\$case_file\"" "$GEFHOST" calc "$case_file" --save
    time_cmd "forms" 0.90 "rm -rf \"\$WORK/formulare\"" "$GEFHOST" forms "$case_file" "$WORK/formulare"
    time_cmd "print" 0.75 ":" "$GEFHOST" print "$case_file" "$WORK/uebersicht.pdf"
    time_cmd "set" 0.55 "cp \"\$WORK/original.json\" \"\$case_file\"" \
      "$GEFHOST" set "$case_file" "$partner" 'gef4a_Wohnort=Kiel'
    if "$GEFHOST" run --help >/dev/null 2>&1; then
      time_cmd "run (1 partner)" - "cp \"\$WORK/original.json\" \"\$case_file\"" \
        "$GEFHOST" run "$case_file" "$WORK/skript"
    fi
    awk -v m="$(cat "$WORK/spitze")" 'BEGIN { printf "peak memory      %.0f MiB (goal: under 400 MiB)\n", m / 1024 }'
    rm -rf "$WORK/formulare" "$WORK/uebersicht.pdf" "$case_file" "$WORK/original.json"
  done
done
