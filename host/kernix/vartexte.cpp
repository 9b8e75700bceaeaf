#include "vartexte.h"

#include "datenbase.h"
#include "datentyp.h"
#include "datum.h"
#include "euro.h"

#include <QHash>
#include <QRegularExpression>

namespace {

/// Class name -> variable base name -> texts.
QHash<QString, QHash<QString, VariablenText>>& tabelle()
{
    static QHash<QString, QHash<QString, VariablenText>> t;
    return t;
}

/// "gef60_art[3]" -> "gef60_art".
QString basisName(const QString& variable)
{
    const int klammer = variable.indexOf(QLatin1Char('['));
    return klammer < 0 ? variable : variable.left(klammer);
}

/// The texts registered for `variable` itself ("Gef0390_Ptr[2]") and for
/// its array ("Gef0390_Ptr"); either may be null.
struct Fundstellen {
    const VariablenText* eigen = nullptr;
    const VariablenText* array = nullptr;
};

Fundstellen finde(const QString& klasse, const QString& variable)
{
    Fundstellen f;
    const auto k = tabelle().constFind(klasse);
    if (k == tabelle().constEnd())
        return f;
    const auto v = k->constFind(variable);
    if (v != k->constEnd())
        f.eigen = &*v;
    const QString basis = basisName(variable);
    if (basis != variable) {
        const auto a = k->constFind(basis);
        if (a != k->constEnd())
            f.array = &*a;
    }
    return f;
}

/// The keys whose texts apply to `klasse`, the first found winning: the
/// texts of its kind ("Gef0125_/VV") before those of its class.
QStringList schluessel(const QString& klasse)
{
    const int strich = klasse.indexOf(QLatin1Char('/'));
    if (strich < 0)
        return {klasse};
    return {klasse, klasse.left(strich)};
}

/// One part of a variable's texts: an array element's own where it has
/// one, else its array's (an element may have a label of its own and share
/// its array's group or choices); the texts of the object's kind first.
template <typename T>
T teil(const QString& klasse, const QString& variable, T VariablenText::*feld, bool (*gesetzt)(const T&))
{
    for (const QString& k : schluessel(klasse)) {
        const Fundstellen f = finde(k, variable);
        if (f.eigen && gesetzt(f.eigen->*feld))
            return f.eigen->*feld;
        if (f.array && gesetzt(f.array->*feld))
            return f.array->*feld;
    }
    return T();
}

bool nichtLeer(const QString& s) { return !s.isEmpty(); }
bool nichtOffen(const Wertebereich& b) { return !b.offen(); }
bool gesetzt(const bool& b) { return b; }

/// -1, 0 or 1 as `wert` lies below, at or above the bound `grenze` (of the
/// value's kind); `lesbar` false when the value or the bound cannot be
/// compared.
int vergleiche(const DatenTyp& wert, const QString& grenze, bool* lesbar)
{
    *lesbar = true;
    switch (wert.typeCode()) {
    case DatenTyp::Int:
    case DatenTyp::UInt:
    case DatenTyp::Double: {
        bool ok = false;
        const double g = grenze.toDouble(&ok);
        const double w = wert.toDouble();
        *lesbar = ok;
        return w < g ? -1 : w > g ? 1 : 0;
    }
    case DatenTyp::Euro: {
        EuroType g;
        *lesbar = EuroType::fromString(grenze, &g);
        const EuroType w = wert.toEuro();
        return w < g ? -1 : g < w ? 1 : 0;
    }
    case DatenTyp::Date: {
        zDate g;
        *lesbar = zDate::fromString(grenze, &g);
        const zDate w = wert.toDate();
        return w < g ? -1 : g < w ? 1 : 0;
    }
    case DatenTyp::String: {
        // A text that holds a number: the number, whole.
        bool ok = false;
        const qlonglong w = wert.toString().trimmed().toLongLong(&ok);
        bool gut = false;
        const qlonglong g = grenze.toLongLong(&gut);
        *lesbar = gut;
        if (!ok)
            return 2; // no number at all
        return w < g ? -1 : w > g ? 1 : 0;
    }
    default:
        *lesbar = false;
        return 0;
    }
}
bool nichtLeerAuswahl(const QList<VariablenAuswahl>& a) { return !a.isEmpty(); }

} // namespace

VariablenTexte::VariablenTexte(const QString& klasse, const QList<VariablenText>& texte)
{
    QHash<QString, VariablenText>& k = tabelle()[klasse];
    for (const VariablenText& t : texte) {
        // A label and a choice list may come from two registrations of the
        // class: each part replaces only what it gives. An array element
        // given by its index keeps its own texts beside its array's.
        VariablenText& ziel = k[t.variable];
        ziel.variable = t.variable;
        if (!t.label.isEmpty())
            ziel.label = t.label;
        if (!t.auswahl.isEmpty())
            ziel.auswahl = t.auswahl;
        if (!t.gruppe.isEmpty())
            ziel.gruppe = t.gruppe;
        if (t.auswahlSpalte >= 0)
            ziel.auswahlSpalte = t.auswahlSpalte;
        if (!t.ablehnungsHinweis.isEmpty())
            ziel.ablehnungsHinweis = t.ablehnungsHinweis;
        if (!t.bereich.offen())
            ziel.bereich = t.bereich;
        if (t.nurAuswahl)
            ziel.nurAuswahl = true;
    }
}

QString VariablenTexte::label(const QString& klasse, const QString& variable)
{
    const QString l = teil(klasse, variable, &VariablenText::label, nichtLeer);
    return l.isEmpty() ? lesbarerName(variable) : l;
}

bool VariablenTexte::hatLabel(const QString& klasse, const QString& variable)
{
    return !teil(klasse, variable, &VariablenText::label, nichtLeer).isEmpty();
}

QList<VariablenAuswahl> VariablenTexte::auswahl(const QString& klasse, const QString& variable)
{
    return teil(klasse, variable, &VariablenText::auswahl, nichtLeerAuswahl);
}

QString VariablenTexte::auswahlText(const QString& klasse, const QString& variable, int wert)
{
    for (const VariablenAuswahl& a : auswahl(klasse, variable))
        if (a.wert == wert)
            return a.text;
    return QString();
}

QString VariablenTexte::gruppe(const QString& klasse, const QString& variable)
{
    return teil(klasse, variable, &VariablenText::gruppe, nichtLeer);
}

int VariablenTexte::auswahlSpalte(const QString& klasse, const QString& variable)
{
    for (const QString& k : schluessel(klasse)) {
        const Fundstellen f = finde(k, variable);
        if (f.eigen && f.eigen->auswahlSpalte >= 0)
            return f.eigen->auswahlSpalte;
        if (f.array && f.array->auswahlSpalte >= 0)
            return f.array->auswahlSpalte;
    }
    return -1;
}

QString VariablenTexte::ablehnungsHinweis(const QString& klasse, const QString& variable)
{
    return teil(klasse, variable, &VariablenText::ablehnungsHinweis, nichtLeer);
}

Wertebereich VariablenTexte::bereich(const QString& klasse, const QString& variable)
{
    return teil(klasse, variable, &VariablenText::bereich, nichtOffen);
}

bool VariablenTexte::nurAuswahl(const QString& klasse, const QString& variable)
{
    return teil(klasse, variable, &VariablenText::nurAuswahl, gesetzt);
}

QString VariablenTexte::bereichsFehler(const QString& klasse, const QString& variable, const DatenTyp& wert)
{
    const Wertebereich b = bereich(klasse, variable);
    if (b.offen())
        return QString();
    const char art = wert.typeCode();
    if ((art == DatenTyp::Date && !wert.toDate().isValid())
        || (art == DatenTyp::String && wert.toString().trimmed().isEmpty()))
        return QString();
    bool passt = true;
    bool lesbar = true;
    if (!b.von.isEmpty()) {
        const int v = vergleiche(wert, b.von, &lesbar);
        passt = lesbar && v >= 0 && v != 2;
    }
    if (passt && !b.bis.isEmpty()) {
        const int v = vergleiche(wert, b.bis, &lesbar);
        passt = lesbar && v <= 0;
    }
    if (passt)
        return QString();
    QString text;
    switch (art) {
    case DatenTyp::Euro: text = wert.toEuro().toString().replace(QLatin1Char('.'), QLatin1Char(',')); break;
    case DatenTyp::Date: text = DateHelper::getString(wert.toDate()); break;
    case DatenTyp::Double: text = QString::number(wert.toDouble(), 'g', 15).replace(QLatin1Char('.'), QLatin1Char(',')); break;
    default: text = wert.toString(); break;
    }
    const QString bereichText = b.von.isEmpty()   ? QStringLiteral("bis %1").arg(b.bis)
                                : b.bis.isEmpty() ? QStringLiteral("ab %1").arg(b.von)
                                                  : QStringLiteral("von %1 bis %2").arg(b.von, b.bis);
    const QString was = art == DatenTyp::String ? QStringLiteral("eine ganze Zahl ") : QString();
    return QStringLiteral("„%1“ liegt nicht im Bereich, den das Feld „%2“ nimmt: %3%4.")
        .arg(text.trimmed(), label(klasse, variable), was, bereichText);
}

QString VariablenTexte::lesbarerName(const QString& variable)
{
    static const QRegularExpression praefix(QStringLiteral("^[A-Za-z]+[0-9]+[a-z]?_"));
    QString s = basisName(variable);
    s.remove(praefix);
    s.replace(QLatin1Char('_'), QLatin1Char(' '));
    s = s.simplified();
    if (!s.isEmpty())
        s[0] = s[0].toUpper();
    return s.isEmpty() ? variable : s;
}

QString VariablenTexte::klasseVon(const DatenBase* objekt)
{
    if (!objekt)
        return QString();
    const QString art = objekt->textArt();
    return art.isEmpty() ? objekt->className() : objekt->className() + QLatin1Char('/') + art;
}
