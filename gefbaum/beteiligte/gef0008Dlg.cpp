/*
 * Moves distribution values between the partner records and one set of edit fields in the key
 * object, with the selected list row as the link. postEdit passes an edit on by control id; the
 * share handlers work out what the other partners leave, cut the input to it, store it in the
 * selected partner's record and rebuild the list from the records. A rebuild moves the selection,
 * so handlers read the row first and restore it afterwards. m_zeile tells which partner the fields
 * show, and -1 forces a reload.
 */
#include "gef0008Dlg.h"

#include "arraydlist.h"
#include "dlg_controls.h"
#include "gef0004a.h"
#include "gef0008.h"
#include "gefbeteiligte.h"
#include "gefergebnis.h"
#include "lookup.h"
#include "msg.h"
#include "print.h"
#include "vartexte.h"

#include <QFormLayout>
#include <QGroupBox>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The ids 100 to 104 are at the same time the key codes held in gef8_Aufteilungsart, so the code
// below compares and switches on the key with them directly. Renumbering a radio button would
// therefore change the meaning of the key.
constexpr int ID_KOEPFE = 100;
constexpr int ID_BRUECHE = 101;
constexpr int ID_PROZENT = 102;
constexpr int ID_GEZEICHNET = 103;
constexpr int ID_EINGEZAHLT = 104;
constexpr int ID_INSGESAMT_GEZEICHNET = 107;
constexpr int ID_INSGESAMT_EINGEZAHLT = 108;
constexpr int ID_BET_ZAEHLER = 109;
constexpr int ID_BET_NENNER = 110;
constexpr int ID_BET_ANTEIL = 111;
constexpr int ID_BET_KAPITAL = 112;

const QString& textZuGross()
{
    static const QString t = QStringLiteral("Der erfasste Wert ist zu groß.\n Bitte überprüfen Sie Ihre Angaben.");
    return t;
}

/// The partner's fraction; a denominator 0 counts as nothing.
rsQZahl bruch(unsigned int zaehler, unsigned int nenner) { return rsQZahl(double(zaehler), double(nenner)); }

/// The title of the group of the chosen partner's fields (the texts of the
/// key object).
QString labelGruppeBeteiligter() { return VariablenTexte::gruppe(QStringLiteral("Gef0008_"), QStringLiteral("gef8_BetZaehler")); }

} // namespace

int pruefeHoechstwert(QWidget* parent, double* wert, double maximum, const QString& text)
{
    // Zero is accepted before the comparison, so an empty share passes whatever the maximum is.
    // The small tolerance absorbs rounding: with a maximum of 33.3333 the value 33.333305 stays as
    // entered, while 33.3334 is cut to 33.3333.
    if (!wert || *wert == 0.0 || *wert <= maximum + 0.00001)
        return 0;
    *wert = maximum;
    rsError(parent, text, false, QStringLiteral("Fehler"), BoxStil::Fehler);
    return 1;
}

int pruefeHoechstbetrag(QWidget* parent, EuroType* betrag, const EuroType& maximum, const QString& text)
{
    // Works as pruefeHoechstwert does, with the tolerance turned into an amount first so that both
    // sides of the comparison have the same type.
    if (!betrag || *betrag == 0 || *betrag <= maximum + EuroType(0.00001, EuroType::kPlaces))
        return 0;
    *betrag = maximum;
    rsError(parent, text, false, QStringLiteral("Fehler"), BoxStil::Fehler);
    return 1;
}

Gef0008::Gef0008(QWidget* parent, const zResId& res) : zWinDialog(parent, res)
{
    addRadioGroup(ID_KOEPFE, {ID_KOEPFE, ID_BRUECHE, ID_PROZENT, ID_GEZEICHNET, ID_EINGEZAHLT});
}

// The dot makes this QPointer::clear: it drops the reference and leaves the widget alone.
// ListBox->clear(), used when refilling, would empty the rows instead.
Gef0008::~Gef0008() { ListBox.clear(); }

void Gef0008::initDatenZeiger()
{
    // The cast gives null when the dialog edits another kind of object. postEdit, allowedToClick
    // and the list methods test for that; the private aendere... and pruefeGesamtkapital methods
    // do not and rely on postEdit having done so.
    DatenPtr = dynamic_cast<Gef0008_*>(GetEditDatenPtr());
    // The host's layout of the key object has no partner list: the dialog
    // brings its own.
    if (!getControl(QStringLiteral("ListBox1")))
        addControl(new rsListBox(this), QStringLiteral("ListBox1"), ID_LISTE);
    // Looked up by name again, so that a list from the host's layout and one just added are
    // handled alike.
    ListBox = qobject_cast<rsListBox*>(getControl(QStringLiteral("ListBox1")));
    if (!ListBox)
        return;
    ListBox->setHeaderCaption(QStringLiteral("Beteiligter"), 0);
    ListBox->setHeaderCaption(QStringLiteral("Anteil"), 1);
    // The partners stand above the fields that take the chosen partner's
    // value.
    auto* anteil = findChild<QGroupBox*>(QStringLiteral("Gruppe ") + labelGruppeBeteiligter());
    // The group is found by its object name, which contains the group title from the text table.
    // If the title differs or the group has no form layout, the list stays where it is. It has to
    // leave its old layout before it can take row 0 here.
    auto* felder = anteil ? qobject_cast<QFormLayout*>(anteil->layout()) : nullptr;
    if (felder && takeFromLayout(ListBox))
        felder->insertRow(0, ListBox);
}

void Gef0008::resetDatenZeiger() { DatenPtr = nullptr; }

void Gef0008::initAfterShow()
{
    // The row is noted before the refill because aktualisiereListe selects m_zeile again and then
    // sets it to -1, which in turn lets slot_updateDialog below load the partner.
    m_zeile = aktuelleZeile();
    aktualisiereListe();
    if (ListBox)
        ListBox->setMinimumHeight(ListBox->sizeHint().height());
    setControlsToDefault();
    // The selection made by code is not reported: the selected partner's
    // values are loaded here.
    slot_updateDialog(aktuelleZeile());
}

int Gef0008::aktuelleZeile() const { return ListBox ? ListBox->selection() : -1; }

Gef0004a_* Gef0008::beteiligterAn(int position) const
{
    // The position is checked against Dim() before Get, so callers may pass -1 or a stale
    // position. An element that is no Gef0004a_ also comes back as null, and the loops below skip
    // such gaps.
    ArrayDlist_U* arr = DatenPtr ? gefPartnerArrayVon(DatenPtr) : nullptr;
    return arr && position >= 0 && position < arr->Dim() ? dynamic_cast<Gef0004a_*>(arr->Get(position)) : nullptr;
}

Gef0004a_* Gef0008::beteiligterInZeile(int row) const
{
    if (!ListBox || row < 0)
        return nullptr;
    // The row value is the partner's position in the array, stored by fuelleBeteiligtenliste. Row
    // and position differ once the array has a gap: if position 1 holds no partner, row 1 shows
    // the partner at position 2.
    const QVariant pos = ListBox->rowValue(row);
    return pos.isValid() ? beteiligterAn(pos.toInt()) : nullptr;
}

void Gef0008::slot_updateDialog(int)
{
    const int zeile = aktuelleZeile();
    // The parameter is ignored in favour of the actual selection. A row already shown is not
    // loaded again, which would overwrite the edit fields; after a refill m_zeile is -1, so the
    // same row passes once more.
    if (zeile < 0 || zeile == m_zeile)
        return;
    m_zeile = zeile;
    zeigeBeteiligtenwerte(zeile);
    setControlsToDefault();
}

void Gef0008::zeigeBeteiligtenwerte(int row)
{
    if (!DatenPtr || row < 0 || DatenPtr->anzahlBeteiligte() == 0)
        return;
    Gef0004a_* b = beteiligterInZeile(row);
    if (!b)
        return;
    Gef0008_* d = DatenPtr;
    const Gef0008Beteiligtenwerte w = d->werteVon(*b);
    // Fields that do not belong to the key are set to zero, so nothing of a previously shown key
    // or partner remains in them. A key outside 100 to 104 leaves the fields as they are.
    switch (d->gef8_Aufteilungsart) {
    case ID_KOEPFE:
    case ID_BRUECHE:
        d->gef8_BetZaehler = w.zaehler;
        d->gef8_BetNenner = w.nenner;
        d->gef8_BetKapital = EuroType();
        d->gef8_BetAnteil = 0.0;
        break;
    case ID_PROZENT:
        d->gef8_BetZaehler = d->gef8_BetNenner = 0;
        d->gef8_BetKapital = EuroType();
        d->gef8_BetAnteil = w.anteil;
        break;
    case ID_GEZEICHNET:
    case ID_EINGEZAHLT:
        d->gef8_BetZaehler = d->gef8_BetNenner = 0;
        d->gef8_BetKapital = d->gef8_Aufteilungsart == ID_GEZEICHNET ? w.gezeichnet : w.eingezahlt;
        d->gef8_BetAnteil = 0.0;
        break;
    default:
        break;
    }
}

void Gef0008::fuelleBeteiligtenliste()
{
    // Runs without a list widget too, because the loop below does more than display: it also
    // prepares shares in the partner records.
    if (ListBox)
        ListBox->clear();
    if (!DatenPtr)
        return;
    Gef0008_* d = DatenPtr;
    const int n = d->anzahlBeteiligte();
    const int art = d->gef8_Aufteilungsart;
    if (art == ID_KOEPFE) {
        // With 4 partners the equal share becomes 1/4; without partners both numerator and
        // denominator become 0.
        const unsigned int zaehler = n > 0 ? 1u : 0u;
        d->gef8_Zaehler = d->gef8_BetZaehler = zaehler;
        d->gef8_Nenner = d->gef8_BetNenner = unsigned(n);
    }
    for (int i = 0; i < n; ++i) {
        Gef0004a_* b = beteiligterAn(i);
        if (!b)
            continue;
        // w is const, but its members are references: the assignments below go straight into the
        // partner record.
        const Gef0008Beteiligtenwerte w = d->werteVon(*b);
        zPrintString zeile;
        zeile.printf("%s", gefergebnis::anzeigename(*b));
        // A tax number made up only of the blank mask with its slashes counts as not entered and
        // is left out of the row.
        if (!b->gef4a_Steuernummer.isEmpty() && b->gef4a_Steuernummer != QStringLiteral("  /    /  "))
            zeile.printf(", %s", b->gef4a_Steuernummer);
        // The tab separates the two list columns, partner on the left and share on the right.
        zeile.printf("\t");
        switch (art) {
        case ID_KOEPFE:
            zeile.printf("%u/%u", d->gef8_Zaehler, d->gef8_Nenner);
            break;
        case ID_BRUECHE:
            // gef8_lastAufteilungsart still names the previous key during the first refill after a
            // switch, since postEdit updates it afterwards. Later refills find both equal and keep
            // what the user entered.
            if (d->gef8_lastAufteilungsart != ID_BRUECHE) {
                w.zaehler = 1;
                w.nenner = unsigned(n);
            }
            zeile.printf("%u/%u", w.zaehler, w.nenner);
            break;
        case ID_PROZENT:
            // The last position takes the remainder so that the shares add up to 100: with 3
            // partners two get 100/3 and the third 100 - 2 * 100/3. The loop body runs only for n
            // of at least 1, so the division is defined.
            if (d->gef8_lastAufteilungsart != ID_PROZENT)
                w.anteil = i == n - 1 ? 100.0 - (n - 1) * 100.0 / n : 100.0 / n;
            zeile.printf("%6.4f", w.anteil);
            break;
        case ID_GEZEICHNET:
            // Capital has no default share: after a switch to this key or the next one, the stored
            // amounts are shown unchanged.
            zeile.printf("%s", w.gezeichnet);
            break;
        case ID_EINGEZAHLT:
            zeile.printf("%s", w.eingezahlt);
            break;
        default:
            break;
        }
        if (art >= ID_KOEPFE && art <= ID_EINGEZAHLT)
            w.aufteilungsart = art;
        if (ListBox)
            ListBox->add(zeile.toText(), i);
    }
    if (ListBox)
        ListBox->selection(0);
}

void Gef0008::aktualisiereListe()
{
    fuelleBeteiligtenliste();
    // A result of -1 is taken to mean that the remembered row could not be selected, for instance
    // because the list has become shorter.
    if (ListBox && ListBox->selection(m_zeile) == -1)
        ListBox->selection(0);
    m_zeile = -1;
}

void Gef0008::aktualisiereListeBei(int row)
{
    // Callers read the row before calling, as the refill puts the selection on another row.
    aktualisiereListe();
    if (ListBox)
        ListBox->selection(row);
}

// ---- edits -----------------------------------------------------------------------

int Gef0008::postEdit(int id)
{
    if (!DatenPtr)
        return 1;
    switch (id) {
    case ID_KOEPFE:
    case ID_BRUECHE:
    case ID_PROZENT:
    case ID_GEZEICHNET:
    case ID_EINGEZAHLT:
        // The refill must come before the key is noted. In the opposite order the two keys would
        // already be equal and a switch to fractions or percentages would prepare no fresh shares.
        aktualisiereListe();
        DatenPtr->gef8_lastAufteilungsart = DatenPtr->gef8_Aufteilungsart;
        break;
    case ID_INSGESAMT_GEZEICHNET:
    case ID_INSGESAMT_EINGEZAHLT:
        pruefeGesamtkapital(id);
        break;
    case ID_BET_ZAEHLER:
    case ID_BET_NENNER:
        aendereBruch(id);
        break;
    case ID_BET_ANTEIL:
        aendereProzent();
        break;
    case ID_BET_KAPITAL:
        aendereKapital();
        break;
    default:
        break;
    }
    // The fields are read back from the record after the edit, so they show the stored value,
    // including one that was cut or newly prepared.
    if (DatenPtr)
        zeigeBeteiligtenwerte(aktuelleZeile());
    setControlsToDefault();
    return 1;
}

void Gef0008::pruefeGesamtkapital(int id)
{
    Gef0008_* d = DatenPtr;
    const bool gezeichnet = id == ID_INSGESAMT_GEZEICHNET;
    // A total counts only under its own key; the other total may be edited freely and is not
    // compared.
    if (d->gef8_Aufteilungsart != (gezeichnet ? ID_GEZEICHNET : ID_EINGEZAHLT))
        return;
    EuroType summe;
    const int n = d->anzahlBeteiligte();
    for (int i = 0; i < n; ++i)
        if (Gef0004a_* b = beteiligterAn(i)) {
            const Gef0008Beteiligtenwerte w = d->werteVon(*b);
            summe += gezeichnet ? w.gezeichnet : w.eingezahlt;
        }
    EuroType& gesamt = gezeichnet ? d->gef8_InsgesamtGezeichnet : d->gef8_InsgesamtEingezahlt;
    // The total is raised to the sum: with parts of 30,000 and 25,000 an entered 50,000 becomes
    // 55,000. A total above the sum is accepted here and caught on accepting with 900.
    if (gesamt < summe) {
        gesamt = summe;
        rsError(getControl(gezeichnet ? QStringLiteral("gef8_InsgesamtGezeichnet")
                                      : QStringLiteral("gef8_InsgesamtEingezahlt")),
                QStringLiteral("Das Gesamtkapital darf nicht kleiner als die Summe der Anteile sein."), false,
                QStringLiteral("Fehler"), BoxStil::Fehler);
    }
}

void Gef0008::aendereBruch(int id)
{
    Gef0008_* d = DatenPtr;
    const int r = aktuelleZeile();
    if (r < 0)
        return;
    Gef0004a_* selbst = beteiligterInZeile(r);
    const int n = d->anzahlBeteiligte();
    // The rest is computed as an exact fraction: others with 1/2 and 1/3 leave 1/6, and an input
    // of 1/4 is then replaced by 1/6.
    rsQZahl rest(1.0, 1.0);
    for (int i = 0; i < n; ++i) {
        Gef0004a_* b = beteiligterAn(i);
        if (b && b != selbst) {
            const Gef0008Beteiligtenwerte w = d->werteVon(*b);
            rest = rest - bruch(w.zaehler, w.nenner);
        }
    }
    // A missing denominator becomes the number of partners before the comparison, because a
    // denominator of 0 would make the entered numerator count as nothing.
    if (d->gef8_BetNenner == 0)
        d->gef8_BetNenner = unsigned(n);
    const bool zuGross = bruch(d->gef8_BetZaehler, d->gef8_BetNenner) > rest;
    if (zuGross) {
        // Nothing left: the numerator becomes 0 and the denominator stays,
        // the unsigned fields never take a negative rest.
        if (rest.numerator() <= 0) {
            d->gef8_BetZaehler = 0;
        } else if (rest.denominator() <= qint64(std::numeric_limits<unsigned int>::max())) {
            // The rest started at 1 and only non-negative fractions were taken off, so its
            // numerator is not larger than its denominator and fits the field as well.
            d->gef8_BetZaehler = unsigned(rest.numerator());
            d->gef8_BetNenner = unsigned(rest.denominator());
        } else {
            // A rest whose denominator does not fit the field is taken to
            // 10^-8, never above what is left.
            constexpr unsigned int hundertMillionen = 100000000u;
            qint64 zaehler = qint64(std::floor(static_cast<long double>(rest.numerator()) * hundertMillionen /
                                               static_cast<long double>(rest.denominator())));
            // The floating-point quotient may be rounded up, so the result is compared exactly
            // with the rest and lowered until it no longer exceeds it.
            while (zaehler > 0 && rsQZahl(double(zaehler), double(hundertMillionen)) > rest)
                --zaehler;
            d->gef8_BetZaehler = unsigned(std::max<qint64>(zaehler, 0));
            d->gef8_BetNenner = hundertMillionen;
        }
    }
    // The record is written before the error is shown, so the cut value is already stored when the
    // focus returns to the field.
    if (selbst) {
        const Gef0008Beteiligtenwerte w = d->werteVon(*selbst);
        w.zaehler = d->gef8_BetZaehler;
        w.nenner = d->gef8_BetNenner;
        w.aufteilungsart = d->gef8_Aufteilungsart;
    }
    if (zuGross) {
        QWidget* feld =
            getControl(id == ID_BET_ZAEHLER ? QStringLiteral("gef8_BetZaehler") : QStringLiteral("gef8_BetNenner"));
        rsError(feld, textZuGross(), false, QStringLiteral("Fehler"), BoxStil::Fehler);
        setFocusTo(feld, Qt::OtherFocusReason);
    }
    aktualisiereListeBei(r);
}

void Gef0008::aendereProzent()
{
    Gef0008_* d = DatenPtr;
    const int r = aktuelleZeile();
    // Without a selected row selbst is null: all partners then count as the others and the value
    // is stored in no record. Otherwise, others with 40 and 35 leave 25, and an input of 30
    // becomes 25.
    Gef0004a_* selbst = beteiligterInZeile(r);
    double rest = 100.0;
    const int n = d->anzahlBeteiligte();
    for (int i = 0; i < n; ++i) {
        Gef0004a_* b = beteiligterAn(i);
        if (b && b != selbst)
            rest -= d->werteVon(*b).anteil;
    }
    // Others holding more than the whole leave nothing: the value is cut to
    // 0, never to a negative share.
    if (QWidget* feld = getControl(QStringLiteral("gef8_BetAnteil")))
        pruefeHoechstwert(feld, &d->gef8_BetAnteil, std::max(rest, 0.0), textZuGross());
    if (selbst) {
        const Gef0008Beteiligtenwerte w = d->werteVon(*selbst);
        w.anteil = d->gef8_BetAnteil;
        w.aufteilungsart = d->gef8_Aufteilungsart;
    }
    aktualisiereListeBei(r);
}

void Gef0008::aendereKapital()
{
    Gef0008_* d = DatenPtr;
    const int r = aktuelleZeile();
    const int art = d->gef8_Aufteilungsart;
    // Under another key no capital is touched and the list is merely rebuilt.
    if (art == ID_GEZEICHNET || art == ID_EINGEZAHLT) {
        const bool gezeichnet = art == ID_GEZEICHNET;
        Gef0004a_* selbst = beteiligterInZeile(r);
        EuroType rest = gezeichnet ? d->gef8_InsgesamtGezeichnet : d->gef8_InsgesamtEingezahlt;
        const int n = d->anzahlBeteiligte();
        for (int i = 0; i < n; ++i) {
            Gef0004a_* b = beteiligterAn(i);
            if (b && b != selbst) {
                const Gef0008Beteiligtenwerte w = d->werteVon(*b);
                rest -= gezeichnet ? w.gezeichnet : w.eingezahlt;
            }
        }
        if (rest < EuroType())
            rest = EuroType();
        if (QWidget* feld = getControl(QStringLiteral("gef8_BetKapital")))
            pruefeHoechstbetrag(feld, &d->gef8_BetKapital, rest, textZuGross());
        if (selbst) {
            // The conditional expression yields a reference, so the assignment reaches the capital
            // field of the record that belongs to the key.
            const Gef0008Beteiligtenwerte w = d->werteVon(*selbst);
            (gezeichnet ? w.gezeichnet : w.eingezahlt) = d->gef8_BetKapital;
            w.aufteilungsart = art;
        }
    }
    aktualisiereListeBei(r);
}

// ---- frame buttons ---------------------------------------------------------------

bool Gef0008::allowedToClick(int id)
{
    if (!DatenPtr || (id != 900 && id != 902))
        return zWinDialog::allowedToClick(id);
    Gef0008_* d = DatenPtr;
    const int n = d->anzahlBeteiligte();
    const int art = d->gef8_Aufteilungsart;
    if (id == 900) {
        EuroType gezeichnet;
        EuroType eingezahlt;
        double brueche = 0.0;
        double prozent = 0.0;
        for (int i = 0; i < n; ++i) {
            if (Gef0004a_* b = beteiligterAn(i)) {
                const Gef0008Beteiligtenwerte w = d->werteVon(*b);
                gezeichnet += w.gezeichnet;
                eingezahlt += w.eingezahlt;
                // Fractions are added as floating-point numbers here, hence the tolerance of 0.001
                // below: three times 1/3 passes, a sum of 0.99 is refused.
                brueche += bruch(w.zaehler, w.nenner).toDouble();
                prozent += w.anteil;
            }
        }
        // A shortfall alone is refused, and amounts are compared without tolerance. Equal shares
        // need no test, as they make up the whole by construction.
        if ((art == ID_GEZEICHNET && gezeichnet < d->gef8_InsgesamtGezeichnet) ||
            (art == ID_EINGEZAHLT && eingezahlt < d->gef8_InsgesamtEingezahlt)) {
            rsWarning(this,
                      QStringLiteral("Das Gesamtkapital ist größer als die Summe der Anteile der Beteiligten.\n Bitte "
                                     "überprüfen Sie Ihre Angaben."),
                      false, QStringLiteral("Achtung"), BoxStil::Warnung);
            return false;
        }
        if (art == ID_BRUECHE && 1.0 - brueche > 0.001) {
            rsError(this, QStringLiteral("Bitte überprüfen Sie die Anteile."), false, QStringLiteral("Achtung"),
                    BoxStil::Warnung);
            return false;
        }
        if (art == ID_PROZENT && 100.0 - prozent > 0.001) {
            rsError(this,
                    QStringLiteral("Sie haben erst %1 % verteilt. Bitte überprüfen Sie die Anteile.")
                        .arg(prozent, 0, 'g', -1, QLatin1Char(' ')),
                    false, QStringLiteral("Achtung"), BoxStil::Warnung);
            return false;
        }
        if (QWidget* knopf = getCmdWidget(900))
            setFocusTo(knopf, Qt::OtherFocusReason);
        return zWinDialog::allowedToClick(900);
    }

    RS_Message frage(this,
                     QStringLiteral("Wollen Sie wirklich alle Angaben zur Aufteilung zwischen den Beteiligten löschen?"),
                     QStringLiteral("Bestätigung"), BoxStil::Bestaetigung);
    // DatenPtr is tested once more after the question, before anything is cleared.
    if (!frage.isYes() || !DatenPtr)
        return false;
    d->Clear(0);
    for (int i = 0; i < n; ++i) {
        if (Gef0004a_* b = beteiligterAn(i)) {
            const Gef0008Beteiligtenwerte w = d->werteVon(*b);
            // Afterwards the partners hold 0/n, so nobody has a share but the denominator is ready
            // for a new entry. n was read before the key object was cleared.
            w.zaehler = 0;
            w.nenner = unsigned(n);
            w.anteil = 0.0;
            w.gezeichnet = EuroType();
            w.eingezahlt = EuroType();
            w.aufteilungsart = ID_BRUECHE;
        }
    }
    d->GetDBPtr()->ClearAll(1);
    setControlsToDefault();
    aktualisiereListe();
    return true;
}
