#!/bin/sh
# Times gefhost as a user runs it: whole processes on generated cases
# (bench/gen_case.py: 12 share periods, keys by fractions, trade profit with
# the time-share tables filled), the median wall time of RUNS runs (default
# 5) and the largest peak memory of those runs, per command:
#
#   bench/prozess.sh GEFHOST [PARTNERS...]      (default: 1000 10000)
#
# GEFHOST should come from a Release build. The commands: `show` (the load
# alone), `calc --json`, `calc --save`, `forms` into a folder, `print` of the
# share overview as PDF, one `set` of one value through its dialog, and
# `run` of a script that enters one partner (add, seven fields, eleven share
# cells). The goals at 10,000 partners: load under 1 s, calc --json under
# 2.5 s, calc --save and set under 3 s, forms and print under 5 s, peak
# memory under 1 GB. Needs /usr/bin/time and python3; not part of the tests.
set -eu

GEFHOST=${1:?usage: $0 GEFHOST [PARTNERS...]}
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

# time_cmd LABEL PREPARE COMMAND...: PREPARE (a shell snippet) runs before
# each run, untimed.
time_cmd() {
  label=$1
  prepare=$2
  shift 2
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
  printf '%-14s %8s s %8s MB\n' "$label" "$(median <"$WORK/zeiten")" \
    "$(sort -n "$WORK/speicher" | tail -n 1 | awk '{ printf "%.0f", $1 / 1024 }')"
}

for n in "$@"; do
  case_file="$WORK/fall$n.json"
  python3 "$HERE/gen_case.py" "$n" "$case_file"
  # the generated entries in their stored form
  "$GEFHOST" calc "$case_file" --save >/dev/null 2>&1
  cp "$case_file" "$WORK/original.json"
  partner="Gef_[M]\\Gef0004_\\Gef0004a_{1}"
  cat >"$WORK/skript" <<SKRIPT
add 'Gef_[M]\\Gef0004_'
set 'Gef_[M]\\Gef0004_\\Gef0004a_{$((n + 1))}' 'gef4a_Anrede=Frau' 'gef4a_Vorname=Neu' 'gef4a_Name=Partnerin' 'gef4a_NurStrasse=Am Markt' 'gef4a_HausnummerUndZusatz=1' 'gef4a_Plz=28195' 'gef4a_Wohnort=Bremen'
cell 'Gef_[M]\\Gef0060_' gef60_tabellenDaten $n,1=1 $n,2=1 $n,3=1 $n,4=1 $n,5=1 $n,6=1 $n,7=1 $n,8=1 $n,9=1 $n,10=1 $n,11=1
SKRIPT
  echo "== $n partners, 12 share periods ($(wc -c <"$case_file") bytes), median of $RUNS runs"
  time_cmd "show" ":" "$GEFHOST" show "$case_file"
  time_cmd "calc --json" ":" "$GEFHOST" calc "$case_file" --json
  time_cmd "calc --save" "cp \"\$WORK/original.json\" \"\$case_file\"" "$GEFHOST" calc "$case_file" --save
  time_cmd "forms" "rm -rf \"\$WORK/formulare\"" "$GEFHOST" forms "$case_file" "$WORK/formulare"
  time_cmd "print" ":" "$GEFHOST" print "$case_file" "$WORK/uebersicht.pdf"
  time_cmd "set" "cp \"\$WORK/original.json\" \"\$case_file\"" \
    "$GEFHOST" set "$case_file" "$partner" 'gef4a_Wohnort=Hamburg'
  if "$GEFHOST" run --help >/dev/null 2>&1; then
    time_cmd "run (1 partner)" "cp \"\$WORK/original.json\" \"\$case_file\"" "$GEFHOST" run "$case_file" "$WORK/skript"
  fi
  cp "$WORK/original.json" "$case_file"
done
