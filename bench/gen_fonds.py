#!/usr/bin/env python3
"""Writes a generated fund case of N partners for the process-level benchmark,
the digests and the round-trip test:

    bench/gen_fonds.py N OUT.json

A fund partnership with many limited partners; its financial year is the
calendar year 2015. Partner k enters on the first of month (k - 1) % 12 + 1
(partners 1, 13, 25, ... are partners all year, partner 2 enters on
1 February, partner 12 on 1 December), so from 12 partners on the year falls
into 12 share periods, one per month; a smaller case has a period for each
month in which a partner enters. The shares are fractions: partner k holds
k % 7 + 1 parts in every period he is present.

The fund has three profit kinds, each a profit node with its four per-partner
tables filled for every partner (the amount in column 2):

    node                     profit per partner   remuneration  suppl. balance  special receipts  special expenses
    trade (400)              1,000.00             100.00        20.00           30.00             10.00
    agriculture (600)          600 (whole euros)  200.00        40.00           60.00             20.00
    self-employment (500)      500.00             300.00        60.00           90.00             30.00

each table amount plus k cents for partner k (the profits are N times the
amount per partner; agriculture's financial year is the calendar year, so
its tables keep one amount per partner).

The file holds the entered values only, as a user's dialogs would leave
them; loading computes the rest. Saving it once (`gefhost calc CASE --save`)
gives the case in its stored form, about 12.8 KB per partner. Only the
standard library is used."""

import json
import os
import sys

# The partner record and the dates are gen_case.py's; no byte code is left
# beside the sources.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_case import ENDE, betrag, datum, partnersatz, periode  # noqa: E402

# The profit nodes: slot, variant, kind's sub-form with its profit variable
# and the profit per partner in cents, and the four tables' amounts per
# partner in cents (before the partner's k cents).
KNOTEN = [
    ("Gef0040_Ptr[0]", 400, "GefGe01_", "gefge1_lfd_gewinn", 100000, (10000, 2000, 3000, 1000)),
    ("Gef0040_Ptr[1]", 600, "GefLf01_", "geflf1_GewinnSteuerjahr", 60000, (20000, 4000, 6000, 2000)),
    ("Gef0040_Ptr[2]", 500, "GefFb01_", "geffb1_lfd_gewinn", 50000, (30000, 6000, 9000, 3000)),
]

# The four per-partner tables of a profit node: class, link, the variant as
# the node's variant times the factor plus the summand, title type, index.
TABELLEN = [
    ("Gef0122_", 10, 1, 1, None),
    ("Gef0123_", 10, 2, 2, 1),
    ("Gef0124_", 100, 33, 3, 2),
    ("Gef0125_", 100, 43, 3, 3),
]


def eintritt(k):
    """The month in which partner k enters (1: a partner all year)."""
    return (k - 1) % 12 + 1


def perioden(n):
    """The first months of the share periods."""
    return sorted({eintritt(k) for k in range(1, min(n, 12) + 1)})


def teile(k, start):
    """The parts partner k holds in the share period that starts in month `start`."""
    return k % 7 + 1 if eintritt(k) <= start else 0


def name(k):
    return "Vorname%d Kommanditist%d" % (k, k)


def partner(k, starts, nenner):
    perioden = [periode(datum(s), ENDE[starts[z + 1] - 2] if z + 1 < len(starts) else ENDE[11], teile(k, s), nenner[z])
                for z, s in enumerate(starts)]
    return partnersatz(k, perioden, eintritt(k), ("Vorname%d" % k, "Kommanditist%d" % k),
                       ("Lindenallee", str(k % 300 + 1), "20095", "Hamburg"))


def tabelle(n, basis):
    rows = [[k, name(k), betrag(basis + k), "0.00", "0.00", "0.00"] for k in range(1, n + 1)]
    return {"cols": "uSeeee", "rows": rows}


def knoten(n, variante, unterform, gewinnVariable, gewinn, basen):
    links = {unterform + "Ptr": {"class": unterform, "editingStatus": 5,
                                  "vars": {gewinnVariable: betrag(gewinn * n)}}}
    for (klasse, faktor, summand, titeltyp, index), basis in zip(TABELLEN, basen):
        vari = variante * faktor + summand
        werte = {"tabellenDaten": tabelle(n, basis), "vari": vari, "titeltyp": titeltyp, "m_ID": variante}
        if index is not None:
            werte["m_Index"] = index
        links[klasse + "Ptr"] = {"class": klasse, "variante": vari, "editingStatus": 5, "vars": werte}
    return {"class": "Gef0040_", "variante": variante, "links": links}


def fall(n):
    starts = perioden(n)
    m = len(starts)
    gef60 = {"gef60_exist": 1, "gef60_anzZeitraum": m, "gef60_anzZeitraumOld": m, "gef60_anzBeteiligter": n,
             "gef60_ZeitanteilBerechnungsArt": 1, "gef60_GZStart": "2015-01-01", "gef60_GZEnde": "2015-12-31"}
    for z, s in enumerate(starts):
        gef60["gef60_oldStart[%d]" % z] = datum(s)
        gef60["gef60_oldArt[%d]" % z] = 101
        gef60["gef60_ModifyTyp[%d]" % z] = 4
        gef60["gef60_start[%d]" % z] = datum(s)
        gef60["gef60_art[%d]" % z] = 101
    # The slots of no period as the share-period form leaves them.
    for z in range(m, 12):
        gef60["gef60_oldStart[%d]" % z] = "2015-01-01"
        gef60["gef60_ModifyTyp[%d]" % z] = 4
        gef60["gef60_start[%d]" % z] = "2015-01-01"
        gef60["gef60_art[%d]" % z] = 100
    rows = [[float(teile(k, s)) for s in starts] + [0.0] * (13 - m) for k in range(1, n + 1)]
    nenner = [sum(teile(k, s) for k in range(1, n + 1)) for s in starts]
    gef60["gef60_tabellenDaten"] = {"cols": "d" * 13, "rows": rows}
    links = {
        "Gef0001_Ptr": {
            "class": "Gef0001_",
            "editingStatus": 5,
            "vars": {
                "gef1_Name1": "Nordlicht Beteiligungsfonds GmbH & Co. KG",
                "gef1_NurStrasse": "Ballindamm",
                "gef1_HausnummerUndZusatz": "12",
                "gef1_Plz": "20095",
                "gef1_Ort": "Hamburg",
                "gef1_Bundesland": 4,
                "gef1_Rechtsform": "GmbH & Co. KG",
                "gef1_ArtderTaetigkeit": "Beteiligungen an Handel, Forst und Beratung",
            },
        },
        "Gef0004_Ptr": {
            "class": "Gef0004_",
            "statusFlags": 1024,
            "vars": {"gef4_GewinnermittlungsZeitraum": ["2015-01-01", "2015-12-31"]},
            "lists": {"Gef0004a_Arr": [partner(k, starts, nenner) for k in range(1, n + 1)]},
        },
    }
    for slot, variante, unterform, variable, gewinn, basen in KNOTEN:
        links[slot] = knoten(n, variante, unterform, variable, gewinn, basen)
    links["Gef0060_Ptr"] = {"class": "Gef0060_", "editingStatus": 5, "vars": gef60}
    return {
        "format": "gef-fall",
        "datenVersion": 60200,
        "steuerjahr": 2015,
        "uniqueLbCounter": n + 1,
        "modules": [{
            "class": "Gef_",
            "vars": {
                "isEKDialog": 1,
                "GesellschaftsTyp": 1,
                "GewinnermittlungsZeitraum": ["2015-01-01", "2015-12-31"],
                "ZeitanteilBerechnungsArt": 1,
                "anzBetOld": n,
            },
            "links": links,
        }],
    }


def main():
    if len(sys.argv) != 3 or not sys.argv[1].isdigit() or int(sys.argv[1]) < 1:
        sys.stderr.write("usage: gen_fonds.py N OUT.json\n")
        return 2
    with open(sys.argv[2], "w", encoding="utf-8") as f:
        json.dump(fall(int(sys.argv[1])), f, ensure_ascii=False, indent=1)
        f.write("\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
