#!/bin/sh
# Builds the bundled example case, a trade partnership (KG) of four partners,
# with gefhost commands only, as a user would enter it:
#
#   examples/beispiel-kg.sh [GEFHOST [CASE]]
#
# GEFHOST is the host program (default: the environment variable GEFHOST);
# CASE the case file to write (default: beispiel-kg.json beside this script).
# The case is built in a new file beside CASE and moved over it only when
# every edit succeeded; the first edit refused stops the script.
#
# The partnership, Holzbau Berger KG in Bremen, calendar year 2015:
# - Klaus Berger and Ines Albers are partners all year; Tobias Kröger leaves
#   on 30 June 2015, Maren Dittmer enters on 1 July 2015. So the year falls
#   into two share periods, 1 January to 30 June (181 days) and 1 July to
#   31 December (184 days).
# - The shares are fractions: in the first period Berger 3, Albers 2 and
#   Kröger 1 sixths, in the second Berger 3, Albers 2 and Dittmer 2 sevenths.
# - Trade profit 180,000.00. Special remunerations: Berger 24,000.00 for
#   running the business, Albers 6,000.00 rent for the workshop she lets to
#   the partnership, Kröger 1,200.00 interest on his loan until he left.
#   Special business expenses: Berger 3,450.00, Albers 1,830.40 (costs of
#   the workshop), Dittmer 612.35 (interest on the loan for buying her share).
# - Capital accounts: withdrawals from the joint balance sheet Berger
#   42,000.00, Albers 25,500.00, Kröger 31,800.00 (his settlement on leaving),
#   Dittmer 8,500.00; contributions Berger 10,000.00 and Dittmer 60,000.00
#   (her capital contribution on entering). The remunerations are withdrawn
#   from the special balance sheets (Berger 24,000.00, Albers 6,000.00,
#   Kröger 1,200.00); Albers and Dittmer pay their special business expenses
#   into them (1,830.40 and 612.35). Berger's non-deductible business
#   expenses are 640.00.
# - Trade tax, for the reduction of the partners' income tax (§ 35 EStG): the
#   measurement amount 5,061.00 and the trade tax actually payable on it,
#   23,786.70 (470 %, Bremen's rate); each is distributed among the partners
#   by its table, by their shares.
# - The partnership is assessed by the Finanzamt Bremen (2457) under the tax
#   number 57 318 04151 (fictitious; its check digit is valid).
# - The notices go to the authorised recipient, the partnership's adviser.
set -eu

GEFHOST=${1:-${GEFHOST:-}}
if [ -z "$GEFHOST" ]; then
  echo "usage: $0 GEFHOST [CASE]   (or set GEFHOST)" >&2
  exit 2
fi
CASE=${2:-$(dirname "$0")/beispiel-kg.json}
NEW="$CASE.neu.$$"
trap 'rm -f "$NEW"' EXIT

"$GEFHOST" new "$NEW" >/dev/null

# The edits, one a line as gefhost's commands take them without the case
# file, applied on one load and one save of the case; the first edit refused
# stops the run and the case is not written.
"$GEFHOST" run "$NEW" - >/dev/null <<'EDITS'
# General data of the partnership.
add 'Gef_[M]\Gef0001_'
set 'Gef_[M]\Gef0001_' 'gef1_Name1=Holzbau Berger KG' 'gef1_Rechtsform=Kommanditgesellschaft' 'gef1_ArtderTaetigkeit=Zimmerei und Holzbau' 'gef1_NurStrasse=Hafenstraße' 'gef1_HausnummerUndZusatz=7' 'gef1_Plz=28195' 'gef1_Ort=Bremen' 'gef1_Bundesland=6' 'gef1_Telefon=0421 334455'

# The partnership's tax office, Finanzamt Bremen (2457), and its tax number
# in Bremen's layout; the host checks it (its check digit is valid).
add 'Gef_[M]\Ad0031_'
set 'Gef_[M]\Ad0031_' 'ad31_Bundesland=6' 'ad31_FANr=2457' 'ad31_Finanzamt=Finanzamt Bremen' 'ad31_Steuernummer=57 318 04151'

# The authorised recipient of the notices: the partnership's adviser.
add 'Gef_[M]\Gef0002_'
set 'Gef_[M]\Gef0002_' 'gef2_ZustimmungEmpfangsvollmacht=1' 'gef2_Vorname=Hilke' 'gef2_Name=Janssen' 'gef2_NurStrasse=Am Wall' 'gef2_HausnummerUndZusatz=120' 'gef2_Plz=28195' 'gef2_Wohnort=Bremen'

# The partner list and its four partners.
add 'Gef_[M]\Gef0004_'
add 'Gef_[M]\Gef0004_'
add 'Gef_[M]\Gef0004_'
add 'Gef_[M]\Gef0004_'
add 'Gef_[M]\Gef0004_'
set 'Gef_[M]\Gef0004_\Gef0004a_{1}' 'gef4a_Anrede=Herr' 'gef4a_Vorname=Klaus' 'gef4a_Name=Berger' 'gef4a_NurStrasse=Schwachhauser Heerstraße' 'gef4a_HausnummerUndZusatz=40' 'gef4a_Plz=28209' 'gef4a_Wohnort=Bremen'
set 'Gef_[M]\Gef0004_\Gef0004a_{2}' 'gef4a_Anrede=Frau' 'gef4a_Vorname=Ines' 'gef4a_Name=Albers' 'gef4a_NurStrasse=Parkallee' 'gef4a_HausnummerUndZusatz=9' 'gef4a_Plz=28209' 'gef4a_Wohnort=Bremen'
set 'Gef_[M]\Gef0004_\Gef0004a_{3}' 'gef4a_Anrede=Herr' 'gef4a_Vorname=Tobias' 'gef4a_Name=Kröger' 'gef4a_NurStrasse=Lange Straße' 'gef4a_HausnummerUndZusatz=3' 'gef4a_Plz=28865' 'gef4a_Wohnort=Lilienthal'
set 'Gef_[M]\Gef0004_\Gef0004a_{4}' 'gef4a_Anrede=Frau' 'gef4a_Vorname=Maren' 'gef4a_Name=Dittmer' 'gef4a_NurStrasse=Wachmannstraße' 'gef4a_HausnummerUndZusatz=21b' 'gef4a_Plz=28209' 'gef4a_Wohnort=Bremen'

# Kröger leaves on 30 June, Dittmer enters on 1 July.
add 'Gef_[M]\Gef0004_\Gef0004a_{3}\Gef0004b_'
set 'Gef_[M]\Gef0004_\Gef0004a_{3}\Gef0004b_' 'gef4b_zeigeEinAustritt=1' 'gef4b_mitAustritt=1' 'gef4b_Austrittsdatum=30.06.2015' --yes
add 'Gef_[M]\Gef0004_\Gef0004a_{4}\Gef0004b_'
set 'Gef_[M]\Gef0004_\Gef0004a_{4}\Gef0004b_' 'gef4b_zeigeEinAustritt=1' 'gef4b_mitEintritt=1' 'gef4b_Eintrittsdatum=01.07.2015' --yes

# Shares by fractions in both share periods: rows are the partners in list
# order, columns the periods.
add 'Gef_[M]\Gef0060_'
set 'Gef_[M]\Gef0060_' 'gef60_art[0]=101' 'gef60_art[1]=101'
cell 'Gef_[M]\Gef0060_' gef60_tabellenDaten 0,0=3 1,0=2 2,0=1 0,1=3 1,1=2 3,1=2

# Trade income: the profit, the special remunerations and the special
# business expenses per partner (column 2 of the tables holds the amount).
add 'Gef_[M]\Gef0040_[0](400)'
add 'Gef_[M]\Gef0040_[0](400)\GefGe01_'
set 'Gef_[M]\Gef0040_[0](400)\GefGe01_' 'gefge1_lfd_gewinn=180000,00'
add 'Gef_[M]\Gef0040_[0](400)\Gef0122_'
cell 'Gef_[M]\Gef0040_[0](400)\Gef0122_(4001)' tabellenDaten 0,2=24000,00 1,2=6000,00 2,2=1200,00
add 'Gef_[M]\Gef0040_[0](400)\Gef0125_'
cell 'Gef_[M]\Gef0040_[0](400)\Gef0125_(40043)' tabellenDaten 0,2=3450,00 1,2=1830,40 3,2=612,35

# The trade tax: the measurement amount and the trade tax actually payable,
# each the amount of its distribution table.
add 'Gef_[M]\Gef0040_[0](400)\Gef0043_'
add 'Gef_[M]\Gef0040_[0](400)\Gef0043_(4005)\Gef0290_[0]'
set 'Gef_[M]\Gef0040_[0](400)\Gef0043_(4005)\Gef0290_[0](1)' 'Verteilungsbetrag=5061,00'
add 'Gef_[M]\Gef0040_[0](400)\Gef0043_(4005)\Gef0290_[1]'
set 'Gef_[M]\Gef0040_[0](400)\Gef0043_(4005)\Gef0290_[1](2)' 'Verteilungsbetrag=23786,70'

# The partners' capital accounts of the trade income (supplement FE 5): the
# list holds one record per partner, in the partners' order.
add 'Gef_[M]\Gef0040_[0](400)\Gef0117_'
set 'Gef_[M]\Gef0040_[0](400)\Gef0117_\Gef0117a_{1}' 'gef117a_EntnahmenGesamthandbilanz=42000,00' 'gef117a_EinlagenGesamthandbilanz=10000,00' 'gef117a_EntnahmenSonderbilanz=24000,00' 'gef117a_NABetriebsausgaben=640,00'
set 'Gef_[M]\Gef0040_[0](400)\Gef0117_\Gef0117a_{2}' 'gef117a_EntnahmenGesamthandbilanz=25500,00' 'gef117a_EntnahmenSonderbilanz=6000,00' 'gef117a_EinlagenSonderbilanz=1830,40'
set 'Gef_[M]\Gef0040_[0](400)\Gef0117_\Gef0117a_{3}' 'gef117a_EntnahmenGesamthandbilanz=31800,00' 'gef117a_EntnahmenSonderbilanz=1200,00'
set 'Gef_[M]\Gef0040_[0](400)\Gef0117_\Gef0117a_{4}' 'gef117a_EinlagenGesamthandbilanz=60000,00' 'gef117a_EntnahmenGesamthandbilanz=8500,00' 'gef117a_EinlagenSonderbilanz=612,35'
EDITS

mv "$NEW" "$CASE"
trap - EXIT
echo "$CASE"
