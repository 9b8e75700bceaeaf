/*
 * Keeps the result rows per partner for nine kinds and supplies the German titles and column
 * headings that go with them. The kind number (100 to 900) is the table's variant: setzeArt stores
 * it and writes title and headings into the table's keyed texts, while setTabellenZeile fills the
 * rows. The holder keeps one such table per slot with a flag beside it. In both data classes Clear
 * and assignment work through the list from mitglieder(), so a member's part in them is decided
 * there.
 */
#include "gef0009.h"

#include "datentyp.h"

// ===== gef9_TabListeSum =====================================================

gef9_TabListeSum::gef9_TabListeSum() : TabListeSum(QStringLiteral("Sueeeee"))
{
    // The table control shows "-" for these column groups.
    for (const char* k : {"Sieeeee", "Sieee", "Siee"})
        text(QString::fromLatin1(k)) = QStringLiteral("-");
}

// ===== Gef0009_ =============================================================

Gef0009_::Gef0009_(int, int, int, int)
{
    // Gef0009b_::initVars names this same class for its slots; the two strings have to stay equal.
    setClassName(QStringLiteral("Gef0009_"));
    init();
    Clear(0);
}

Gef0009_::~Gef0009_()
{
    // With a dialog still attached, neither the children nor the object's own entry are ended
    // here.
    if (!GetDialog()) {
        KillChilds();
        Kill();
    }
}

// The list is built once, on the first call, and shared by all objects. A new member that is not
// entered here is neither reset by Clear, nor compared by IstGleich, nor copied by the assignment.
const gefmitglieder::Tabelle<Gef0009_>& Gef0009_::mitglieder()
{
    using K = Gef0009_;
    using namespace gefmitglieder;
    // After the host's Clear: a fresh table and an empty text. Two tables
    // are equal when their rows are; the text does not count.
    static const Tabelle<K> t = {
        GEF_MITGLIED_LEER(gef9_tabellenDaten, Alle, gef9_TabListeSum()),
        GEF_MITGLIED_LEER(gef9_test, Kopiert, QString()),
    };
    return t;
}

int Gef0009_::Clear(int mode)
{
    // The base is cleared first and its result is what the caller gets; resetting the listed
    // members does not change it.
    const int ergebnis = DatenBase::Clear(mode);
    gefmitglieder::leere(mitglieder(), *this);
    return ergebnis;
}

bool Gef0009_::IstGleich(DatenBase* other)
{
    // Null or an object of another class fails the cast and counts as different.
    auto* o = dynamic_cast<Gef0009_*>(other);
    return o && gefmitglieder::gleich(mitglieder(), *this, *o);
}

Gef0009_& Gef0009_::operator=(const Gef0009_& o)
{
    if (this == &o)
        return *this;
    // A hand-written assignment does not assign the base part by itself, so it is done here before
    // the listed members.
    SteuerDatenBase::operator=(o);
    gefmitglieder::kopiere(mitglieder(), *this, o);
    return *this;
}

void Gef0009_::copy(DatenBase* target, DatenBase* source)
{
    beforeCopy(target, source);
    auto* t = dynamic_cast<Gef0009_*>(target);
    auto* s = dynamic_cast<Gef0009_*>(source);
    // The assignment runs between the two arguments, not on this object. If either is null or of
    // another class, nothing is assigned, although beforeCopy has already run.
    if (t && s)
        *t = *s;
}

// The number of headings matters as much as their text: Gef0009::darstellung picks the format and
// the visible columns by it. Kind 900 has the most, four, which fill columns 2 to 5.
QStringList Gef0009_::spaltentitel(int variante)
{
    switch (variante) {
    case 600:
    case 400:
    case 500:
        return {QStringLiteral("Anteil an\nEinkünften"), QStringLiteral("Sonder-\nbetriebs-\neinnahmen/\nausgaben"),
                QStringLiteral("Zuzu-\nrechnende\nEinkünfte")};
    case 100:
        return {QStringLiteral("Anteil an\nEinkünften"), QStringLiteral("Sonder-\neinnahmen/\n-werbungs-\nkosten"),
                QStringLiteral("Zuzu-\nrechnende\nEinkünfte")};
    case 200: return {QStringLiteral("Einnahmen"), QStringLiteral("anzurechnende\ninländische\nSteuern")};
    case 300: return {QStringLiteral("Einkünften"), QStringLiteral("davon unterliegen dem\nTeileinkünfteverfahren")};
    case 700:
        return {QStringLiteral("Eigenheimzulage"), QStringLiteral("nach § 10e\nAbs.1 oder 2 EStG"),
                QStringLiteral("für ökologische\nZusatzförderung")};
    case 800: return {QStringLiteral("§ 10f EStG")};
    case 900:
        return {QStringLiteral("Kapitalertrag-\nsteuer"), QStringLiteral("Kirchensteuer"),
                QStringLiteral("Solidaritäts-\nzuschlag"), QStringLiteral("Quellensteuer\nnach ZIV")};
    default: return {};
    }
}

QString Gef0009_::titel(int variante)
{
    const char* art = nullptr;
    switch (variante) {
    case 100: art = "Vermietung und Verpachtung"; break;
    case 200: art = "Kapitalvermögen"; break;
    case 300: art = "Sonstige Einkünfte"; break;
    case 400: art = "Gewerbebetrieb"; break;
    case 500: art = "Selbständige Arbeit"; break;
    case 600: art = "Land- und Forstwirtschaft"; break;
    case 700: art = "Eigenheimzulage"; break;
    case 800: art = "§ 10f EStG"; break;
    case 900: art = "Anrechenbare Steuern"; break;
    // Leaving here for an unknown kind keeps art from being null at the final return.
    default: return QStringLiteral("Ergebnisse je Beteiligten");
    }
    // The kind names are plain char literals with umlauts and §, hence fromUtf8; fromLatin1 would
    // turn each of these characters into two.
    return QStringLiteral("Ergebnisse: ") + QString::fromUtf8(art);
}

void Gef0009_::setzeArt(int variante)
{
    SetVariante(quint16(variante));
    // Keyed texts are not stored: each run that writes the table names its
    // columns again.
    gef9_tabellenDaten.text(titelSchluessel()) = titel(variante);
    // value() gives an empty string past the end of the list, so a shorter kind also wipes the
    // headings of an earlier one. Kind 200 has two: columns 2 and 3 receive them, columns 4 to 6
    // become empty.
    const QStringList spalten = spaltentitel(variante);
    for (int c = 2; c <= 6; ++c)
        gef9_tabellenDaten.text(spaltenSchluessel(c)) = spalten.value(c - 2);
}

void Gef0009_::setTabellenZeile(const int& zeile, const QString& name, const unsigned int& nr, const EuroType& b1,
                                const EuroType& b2, const EuroType& b3, const EuroType& b4, const EuroType& b5)
{
    // The typed setters write a cell of the value's kind in place and
    // convert like SetValue otherwise: no value is built per cell.
    gef9_tabellenDaten.data(zeile, 0).setString(name);
    gef9_tabellenDaten.data(zeile, 1).setUInt(nr);
    // Amount s goes to column 2 + s, so b1 lands in column 2 and b5 in column 6. The array holds
    // addresses to avoid copying the amounts.
    const EuroType* betraege[5] = {&b1, &b2, &b3, &b4, &b5};
    for (int s = 0; s < 5; ++s)
        gef9_tabellenDaten.data(zeile, 2 + s).setEuro(*betraege[s]);
}

int Gef0009_::initVars()
{
    // A repeated call declares nothing more and returns the existing count.
    if (varCount() > 0)
        return varCount();
    Varlist::initVars();
    declare(QStringLiteral("gef9_tabellenDaten"), DatenTyp(gef9_tabellenDaten));
    declare(QStringLiteral("gef9_test"), DatenTyp(gef9_test));
    return varCount();
}

// ===== Gef0009b_ ============================================================

Gef0009b_::Gef0009b_(int a, int b, int c, int d) : Gef0009b_U(a, b, c, d)
{
    setClassName(QStringLiteral("Gef0009b_"));
    init();
    Clear(0);
}

Gef0009b_::~Gef0009b_()
{
    if (!GetDialog()) {
        KillChilds();
        Kill();
    }
}

// Because the tables stay on Clear, emptying their rows is a separate step, leereTabellen.
const gefmitglieder::Tabelle<Gef0009b_>& Gef0009b_::mitglieder()
{
    using K = Gef0009b_;
    using namespace gefmitglieder;
    // After the host's Clear the flags become 0; the tables stay. Holders
    // do not differ: nothing is compared.
    static const Tabelle<K> t = {
        GEF_MITGLIED(Gef0009_Ptr, Kopiert | Bleibt),
        GEF_MITGLIED_LEER(gef9b_AnteilAnzeigen, Kopiert, sarray<int, ANZAHL>()),
    };
    return t;
}

int Gef0009b_::Clear(int mode)
{
    const int ergebnis = DatenBase::Clear(mode);
    gefmitglieder::leere(mitglieder(), *this);
    return ergebnis;
}

Gef0009b_& Gef0009b_::operator=(const Gef0009b_& o)
{
    if (this == &o)
        return *this;
    SteuerDatenBase::operator=(o);
    gefmitglieder::kopiere(mitglieder(), *this, o);
    return *this;
}

void Gef0009b_::copy(DatenBase* target, DatenBase* source)
{
    beforeCopy(target, source);
    auto* t = dynamic_cast<Gef0009b_*>(target);
    auto* s = dynamic_cast<Gef0009b_*>(source);
    if (t && s)
        *t = *s;
}

// Gives null for an index outside 0 to 8, an empty slot or an object of another class, so callers
// need just one test.
Gef0009_* Gef0009b_::tabelle(int k) const
{
    return (k >= 0 && k < ANZAHL) ? dynamic_cast<Gef0009_*>(Gef0009_Ptr[k]) : nullptr;
}

// Works on the rows alone: the table objects stay in their slots, and the flags in
// gef9b_AnteilAnzeigen keep their values.
void Gef0009b_::leereTabellen()
{
    for (int k = 0; k < ANZAHL; ++k)
        if (Gef0009_* t = tabelle(k))
            t->gef9_tabellenDaten.Clear(true);
}

int Gef0009b_::initVars()
{
    if (varCount() > 0)
        return varCount();
    Varlist::initVars();
    // Slot k shows the kind given as instance number.
    static const quint16 kArten[ANZAHL] = {600, 400, 500, 100, 200, 300, 700, 800, 900};
    // The number 800 + k counts slots and is not a kind: slot 3 is declared with 803 and kind 100.
    // The dialog finds its buttons by the same indexed names.
    for (int k = 0; k < ANZAHL; ++k)
        declare(QStringLiteral("Gef0009_Ptr[%1]").arg(k), DatenTyp(Gef0009_Ptr[k], QStringLiteral("Gef0009_")),
                quint16(800 + k), 0, 0, kArten[k]);
    for (unsigned k = 0; k < unsigned(ANZAHL); ++k)
        declare(QStringLiteral("gef9b_AnteilAnzeigen[%1]").arg(k), DatenTyp(gef9b_AnteilAnzeigen.at(k)));
    return varCount();
}
