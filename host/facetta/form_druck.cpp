// The pages of a form run for a person to read: one PDF of every filled page,
// to be checked against the official forms. Every field stands by its
// caption in the form's words (form_beschriftung.h) and, where known, its
// form line; the partners' columns stand side by side as on the forms.

#include "form.h"
#include "form_beschriftung.h"
#include "print.h"

#include <QDate>
#include <QHash>
#include <QMap>
#include <QSet>

#include <cmath>
#include <cstdint>
#include <numeric>

namespace {

/// Columns to a table: the partnership's column and five partners.
constexpr int kSpaltenJeTabelle = 6;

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

/// A share as the forms write it: numerator and denominator as a reduced
/// fraction ("400000", "1000000" → "2/5"; a denominator of 1 leaves the
/// whole number). Parts that are no whole numbers stand as they are.
QString bruchText(const QString& zaehler, const QString& nenner)
{
    bool okZ = false;
    bool okN = false;
    const double z = zaehler.toDouble(&okZ);
    const double n = nenner.toDouble(&okN);
    const double grenze = 9007199254740992.0; // whole numbers a double holds exactly
    if (okZ && okN && n != 0.0 && std::trunc(z) == z && std::trunc(n) == n && std::fabs(z) < grenze &&
        std::fabs(n) < grenze) {
        std::int64_t a = std::int64_t(z);
        std::int64_t b = std::int64_t(n);
        if (b < 0) {
            a = -a;
            b = -b;
        }
        const std::int64_t g = std::gcd(a < 0 ? -a : a, b);
        if (g > 1) {
            a /= g;
            b /= g;
        }
        return b == 1 ? QString::number(a) : QStringLiteral("%1/%2").arg(a).arg(b);
    }
    return deutsch(zaehler, false) + QLatin1Char('/') + deutsch(nenner, false);
}

/// A value in its printed form; empty where the form leaves the field blank.
QString wertText(const FormWert& w, FormFeldArt art)
{
    if (art == FormFeldArt::Kreuz && (w.skalar == QLatin1String("1") || w.typ == FormWert::Schalter))
        return QStringLiteral("ja");
    if (art == FormFeldArt::Schluessel && w.skalar.trimmed() == QLatin1String("0"))
        return QString();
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

/// One printed row: the form line (0 unknown), the caption and the value.
struct Zeile {
    int zeile = 0;
    QString beschriftung;
    QString wert;
    FormFeldArt art = FormFeldArt::Wert;
    /// Numbers stand flush right.
    bool zahl = false;
    /// The field's name and its element (-1 for a scalar field): the
    /// partner's name among the head rows, the row's place in the record.
    QString feld;
    int index = -1;
};

const FormWert* kind(const FormWert& w, const QString& name)
{
    for (const FormWert& k : w.kinder)
        if (k.name == name)
            return &k;
    return nullptr;
}

/// An array of records: the partners' columns, the partner directory, the
/// general attachments.
bool istSatzreihe(const FormWert& w)
{
    if (w.art != FormWert::Objekt || w.kinder.empty())
        return false;
    for (const FormWert& k : w.kinder)
        if (k.art != FormWert::Objekt || k.name.isEmpty() || !k.name.at(0).isDigit())
            return false;
    return true;
}

/// The caption of the field that prints `beigabe` with its own value (as
/// its denominator or its valid-from date), or null.
const FormFeldText* traegerVon(const FormFeldTafel& tafel, const QString& beigabe)
{
    for (const FormFeldTafel* t = &tafel; t; t = t->sonst)
        for (std::size_t i = 0; i < t->anzahl; ++i) {
            const FormFeldText& f = t->felder[i];
            if ((f.nenner && beigabe == QLatin1String(f.nenner)) || (f.ab && beigabe == QLatin1String(f.ab)))
                return &f;
        }
    return nullptr;
}

/// The scalar of field `name` in record `satz`, of its element `index`
/// where the field is an array; null when it is empty.
const FormWert* skalarIn(const FormWert& satz, const char* name, int index)
{
    if (!name)
        return nullptr;
    const FormWert* f = kind(satz, QString::fromLatin1(name));
    if (!f || index < 0)
        return f;
    return kind(*f, QString::number(index));
}

/// The value of field `t` (element `index`) of record `satz` as printed:
/// `w` itself, or a share of 0 where only its denominator is given; with a
/// share its denominator, then the date it is valid from.
QString feldWert(const FormFeldText& t, const FormWert* w, int index, const FormWert& satz)
{
    QString text;
    if (t.art == FormFeldArt::Bruch) {
        const FormWert* n = skalarIn(satz, t.nenner, index);
        text = !w ? QStringLiteral("0") : n ? bruchText(w->skalar, n->skalar) : deutsch(w->skalar, false);
    } else if (w) {
        text = wertText(*w, t.art);
    }
    if (const FormWert* ab = skalarIn(satz, t.ab, index))
        text += (text.isEmpty() ? QStringLiteral("ab ") : QStringLiteral(" ab ")) + wertText(*ab, FormFeldArt::Wert);
    return text;
}

/// The row of one scalar `w` of field `feld` (element `index`, or -1) of
/// record `satz`; false when the form leaves it blank or it is printed with
/// another field.
bool zeileVon(const FormWert& w, const QString& feld, int index, const FormWert& satz, const FormFeldTafel& tafel,
              Zeile& z)
{
    const FormFeldText* t = tafel.finde(feld, index);
    z.feld = feld;
    z.index = index;
    z.zahl = w.typ == FormWert::Zahl || w.typ == FormWert::Betrag;
    if (!t) {
        // Every field has a caption (a test sees to it); a field without one
        // still shows its value.
        z.beschriftung = index < 0 ? feld : QStringLiteral("%1[%2]").arg(feld).arg(index);
        z.wert = wertText(w, FormFeldArt::Wert);
        return !z.wert.isEmpty();
    }
    if (t->art == FormFeldArt::Beigabe) {
        // Printed with the field that names it; alone only where that field
        // (and, for a date, the share's denominator) is empty.
        const FormFeldText* traeger = traegerVon(tafel, feld);
        if (traeger && (skalarIn(satz, traeger->feld, index) ||
                        (traeger->nenner && feld != QLatin1String(traeger->nenner) &&
                         skalarIn(satz, traeger->nenner, index))))
            return false;
        if (traeger && traeger->nenner && feld == QLatin1String(traeger->nenner))
            t = traeger;
    }
    z.zeile = t->zeile;
    z.art = t->art;
    z.beschriftung = formFeldBeschriftung(*t, index);
    if (t->art == FormFeldArt::Beigabe)
        z.wert = wertText(w, FormFeldArt::Wert);
    else
        z.wert = feldWert(*t, t->art == FormFeldArt::Bruch ? skalarIn(satz, t->feld, index) : &w, index, satz);
    return !z.wert.isEmpty();
}

/// The rows of field `f` of record `satz`: a scalar, the elements of an
/// array of scalars or the fields of a record it holds.
void feldZeilen(const FormWert& f, const FormWert& satz, const FormFeldTafel& tafel, QVector<Zeile>& zeilen)
{
    Zeile z;
    if (f.art == FormWert::Skalar) {
        if (zeileVon(f, f.name, -1, satz, tafel, z))
            zeilen.append(z);
        return;
    }
    const FormFeldText* t = tafel.finde(f.name);
    if (t && t->satz) {
        for (const FormWert& k : f.kinder)
            feldZeilen(k, f, *t->satz, zeilen);
        return;
    }
    for (const FormWert& e : f.kinder) {
        if (e.art == FormWert::Skalar && zeileVon(e, f.name, e.name.toInt(), satz, tafel, z))
            zeilen.append(z);
    }
}

QString zeilenText(int zeile) { return zeile > 0 ? QString::number(zeile) : QString(); }

// The columns of the print: the form line, the caption, then the values.
constexpr int kZeileBreite = 7;
constexpr int kTextAb = 8;

void feldTabelle(zPrintString& out, const QVector<Zeile>& zeilen)
{
    if (zeilen.isEmpty())
        return;
    out.resetPar();
    out.setCol(0, kZeileBreite, zPrintString::AlignRight);
    out.setCol(kTextAb, 110, zPrintString::AlignLeft);
    out.setCol(121, 79, zPrintString::AlignLeft);
    out.beginTable();
    for (const Zeile& z : zeilen) {
        out.cell(zeilenText(z.zeile));
        out.cell(z.beschriftung);
        out.cell(z.wert);
        out.endRow();
    }
    out.endTable();
    out.resetPar();
    out.lineFeed();
}

void spaltenSetzen(zPrintString& out, int spalten, int ausrichtung)
{
    out.resetPar();
    out.setCol(0, kZeileBreite, zPrintString::AlignRight);
    out.setCol(kTextAb, 55, zPrintString::AlignLeft);
    for (int k = 0; k < spalten; ++k)
        out.setCol(64 + 22 * k, 21, ausrichtung);
}

/// The records of an array side by side, as the forms set the partners'
/// columns: one row per field, one column per record, six to a table, the
/// rows in the record's declared order (`geruest`, the record's fields). The
/// head names each column (the partnership, the partner, or the record's
/// number) and gives the partners' numbers; a page that the table goes on
/// to repeats it.
void spaltenTabelle(zPrintString& out, const FormWert& reihe, const FormFeldText& feld, const FormWert* geruest)
{
    const FormFeldTafel& tafel = *feld.satz;
    const FormFeldText* nummer = tafel.finde(QStringLiteral("laufendeNummer"));
    const bool beteiligte = nummer && nummer->art == FormFeldArt::Kopf;
    QHash<QString, int> platz;
    if (geruest)
        for (const FormWert& k : geruest->kinder)
            platz.insert(k.name, platz.size());

    // The rows of every record by caption and line, each at the place of its
    // field (and element) in the record.
    QMap<QPair<qint64, QString>, Zeile> reihen;
    QSet<QString> gesehen;
    QVector<QHash<QString, Zeile>> werte;
    QStringList koepfe;
    const auto schluesselVon = [](const Zeile& z) { return QString::number(z.zeile) + QLatin1Char('|') + z.beschriftung; };
    for (const FormWert& satz : reihe.kinder) {
        QVector<Zeile> zeilen;
        for (const FormWert& f : satz.kinder)
            feldZeilen(f, satz, tafel, zeilen);
        QHash<QString, Zeile> w;
        QString kopf;
        for (const Zeile& z : zeilen) {
            if (z.art == FormFeldArt::Kopf && z.feld == QLatin1String("name")) {
                kopf = z.wert;
                continue;
            }
            const QString k = schluesselVon(z);
            const qint64 rang = qint64(platz.value(z.feld, platz.size())) * 1000 + z.index + 1;
            if (!gesehen.contains(k)) {
                gesehen.insert(k);
                reihen.insert(qMakePair(rang, k), z);
            }
            w.insert(k, z);
        }
        if (kopf.isEmpty()) {
            if (satz.name == QLatin1String("0") && tafel.spalteNull)
                kopf = QString::fromUtf8(tafel.spalteNull);
            else if (beteiligte)
                kopf = QStringLiteral("Beteiligter");
            else
                kopf = QStringLiteral("Nr. %1").arg(satz.name.toInt() + 1);
        }
        koepfe.append(kopf);
        werte.append(w);
    }

    out.resetPar();
    out.bold(QString::fromUtf8(feld.text));
    out.lineFeed();
    const int anzahl = int(reihe.kinder.size());
    for (int von = 0; von < anzahl; von += kSpaltenJeTabelle) {
        const int bis = qMin(von + kSpaltenJeTabelle, anzahl);
        spaltenSetzen(out, bis - von, zPrintString::AlignRight);
        out.beginTable();
        out.cell(QStringLiteral("Zeile"));
        out.cell(QStringLiteral("Bezeichnung"));
        for (int i = von; i < bis; ++i)
            out.cell(koepfe.at(i));
        out.endHeadRow();
        for (const Zeile& m : qAsConst(reihen)) {
            const QString k = schluesselVon(m);
            bool vorhanden = false;
            bool zahlen = true;
            for (int i = von; i < bis; ++i) {
                const auto it = werte.at(i).constFind(k);
                if (it != werte.at(i).constEnd()) {
                    vorhanden = true;
                    zahlen = zahlen && it->zahl;
                }
            }
            if (!vorhanden)
                continue;
            // Amounts stand flush right, texts flush left.
            spaltenSetzen(out, bis - von, zahlen ? zPrintString::AlignRight : zPrintString::AlignLeft);
            out.cell(zeilenText(m.zeile));
            out.cell(m.beschriftung);
            for (int i = von; i < bis; ++i) {
                const auto it = werte.at(i).constFind(k);
                out.cell(it != werte.at(i).constEnd() ? it->wert : QString());
            }
            if (m.art == FormFeldArt::Kopf)
                out.endHeadRow();
            else
                out.endRow();
        }
        out.endTable();
        out.resetPar();
        out.lineFeed();
    }
}

/// Page `s` with its fields `f` (s.felder()).
void seiteDrucken(zPrintString& out, const FormularSeite& s, const FormWert& f)
{
    const QString titel = formSeitenTitel(s.art(), s.nummer());
    out.setSeitenkopf(titel + QStringLiteral(", Fortsetzung"));
    out.resetPar();
    out.bold(titel);
    out.lineFeed();
    out.text(QStringLiteral("Seite des Formularlaufs: ") + formSeiteDateiname(s));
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

    if (f.istLeer()) {
        out.text(QStringLiteral("Auf dieser Seite ist kein Feld ausgefüllt."));
        out.lineFeed();
        return;
    }
    const FormFeldTafel& tafel = formFeldTafel(s.art());
    const FormWert geruest = formSeitenGeruest(s.art());
    QVector<Zeile> zeilen;
    for (const FormWert& k : f.kinder) {
        const FormFeldText* t = tafel.finde(k.name);
        if (!t || !t->satz || !istSatzreihe(k)) {
            feldZeilen(k, f, tafel, zeilen);
            continue;
        }
        feldTabelle(out, zeilen);
        zeilen.clear();
        const FormWert* satz = kind(geruest, k.name);
        spaltenTabelle(out, k, *t, satz ? kind(*satz, QStringLiteral("0")) : nullptr);
        const QString ueberlauf = verzeichnisueberlaufText(s);
        if (k.name == QLatin1String("Beteiligtenverzeichnis") && !ueberlauf.isEmpty()) {
            out.resetPar();
            out.text(ueberlauf);
            out.lineFeed();
            out.lineFeed();
        }
    }
    feldTabelle(out, zeilen);
}

} // namespace

QString verzeichnisueberlaufText(const FormularSeite& seite)
{
    const FormularSeite::Verzeichnisueberlauf& u = seite.verzeichnisueberlauf();
    if (u.anzahl <= 0)
        return QString();
    const QString seiten = u.vonSeite == u.bisSeite
                               ? QStringLiteral("auf Seite %1").arg(u.vonSeite)
                               : QStringLiteral("auf den Seiten %1 bis %2").arg(u.vonSeite).arg(u.bisSeite);
    const QString wer = u.anzahl == 1 ? QStringLiteral("einen weiteren Beteiligten")
                                      : QStringLiteral("%1 weitere Beteiligte").arg(u.anzahl);
    return QStringLiteral("Das Beteiligtenverzeichnis dieser Seite ist voll: für %1 des Laufs hat es keinen "
                          "Eintrag. Ihre Angaben stehen vollständig in ihren Spalten %2.")
        .arg(wer, seiten);
}

namespace {
/// Whether page `seite` with its fields `felder` is filled.
bool istGefuellt(const FormularSeite& seite, const FormWert& felder)
{
    return seite.isSeiteAktiv() || !felder.istLeer();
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

namespace {
/// The filled pages as print text; how many. Each page's fields are taken
/// once: a run of thousands of partners has tens of thousands of pages.
int laufDrucken(const FormularType& form, zPrintString& out)
{
    int gedruckt = 0;
    for (const FormularSeite* s : form.seiten()) {
        const FormWert f = s->felder();
        if (!istGefuellt(*s, f))
            continue;
        if (gedruckt++ > 0)
            out.newPage();
        seiteDrucken(out, *s, f);
    }
    out.setSeitenkopf(QString());
    return gedruckt;
}
} // namespace

void formLaufDrucken(const FormularType& form, zPrintString& out) { laufDrucken(form, out); }

bool writeRunPdf(const FormularType& form, const QString& path, QString* error)
{
    zPrintString out;
    if (laufDrucken(form, out) == 0) {
        if (error)
            *error = QStringLiteral("Der Formularlauf hat keine Seite ausgefüllt.");
        return false;
    }
    return out.toPdf(path, error);
}
