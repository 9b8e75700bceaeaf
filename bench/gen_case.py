#!/usr/bin/env python3
"""Writes a generated case of N partners for the process-level benchmark and
the round-trip test:

    bench/gen_case.py N OUT.json

The partnership's financial year is the calendar year 2015; it falls into
12 share periods, one per month: every twelfth partner enters on the first
of a month from February on (partner k with k % 12 == m enters on 1 March
for m == 2, and so on), the others are partners all year. The shares are
fractions: partner k holds k % 7 + 1 parts in every period he is present.
The trade profit is 1,000.00 per partner; every partner has a special
remuneration (100.00 + k cents) and every third one special business
expenses (50.00 + k cents), both in the time-share tables.

The file holds the entered values only, as a user's dialogs would leave
them; loading computes the rest. Saving it once (`gefhost calc CASE --save`)
gives the case in its stored form. Only the standard library is used."""

import json
import sys


def datum(monat):
    return "2015-%02d-01" % monat


ENDE = ["2015-01-31", "2015-02-28", "2015-03-31", "2015-04-30", "2015-05-31", "2015-06-30",
        "2015-07-31", "2015-08-31", "2015-09-30", "2015-10-31", "2015-11-30", "2015-12-31"]


def teile(k, z):
    """The parts partner k holds in share period z (0 to 11)."""
    return k % 7 + 1 if z + 1 >= k % 12 + 1 else 0


def periode(von, bis, t, nenner):
    """A partner's stream entries of one share period: its dates, share,
    numerator, denominator, three amounts, key, kind and presence."""
    return [["D", von], ["D", bis], ["d", t / nenner], ["d", t], ["d", nenner],
            ["e", "0.00"], ["e", "0.00"], ["e", "0.00"], ["i", 101], ["i", 4], ["b", t > 0]]


def partnersatz(k, perioden, monat, name, anschrift):
    """The partner record of partner k: the stream of his share periods
    (`perioden`, from `periode`), entering on the first of `monat` (1: a
    partner all year), under `name` = (first name, surname) at `anschrift` =
    (street, house number, postcode, town)."""
    strasse, haus, plz, ort = anschrift
    p = {
        "class": "Gef0004a_",
        "uniqueLb": k,
        "editingStatus": 5,
        "vars": {
            "gef4a_laufendeNummer": k,
            "gef4a_Anrede": "Herr" if k % 2 else "Frau",
            "gef4a_Vorname": name[0],
            "gef4a_Name": name[1],
            "gef4a_NurStrasse": strasse,
            "gef4a_HausnummerUndZusatz": haus,
            "gef4a_Plz": plz,
            "gef4a_Wohnort": ort,
            "gef4a_Bundesland": 17,
            "gef4a_AnderesBundesland": 17,
            "gef4a_EinkunftsartBetriebsvermoegen": 1,
            "gef4a_BetriebsTyp": 4,
            "gef4a_isAktiv": True,
            "gef4a_ListBoxName": "%s %s" % name,
            "gef4a_Aufteilungsart": 100,
            "gef4a_Aufteilungsart_SN": 100,
            "AnwesenheitsZeitraum": [datum(monat), "2015-12-31"],
        },
        "stream": [["i", len(perioden)]] + [e for periode_ in perioden for e in periode_],
    }
    if monat > 1:
        p["links"] = {
            "Gef0004b_Ptr": {
                "class": "Gef0004b_",
                "editingStatus": 5,
                "vars": {
                    "gef4b_zeigeEinAustritt": True,
                    "gef4b_mitEintritt": True,
                    "gef4b_Eintrittsdatum": datum(monat),
                    "gef4b_Austrittsdatum": "2015-12-31",
                    "gef4b_anzZeitraum": len(perioden),
                    "gef4b_hatEintrittsdatum": True,
                    "gef4b_vorherEintrittsdatum": datum(monat),
                },
            }
        }
    return p


def partner(k, nenner):
    perioden = [periode(datum(z + 1), ENDE[z], teile(k, z), nenner[z]) for z in range(12)]
    return partnersatz(k, perioden, k % 12 + 1, ("Vorname%d" % k, "Partner%d" % k),
                       ("Hauptstraße", str(k % 200 + 1), "28195", "Bremen"))


def betrag(cent):
    return "%d.%02d" % (cent // 100, cent % 100)


def tabelle(n, cent_of):
    rows = []
    for k in range(1, n + 1):
        c = cent_of(k)
        rows.append([k, "Vorname%d Partner%d" % (k, k), betrag(c), "0.00", "0.00", "0.00"])
    return {"cols": "uSeeee", "rows": rows}


def fall(n):
    gef60 = {"gef60_exist": 1, "gef60_anzZeitraum": 12, "gef60_anzZeitraumOld": 12, "gef60_anzBeteiligter": n,
             "gef60_ZeitanteilBerechnungsArt": 1, "gef60_GZStart": "2015-01-01", "gef60_GZEnde": "2015-12-31"}
    for z in range(12):
        gef60["gef60_oldStart[%d]" % z] = datum(z + 1)
        gef60["gef60_oldArt[%d]" % z] = 101
        gef60["gef60_ModifyTyp[%d]" % z] = 4
        gef60["gef60_start[%d]" % z] = datum(z + 1)
        gef60["gef60_art[%d]" % z] = 101
    rows = [[float(teile(k, z)) for z in range(12)] + [0.0] for k in range(1, n + 1)]
    nenner = [sum(teile(k, z) for k in range(1, n + 1)) for z in range(12)]
    gef60["gef60_tabellenDaten"] = {"cols": "d" * 13, "rows": rows}
    gewinn = betrag(100000 * n)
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
            "links": {
                "Gef0001_Ptr": {
                    "class": "Gef0001_",
                    "editingStatus": 5,
                    "vars": {
                        "gef1_Name1": "Großhandel Generiert KG",
                        "gef1_NurStrasse": "Hafenstraße",
                        "gef1_HausnummerUndZusatz": "7",
                        "gef1_Plz": "28195",
                        "gef1_Ort": "Bremen",
                        "gef1_Bundesland": 6,
                        "gef1_Rechtsform": "Kommanditgesellschaft",
                        "gef1_ArtderTaetigkeit": "Großhandel",
                    },
                },
                "Gef0004_Ptr": {
                    "class": "Gef0004_",
                    "statusFlags": 1024,
                    "vars": {"gef4_GewinnermittlungsZeitraum": ["2015-01-01", "2015-12-31"]},
                    "lists": {"Gef0004a_Arr": [partner(k, nenner) for k in range(1, n + 1)]},
                },
                "Gef0040_Ptr[0]": {
                    "class": "Gef0040_",
                    "variante": 400,
                    "links": {
                        "GefGe01_Ptr": {
                            "class": "GefGe01_",
                            "editingStatus": 5,
                            "vars": {"gefge1_lfd_gewinn": gewinn},
                        },
                        "Gef0122_Ptr": {
                            "class": "Gef0122_",
                            "variante": 4001,
                            "editingStatus": 5,
                            "vars": {"tabellenDaten": tabelle(n, lambda k: 10000 + k), "vari": 4001, "titeltyp": 1,
                                     "m_ID": 400},
                        },
                        "Gef0125_Ptr": {
                            "class": "Gef0125_",
                            "variante": 40043,
                            "editingStatus": 5,
                            "vars": {"tabellenDaten": tabelle(n, lambda k: 5000 + k if k % 3 == 0 else 0), "vari": 40043,
                                     "titeltyp": 3, "m_ID": 400, "m_Index": 3},
                        },
                    },
                },
                "Gef0060_Ptr": {"class": "Gef0060_", "editingStatus": 5, "vars": gef60},
            },
        }],
    }


def main():
    if len(sys.argv) != 3 or not sys.argv[1].isdigit() or int(sys.argv[1]) < 1:
        sys.stderr.write("usage: gen_case.py N OUT.json\n")
        return 2
    with open(sys.argv[2], "w", encoding="utf-8") as f:
        json.dump(fall(int(sys.argv[1])), f, ensure_ascii=False, indent=1)
        f.write("\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
