#!/bin/sh
# Builds the example case of a partnership letting a building, with gefhost
# commands only:
#
#   examples/vermietung-gbr.sh [GEFHOST [CASE]]
#
# GEFHOST is the host program (default: the environment variable GEFHOST);
# CASE the case file to write (default: vermietung-gbr.json beside this
# script). The case is built in a new file beside CASE and moved over it only
# when every edit succeeded; the first edit refused stops the script.
#
# The partnership, Hausgemeinschaft Gartenstraße GbR in Leipzig, calendar
# year 2015:
# - Anna Seidel and Bernd Seidel are partners all year; on 1 July Anna Seidel
#   sells a third of her share to Wohnbau Kuhn GmbH, which enters then. So
#   the year falls into two share periods, 1 January to 30 June (181 days)
#   and 1 July to 31 December (184 days), with the shares 60 % and 40 %,
#   then 40 %, 40 % and 20 % (by percentages).
# - The rented building Gartenstraße 12 (the host's built-on properties) has
#   a surplus of 41,300.23; the flat in it that a partner uses himself (the
#   host's owner-occupied home) adds 800.00 and 400.00 of income counted as
#   rental income and carries a § 10f deduction of 4,500.00.
# - 6,000.00 of the surplus go to Bernd Seidel alone, who manages the
#   building (distributed otherwise than by the key, his row by hand).
# - Bernd Seidel's special remuneration for managing the building, 2,400.00,
#   is his special income; Wohnbau Kuhn GmbH's interest on the loan for its
#   share, 350.00, its special expense.
# - A compensation for the early end of a lease, 3,650.00, is income under
#   § 34 (2).
set -eu

GEFHOST=${1:-${GEFHOST:-}}
if [ -z "$GEFHOST" ]; then
  echo "usage: $0 GEFHOST [CASE]   (or set GEFHOST)" >&2
  exit 2
fi
CASE=${2:-$(dirname "$0")/vermietung-gbr.json}
NEW="$CASE.neu.$$"
trap 'rm -f "$NEW"' EXIT

"$GEFHOST" new "$NEW" >/dev/null

"$GEFHOST" run "$NEW" - >/dev/null <<'EDITS'
# General data of the partnership.
add 'Gef_[M]\Gef0001_'
set 'Gef_[M]\Gef0001_' 'gef1_Name1=Hausgemeinschaft Gartenstraße GbR' 'gef1_Rechtsform=Gesellschaft bürgerlichen Rechts' 'gef1_NurStrasse=Gartenstraße' 'gef1_HausnummerUndZusatz=12' 'gef1_Plz=04109' 'gef1_Ort=Leipzig' 'gef1_Bundesland=13'

# The partner list and its three partners; the company is named by its
# firm name.
add 'Gef_[M]\Gef0004_'
add 'Gef_[M]\Gef0004_'
add 'Gef_[M]\Gef0004_'
add 'Gef_[M]\Gef0004_'
set 'Gef_[M]\Gef0004_\Gef0004a_{1}' 'gef4a_Anrede=Frau' 'gef4a_Vorname=Anna' 'gef4a_Name=Seidel' 'gef4a_Plz=04109' 'gef4a_Wohnort=Leipzig'
set 'Gef_[M]\Gef0004_\Gef0004a_{2}' 'gef4a_Anrede=Herr' 'gef4a_Vorname=Bernd' 'gef4a_Name=Seidel' 'gef4a_Plz=04109' 'gef4a_Wohnort=Leipzig'
set 'Gef_[M]\Gef0004_\Gef0004a_{3}' 'gef4a_Anrede=Firma' 'gef4a_Titel=Wohnbau Kuhn GmbH' 'gef4a_Name=Kuhn' 'gef4a_Plz=04103' 'gef4a_Wohnort=Leipzig'
add 'Gef_[M]\Gef0004_\Gef0004a_{3}\Gef0004b_'
set 'Gef_[M]\Gef0004_\Gef0004a_{3}\Gef0004b_' 'gef4b_zeigeEinAustritt=1' 'gef4b_mitEintritt=1' 'gef4b_Eintrittsdatum=01.07.2015' --yes

# Shares by percentages in both share periods: rows are the partners in
# list order, columns the periods.
add 'Gef_[M]\Gef0060_'
cell 'Gef_[M]\Gef0060_' gef60_tabellenDaten 'gef60_art[0]=102' 'gef60_art[1]=102' 0,0=60 1,0=40 0,1=40 1,1=40 2,1=20 --yes

# The rental form and its parts: the built-on property and the
# owner-occupied home from the host's objects, and the income under § 34.
add 'Gef_[M]\Gef0019_'
add 'Gef_[M]\Gef0019_\Gef0020_'
add 'Gef_[M]\Gef0019_\Gef0020_\Vv0001_'
add 'Gef_[M]\Gef0019_\Gef0020_\Vv0001_'
set 'Gef_[M]\Gef0019_\Gef0020_\Vv0001_\Vv0001a_{1}' 'vv1a_Bezeichnung=Mietshaus Gartenstraße 12' 'vv1a_Einkuenfte=41300,23'
add 'Gef_[M]\Gef0019_\Gef0020_\Gef0015_'
add 'Gef_[M]\Gef0019_\Gef0020_\Gef0015_\Fw0001_'
add 'Gef_[M]\Gef0019_\Gef0020_\Gef0015_\Fw0001_\SelbstgenutztesHaus'
set 'Gef_[M]\Gef0019_\Gef0020_\Gef0015_\Fw0001_\SelbstgenutztesHaus' 'sh_EK_fuer_VV[0]=800,00' 'sh_EK_fuer_VV[1]=400,00' 'sh_Abzugsbetrag_Par10f=4500,00'
set 'Gef_[M]\Gef0019_\Gef0020_' 'gef20_einkuenfte_p34=3650,00'

# Part of the surplus distributed otherwise: Bernd Seidel's row by hand.
set 'Gef_[M]\Gef0019_' 'gef19_man_verteilen=1' 'gef19_einkuenfte_abweichend=6000,00'
add 'Gef_[M]\Gef0019_\Gef0190_'
cell 'Gef_[M]\Gef0019_\Gef0190_(131)' tabellenDaten 1,3=1 1,4=6000,00

# Special income and special expenses per partner (column 2 holds the
# amount).
add 'Gef_[M]\Gef0019_\Gef0124_'
cell 'Gef_[M]\Gef0019_\Gef0124_(10033)' tabellenDaten 1,2=2400,00
add 'Gef_[M]\Gef0019_\Gef0125_'
cell 'Gef_[M]\Gef0019_\Gef0125_(10043)' tabellenDaten 2,2=350,00
EDITS

mv "$NEW" "$CASE"
trap - EXIT
