#!/bin/sh
# Builds the example case of a partnership with pensions, other income,
# creditable taxes and donations, with gefhost commands only:
#
#   examples/sonstige-gbr.sh [GEFHOST [CASE]]
#
# GEFHOST is the host program (default: the environment variable GEFHOST);
# CASE the case file to write (default: sonstige-gbr.json beside this
# script). The case is built in a new file beside CASE and moved over it only
# when every edit succeeded; the first edit refused stops the script.
#
# The partnership, Grundbesitz Lindner GbR in Kassel, calendar year 2015:
# - Three partners all year: Eva Lindner 50 %, Jonas Lindner 30 %, Petra
#   Aust 20 % (shares by percentages).
# - A permanent burden: payments of 6,000.00 to the former owner under the
#   transfer contract of 1 April 2009, all deductible; and a pension of
#   10,000.00 paid, taxable share 18 %, so 1,800.00 deductible.
# - Other income: gains from private sales transactions 2,500.05 and income
#   from other services 1,234.56 (the host's two forms of the case).
# - Creditable taxes: capital-income tax 400.00, church tax on it 36.00 and
#   solidarity surcharge 22.00 withheld by the bank, and 100.00 further
#   capital-income tax.
# - Donations: 1,000.00 for tax-privileged purposes, split by the shares;
#   300.00 to political parties, of which Eva Lindner bears 200.00.
# - The donations of the EST1D_02 page (Gef0006EU_), taken from the case's
#   donation forms, one a kind (Sa0016_: two amounts making the kind's total
#   and its part transmitted electronically): tax-privileged purposes 800.00
#   and 200.00, 800.00 transmitted; political parties 250.00 and 50.00,
#   250.00 transmitted; independent voters' associations 75.00 and 25.00,
#   75.00 transmitted; the endowment of a foundation 2,000.00 and 500.00,
#   2,000.00 transmitted. Given to recipients in other EU states: 150.00 of
#   the tax-privileged donations and 400.00 of the endowment. The total of
#   revenues, wages and salaries is 48,600.
set -eu

GEFHOST=${1:-${GEFHOST:-}}
if [ -z "$GEFHOST" ]; then
  echo "usage: $0 GEFHOST [CASE]   (or set GEFHOST)" >&2
  exit 2
fi
CASE=${2:-$(dirname "$0")/sonstige-gbr.json}
NEW="$CASE.neu.$$"
trap 'rm -f "$NEW"' EXIT

"$GEFHOST" new "$NEW" >/dev/null

"$GEFHOST" run "$NEW" - >/dev/null <<'EDITS'
# General data of the partnership.
add 'Gef_[M]\Gef0001_'
set 'Gef_[M]\Gef0001_' 'gef1_Name1=Grundbesitz Lindner GbR' 'gef1_Rechtsform=Gesellschaft bürgerlichen Rechts' 'gef1_NurStrasse=Wilhelmshöher Allee' 'gef1_HausnummerUndZusatz=88' 'gef1_Plz=34119' 'gef1_Ort=Kassel' 'gef1_Bundesland=7'

# The partner list and its three partners.
add 'Gef_[M]\Gef0004_'
add 'Gef_[M]\Gef0004_'
add 'Gef_[M]\Gef0004_'
add 'Gef_[M]\Gef0004_'
set 'Gef_[M]\Gef0004_\Gef0004a_{1}' 'gef4a_Anrede=Frau' 'gef4a_Vorname=Eva' 'gef4a_Name=Lindner' 'gef4a_Plz=34119' 'gef4a_Wohnort=Kassel'
set 'Gef_[M]\Gef0004_\Gef0004a_{2}' 'gef4a_Anrede=Herr' 'gef4a_Vorname=Jonas' 'gef4a_Name=Lindner' 'gef4a_Plz=34117' 'gef4a_Wohnort=Kassel'
set 'Gef_[M]\Gef0004_\Gef0004a_{3}' 'gef4a_Anrede=Frau' 'gef4a_Vorname=Petra' 'gef4a_Name=Aust' 'gef4a_Plz=34225' 'gef4a_Wohnort=Baunatal'

# Shares by percentages for the whole year.
add 'Gef_[M]\Gef0060_'
cell 'Gef_[M]\Gef0060_' gef60_tabellenDaten 'gef60_art[0]=102' 0,0=50 1,0=30 2,0=20 --yes

# Pensions and permanent burdens: each entry splits its deductible amount
# among the partners through its own table.
add 'Gef_[M]\GefSa04_'
add 'Gef_[M]\GefSa04_'
set 'Gef_[M]\GefSa04_\GefSa04a_{1}' 'gefsa4a_Art=2' 'gefsa4a_Rechtsgrund=Übergabevertrag' 'gefsa4a_Vertragsdatum=01.04.2009' 'gefsa4a_Zahlungen=6000,00'
add 'Gef_[M]\GefSa04_'
set 'Gef_[M]\GefSa04_\GefSa04a_{2}' 'gefsa4a_Art=1' 'gefsa4a_Rechtsgrund=Kaufpreisrente' 'gefsa4a_Zahlungen=10000,00' 'gefsa4a_Ertragsanteil=18'

# Other income from the host's forms of the case.
add 'Gef_[M]\Gef0071_'
add 'Gef_[M]\Gef0071_\Spe0000_'
set 'Gef_[M]\Gef0071_\Spe0000_' 'spe0_Ergebnis[0]=2500,05'
add 'Gef_[M]\Gef0071_\Le0001_'
set 'Gef_[M]\Gef0071_\Le0001_' 'le1_Ergebnis=1234,56'

# Creditable taxes: the bank's certificate in the table (capital-income tax,
# church tax, foreign withholding tax, solidarity surcharge, text) and the
# further capital-income tax.
add 'Gef_[M]\Gef0005_'
cell 'Gef_[M]\Gef0005_' gef5_tabellenDaten 0,0=400,00 0,1=36,00 0,3=22,00 '0,4=Steuerbescheinigung der Bank' 'gef5_Kapi=100,00'

# Donations: each amount is entered in its table, the political donation
# with Eva Lindner's part by hand.
add 'Gef_[M]\Gef0006_'
add 'Gef_[M]\Gef0006_\Gef0690_[0]'
set 'Gef_[M]\Gef0006_\Gef0690_[0](1)' 'Verteilungsbetrag=1000,00'
add 'Gef_[M]\Gef0006_\Gef0690_[2]'
cell 'Gef_[M]\Gef0006_\Gef0690_[2](3)' tabellenDaten 'Verteilungsbetrag=300,00' 0,3=1 0,4=200,00

# The donations of the EST1D_02 page: each kind's donation form of the case
# (the kind's number in brackets) and the parts given within other EU
# states with the total of revenues, wages and salaries on the form.
add 'Gef_[M]\Gef0006EU_'
add 'Gef_[M]\Gef0006EU_\Sa0016_[0]'
set 'Gef_[M]\Gef0006EU_\Sa0016_[0]' 'sa16_Betrag=800,00' 'sa16_BetragWeitere=200,00' 'sa16_Uebermittelt=800,00'
add 'Gef_[M]\Gef0006EU_\Sa0016_[1]'
set 'Gef_[M]\Gef0006EU_\Sa0016_[1]' 'sa16_Betrag=250,00' 'sa16_BetragWeitere=50,00' 'sa16_Uebermittelt=250,00'
add 'Gef_[M]\Gef0006EU_\Sa0016_[2]'
set 'Gef_[M]\Gef0006EU_\Sa0016_[2]' 'sa16_Betrag=75,00' 'sa16_BetragWeitere=25,00' 'sa16_Uebermittelt=75,00'
add 'Gef_[M]\Gef0006EU_\Sa0016_[3]'
set 'Gef_[M]\Gef0006EU_\Sa0016_[3]' 'sa16_Betrag=2000,00' 'sa16_BetragWeitere=500,00' 'sa16_Uebermittelt=2000,00'
set 'Gef_[M]\Gef0006EU_' 'gef6EU_FoerderungSteuerZweckDavonEUAusland=150,00' 'gef6EU_VermoegensstockDavonEUAusland=400,00' 'gef6EU_SummegesUE=48600'
EDITS

mv "$NEW" "$CASE"
trap - EXIT
