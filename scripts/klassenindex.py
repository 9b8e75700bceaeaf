#!/usr/bin/env python3
"""The maintainer's index of the declaration, read from the sources.

    scripts/klassenindex.py classes        the registered data classes
    scripts/klassenindex.py dialogs        the registered dialogs
    scripts/klassenindex.py codes          the income codes: who publishes, who reads
    scripts/klassenindex.py codes --check  every code is written by its name, every
                                           code read is published, every name is used
    scripts/klassenindex.py update DOC     rewrites the generated parts of DOC
    scripts/klassenindex.py check DOC [--generated]
                                           every `path` and `path:name` that DOC
                                           names exists; with --generated also
                                           that its generated parts are current

The data classes and dialogs are the registrations of gefbaum/kern/gefreg.cpp.
For each class the index names the file that defines it (a class written
out, or one made by a family macro such as GEF_TABELLEN_KLASSE), its form
number (the FORMULARNUMMER of its class, a literal ID(), or the form-number
field of its family record), the file of the initVars that declares its
variable table and of the texts its dialog shows (gefbaum/gefvartexte*.cpp),
its dialog, the form writer (form/*.cpp) that fills its pages with the page
kinds that writer reaches, and the test files that name it.

The income codes are the nine- and ten-digit codes of gefbaum/ and form/,
written by their names from gefbaum/kern/einkunftscodes.h
(`Einkunftscode::Abzug_P10f`); a named constant of another file and a code
spelled as a number are read as well, and `codes --check` reports the
number. A code is published where it stands in a class's updateEinkuenfte
(or in a function or table that it reaches), or where an item of it is
added to a partner's list; every other place reads it. The meaning is the
caption the publisher gives the item.

A generated part of a document stands between the lines
`<!-- klassenindex: NAME -->` and `<!-- /klassenindex -->`; `update`
replaces what is between them with the output of NAME.

Only the standard library is used, and nothing needs to be built.
"""

import functools
import glob
import os
import re
import sys
from collections import Counter, OrderedDict, defaultdict

WURZEL = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Numbers that look like income codes but are none (the file's name and
# the number): style flags of a table view, a denominator of 10^8.
KEINE_CODES = {("gef0009Dlg.cpp", 210346112), ("gef0008Dlg.cpp", 100000000)}

# Where a file's free functions add items to the partners' lists for a
# class that has no member function in the file: the root's result run.
HERAUSGEBER_DER_DATEI = {"gefergebnis.cpp": "Gef_"}

# The kinds of income by the leading digits of a code.
EINKUNFTSARTEN = {
    1: "Vermietung und Verpachtung",
    2: "Kapitalvermögen",
    3: "selbständige Arbeit",
    4: "Gewerbebetrieb",
    5: "Land- und Forstwirtschaft",
    6: "ausländische Einkünfte",
    7: "sonstige Einkünfte",
    8: "anrechenbare Steuern",
    11: "Abzugsbeträge",
}

# The plug-in's sources; "**" also reaches area folders under gefbaum/.
PLUGIN = ("gefbaum/**/*.h", "gefbaum/**/*.cpp", "form/**/*.h", "form/**/*.cpp", "xxprt/**/*.cpp")

# How many test files a row of the class index names before it counts the rest.
TESTS_JE_ZEILE = 6


# ---- reading the sources ------------------------------------------------------


def rel(pfad):
    return os.path.relpath(pfad, WURZEL).replace(os.sep, "/")


def lies(relpfad):
    with open(os.path.join(WURZEL, relpfad), encoding="utf-8") as f:
        return f.read()


def dateien(*muster):
    """The files of the patterns ("**" reaches into subfolders), sorted."""
    gefunden = set()
    for m in muster:
        gefunden.update(glob.glob(os.path.join(WURZEL, m), recursive=True))
    return sorted(rel(p) for p in gefunden)


# What starts a comment, a literal or a preprocessor line.
MERKMAL = re.compile(r'//|/\*|R"|"|\'|^[ \t]*#', re.M)


def maskiere(text, literale=True):
    """The text with comments blanked (same length, newlines kept); with
    `literale` also the contents of string and character literals and the
    preprocessor lines, so that braces and names in it are code."""
    out = list(text)
    n = len(text)

    def leere(von, bis):
        for k in range(von, bis):
            if text[k] != "\n":
                out[k] = " "

    i = 0
    while True:
        m = MERKMAL.search(text, i)
        if not m:
            break
        anfang, zeichen = m.start(), m.group()
        if zeichen.endswith("#"):
            if not literale:
                i = m.end()
                continue
            # A preprocessor line with its continuations.
            ende = m.end()
            while ende < n and text[ende] != "\n":
                ende += 2 if text.startswith("\\\n", ende) else 1
            leere(anfang, ende)
            i = ende
        elif zeichen == "//":
            ende = text.find("\n", anfang)
            ende = n if ende < 0 else ende
            leere(anfang, ende)
            i = ende
        elif zeichen == "/*":
            ende = text.find("*/", anfang)
            ende = n if ende < 0 else ende + 2
            leere(anfang, ende)
            i = ende
        elif zeichen == 'R"':
            if anfang > 0 and (text[anfang - 1].isalnum() or text[anfang - 1] == "_"):
                i = anfang + 1  # the R ends a name; the quote starts a plain literal
                continue
            auf = text.find("(", anfang)
            trenner = ")" + text[anfang + 2:auf] + '"'
            ende = text.find(trenner, auf)
            ende = n if ende < 0 else ende + len(trenner)
            if literale:
                leere(anfang + 2, ende - 1)
            i = ende
        elif zeichen == "'" and anfang > 0 and text[anfang - 1].isalnum():
            i = anfang + 1  # a digit separator is no character literal
        else:
            k = anfang + 1
            while k < n and text[k] != zeichen:
                k += 2 if text[k] == "\\" else 1
            if literale:
                leere(anfang + 1, min(k, n))
            i = k + 1
    return "".join(out)


def ohne_kommentare(text):
    """The text with comments blanked but literals and preprocessor lines kept."""
    return maskiere(text, literale=False)


def passende_klammer(maske, auf):
    """The position of the bracket that closes the one at `auf`."""
    paar = {"{": "}", "(": ")", "[": "]"}[maske[auf]]
    tiefe = 0
    for i in range(auf, len(maske)):
        if maske[i] == maske[auf]:
            tiefe += 1
        elif maske[i] == paar:
            tiefe -= 1
            if tiefe == 0:
                return i
    return len(maske) - 1


class Quelle:
    """One source file: its text, its masked text and its blocks at file
    scope (functions, classes, tables)."""

    def __init__(self, relpfad, text=None):
        self.pfad = relpfad
        self.text = lies(relpfad) if text is None else text
        self.maske = maskiere(self.text)
        self.code = ohne_kommentare(self.text)
        self.bloecke = bloecke(self.maske)

    def zeile(self, pos):
        return self.text.count("\n", 0, pos) + 1

    def block_an(self, pos):
        for b in self.bloecke:
            if b.anfang <= pos <= b.ende:
                return b
        return None


class Block:
    def __init__(self, name, art, anfang, ende, kopf):
        self.name = name  # as written: "Gef_::Set_U", "verteileNormal", "kArten"
        self.kurz = name.split("::")[-1]
        self.art = art  # "funktion", "klasse", "daten"
        self.anfang = anfang
        self.ende = ende
        self.kopf = kopf
        self.worte = set()

    def __repr__(self):
        return "Block(%s)" % self.name


def bloecke(maske):
    """The blocks at file scope; namespaces are transparent."""
    ergebnis = []
    grenze = 0
    i, n = 0, len(maske)
    while i < n:
        c = maske[i]
        if c in ";}":
            grenze = i + 1
        elif c == "{":
            kopf = maske[grenze:i]
            k = " ".join(kopf.split())
            if re.search(r"(^|\s)namespace(\s+\w+)?\s*$", k) or re.search(r'extern\s*$', k):
                grenze = i + 1
                i += 1
                continue
            ende = passende_klammer(maske, i)
            name, art = None, None
            m = re.search(r"\b(class|struct|union|enum(?:\s+class)?)\s+(\w+)\b[^()]*$", k)
            if m and "=" not in k:
                name, art = m.group(2), "klasse"
            elif "(" in k and not re.search(r"=\s*$", k):
                m = re.search(r"([A-Za-z_~][\w:~]*)\s*(?:<[^()]*>)?\s*\(", k)
                if m:
                    name, art = m.group(1), "funktion"
            else:
                m = re.search(r"([A-Za-z_]\w*)\s*(?:\[[^\]]*\])*\s*=?\s*$", k)
                if m:
                    name, art = m.group(1), "daten"
            if name:
                b = Block(name, art, i, ende, k)
                b.worte = set(re.findall(r"\b[A-Za-z_]\w*\b", maske[i:ende]))
                ergebnis.append(b)
            i = ende + 1
            grenze = i
            continue
        i += 1
    return ergebnis


# ---- macros ----------------------------------------------------------------------


def makros(text):
    """The function-like macros of a file: name -> (parameters, body)."""
    ergebnis = {}
    for m in re.finditer(r"^[ \t]*#define[ \t]+(\w+)\(([^)]*)\)((?:[^\n]*\\\n)*[^\n]*)", text, re.M):
        koerper = m.group(3).replace("\\\n", "\n")
        ergebnis[m.group(1)] = ([p.strip() for p in m.group(2).split(",")], koerper)
    return ergebnis


def argumente(maske, auf):
    """The arguments of a call whose parenthesis is at `auf`: (start, end) spans."""
    zu = passende_klammer(maske, auf)
    spannen, tiefe, anfang = [], 0, auf + 1
    for i in range(auf + 1, zu):
        c = maske[i]
        if c in "({[":
            tiefe += 1
        elif c in ")}]":
            tiefe -= 1
        elif c == "," and tiefe == 0:
            spannen.append((anfang, i))
            anfang = i + 1
    spannen.append((anfang, zu))
    return spannen, zu


def expandiere(parameter, koerper, args):
    werte = dict(zip(parameter, args))

    def ersetze(m):
        if m.group(1):
            return '"%s"' % werte.get(m.group(2), m.group(2))
        return werte.get(m.group(2), m.group(2))

    ergebnis = re.sub(r"(#)?\b(\w+)\b", lambda m: ersetze(m) if m.group(2) in werte else m.group(0), koerper)
    ergebnis = re.sub(r'#\s*"', '"', ergebnis)
    return re.sub(r"\s*##\s*", "", ergebnis)


def expansionen(quelle, alle_makros):
    """The expansions of the family macros a file calls, as sources of their
    own that name the file they come from."""
    ergebnis = []
    for name, (parameter, koerper) in alle_makros.items():
        for m in re.finditer(r"^[ \t]*%s\s*\(" % re.escape(name), quelle.maske, re.M):
            auf = quelle.maske.index("(", m.start())
            spannen, _ = argumente(quelle.maske, auf)
            args = [" ".join(quelle.code[a:b].split()) for a, b in spannen]
            text = expandiere(parameter, koerper, args)
            ergebnis.append(Quelle(quelle.pfad, text=text))
    return ergebnis


# ---- the model of the plug-in ----------------------------------------------------


class Klasse:
    def __init__(self, name, quelle, basen, koerper):
        self.name = name
        self.quelle = quelle
        self.basen = basen
        self.koerper = koerper


class Modell:
    def __init__(self):
        self.quellen = OrderedDict()
        for p in dateien(*PLUGIN):
            self.quellen[p] = Quelle(p)
        alle_makros = {}
        for q in self.quellen.values():
            alle_makros.update(makros(q.text))
        self.expandiert = []
        for q in self.quellen.values():
            self.expandiert += expansionen(q, alle_makros)
        reg = lies(dateien("gefbaum/**/gefreg.cpp")[0])
        self.datenklassen = re.findall(r'rsAddDatenBaseBuildList\s+\w+\(QStringLiteral\("(\w+)"\)', reg)
        self.dialoge = re.findall(r'rsAddBuildList\s+\w+\(QStringLiteral\("(\w+)"\)', reg)
        self.klassen = {}
        self.aliase = {}
        for q in list(self.quellen.values()) + self.expandiert:
            self._lies_klassen(q)
        self.strukturen = self._strukturen()
        self.tests = OrderedDict()
        for p in dateien("tests/**/*.cpp", "tests/**/*.h"):
            self.tests[p] = lies(p)

    def _lies_klassen(self, q):
        for m in re.finditer(r"\b(class|struct)\s+(?:[A-Z]+_EXPORT\s+)?(\w+)(\s+final)?\s*(:\s*([^{;()]*))?\{", q.maske):
            name = m.group(2)
            if name in self.klassen:
                continue
            auf = m.end() - 1
            basen = []
            if m.group(5):
                for b in re.sub(r"<[^<>]*>", "", m.group(5)).split(","):
                    worte = [w for w in b.split() if w not in ("public", "private", "protected", "virtual")]
                    if worte:
                        basen.append(worte[-1].split("::")[-1])
            self.klassen[name] = Klasse(name, q, basen, q.maske[auf:passende_klammer(q.maske, auf) + 1])
        for m in re.finditer(r"\busing\s+(\w+)\s*=\s*([^;]+);", q.maske):
            if m.group(1) not in self.aliase:
                self.aliase[m.group(1)] = (q, " ".join(m.group(2).split()))

    def _strukturen(self):
        """The fields of the record structs, in order: struct -> [(type, name)]."""
        ergebnis = {}
        for name, k in self.klassen.items():
            felder = []
            innen = k.koerper[1:-1]
            tiefe, anfang = 0, 0
            for i, c in enumerate(innen):
                if c in "({[":
                    tiefe += 1
                elif c in ")}]":
                    tiefe -= 1
                    if tiefe == 0 and c == "}":
                        anfang = i + 1
                elif c == ";" and tiefe == 0:
                    satz = re.sub(r"^\s*(public|private|protected)\s*:", "", innen[anfang:i]).strip()
                    anfang = i + 1
                    m = re.fullmatch(r"(?:static\s+|const\s+|constexpr\s+|mutable\s+)*([\w:<>*&, ]+?)[\s*&]+(\w+)"
                                     r"\s*(?:\[[^\]]*\])*(?:\s*=[^=].*)?", satz, re.S)
                    if m and "(" not in satz.split("=")[0] and not satz.startswith(("using", "friend", "typedef")):
                        felder.append((m.group(1).split()[-1], m.group(2)))
            ergebnis[name] = felder
        return ergebnis

    def kette(self, name):
        """The class and its bases, nearest first."""
        gesehen, folge, offen = set(), [], [name]
        while offen:
            n = offen.pop(0)
            if n in gesehen or n not in self.klassen:
                continue
            gesehen.add(n)
            folge.append(n)
            offen += self.klassen[n].basen
        return folge

    def definiert(self, name):
        if name in self.klassen:
            return self.klassen[name].quelle.pfad
        if name in self.aliase:
            return self.aliase[name][0].pfad
        return None

    # ---- form numbers

    def formularnummer(self, name):
        """What the class's ID() returns: its own ID() or FORMULARNUMMER, or
        those of its nearest base; an ID() of the family base reads the
        class's record ART."""
        for n in self.kette(name):
            k = self.klassen[n]
            m = re.search(r"\bID\s*\(\s*\)\s*const\s*override\s*\{\s*return\s+([\w.:]+)\s*;", k.koerper)
            if m:
                ausdruck = m.group(1)
                if "." in ausdruck:
                    return self._aus_satz(name, ausdruck.split(".")[-1])
                return self._wert(ausdruck, n)
            m = re.search(r"\bFORMULARNUMMER\s*=\s*([\w:]+)\s*;", k.koerper)
            if m:
                return self._wert(m.group(1), n)
        return None

    def _wert(self, ausdruck, klasse):
        if ausdruck.isdigit():
            return int(ausdruck)
        teile = ausdruck.split("::")
        ziel = teile[0] if len(teile) > 1 else klasse
        for n in self.kette(ziel):
            m = re.search(r"\b%s\s*=\s*([\w:]+)\s*;" % re.escape(teile[-1]), self.klassen[n].koerper)
            if m:
                return self._wert(m.group(1), n)
        return None

    def _aus_satz(self, name, feld):
        """The form number in the record ART of the class: the field of that
        name, in the record or in its first member (the frame's record)."""
        satz = self._satz(name)
        if satz is None:
            return None
        typ, init = satz
        for _ in range(3):
            felder = [f for _, f in self.strukturen.get(typ, [])]
            elemente = self._elemente(init)
            if feld in felder and felder.index(feld) < len(elemente):
                wert = elemente[felder.index(feld)].strip()
                wert = re.sub(r"u$", "", wert)
                return self._wert(wert, name) if re.fullmatch(r"[\w:]+", wert) else None
            if not elemente or not elemente[0].strip().startswith("{"):
                return None
            typ = self.strukturen.get(typ, [("", "")])[0][0]
            init = elemente[0].strip()
        return None

    def _satz(self, name):
        for q in list(self.quellen.values()) + self.expandiert:
            m = re.search(r"\b%s::ART\s*=\s*" % re.escape(name), q.code)
            typ = m and re.search(r"(\w+)\s*&?\s*$", q.code[max(0, m.start() - 80):m.start()])
            if not typ:
                continue
            rest = q.code[m.end():]
            verweis = re.match(r"(\w+)::ART\s*;", rest)
            if verweis:
                return self._satz(verweis.group(1))
            if rest.startswith("{"):
                maske = maskiere(rest)
                return typ.group(1), rest[: passende_klammer(maske, 0) + 1]
        return None

    @staticmethod
    def _elemente(init):
        innen = init.strip()[1:-1]
        maske = maskiere(innen)
        teile, tiefe, anfang = [], 0, 0
        for i, c in enumerate(maske):
            if c in "({[":
                tiefe += 1
            elif c in ")}]":
                tiefe -= 1
            elif c == "," and tiefe == 0:
                teile.append(innen[anfang:i])
                anfang = i + 1
        teile.append(innen[anfang:])
        return teile

    # ---- where things are

    def definitionen(self, methode, muster):
        """Class -> file of its definition of `methode` in the files of `muster`."""
        ergebnis = {}
        dazu = set(dateien(*muster))
        for p, q in self.quellen.items():
            if p not in dazu:
                continue
            for b in q.bloecke:
                if b.art == "funktion" and b.name.endswith("::" + methode):
                    ergebnis.setdefault(b.name.split("::")[-2], (p, b))
        return ergebnis

    def in_kette(self, name, tabelle):
        for n in self.kette(name):
            if n in tabelle:
                return n, tabelle[n]
        return None, None

    def texte(self):
        ergebnis = {}
        for p in dateien("gefbaum/**/gefvartexte*.cpp"):
            text = ohne_kommentare(lies(p))
            for name in self.datenklassen:
                if re.search(r'"%s"|\b%s::ART\b' % (re.escape(name), re.escape(name)), text):
                    ergebnis.setdefault(name, p)
        return ergebnis

    def testdateien(self, name):
        """Test file -> how often it names `name` (as a whole word)."""
        if not hasattr(self, "_testworte"):
            self._testworte = dict((p, Counter(re.findall(r"\w+", t))) for p, t in self.tests.items())
        return Counter(dict((p, w[name]) for p, w in self._testworte.items() if w[name]))


# ---- pages -------------------------------------------------------------------------


def seitenzugriffe():
    """Accessor of the form set -> page kind (form.h)."""
    text = maskiere(lies("host/facetta/form.h"))
    return dict((m.group(2), m.group(1)) for m in re.finditer(r"\b(\w+)\*\s*(\w+)\((?:int \w+, )?BesitzerType \w+\);",
                                                               text))


def erreichbar(quelle, start, weitere=()):
    """The blocks that `start` reaches by name, itself included: in its own
    file, and through `weitere` (name -> [block] tables) in others."""
    nach_name = defaultdict(list)
    for b in quelle.bloecke:
        nach_name[b.kurz].append(b)
        nach_name[b.name].append(b)
    gesehen, offen = [], [start]
    while offen:
        b = offen.pop()
        if b in gesehen:
            continue
        gesehen.append(b)
        for w in b.worte:
            for z in nach_name.get(w, []):
                if z not in gesehen:
                    offen.append(z)
        for z in weitere:
            for w in b.worte:
                for zz in z.get(w, []):
                    if zz not in gesehen:
                        offen.append(zz)
    return gesehen


def eindeutige_bloecke(modell, muster, mindestlaenge=6):
    """Free functions and tables defined once in the files of `muster`: name -> [block]."""
    ergebnis = defaultdict(list)
    dazu = set(dateien(*muster))
    for p, q in modell.quellen.items():
        if p in dazu:
            for b in q.bloecke:
                if "::" not in b.name and b.art != "klasse" and len(b.kurz) >= mindestlaenge:
                    ergebnis[b.kurz].append((q, b))
    return dict((k, [b for _, b in v]) for k, v in ergebnis.items() if len(v) == 1)


def zweig_der_klasse(text, klasse, klassen):
    """A writer shared by a family that tells its classes apart by their
    records (`if (kennung == Gef0117_::ART.listenFormular)`): the part of
    its text from the class's record to the next class's."""
    stellen = sorted((m.start(), m.group(1)) for m in re.finditer(r"\b(\w+)::ART\b", text) if m.group(1) in klassen)
    eigene = [i for i, (_, k) in enumerate(stellen) if k == klasse]
    if not eigene:
        return text
    i = eigene[0]
    ende = stellen[i + 1][0] if i + 1 < len(stellen) else len(text)
    return text[stellen[i][0]:ende]


def seiten_des_schreibers(modell, pfad, block, zugriffe, klasse):
    quelle = modell.quellen[pfad]
    if not hasattr(modell, "_formbloecke"):
        modell._formbloecke = eindeutige_bloecke(modell, ["form/**/*.cpp", "form/**/*.h"])
        modell._blockquelle = dict((id(b), q) for q in modell.quellen.values() for b in q.bloecke)
    arten = []
    for b in erreichbar(quelle, block, [modell._formbloecke]):
        quelle = modell._blockquelle[id(b)]
        teil = quelle.maske[b.anfang:b.ende]
        if b is block:
            teil = zweig_der_klasse(teil, klasse, modell.datenklassen)
        for m in re.finditer(r"(?:FormularType::|\b)(\w+)\s*(\()?", teil):
            if m.group(1) in zugriffe and (m.group(2) or m.group(0).startswith("FormularType::")):
                art = zugriffe[m.group(1)]
                if art not in arten:
                    arten.append(art)
    return sorted(arten, key=seitenfolge)


SEITENFOLGE = ["GEF_01", "GEF_02", "EST1D_01", "EST1D_02", "FB_01", "FB_02", "FE1_01", "FE2_01", "FE3_01", "FE4_01",
               "FE5_01", "FEVM_01", "FEKAP_01", "KAP_02", "FEAUS1_01", "FEAUS2_01", "FGAUS_01", "FGAUS_02", "L_01", "L_03",
               "WB_01", "ANL"]


def seitenfolge(art):
    return (SEITENFOLGE.index(art) if art in SEITENFOLGE else len(SEITENFOLGE), art)


# ---- the tables --------------------------------------------------------------------


def zelle(text):
    return text.replace("|", "\\|")


def testliste(zaehler):
    if not zaehler:
        return "—"
    namen = [p for p, _ in sorted(zaehler.items(), key=lambda e: (-e[1], e[0]))]
    gruppen = OrderedDict()
    for p in sorted(namen[:TESTS_JE_ZEILE]):
        teile = p.split("/")
        stamm = re.sub(r"^test_", "", os.path.splitext(teile[-1])[0])
        gruppen.setdefault(teile[1], []).append(stamm)
    text = "; ".join("%s: %s" % (g, ", ".join(s)) for g, s in gruppen.items())
    if len(namen) > TESTS_JE_ZEILE:
        text += "; +%d" % (len(namen) - TESTS_JE_ZEILE)
    return text


def klassentabelle(modell):
    variablen = modell.definitionen("initVars", ["gefbaum/**/*.cpp"])
    schreiber = modell.definitionen("Formular", ["form/**/*.cpp", "gefbaum/**/*.cpp", "xxprt/**/*.cpp"])
    texte = modell.texte()
    zugriffe = seitenzugriffe()
    zeilen = ["| class | defined in | form no. | variable table | texts | dialog | pages (writer) | tests |",
              "|---|---|---|---|---|---|---|---|"]
    for name in sorted(modell.datenklassen):
        datei = modell.definiert(name)
        nummer = modell.formularnummer(name)
        vk, v = modell.in_kette(name, variablen)
        variablentext = "—"
        if v:
            variablentext = "`%s`" % v[0] + ("" if vk == name else " (%s)" % vk)
        dialog = name[:-1] if name.endswith("_") and name[:-1] in modell.dialoge else None
        dialogtext = "—"
        if dialog:
            dd = modell.definiert(dialog)
            dialogtext = "%s (`%s`)" % (dialog, dd) if dd and dd != datei else dialog
        sk, s = modell.in_kette(name, schreiber)
        seitentext = "—"
        if s:
            arten = seiten_des_schreibers(modell, s[0], s[1], zugriffe, name)
            seitentext = "%s (`%s:%s`)" % (", ".join(arten) or "—", s[0], s[1].name)
        zeilen.append("| %s | %s | %s | %s | %s | %s | %s | %s |" % (
            name, "`%s`" % datei if datei else "—", nummer if nummer is not None else "—", variablentext,
            "`%s`" % texte[name] if name in texte else "—", dialogtext, zelle(seitentext),
            testliste(modell.testdateien(name))))
    return "\n".join(zeilen)


def dialogtabelle(modell):
    zeilen = ["| dialog | defined in | how | data class | tests |", "|---|---|---|---|---|"]
    for name in sorted(modell.dialoge):
        datei = modell.definiert(name)
        if name in modell.aliase:
            wie = "`%s`" % modell.aliase[name][1]
        elif name in modell.klassen:
            k = modell.klassen[name]
            wie = "from %s" % ", ".join(k.basen) if k.basen else "—"
            if k.quelle in modell.expandiert:
                wie += " (macro)"
        else:
            wie = "—"
        daten = name + "_" if name + "_" in modell.datenklassen else "—"
        zeilen.append("| %s | %s | %s | %s | %s |" % (name, "`%s`" % datei if datei else "—", zelle(wie), daten,
                                                     testliste(modell.testdateien(name))))
    return "\n".join(zeilen)


# ---- income codes ------------------------------------------------------------------

CODE = r"(?<![\w.])([1-9]\d{8,9})[uU]?(?![\w.])"


def ist_code(wert):
    return 1 <= wert // 100000000 <= 12 and len(str(wert)) in (9, 10)


def rechnerisch(maske, anfang, ende):
    """Whether a number stands in arithmetic that makes it no code: a
    divisor, a modulus, a bound of a comparison."""
    vor = maske[:anfang].rstrip()[-2:]
    nach = maske[ende:].lstrip()[:2]
    if vor.endswith(("/", "%")) or nach.startswith(("/", "%", "*")):
        return True
    if (vor.endswith(("<", ">")) and not vor.endswith(("<<", ">>"))) or vor.endswith(("<=", ">=")):
        return True
    return nach.startswith(("<", ">")) and not nach.startswith(("<<", ">>"))


class Fundstelle:
    def __init__(self, code, quelle, pos, ende, ueber=None):
        self.code = code
        self.quelle = quelle
        self.pos = pos
        self.ende = ende
        self.ueber = ueber  # the named constant it was written as
        self.block = quelle.block_an(pos)
        self.basis = False


def eigene_datei(quelle, bereich):
    """The file that a constant of this scope belongs to alone, or ""."""
    return quelle.pfad if isinstance(bereich, Block) or bereich == "datei" else ""


def konstanten(modell):
    """The named code constants: (name, file) -> (code, source, position of
    the definition, scope). The scope is the class whose constant it is
    (used as Class::NAME outside the class's files), the function block it
    stands in, "datei" (a constant of one source file) or "global" (of a
    header, used by its name anywhere); the file of the key is empty for a
    class's or a header's constant."""
    ergebnis = {}
    for q in modell.quellen.values():
        for m in re.finditer(r"\b(?:constexpr|const)\s+(?:static\s+)?(?:unsigned(?:\s+int)?|quint32|uint32_t)\s+(\w+)\s*=\s*" + CODE,
                             q.maske):
            wert = int(m.group(2))
            if not ist_code(wert) or (os.path.basename(q.pfad), wert) in KEINE_CODES:
                continue
            block = q.block_an(m.start())
            if block and block.art == "klasse":
                bereich = block.name
            elif block:
                bereich = block  # a constant of one function: its uses are in it
            else:
                bereich = "datei" if q.pfad.endswith(".cpp") else "global"
            ergebnis.setdefault((m.group(1), eigene_datei(q, bereich)), (wert, q, m.start(2), bereich))
        # Enumerators: those of an enum class are named with their enum,
        # the others like a constant of the enclosing class or file.
        for e in re.finditer(r"\benum\b(\s+class|\s+struct)?\s*(\w*)[^{};()]*\{", q.maske):
            zu = passende_klammer(q.maske, e.end() - 1)
            block = q.block_an(e.start())
            if e.group(1) and e.group(2):
                bereich = e.group(2)
            elif block and block.art == "klasse" and block.anfang < e.start():
                bereich = block.name
            elif block and block.art != "klasse":
                bereich = block
            else:
                bereich = "datei" if q.pfad.endswith(".cpp") else "global"
            for m in re.compile(r"\b(\w+)\s*=\s*" + CODE).finditer(q.maske, e.end(), zu):
                wert = int(m.group(2))
                if ist_code(wert) and (os.path.basename(q.pfad), wert) not in KEINE_CODES:
                    ergebnis.setdefault((m.group(1), eigene_datei(q, bereich)), (wert, q, m.start(2), bereich))
    return ergebnis


def fundstellen(modell):
    konst = konstanten(modell)
    ergebnis = []
    definitionen = set((q.pfad, pos) for (_, q, pos, _) in konst.values())
    for q in modell.quellen.values():
        for m in re.finditer(CODE, q.maske):
            wert = int(m.group(1))
            if not ist_code(wert) or (os.path.basename(q.pfad), wert) in KEINE_CODES or \
                    (q.pfad, m.start(1)) in definitionen:
                continue
            if rechnerisch(q.maske, m.start(1), m.end()):
                continue
            f = Fundstelle(wert, q, m.start(1), m.end())
            ergebnis.append(f)
        for (name, _), (wert, kq, _, bereich) in konst.items():
            if isinstance(bereich, Block):
                if q is not kq:
                    continue
                spanne = (bereich.anfang, bereich.ende)
                muster = r"\b%s\b" % re.escape(name)
            else:
                spanne = (0, len(q.maske))
                eigene = bereich not in ("datei", "global") and (
                    q.pfad == kq.pfad or re.search(r"\b%s::\w+\s*\(" % re.escape(bereich), q.maske))
                if bereich == "datei" and q.pfad != kq.pfad:
                    continue
                muster = r"\b%s\b" % re.escape(name) if bereich in ("datei", "global") or eigene else \
                    r"\b%s::%s\b" % (re.escape(bereich), re.escape(name))
            for m in re.compile(muster).finditer(q.maske, *spanne):
                if q.pfad == kq.pfad and q.maske[m.end():].lstrip().startswith("="):
                    continue
                if rechnerisch(q.maske, m.start(), m.end()):
                    continue
                ergebnis.append(Fundstelle(wert, q, m.start(), m.end(), ueber=name))
    for f in ergebnis:
        # A named code is written with its namespace: Einkunftscode::Name.
        vor = re.sub(r"\b\w+::$", "", f.quelle.maske[:f.pos].rstrip())
        nach = f.quelle.maske[f.ende:].lstrip()
        f.basis = vor.endswith("eintrag(") or nach.startswith("+")
    return ergebnis


def gruppen_um(maske, pos):
    """The brackets that enclose `pos`, innermost first: (open, close)."""
    ergebnis, stapel = [], []
    for i in range(pos - 1, -1, -1):
        c = maske[i]
        if c in ")}]":
            stapel.append(c)
        elif c in "({[":
            if stapel:
                stapel.pop()
            else:
                ergebnis.append((i, passende_klammer(maske, i)))
                if c == "{" and len(ergebnis) >= 3:
                    break
        elif c == ";" and not stapel and ergebnis:
            break
    return ergebnis


STRING = re.compile(r'"((?:[^"\\]|\\.)*)"')


def ist_block(maske, auf):
    """Whether the brace at `auf` opens a block of statements (not a record)."""
    vor = maske[:auf].rstrip()
    return vor.endswith((")", ";", "}")) or bool(re.search(r"\b(else|do|try|const|override|noexcept)$", vor))


def literal_ab(q, m):
    """The string literal of match `m` with the literals written right after
    it; a literal that an expression continues ends in "…"."""
    text, ende = m.group(1), m.end()
    while True:
        n = STRING.match(q.code, ende + len(q.code[ende:]) - len(q.code[ende:].lstrip()))
        if not n:
            break
        text, ende = text + n.group(1), n.end()
    rest = q.code[ende:].lstrip()
    if rest.startswith(")"):
        rest = rest[1:].lstrip()
    return text + ("…" if rest.startswith("+") else "")


def ist_name(text):
    return bool(re.fullmatch(r"(gef\w*_\w+(\[\d+\])?|Gef\w*_|[A-Za-z]+_\[M\].*|\w+_Ptr)", text)) or not text.strip()


def bedeutung(f):
    """The caption that stands after the code in its record or call, and
    the variable that carries the amount."""
    q = f.quelle
    text, variable = None, None
    for auf, zu in gruppen_um(q.maske, f.pos)[:3]:
        if q.maske[auf] == "{" and ist_block(q.maske, auf):
            break
        if text is None:
            for m in STRING.finditer(q.code, f.ende, zu):
                if not ist_name(m.group(1)) and "%1" not in m.group(1):
                    text = literal_ab(q, m)
                    break
        if variable is None:
            kandidaten = [m.group(1) for m in STRING.finditer(q.code, auf, zu) if re.fullmatch(r"gef\w*_\w+(\[\d+\])?", m.group(1))]
            kandidaten += re.findall(r"\b(gef\d+\w*_\w+)\b(?!\s*\()", q.maske[f.ende:zu])
            if kandidaten:
                variable = kandidaten[0]
        if text is not None and variable is not None:
            break
        if q.maske[auf] == "{":
            break
    return text, variable


def klasse_der_stelle(modell, f):
    b = f.block
    if b and "::" in b.name and b.name.split("::")[-2] in modell.datenklassen:
        return b.name.split("::")[-2]
    if b and b.art == "klasse" and b.name in modell.datenklassen:
        return b.name
    if os.path.basename(f.quelle.pfad) in HERAUSGEBER_DER_DATEI:
        return HERAUSGEBER_DER_DATEI[os.path.basename(f.quelle.pfad)]
    eigene = Counter(b.name.split("::")[-2] for b in f.quelle.bloecke
                     if "::" in b.name and b.name.split("::")[-2] in modell.datenklassen)
    return eigene.most_common(1)[0][0] if eigene else None


def veroeffentlicher(modell):
    """(source, block) of every block that publishes items -> the class."""
    einmalig = eindeutige_bloecke(modell, ["gefbaum/**/*.cpp"], 8)
    ergebnis = {}
    for q in modell.quellen.values():
        if not q.pfad.startswith("gefbaum/"):
            continue
        for b in q.bloecke:
            if b.name.endswith("::updateEinkuenfte"):
                klasse = b.name.split("::")[-2]
                for z in erreichbar(q, b, [einmalig]):
                    if klasse not in ergebnis.setdefault(id(z), []):
                        ergebnis[id(z)].append(klasse)
    return ergebnis


def codeeintraege(modell):
    """Every code -> its meaning, variable, publishers ("pub"), readers
    ("lesen") and the names it is written as ("namen")."""
    herausgeber = veroeffentlicher(modell)
    codes = defaultdict(lambda: {"text": None, "variable": None, "pub": [], "wer": [], "mitText": [], "lesen": [],
                                  "basis": False, "namen": set()})
    for f in fundstellen(modell):
        eintrag = codes[f.code]
        if f.ueber:
            eintrag["namen"].add(f.ueber)
        q, b = f.quelle, f.block
        if b is None and f.ueber and q.pfad.endswith(".h"):
            continue
        veroeffentlicht = False
        klassen = []
        if q.pfad.startswith("gefbaum/"):
            if b is not None and id(b) in herausgeber:
                veroeffentlicht, klassen = True, herausgeber[id(b)]
            elif b is not None and re.search(r"\baddEinkunft\s*\(|fuegeHinzu\s*\(\s*Einkunft\s*\(", q.maske[b.anfang:b.ende]):
                veroeffentlicht, klassen = True, [klasse_der_stelle(modell, f)]
            elif b is not None and b.art == "klasse" and f.ueber is None:
                continue
        text, variable = bedeutung(f)
        if f.basis:
            eintrag["basis"] = True
        if veroeffentlicht:
            if text and not eintrag["text"]:
                eintrag["text"] = text
            if variable and not eintrag["variable"]:
                eintrag["variable"] = variable
            # One place per publisher: where the item gets its caption, if
            # the publisher names the code at several places.
            wer = ", ".join(k for k in klassen if k)
            ort = "%s (`%s:%s`)" % (wer, q.pfad, b.name) if wer else "`%s:%s`" % (q.pfad, b.name)
            if wer not in eintrag["wer"]:
                eintrag["wer"].append(wer)
                eintrag["pub"].append(ort)
                eintrag["mitText"].append(bool(text))
            elif text and not eintrag["mitText"][eintrag["wer"].index(wer)]:
                i = eintrag["wer"].index(wer)
                eintrag["pub"][i], eintrag["mitText"][i] = ort, True
        else:
            if text and not eintrag.get("lesetext"):
                eintrag["lesetext"] = text
            leser = lesende_funktionen(q, b)
            for l in leser:
                ort = "`%s:%s`" % (q.pfad, l)
                if ort not in eintrag["lesen"]:
                    eintrag["lesen"].append(ort)
    return codes


def codetabelle(modell):
    codes = codeeintraege(modell)
    namen = codenamen(modell)
    zeilen = ["| code | name | meaning | amount from | published by | read by |", "|---|---|---|---|---|---|"]
    for code in sorted(codes):
        e = codes[code]
        text = e["text"] or e.get("lesetext")
        if not text and code % 100000000 == 0:
            text = "total: %s" % EINKUNFTSARTEN.get(code // 100000000, "kind %d" % (code // 100000000))
        if e["basis"]:
            text = "base of its entries' codes: + 10000 per entry (+ 100 per line)"
        zeilen.append("| %d | %s | %s | %s | %s | %s |" % (
            code, "<br>".join("`%s`" % n for n in namen.get(code, [])) or "—", zelle(text or "—"), "`%s`" % e["variable"] if e["variable"] else "—",
            "<br>".join(sorted(e["pub"])) or "—", "<br>".join(sorted(e["lesen"])) or "—"))
    return "\n".join(zeilen)


# The header of the named codes: every code has its name there.
CODEKOPF = "gefbaum/kern/einkunftscodes.h"

# Codes that are read but that no class publishes, with the reason.
UNVEROEFFENTLICHT = {
    "Kapital_Zeilenreferenz": "the line reference of the FE-KAP pages, a page's code range and no item",
    "Selbstaendig_Schluessel17": "an item of the partner list's short keys that no form publishes",
    "Gewerbe_Schluessel7": "an item of the partner list's short keys that no form publishes",
    "LandForst_Schluessel27": "an item of the partner list's short keys that no form publishes",
}


def codenamen(modell):
    """Code -> the names of CODEKOPF that stand for it, in the header's order."""
    namen = defaultdict(list)
    for q in modell.quellen.values():
        if q.pfad.endswith(CODEKOPF.split("/")[-1]):
            for m in re.finditer(r"\bconstexpr\s+unsigned\s+(\w+)\s*=\s*" + CODE, q.maske):
                namen[int(m.group(2))].append(m.group(1))
    return namen


def codepruefung(modell):
    """The faults of the codes: a code spelled as a number outside CODEKOPF,
    a code read that no class publishes (but those of UNVEROEFFENTLICHT), a
    name of CODEKOPF that nothing publishes or reads."""
    codes = codeeintraege(modell)
    namen = codenamen(modell)
    if not namen:
        return ["%s: no named codes found" % CODEKOPF]
    fehler = []
    for f in fundstellen(modell):
        if f.ueber is None and not f.quelle.pfad.endswith(CODEKOPF.split("/")[-1]):
            fehler.append("%s:%d: code %d spelled as a number: use its name from %s" % (
                f.quelle.pfad, f.quelle.zeile(f.pos), f.code, CODEKOPF))
    ausnahmen = set()
    for name in UNVEROEFFENTLICHT:
        code = next((c for c, n in namen.items() if name in n), None)
        if code is None:
            fehler.append("%s: the exception %s names no code" % (CODEKOPF, name))
        else:
            ausnahmen.add(code)
    for code in sorted(codes):
        e = codes[code]
        if e["lesen"] and not e["pub"] and code not in ausnahmen:
            fehler.append("code %d (%s) is read by %s but no class publishes it" % (
                code, ", ".join(namen.get(code, ["no name"])), ", ".join(e["lesen"])))
        if e["pub"] and code in ausnahmen:
            fehler.append("code %d is published: drop it from the exceptions" % code)
    benutzt = set()
    for e in codes.values():
        benutzt |= e["namen"]
    for code, n in sorted(namen.items()):
        for name in n:
            if name not in benutzt:
                fehler.append("%s: %s (%d) is neither published nor read" % (CODEKOPF, name, code))
    return fehler


def lesende_funktionen(quelle, block):
    """The functions of a file that read a code standing in `block`: the
    block itself, or for a table the functions that name it."""
    if block is None:
        return []
    if block.art == "funktion":
        return [block.name]
    namen = [b.name for b in quelle.bloecke if b is not block and b.art == "funktion" and block.kurz in b.worte]
    return namen or [block.name]


# ---- the document ------------------------------------------------------------------

TEILE = {"classes": klassentabelle, "dialogs": dialogtabelle, "codes": codetabelle}
TEIL = re.compile(r"(<!-- klassenindex: (\w+) -->\n)(.*?)(<!-- /klassenindex -->)", re.S)


def aktualisiert(text, modell):
    return TEIL.sub(lambda m: m.group(1) + TEILE[m.group(2)](modell) + "\n" + m.group(4), text)


VERWEIS = re.compile(r"`([^`\s]+)`")
# A path with this in it is the pattern of a file still to be written.
PLATZHALTER = "NNNN"
PFAD = re.compile(r"^((?:[\w.*-]+/)*[\w.*-]+\.(?:cpp|h|py|sh|md|json|txt|cmake|map|supp|dict|qrc))(?::([\w:~]+(?:operator[^\s`]+)?))?$|^((?:[\w.-]+/)+)$")


@functools.lru_cache(maxsize=None)
def namen_der_datei(relpfad):
    q = Quelle(relpfad)
    namen = set()
    for b in q.bloecke:
        namen.add(b.name)
        namen.add(b.kurz)
    return q, namen


def pruefe_verweis(pfad, name):
    treffer = glob.glob(os.path.join(WURZEL, pfad))
    if not treffer:
        return "no such file: %s" % pfad
    if not name:
        return None
    if len(treffer) != 1 or not os.path.isfile(treffer[0]):
        return "%s:%s: a name needs one file" % (pfad, name)
    q, namen = namen_der_datei(rel(treffer[0]))
    if name in namen:
        return None
    teile = name.split("::")
    if re.search(r"\b(class|struct)\s+(?:[A-Z]+_EXPORT\s+)?%s\b" % re.escape(teile[-1]), q.maske):
        return None
    if len(teile) >= 2:
        klasse, methode = teile[-2], teile[-1]
        if re.search(r"\b%s::%s\s*\(" % (re.escape(klasse), re.escape(methode)), q.maske):
            return None
        m = re.search(r"\b(class|struct)\s+%s\b[^;{]*\{" % re.escape(klasse), q.maske)
        if m:
            koerper = q.maske[m.end() - 1:passende_klammer(q.maske, m.end() - 1)]
            if re.search(r"\b%s\s*\(" % re.escape(methode), koerper):
                return None
    elif re.search(r"\b%s\s*\(" % re.escape(name), q.maske) or re.search(
            r"\b%s\s*(\[[^\]]*\])*\s*=" % re.escape(name), q.maske):
        return None
    return "%s names no %s" % (pfad, name)


def pruefe(doc, generiert):
    text = lies(doc) if not os.path.isabs(doc) else open(doc, encoding="utf-8").read()
    fehler = []
    gesehen = set()
    for zeilennummer, zeile in enumerate(text.splitlines(), 1):
        for m in VERWEIS.finditer(zeile):
            p = PFAD.match(m.group(1))
            if not p or PLATZHALTER in m.group(1):
                continue
            pfad, name = (p.group(1), p.group(2)) if p.group(1) else (p.group(3), None)
            if (pfad, name) in gesehen:
                continue
            gesehen.add((pfad, name))
            f = pruefe_verweis(pfad, name)
            if f:
                fehler.append("%s:%d: %s" % (doc, zeilennummer, f))
    if generiert:
        neu = aktualisiert(text, Modell())
        if neu != text:
            fehler.append("%s: the generated parts are stale: run scripts/klassenindex.py update %s" % (doc, doc))
    for f in fehler:
        print(f, file=sys.stderr)
    if not fehler:
        print("%s: %d references, all found" % (doc, len(gesehen)))
    return 1 if fehler else 0


def main(argv):
    if len(argv) == 3 and argv[1] == "codes" and argv[2] == "--check":
        fehler = codepruefung(Modell())
        for f in fehler:
            print(f, file=sys.stderr)
        if not fehler:
            print("every code read is published, every name of %s is used" % CODEKOPF)
        return 1 if fehler else 0
    if len(argv) >= 2 and argv[1] in TEILE:
        print(TEILE[argv[1]](Modell()))
        return 0
    if len(argv) == 3 and argv[1] == "update":
        pfad = argv[2]
        with open(pfad, encoding="utf-8") as f:
            alt = f.read()
        neu = aktualisiert(alt, Modell())
        if neu != alt:
            with open(pfad, "w", encoding="utf-8") as f:
                f.write(neu)
        return 0
    if len(argv) in (3, 4) and argv[1] == "check" and (len(argv) == 3 or argv[3] == "--generated"):
        return pruefe(os.path.abspath(argv[2]), len(argv) == 4)
    print(__doc__.split("\n\n")[1], file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
