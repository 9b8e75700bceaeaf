#!/usr/bin/env python3
"""Digests of what gefhost computes for the bundled examples and the generated
cases of 1,000 partners: the output of `calc --json` and every page `forms`
writes (both form runs), as SHA-256 digests, one line each.

    scripts/digests.py check  GEFHOST [DIGESTS]
    scripts/digests.py update GEFHOST [DIGESTS]

DIGESTS defaults to tests/data/digests.txt. `check` recomputes them and
names every line that differs (exit 1); `update` writes them anew. The
checked-in file guards the figures and pages against change while the code
under them is moved or made faster: a line that changes needs a reason.

Each case is first saved once (`calc --save`, its stored form) and must
then load and save again to the same bytes. The generated cases are written
by bench/gen_case.py (trade profit) and bench/gen_fonds.py (a fund with three
profit kinds and their per-partner tables); their many pages are digested
together (the digest of the list of page names and their digests), the
examples' page by page.
Only the standard library is used."""

import hashlib
import os
import shutil
import subprocess
import sys
import tempfile

HIER = os.path.dirname(os.path.abspath(__file__))
WURZEL = os.path.dirname(HIER)
BEISPIELE = os.path.join(WURZEL, "examples")
STANDARD = os.path.join(WURZEL, "tests", "data", "digests.txt")
GROSS = 1000
# the generated cases: name prefix and generator
GENERIERT = (("gross", "gen_case.py"), ("fonds", "gen_fonds.py"))


def sha(daten):
    return hashlib.sha256(daten).hexdigest()


def gefhost(programm, *argumente):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    r = subprocess.run([programm, *argumente], stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env)
    if r.returncode != 0:
        raise SystemExit("gefhost %s: exit %d\n%s" % (" ".join(argumente), r.returncode,
                                                      r.stderr.decode("utf-8", "replace")))
    return r.stdout


def seiten(programm, fall, ordner, *zusatz):
    gefhost(programm, "forms", fall, ordner, *zusatz)
    ergebnis = []
    for name in sorted(os.listdir(ordner)):
        with open(os.path.join(ordner, name), "rb") as f:
            ergebnis.append((name, sha(f.read())))
    return ergebnis


def digests_fall(programm, name, fall, arbeit, einzeln):
    """The lines of one case: its calc --json and its pages."""
    gefhost(programm, "calc", fall, "--save")
    with open(fall, "rb") as f:
        gespeichert = f.read()
    gefhost(programm, "calc", fall, "--save")
    with open(fall, "rb") as f:
        if f.read() != gespeichert:
            raise SystemExit("%s: loading and saving the saved case changed it" % name)
    zeilen = [("%s calc-json" % name, sha(gefhost(programm, "calc", fall, "--json")))]
    for lauf, zusatz in (("forms", ()), ("forms-est1d", ("--est1d",))):
        ordner = os.path.join(arbeit, "%s.%s" % (name, lauf))
        liste = seiten(programm, fall, ordner, *zusatz)
        if einzeln:
            zeilen += [("%s %s/%s" % (name, lauf, datei), d) for datei, d in liste]
        else:
            gesamt = "".join("%s %s\n" % (datei, d) for datei, d in liste).encode()
            zeilen.append(("%s %s (%d pages)" % (name, lauf, len(liste)), sha(gesamt)))
        shutil.rmtree(ordner)
    return zeilen


def alle(programm):
    zeilen = []
    with tempfile.TemporaryDirectory() as arbeit:
        for datei in sorted(os.listdir(BEISPIELE)):
            if not datei.endswith(".json"):
                continue
            name = datei[:-5]
            fall = os.path.join(arbeit, datei)
            shutil.copyfile(os.path.join(BEISPIELE, datei), fall)
            zeilen += digests_fall(programm, name, fall, arbeit, True)
        for praefix, generator in GENERIERT:
            name = "%s%d" % (praefix, GROSS)
            fall = os.path.join(arbeit, name + ".json")
            subprocess.run([sys.executable, os.path.join(WURZEL, "bench", generator), str(GROSS), fall], check=True)
            zeilen += digests_fall(programm, name, fall, arbeit, False)
    return zeilen


def lesen(pfad):
    ergebnis = {}
    with open(pfad, encoding="utf-8") as f:
        for zeile in f:
            zeile = zeile.rstrip("\n")
            if zeile and not zeile.startswith("#"):
                schluessel, _, wert = zeile.rpartition(" ")
                ergebnis[schluessel] = wert
    return ergebnis


def main():
    if len(sys.argv) not in (3, 4) or sys.argv[1] not in ("check", "update"):
        raise SystemExit(__doc__)
    programm = os.path.abspath(sys.argv[2])
    pfad = sys.argv[3] if len(sys.argv) == 4 else STANDARD
    zeilen = alle(programm)
    if sys.argv[1] == "update":
        with open(pfad, "w", encoding="utf-8") as f:
            f.write("# scripts/digests.py update GEFHOST: calc --json and the pages of every bundled example\n"
                    "# and of the cases of %d partners of bench/gen_case.py and bench/gen_fonds.py, as SHA-256\n"
                    % GROSS)
            for schluessel, wert in zeilen:
                f.write("%s %s\n" % (schluessel, wert))
        return 0
    erwartet = lesen(pfad)
    jetzt = dict(zeilen)
    fehler = 0
    for schluessel in sorted(set(erwartet) | set(jetzt)):
        if erwartet.get(schluessel) != jetzt.get(schluessel):
            fehler += 1
            print("differs: %s (checked in %s, now %s)" % (schluessel, erwartet.get(schluessel, "none"),
                                                          jetzt.get(schluessel, "none")))
    if fehler:
        print("%d of %d digests differ from %s" % (fehler, len(erwartet), pfad))
        return 1
    print("all %d digests as checked in" % len(erwartet))
    return 0


if __name__ == "__main__":
    sys.exit(main())
