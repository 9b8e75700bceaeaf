#!/usr/bin/env python3
"""Writes the case files of older data versions beside this script.

    tests/data/app/altfaelle/erzeuge.py GEFHOST [CASE...]

Each case is entered with gefhost commands as a user would today, then
turned into what an earlier version stored: its data version set back and
the objects and partner values of that version put in.  The files are
checked in; the tests read them and never run this script.  Run it again
only to change a case on purpose (or name the new cases alone), and check
the figures by hand.
"""

import json
import os
import subprocess
import sys
import tempfile

HIER = os.path.dirname(os.path.abspath(__file__))

GEWERBE = "Gef_[M]\\Gef0040_[0](400)"
LANDWIRTSCHAFT = "Gef_[M]\\Gef0040_[1](600)"
VERMIETUNG = "Gef_[M]\\Gef0019_"


def partner(namen):
    """The gefhost lines of the partner list with the partners `namen`
    (first name, name) in their order."""
    zeilen = ["add 'Gef_[M]\\Gef0004_'"]
    for i, (vorname, name) in enumerate(namen, start=1):
        zeilen.append("add 'Gef_[M]\\Gef0004_'")
        zeilen.append(f"set 'Gef_[M]\\Gef0004_\\Gef0004a_{{{i}}}' 'gef4a_Vorname={vorname}' 'gef4a_Name={name}'")
    return zeilen


def gewerbe(gewinn):
    """A trade profit form with its current profit `gewinn` (German notation)."""
    return [f"add '{GEWERBE}'", f"add '{GEWERBE}\\GefGe01_'", f"set '{GEWERBE}\\GefGe01_' 'gefge1_lfd_gewinn={gewinn}'"]


def bruchteile(zaehler):
    """The gefhost lines of one share period whose partners hold the
    fractions `zaehler` (numerators, in the partners' order)."""
    zellen = " ".join(f"{i},0={z}" for i, z in enumerate(zaehler))
    return ["add 'Gef_[M]\\Gef0060_'", "set 'Gef_[M]\\Gef0060_' 'gef60_art[0]=101'",
            f"cell 'Gef_[M]\\Gef0060_' gef60_tabellenDaten {zellen}"]


def aufteilung(pfad, code, zeile, betrag):
    """The gefhost lines of a manual split at `pfad` of the income item
    `code`: the partner in row `zeile` takes `betrag` by hand, the others
    share the rest."""
    return [f"add '{pfad}'",
            f"set '{pfad}' gef90_Einkunfts_ID={code} ListBox1={zeile} _gef90_anteil_geaendert=1 "
            f"gef90_abweichend={betrag}"]


def erfasse(gefhost, zeilen):
    """The case that the gefhost lines `zeilen` enter into a new file."""
    with tempfile.TemporaryDirectory() as tmp:
        fall = os.path.join(tmp, "fall.json")
        subprocess.run([gefhost, "new", fall], check=True, stdout=subprocess.DEVNULL)
        subprocess.run([gefhost, "run", fall, "-"], input="\n".join(zeilen) + "\n", text=True, check=True,
                       stdout=subprocess.DEVNULL)
        with open(fall, encoding="utf-8") as f:
            return json.load(f)


def wurzel(fall):
    return fall["modules"][0]


def beteiligte(fall):
    return wurzel(fall)["links"]["Gef0004_Ptr"]["lists"]["Gef0004a_Arr"]


def form(fall, link="Gef0040_Ptr[0]"):
    return wurzel(fall)["links"][link]


# ---- the cases ---------------------------------------------------------------


def finanzamt(gefhost):
    """Version 57085: one partner, a trade profit of 100.00, and the tax
    office kept in the general object of that time."""
    fall = erfasse(gefhost, partner([("Klaus", "Berger")]) + gewerbe("100,00"))
    fall["datenVersion"] = 57085
    wurzel(fall)["links"]["Ad0030_"] = {
        "class": "Ad0030_",
        "vars": {"ad30_FA": "Finanzamt Altstadt", "ad30_FANr": 2301, "ad30_Steuernummer": "23/456/78901",
                 "ad30_Bundesland": 3},
    }
    return fall


def prozente(gefhost):
    """Version 57085: after an exit the two partners left hold 50 % and
    40 % of the one share period; the trade profit is 1,000.00."""
    fall = erfasse(gefhost, partner([("Klaus", "Berger"), ("Ines", "Albers")]) + gewerbe("1000,00"))
    fall["datenVersion"] = 57085
    for p, anteil in zip(beteiligte(fall), [0.5, 0.4]):
        # The share data: count, period, share, numerator, denominator,
        # three amounts, the kind of distribution (102, by percentages),
        # the kind of change and presence.
        p["stream"][3] = ["d", anteil]
        p["stream"][9] = ["i", 102]
    return fall


def sonderverguetung(gefhost):
    """Version 57339: a trade profit of 10,000.00 including the special
    remuneration of the two partners (1,200.00 and 300.00), which older
    versions kept with the partners under an intermediate table of the
    profit form."""
    fall = erfasse(gefhost, partner([("Anna", "Adler"), ("Bernd", "Bauer")]) + gewerbe("10000,00"))
    fall["datenVersion"] = 57339
    form(fall).setdefault("links", {})["Gef0022_Ptr[0]"] = {"class": "Gef0022_"}
    for p, betrag in zip(beteiligte(fall), ["1200.00", "300.00"]):
        p["vars"]["gef4a_Werbungskosten_GE[0]"] = betrag
    return fall


def landwirtschaft(gefhost):
    """Version 57337: an agriculture partnership whose agriculture year
    ends on 30 June, with its profit of 20,000.00 for 2014/15 and 30,000.00
    for 2015/16, and the shares per period of that time: one period, 70 %
    and 30 % by percentages, not yet split at the end of the agriculture
    year."""
    fall = erfasse(gefhost, [
        "add 'Gef_[M]\\Gef0001_'",
        "set 'Gef_[M]\\Gef0001_' 'gef1_Einkunftsart=Land- und Forstwirtschaft'",
    ] + partner([("Hans", "Moor"), ("Greta", "Feld")]) + [
        "add 'Gef_[M]\\Gef0060_'",
        "cell 'Gef_[M]\\Gef0060_' gef60_tabellenDaten 'gef60_art[0]=102' 0,0=70 1,0=30 --yes",
        f"add '{LANDWIRTSCHAFT}'",
        f"add '{LANDWIRTSCHAFT}\\GefLf01_'",
        f"set '{LANDWIRTSCHAFT}\\GefLf01_' 'geflf1_GewinnVorjahr=20000,00' 'geflf1_GewinnSteuerjahr=30000,00'",
    ])
    fall["datenVersion"] = 57337
    # The end of the agriculture year, kept in the general data and by the
    # root; the partners' share data keep their one period.
    wurzel(fall)["links"]["Gef0001_Ptr"]["vars"]["gef1_endeGewinnermittlungszeitraumLF"] = "2015-06-30"
    wurzel(fall)["vars"]["EndeGewinnermittlungszeitraumLF"] = "2015-06-30"
    return fall


def alte_aufteilung(code, betrag):
    """A partner's deviating income list with the one amount `betrag` for
    the income code `code`: count, then code, text, amount and flag."""
    return [["u", 1], ["u", code], ["S", ""], ["e", betrag], ["i", 0]]


def vermietung(gefhost):
    """Version 57339: a letting partnership of two partners with equal
    shares, a surplus of 20,000.00 of which 4,000.00 are distributed
    otherwise than by the key, the partners' letting amounts kept with the
    partners under the four old letting tables, and the old manual split
    of that part: 3,000.00 for Dirk Vogt by hand."""
    fall = erfasse(gefhost, partner([("Carla", "Vogt"), ("Dirk", "Vogt")]) + [
        f"add '{VERMIETUNG}'",
        f"add '{VERMIETUNG}\\Gef0020_'",
        f"add '{VERMIETUNG}\\Gef0020_\\Vv0001_'",
        f"add '{VERMIETUNG}\\Gef0020_\\Vv0001_'",
        f"set '{VERMIETUNG}\\Gef0020_\\Vv0001_\\Vv0001a_{{1}}' 'vv1a_Bezeichnung=Mietshaus Lindenweg 3' "
        "'vv1a_Einkuenfte=20000,00'",
        f"set '{VERMIETUNG}' 'gef19_man_verteilen=1' 'gef19_einkuenfte_abweichend=4000,00'",
    ])
    fall["datenVersion"] = 57339
    links = wurzel(fall)["links"]["Gef0019_Ptr"].setdefault("links", {})
    # The old tables kept their variant (the letting variant 100, then the
    # table's number 1 to 4) and its decoding.
    for k in range(4):
        links[f"Gef0022_Ptr[{k}]"] = {"class": "Gef0022_", "vars": {"vari": 1001 + k, "m_ID": 100, "m_Index": k}}
    links["Gef0090_Ptr"] = {"class": "Gef0090_"}
    # Index k of the letting amounts: 0 the old first table, 1 special
    # income, 2 special expenses, 3 supplementary balance sheets.
    werte = [["500.00", "1200.00", "300.00", "800.00"], ["700.00", "0.00", "450.00", "-200.00"]]
    for p, w in zip(beteiligte(fall), werte):
        for k, betrag in enumerate(w):
            p["vars"][f"gef4a_Werbungskosten_VV[{k}]"] = betrag
    # The surplus distributed otherwise (key 31, code 106000000).
    beteiligte(fall)[1]["vars"]["Abweichender_Anteil_Liste"] = alte_aufteilung(106000000, "3000.00")
    return fall


def gewinnaufteilung(gefhost):
    """Version 57339: three partners holding 2 : 1 : 1, a trade profit of
    12,000.00 of which 4,000.00 are distributed apart from the key, and the
    split of that part by hand as older versions kept it: the form's
    distribution of one item, and Bauer's 1,000.00 in his list of amounts
    by hand."""
    namen = [("Anna", "Adler"), ("Bernd", "Bauer"), ("Clara", "Cordes")]
    fall = erfasse(gefhost, partner(namen) + bruchteile([2, 1, 1]) + gewerbe("12000,00") + [
        f"set '{GEWERBE}' gef40_man_gewinn_nach_schluessel=1 gef40_gewinn_nicht_nach_schluessel=4000,00"
    ] + aufteilung(f"{GEWERBE}\\Gef0090_", 406000000, 1, "1000,00"))
    fall["datenVersion"] = 57339
    return fall


def veraeusserungsaufteilung(gefhost):
    """Version 57339: the partners and shares of `gewinnaufteilung`, a trade
    profit of 12,000.00 and a sale gain of 40,000.00. Of the sale gains'
    partial incomes 10,000.00 fall under the partial-income method, 6,000.00
    of them apart from the key, and 5,000.00 are tax-free under § 8b KStG,
    2,000.00 of them apart from the key. Older versions split both parts
    with the distributions of one item at the sale gains' partial incomes:
    Bauer takes 3,000.00 of the first and Cordes 500.00 of the second by
    hand. The file holds what the user entered, but not the sale-gains
    form's copies of its node's figures, which every update works out
    anew."""
    namen = [("Anna", "Adler"), ("Bernd", "Bauer"), ("Clara", "Cordes")]
    e44 = f"{GEWERBE}\\Gef0043_(4005)\\Gef0044_(4005)"
    e46 = f"{e44}\\Gef0046_(4005)"
    fall = erfasse(gefhost, partner(namen) + bruchteile([2, 1, 1]) + gewerbe("12000,00") + [
        f"add '{GEWERBE}\\Gef0043_'", f"add '{e44}'", f"set '{e44}' 'gef44_AnfangVAGewinne=40000,00'", f"add '{e46}'",
        f"set '{e46}' gef46_VAGewinneHEV[0]=10000,00 gef46_manHEV=1 gef46_VAGewinneHEV[2]=6000,00 "
        "gef46_VAGewinneP8b[0]=5000,00 gef46_manP8b=1 gef46_VAGewinneP8b[2]=2000,00"
    ] + aufteilung(f"{e46}\\Gef0090_[0]", 480310000, 1, "3000,00")
      + aufteilung(f"{e46}\\Gef0090_[1]", 480410000, 2, "500,00"))
    fall["datenVersion"] = 57339
    veraeusserung = form(fall)["links"]["Gef0043_Ptr"]["links"]["Gef0044_Ptr"]
    for name in [n for n in veraeusserung["vars"] if n.startswith("gef44_46_")]:
        del veraeusserung["vars"][name]
    return fall


def veraeusserungsteileinkuenfte(gefhost):
    """Version 57339: the partners and shares of `gewinnaufteilung`, a trade
    profit of 12,000.00 and a sale gain of 40,000.00 whose partial incomes
    older versions kept with the partners under two intermediate tables of
    the sale gains' partial-income node: of book-value disposals Adler
    1,000.00 under the partial-income method, 500.00 under § 8b KStG and a
    flat deduction of 20.00, Cordes 250.55; of sale gains Bauer 2,345.67,
    300.00 and 15.00."""
    namen = [("Anna", "Adler"), ("Bernd", "Bauer"), ("Clara", "Cordes")]
    e44 = f"{GEWERBE}\\Gef0043_(4005)\\Gef0044_(4005)"
    fall = erfasse(gefhost, partner(namen) + bruchteile([2, 1, 1]) + gewerbe("12000,00") + [
        f"add '{GEWERBE}\\Gef0043_'", f"add '{e44}'", f"set '{e44}' 'gef44_AnfangVAGewinne=40000,00'",
        f"add '{e44}\\Gef0046_'"
    ])
    fall["datenVersion"] = 57339
    knoten = form(fall)["links"]["Gef0043_Ptr"]["links"]["Gef0044_Ptr"]["links"]["Gef0046_Ptr"]
    knoten.setdefault("links", {}).update({"Gef0024_Ptr[0]": {"class": "Gef0024_"},
                                           "Gef0024_Ptr[1]": {"class": "Gef0024_"}})
    # Indexes 6, 7 and 16 of the partners' partial incomes hold the
    # book-value disposals, 8, 9 and 18 the sale gains: under the
    # partial-income method, under § 8b KStG, the flat deduction.
    werte = [{6: "1000.00", 7: "500.00", 16: "20.00"}, {8: "2345.67", 9: "300.00", 18: "15.00"}, {6: "250.55"}]
    for p, w in zip(beteiligte(fall), werte):
        for k, betrag in w.items():
            p["vars"][f"gef4a_AnteilHEVP8b_GE[{k}]"] = betrag
    return fall


def nachversteuerung(gefhost):
    """Version 57339: a trade partnership of two partners with equal shares
    and a profit of 10,000.00, whose § 34a form of that time holds a profit
    of 777.00 and the reason 1 of its own, and whose table per partner kept
    the partners' amounts in the twelve places of their § 34a array: Adler
    1,000.00 profit, 200.00 sale gains, 500.00 remuneration, 300.00
    withdrawals, 150.00 withdrawals for inheritance tax and the reason 2;
    Bauer 250.00 remuneration, 400.00 contributions, 120.00 withdrawals from
    the special balance sheet and 80.00 in the last place."""
    fall = erfasse(gefhost, partner([("Anna", "Adler"), ("Bernd", "Bauer")]) + gewerbe("10000,00") + [
        f"add '{GEWERBE}\\Gef0048_'",
        f"set '{GEWERBE}\\Gef0048_' 'gef48_Gewinn=777,00' 'gef48_GrundNachversteuerung=1'",
        f"add '{GEWERBE}\\Gef0048_\\Gef0029_'",
    ])
    fall["datenVersion"] = 57339
    werte = [{0: "1000.00", 1: "200.00", 2: "500.00", 3: "300.00", 9: "150.00", 10: "2.00"},
             {2: "250.00", 4: "400.00", 7: "120.00", 11: "80.00"}]
    for p, w in zip(beteiligte(fall), werte):
        for k, betrag in w.items():
            p["vars"][f"gef4a_FEVM4_GE[{k}]"] = betrag
    return fall


def fehlanteile(gefhost):
    """Version 57339: four partners of equal shares and a trade profit of
    36,500.00; Cordes leaves on 30 June, Diers enters on 1 July. The file
    holds no share data for Adler, the first partner (a count of 0)."""
    namen = [("Anna", "Adler"), ("Bernd", "Bauer"), ("Clara", "Cordes"), ("Dora", "Diers")]
    p = "Gef_[M]\\Gef0004_\\Gef0004a_"
    fall = erfasse(gefhost, partner(namen) + [
        f"add '{p}{{3}}\\Gef0004b_'",
        f"set '{p}{{3}}\\Gef0004b_' gef4b_zeigeEinAustritt=1 gef4b_mitAustritt=1 gef4b_Austrittsdatum=30.06.2015 --yes",
        f"add '{p}{{4}}\\Gef0004b_'",
        f"set '{p}{{4}}\\Gef0004b_' gef4b_zeigeEinAustritt=1 gef4b_mitEintritt=1 gef4b_Eintrittsdatum=01.07.2015 --yes",
    ] + gewerbe("36500,00"))
    fall["datenVersion"] = 57339
    beteiligte(fall)[0]["stream"] = [["i", 0]]
    return fall


AUSLAND = "Gef_[M]\\Gef0080_"
QUELLE = f"{AUSLAND}\\Gef0035_\\Gef0035a_{{1}}"
STAAT = f"{AUSLAND}\\Gef0086_\\Gef0086a_{{1}}"


def ausland(zeilen):
    """The gefhost lines of a partnership (GbR) of three partners with
    equal shares and its foreign income node, followed by `zeilen`."""
    return ["add 'Gef_[M]\\Gef0001_'",
            "set 'Gef_[M]\\Gef0001_' 'gef1_Name1=Weinhandel Mosel GbR' "
            "'gef1_Rechtsform=Gesellschaft bürgerlichen Rechts'"] + partner(
        [("Anna", "Becker"), ("Jonas", "Weber"), ("Lea", "Wolf")]) + [f"add '{AUSLAND}'"] + zeilen


def ohne_tabelle(fall, halter, link, stamm):
    """Takes the table at `link` away from `halter` and the partners'
    copies of its values (named `stamm`_…) with it, as a version before the
    table kept them."""
    del halter["links"][link]
    if not halter["links"]:
        del halter["links"]
    for p in beteiligte(fall):
        p["merged"] = [m for m in p.get("merged", []) if not m[0].startswith(stamm + "_")]
        if not p["merged"]:
            del p["merged"]


def auslandsquelle(gefhost):
    """Version 57336: a foreign income source in France whose creditable
    withholding tax of 1,000.00 older versions kept on the source itself,
    without the table that distributes it."""
    fall = erfasse(gefhost, ausland([
        f"add '{AUSLAND}\\Gef0035_'", f"add '{AUSLAND}\\Gef0035_'",
        f"set '{QUELLE}' 'gef35a_Land=Frankreich' 'gef35a_EKArt=Kapitalvermögen'",
        f"add '{QUELLE}\\Gef0390_[2]'", f"set '{QUELLE}\\Gef0390_[2](3)' 'Verteilungsbetrag=1.000,00'"]))
    fall["datenVersion"] = 57336
    quelle = wurzel(fall)["links"]["Gef0080_Ptr"]["links"]["Gef0035_Ptr"]["lists"]["Gef0035a_Arr"][0]
    ohne_tabelle(fall, quelle, "Gef0390_Ptr[2]", "gef390")
    del quelle["vars"]["vari"]
    return fall


def auslandsstaat(gefhost):
    """Version 57082: a foreign state, Switzerland, whose current income of
    600.00 older versions kept on the state itself, without the table that
    distributes it."""
    fall = erfasse(gefhost, ausland([
        f"add '{AUSLAND}\\Gef0086_'", f"add '{AUSLAND}\\Gef0086_'",
        f"set '{STAAT}' 'gef86a_Staat=Schweiz' 'gef86a_EKArt=Gewerbebetrieb'",
        f"add '{STAAT}\\Gef0590_[0]'", f"set '{STAAT}\\Gef0590_[0](1)' 'Verteilungsbetrag=600,00'"]))
    fall["datenVersion"] = 57082
    # Before 57085 the share data kept numerator and denominator as whole
    # numbers.
    for p in beteiligte(fall):
        for k in (4, 5):
            p["stream"][k] = ["u", int(p["stream"][k][1])]
    staat = wurzel(fall)["links"]["Gef0080_Ptr"]["links"]["Gef0086_Ptr"]["lists"]["Gef0086a_Arr"][0]
    ohne_tabelle(fall, staat, "Gef0590_Ptr[0]", "gef590")
    del staat["vars"]["vari"]
    return fall


FAELLE = {
    "finanzamt-57085": finanzamt,
    "prozente-57085": prozente,
    "sonderverguetung-57339": sonderverguetung,
    "landwirtschaft-57337": landwirtschaft,
    "vermietung-57339": vermietung,
    "gewinnaufteilung-57339": gewinnaufteilung,
    "veraeusserungsaufteilung-57339": veraeusserungsaufteilung,
    "veraeusserungsteileinkuenfte-57339": veraeusserungsteileinkuenfte,
    "nachversteuerung-57339": nachversteuerung,
    "fehlanteile-57339": fehlanteile,
    "auslandsquelle-57336": auslandsquelle,
    "auslandsstaat-57082": auslandsstaat,
}


def main():
    if len(sys.argv) < 2 or any(n not in FAELLE for n in sys.argv[2:]):
        sys.exit(f"usage: {sys.argv[0]} GEFHOST [CASE...]   (cases: {', '.join(FAELLE)})")
    namen = sys.argv[2:] or list(FAELLE)
    for name in namen:
        bau = FAELLE[name]
        fall = bau(sys.argv[1])
        with open(os.path.join(HIER, name + ".json"), "w", encoding="utf-8") as f:
            json.dump(fall, f, indent=1, ensure_ascii=False)
            f.write("\n")


if __name__ == "__main__":
    main()
