#include "vartexte.h"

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

const VariablenText* finde(const QString& klasse, const QString& variable)
{
    const auto k = tabelle().constFind(klasse);
    if (k == tabelle().constEnd())
        return nullptr;
    // An array element may have a text of its own ("Gef0390_Ptr[2]"), else
    // it takes its array's.
    auto v = k->constFind(variable);
    if (v == k->constEnd())
        v = k->constFind(basisName(variable));
    return v == k->constEnd() ? nullptr : &*v;
}

} // namespace

VariablenTexte::VariablenTexte(const QString& klasse, const QList<VariablenText>& texte)
{
    QHash<QString, VariablenText>& k = tabelle()[klasse];
    for (const VariablenText& t : texte) {
        // A label and a choice list may come from two registrations of the
        // class: each part replaces only what it gives.
        VariablenText& ziel = k[basisName(t.variable)];
        ziel.variable = basisName(t.variable);
        if (!t.label.isEmpty())
            ziel.label = t.label;
        if (!t.auswahl.isEmpty())
            ziel.auswahl = t.auswahl;
        if (!t.gruppe.isEmpty())
            ziel.gruppe = t.gruppe;
        if (t.auswahlSpalte >= 0)
            ziel.auswahlSpalte = t.auswahlSpalte;
    }
}

QString VariablenTexte::label(const QString& klasse, const QString& variable)
{
    const VariablenText* t = finde(klasse, variable);
    return t && !t->label.isEmpty() ? t->label : lesbarerName(variable);
}

bool VariablenTexte::hatLabel(const QString& klasse, const QString& variable)
{
    const VariablenText* t = finde(klasse, variable);
    return t && !t->label.isEmpty();
}

QList<VariablenAuswahl> VariablenTexte::auswahl(const QString& klasse, const QString& variable)
{
    const VariablenText* t = finde(klasse, variable);
    return t ? t->auswahl : QList<VariablenAuswahl>();
}

QString VariablenTexte::auswahlText(const QString& klasse, const QString& variable, int wert)
{
    const VariablenText* t = finde(klasse, variable);
    if (t)
        for (const VariablenAuswahl& a : t->auswahl)
            if (a.wert == wert)
                return a.text;
    return QString();
}

QString VariablenTexte::gruppe(const QString& klasse, const QString& variable)
{
    const VariablenText* t = finde(klasse, variable);
    return t ? t->gruppe : QString();
}

int VariablenTexte::auswahlSpalte(const QString& klasse, const QString& variable)
{
    const VariablenText* t = finde(klasse, variable);
    return t ? t->auswahlSpalte : -1;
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
