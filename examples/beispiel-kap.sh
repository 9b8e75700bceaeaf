#!/bin/sh
# Builds the bundled capital-income example case, a partnership (GbR) of
# three partners with interest and dividends, with gefhost commands only,
# as a user would enter it:
#
#   examples/beispiel-kap.sh [GEFHOST [CASE]]
#
# GEFHOST is the host program (default: the environment variable GEFHOST);
# CASE the case file to write (default: beispiel-kap.json beside this
# script). The case is built in a new file beside CASE and moved over it
# only when every edit succeeded; the first edit refused stops the script.
#
# The partnership, Albrecht, Brandt & Claussen GbR, calendar year 2015:
# - Jan Albrecht and Eva Brandt are partners all year; Ole Claussen enters
#   on 1 July 2015. The year falls into two share periods, 1 January to
#   30 June (181 days) and 1 July to 31 December (184 days).
# - The shares are percentages: 50 % each in the first period; 40 %, 40 %
#   and 20 % in the second.
# - Two capital-income sources:
#   1. a call-money account at the Sparkasse: interest 1,000.00 on the tax
#      certificate, capital-income tax 250.00, solidarity surcharge 13.75;
#   2. a securities depot: dividends 2,999.99 on the tax certificate, of
#      which the partners agreed 500.00 to Claussen (entered by hand), the
#      rest by the shares; foreign taxes credited 150.00; withholding tax
#      under the ZIV of 35.00 on bond interest paid in Austria.
set -eu

GEFHOST=${1:-${GEFHOST:-}}
if [ -z "$GEFHOST" ]; then
  echo "usage: $0 GEFHOST [CASE]   (or set GEFHOST)" >&2
  exit 2
fi
CASE=${2:-$(dirname "$0")/beispiel-kap.json}
NEW="$CASE.neu.$$"
trap 'rm -f "$NEW"' EXIT

"$GEFHOST" new "$NEW" >/dev/null

"$GEFHOST" run "$NEW" - >/dev/null <<'EDITS'
# General data of the partnership.
add 'Gef_[M]\Gef0001_'
set 'Gef_[M]\Gef0001_' 'gef1_Name1=Albrecht, Brandt & Claussen GbR' 'gef1_ArtderTaetigkeit=Vermögensverwaltung' 'gef1_NurStrasse=Sögestraße' 'gef1_HausnummerUndZusatz=12' 'gef1_Plz=28195' 'gef1_Ort=Bremen' 'gef1_Bundesland=6'

# The partner list and its three partners; Claussen enters on 1 July.
add 'Gef_[M]\Gef0004_'
add 'Gef_[M]\Gef0004_'
add 'Gef_[M]\Gef0004_'
add 'Gef_[M]\Gef0004_'
set 'Gef_[M]\Gef0004_\Gef0004a_{1}' 'gef4a_Anrede=Herr' 'gef4a_Vorname=Jan' 'gef4a_Name=Albrecht'
set 'Gef_[M]\Gef0004_\Gef0004a_{2}' 'gef4a_Anrede=Frau' 'gef4a_Vorname=Eva' 'gef4a_Name=Brandt'
set 'Gef_[M]\Gef0004_\Gef0004a_{3}' 'gef4a_Anrede=Herr' 'gef4a_Vorname=Ole' 'gef4a_Name=Claussen'
add 'Gef_[M]\Gef0004_\Gef0004a_{3}\Gef0004b_'
set 'Gef_[M]\Gef0004_\Gef0004a_{3}\Gef0004b_' 'gef4b_zeigeEinAustritt=1' 'gef4b_mitEintritt=1' 'gef4b_Eintrittsdatum=01.07.2015' --yes

# Shares in percent in both share periods: rows are the partners in list
# order, columns the periods.
add 'Gef_[M]\Gef0060_'
cell 'Gef_[M]\Gef0060_' gef60_tabellenDaten 'gef60_art[0]=102' 'gef60_art[1]=102' 0,0=50 1,0=50 0,1=40 1,1=40 2,1=20 --yes

# The capital-income list and the call-money account: interest, tax and
# surcharge, each amount in its distribution table.
add 'Gef_[M]\GefKv03_'
add 'Gef_[M]\GefKv03_'
set 'Gef_[M]\GefKv03_\GefKv03a_{1}' 'gefkv3a_Bezeichnung=Sparkasse Bremen, Tagesgeldkonto'
add 'Gef_[M]\GefKv03_\GefKv03a_{1}\GefKv11_'
add 'Gef_[M]\GefKv03_\GefKv03a_{1}\GefKv11_\Gef0493_[0]'
set 'Gef_[M]\GefKv03_\GefKv03a_{1}\GefKv11_\Gef0493_[0](1)' 'Verteilungsbetrag=1000,00'
add 'Gef_[M]\GefKv03_\GefKv03a_{1}\GefKv14_'
add 'Gef_[M]\GefKv03_\GefKv03a_{1}\GefKv14_\Gef0490_[0]'
set 'Gef_[M]\GefKv03_\GefKv03a_{1}\GefKv14_\Gef0490_[0](1)' 'Verteilungsbetrag=250,00'
add 'Gef_[M]\GefKv03_\GefKv03a_{1}\GefKv14_\Gef0490_[1]'
set 'Gef_[M]\GefKv03_\GefKv03a_{1}\GefKv14_\Gef0490_[1](2)' 'Verteilungsbetrag=13,75'

# The securities depot: dividends with 500.00 to Claussen by hand (row 2 is
# Claussen: manual mark in column 3, amount in column 4), foreign taxes
# credited, and the withholding tax under the ZIV by state.
add 'Gef_[M]\GefKv03_'
set 'Gef_[M]\GefKv03_\GefKv03a_{2}' 'gefkv3a_Bezeichnung=Hanse Invest, Wertpapierdepot'
add 'Gef_[M]\GefKv03_\GefKv03a_{2}\GefKv11_'
add 'Gef_[M]\GefKv03_\GefKv03a_{2}\GefKv11_\Gef0493_[0]'
cell 'Gef_[M]\GefKv03_\GefKv03a_{2}\GefKv11_\Gef0493_[0](1)' tabellenDaten 'Verteilungsbetrag=2999,99' 2,3=1 2,4=500,00
add 'Gef_[M]\GefKv03_\GefKv03a_{2}\GefKv14_'
add 'Gef_[M]\GefKv03_\GefKv03a_{2}\GefKv14_\Gef0490_[3]'
set 'Gef_[M]\GefKv03_\GefKv03a_{2}\GefKv14_\Gef0490_[3](4)' 'Verteilungsbetrag=150,00'
add 'Gef_[M]\GefKv03_\GefKv03a_{2}\GefKv14_\GefKv07_'
cell 'Gef_[M]\GefKv03_\GefKv03a_{2}\GefKv14_\GefKv07_' gefkv7_TableData 0,0=Österreich 0,1=Anleihezinsen 0,2=35,00
EDITS

mv "$NEW" "$CASE"
trap - EXIT
echo "$CASE"
