// The pages of a form run for a person to read: one PDF of every filled page,
// to be checked against the official forms.

#include "form.h"
#include "print.h"

#include <QDate>
#include <QHash>
#include <QRegularExpression>

namespace {

/// Partner columns to a table: the partnership's column and five partners.
constexpr int kSpaltenJeTabelle = 6;

/// A field's label: a field of a line of the form by that line
/// ("zeile5Veraeusserungsgewinne" → "Zeile 5 Veraeusserungsgewinne"), any
/// other by its name.
QString beschriftung(const QString& name)
{
    static const QRegularExpression zeile(QStringLiteral("^zeile(\\d+)(.*)$"));
    const QRegularExpressionMatch m = zeile.match(name);
    if (!m.hasMatch())
        return name;
    const QString rest = m.captured(2);
    return QStringLiteral("Zeile ") + m.captured(1) + (rest.isEmpty() ? QString() : QLatin1Char(' ') + rest);
}

/// A decimal text with '.' as its decimal mark in the German form; with
/// `tausender` the whole part is grouped by thousands ("-5892.75" →
/// "-5.892,75").
QString deutsch(const QString& zahl, bool tausender)
{
    QString s = zahl;
    QString vorzeichen;
    if (s.startsWith(QLatin1Char('-'))) {
        vorzeichen = QStringLiteral("-");
        s.remove(0, 1);
    }
    const int punkt = s.indexOf(QLatin1Char('.'));
    QString ganz = punkt < 0 ? s : s.left(punkt);
    if (tausender)
        for (int i = ganz.size() - 3; i > 0; i -= 3)
            ganz.insert(i, QLatin1Char('.'));
    return vorzeichen + ganz + (punkt < 0 ? QString() : QLatin1Char(',') + s.mid(punkt + 1));
}

QString wertText(const FormWert& w)
{
    switch (w.typ) {
    case FormWert::Betrag:
        return deutsch(w.skalar, true);
    case FormWert::Zahl:
        return deutsch(w.skalar, false);
    case FormWert::Datum: {
        const QDate d = QDate::fromString(w.skalar, Qt::ISODate);
        return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : w.skalar;
    }
    case FormWert::Schalter:
        return QStringLiteral("ja");
    case FormWert::Text:
        break;
    }
    return w.skalar;
}

bool istZahl(const FormWert& w) { return w.typ == FormWert::Zahl || w.typ == FormWert::Betrag; }

/// One field of a page: its label (with the path of the records it lies in)
/// and its value.
struct Feld {
    QString beschriftung;
    const FormWert* wert;
};

QString unterpfad(const QString& pfad, const FormWert& k)
{
    if (!k.name.isEmpty() && k.name.at(0).isDigit())
        return pfad + QLatin1Char('[') + k.name + QLatin1Char(']');
    return pfad.isEmpty() ? beschriftung(k.name) : pfad + QLatin1Char('.') + beschriftung(k.name);
}

/// The scalars below `w`, in declared order.
void sammle(const FormWert& w, const QString& pfad, QVector<Feld>& felder)
{
    if (w.art == FormWert::Skalar) {
        felder.append(Feld{pfad, &w});
        return;
    }
    for (const FormWert& k : w.kinder)
        sammle(k, unterpfad(pfad, k), felder);
}

/// An array of records: the partners' columns, the partner directory.
bool istSpaltenreihe(const FormWert& w)
{
    if (w.art != FormWert::Objekt || w.kinder.empty())
        return false;
    for (const FormWert& k : w.kinder)
        if (k.art != FormWert::Objekt || k.name.isEmpty() || !k.name.at(0).isDigit())
            return false;
    return true;
}

void feldTabelle(zPrintString& out, const QVector<Feld>& felder)
{
    if (felder.isEmpty())
        return;
    out.resetPar();
    out.setCol(0, 70, 0);
    out.setCol(72, 128, 0);
    out.beginTable();
    for (const Feld& f : felder) {
        out.cell(f.beschriftung);
        out.cell(wertText(*f.wert));
        out.endRow();
    }
    out.endTable();
    out.resetPar();
    out.lineFeed();
}

void spaltenSetzen(zPrintString& out, int spalten, int ausrichtung)
{
    out.resetPar();
    out.setCol(0, 66, 0);
    for (int k = 0; k < spalten; ++k)
        out.setCol(68 + 22 * k, 21, ausrichtung);
}

/// The records of an array as a table: one row per field, one column per
/// record, six records to a table.
void spaltenTabelle(zPrintString& out, const FormWert& reihe)
{
    const bool partnerspalten = reihe.name == QLatin1String("Beteiligtenspalte");
    QStringList namen; // every field of any record
    QVector<QHash<QString, const FormWert*>> werte;
    for (const FormWert& satz : reihe.kinder) {
        QVector<Feld> felder;
        sammle(satz, QString(), felder);
        // A field the records before did not have goes in after the field
        // that comes before it in this record: the declared order stays.
        QHash<QString, const FormWert*> w;
        int davor = -1;
        for (const Feld& f : felder) {
            int an = namen.indexOf(f.beschriftung);
            if (an < 0)
                namen.insert(an = davor + 1, f.beschriftung);
            davor = an;
            w.insert(f.beschriftung, f.wert);
        }
        werte.append(w);
    }
    out.resetPar();
    out.bold(reihe.name);
    out.lineFeed();
    for (int von = 0; von < int(reihe.kinder.size()); von += kSpaltenJeTabelle) {
        const int bis = qMin(von + kSpaltenJeTabelle, int(reihe.kinder.size()));
        spaltenSetzen(out, bis - von, zPrintString::AlignRight);
        out.beginTable();
        out.cell(QStringLiteral("Feld"));
        for (int i = von; i < bis; ++i)
            out.cell((partnerspalten ? QStringLiteral("Spalte %1") : QStringLiteral("Eintrag %1"))
                         .arg(reihe.kinder.at(size_t(i)).name));
        out.endHeadRow();
        for (const QString& name : qAsConst(namen)) {
            bool vorhanden = false;
            bool zahlen = true;
            for (int i = von; i < bis; ++i)
                if (const FormWert* w = werte.at(i).value(name)) {
                    vorhanden = true;
                    zahlen = zahlen && istZahl(*w);
                }
            if (!vorhanden)
                continue;
            // Amounts stand flush right, texts flush left.
            spaltenSetzen(out, bis - von, zahlen ? zPrintString::AlignRight : zPrintString::AlignLeft);
            out.cell(name);
            for (int i = von; i < bis; ++i) {
                const FormWert* w = werte.at(i).value(name);
                out.cell(w ? wertText(*w) : QString());
            }
            out.endRow();
        }
        out.endTable();
        out.resetPar();
        out.lineFeed();
    }
}

void seiteDrucken(zPrintString& out, const FormularSeite& s)
{
    const QString titel = QStringLiteral("%1 Seite %2").arg(formSeitenKlasse(s.art())).arg(s.nummer());
    const QString zusatz =
        QStringLiteral(" (%1, Besitzer %2)").arg(formSeitenZugriff(s.art())).arg(s.besitzer());
    out.setSeitenkopf(titel + zusatz + QStringLiteral(", Fortsetzung"));
    out.resetPar();
    out.bold(titel);
    out.text(zusatz);
    out.lineFeed();
    if (!s.quellPfad().isEmpty()) {
        out.text(QStringLiteral("Quelle: ") + s.quellPfad());
        out.lineFeed();
    }
    if (DatenBase* db = s.quellDatenBase()) {
        out.text(QStringLiteral("Objekt: ") + db->GetPath(0));
        out.lineFeed();
    }
    if (s.isSeiteAktiv()) {
        out.text(QStringLiteral("zur Ausgabe vorgesehen"));
        out.lineFeed();
    }
    out.lineFeed();

    const FormWert f = s.felder();
    if (f.istLeer()) {
        out.text(QStringLiteral("Auf dieser Seite ist kein Feld ausgefüllt."));
        out.lineFeed();
        return;
    }
    QVector<Feld> felder;
    for (const FormWert& k : f.kinder) {
        if (!istSpaltenreihe(k)) {
            sammle(k, unterpfad(QString(), k), felder);
            continue;
        }
        feldTabelle(out, felder);
        felder.clear();
        spaltenTabelle(out, k);
    }
    feldTabelle(out, felder);
}

} // namespace

bool istGefuellt(const FormularSeite& seite) { return seite.isSeiteAktiv() || !seite.felder().istLeer(); }

QList<const FormularSeite*> gefuellteSeiten(const FormularType& form)
{
    QList<const FormularSeite*> l;
    for (const FormularSeite* s : form.seiten())
        if (istGefuellt(*s))
            l.append(s);
    return l;
}

void formLaufDrucken(const FormularType& form, zPrintString& out)
{
    bool erste = true;
    for (const FormularSeite* s : gefuellteSeiten(form)) {
        if (!erste)
            out.newPage();
        erste = false;
        seiteDrucken(out, *s);
    }
    out.setSeitenkopf(QString());
}

bool writeRunPdf(const FormularType& form, const QString& path, QString* error)
{
    if (gefuellteSeiten(form).isEmpty()) {
        if (error)
            *error = QStringLiteral("Der Formularlauf hat keine Seite ausgefüllt.");
        return false;
    }
    zPrintString out;
    formLaufDrucken(form, out);
    return out.toPdf(path, error);
}
