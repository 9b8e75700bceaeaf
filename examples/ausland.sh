#!/bin/sh
# Builds the bundled example of foreign income, a partnership (GbR) of
# three partners with equal shares, with gefhost commands only, as a user
# would enter it:
#
#   examples/ausland.sh [GEFHOST [CASE]]
#
# GEFHOST is the host program (default: the environment variable GEFHOST);
# CASE the case file to write (default: ausland.json beside this script).
# The case is built in a new file beside CASE and moved over it only when
# every edit succeeded; the first edit refused stops the script.
#
# The partnership, Weinhandel Mosel GbR, calendar year 2015, partners Anna
# Becker, Jonas Weber and Lea Wolf, a third each:
# - A foreign income source in France: the creditable French withholding
#   tax of 1,000.00 is entered as the amount of its distribution table.
# - A foreign state, Switzerland, with income under § 2a (1) EStG: positive
#   current income of 600.00 and positive extraordinary income of 1,250.51
#   (both provision no. 3).
set -eu

GEFHOST=${1:-${GEFHOST:-}}
if [ -z "$GEFHOST" ]; then
  echo "usage: $0 GEFHOST [CASE]   (or set GEFHOST)" >&2
  exit 2
fi
CASE=${2:-$(dirname "$0")/ausland.json}
NEW="$CASE.neu.$$"
trap 'rm -f "$NEW"' EXIT

"$GEFHOST" new "$NEW" >/dev/null

"$GEFHOST" run "$NEW" - >/dev/null <<'EDITS'
# General data of the partnership.
add 'Gef_[M]\Gef0001_'
set 'Gef_[M]\Gef0001_' 'gef1_Name1=Weinhandel Mosel GbR' 'gef1_Rechtsform=Gesellschaft bürgerlichen Rechts'

# The partner list and its three partners.
add 'Gef_[M]\Gef0004_'
add 'Gef_[M]\Gef0004_'
add 'Gef_[M]\Gef0004_'
add 'Gef_[M]\Gef0004_'
set 'Gef_[M]\Gef0004_\Gef0004a_{1}' 'gef4a_Anrede=Frau' 'gef4a_Vorname=Anna' 'gef4a_Name=Becker'
set 'Gef_[M]\Gef0004_\Gef0004a_{2}' 'gef4a_Anrede=Herr' 'gef4a_Vorname=Jonas' 'gef4a_Name=Weber'
set 'Gef_[M]\Gef0004_\Gef0004a_{3}' 'gef4a_Anrede=Frau' 'gef4a_Vorname=Lea' 'gef4a_Name=Wolf'

# Foreign income: a source in France whose withholding tax is distributed
# by its table (the third of the source's tables).
add 'Gef_[M]\Gef0080_'
add 'Gef_[M]\Gef0080_\Gef0035_'
add 'Gef_[M]\Gef0080_\Gef0035_'
set 'Gef_[M]\Gef0080_\Gef0035_\Gef0035a_{1}' 'gef35a_Land=Frankreich' 'gef35a_EKArt=Kapitalvermögen'
add 'Gef_[M]\Gef0080_\Gef0035_\Gef0035a_{1}\Gef0390_[2]'
set 'Gef_[M]\Gef0080_\Gef0035_\Gef0035a_{1}\Gef0390_[2](3)' 'Verteilungsbetrag=1.000,00'

# A state, Switzerland, with its income under § 2a (1).
add 'Gef_[M]\Gef0080_\Gef0086_'
add 'Gef_[M]\Gef0080_\Gef0086_'
set 'Gef_[M]\Gef0080_\Gef0086_\Gef0086a_{1}' 'gef86a_Staat=Schweiz' 'gef86a_EKArt=Gewerbebetrieb'
add 'Gef_[M]\Gef0080_\Gef0086_\Gef0086a_{1}\Gef0093b_'
set 'Gef_[M]\Gef0080_\Gef0086_\Gef0086a_{1}\Gef0093b_' 'gef93b_posLaufendeEinkuenfte=600,00' 'gef93b_AbsNr1=3' 'gef93b_posausserordentlicheEinkuenfte=1250,51' 'gef93b_AbsNr2=3'
EDITS

mv "$NEW" "$CASE"
trap - EXIT
echo "$CASE"
