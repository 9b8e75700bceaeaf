/*
 * Lets the user edit a per-partner value table one partner at a time. Opening the dialog selects a
 * partner row and shows that partner's amounts from the table's working copy. An accepted field
 * edit goes back into the working copy under the partner's running number, and the row is then
 * shown again from there. The partner records change only on accept (900) or delete-all (902). The
 * table's record of differences decides the column count, the reload on opening and the
 * loss-limitation checks.
 */
#include "gefbeteiligtenwerteDlg.h"

#include "dlg_controls.h"
#include "dlg_format.h"
#include "gef0004a.h"
#include "gefbeteiligte.h"
#include "logging.h"
#include "msg.h"

namespace {
constexpr int kListe = 925;
constexpr int kGrund = 112;
// Text for the log only; the comparison itself happens in pruefeVariante.
constexpr const char* kPruefung = "id==d->m_ID&&index==d->m_Index";
} // namespace

void GefBeteiligtenwerteDlg::initDatenZeiger()
{
    d = dynamic_cast<GefBeteiligtenwerte*>(GetEditDatenPtr());
    bindeListe();
}

void GefBeteiligtenwerteDlg::hostBuildControls()
{
    // Only names without a control yet are registered, before the base builds, and the same ones
    // are added after it. With the prefix gef28, column 3 becomes gef28_Betrag[3] with id 103.
    QStringList eigene;
    QList<int> ids;
    if (auto* t = dynamic_cast<GefBeteiligtenwerte*>(GetEditDatenPtr())) {
        const QString p = QLatin1String(t->art().praefix);
        for (int j = 0; j < t->spalten(); ++j) {
            const QString name = p + QStringLiteral("_Betrag[%1]").arg(j);
            if (!getControl(name)) {
                registerControl(new rsEuroEdit(this), name, 100 + j, name);
                eigene << name;
                ids << 100 + j;
            }
        }
    }
    zWinDialog::hostBuildControls();
    for (int i = 0; i < eigene.size(); ++i)
        addControl(getControl(eigene.at(i)), eigene.at(i), ids.at(i), eigene.at(i));
}

void GefBeteiligtenwerteDlg::pruefe() const
{
    if (d)
        d->pruefeVariante(d->art().dlgQuelle, kPruefung);
}

// The pair depends on the table's index because the columns shift: indexes 0 and 1 use columns 4
// and 5, index 2 uses 3 and 4.
std::pair<int, int> GefBeteiligtenwerteDlg::paar() const
{
    if (!d || !d->art().verlustfelder)
        return {-1, -1};
    switch (d->m_Index) {
    case 0:
    case 1: return {4, 5};
    case 2: return {3, 4};
    default: return {-1, -1};
    }
}

bool GefBeteiligtenwerteDlg::paarVerletzt(int feld)
{
    const auto pr = paar();
    if (pr.first < 0 || d->betrag[unsigned(pr.first)].isZero() || d->betrag[unsigned(pr.second)].isZero())
        return false;
    const QString text = d->m_Index == 0
                             ? QStringLiteral("Bitte nur positive oder negative Zugänge eintragen.")
                             : QStringLiteral("Bitte nur die Anzahl der Tage oder den verrechenbaren Verlust eintragen.");
    // Only the shown amount is emptied here, the working copy is not. If column 4 holds 100 and 50
    // is typed into column 5, postEdit skips storing and shows the stored row again, so column 5
    // returns to its earlier value.
    d->betrag[unsigned(feld)] = EuroType();
    const QString name = QLatin1String(d->art().praefix) + QStringLiteral("_Betrag[%1]").arg(feld);
    QWidget* feldCtrl = getControl(name);
    if (auto* e = qobject_cast<rsEuroEdit*>(feldCtrl))
        e->setToDefault();
    rsError box(feldCtrl ? feldCtrl : this, text, true, QStringLiteral("Fehler"), BoxStil::Fehler);
    return true;
}

bool GefBeteiligtenwerteDlg::istBetragsfeld(int id) const
{
    // Ten columns give ids 100 to 109, twelve give 100 to 111. Id 112 lies outside both ranges and
    // counts only where the table's record sets feldSteuerung.
    return d && ((id >= 100 && id < 100 + d->spalten()) || (id == kGrund && d->art().feldSteuerung));
}

void GefBeteiligtenwerteDlg::initAboutToShow()
{
    if (!d)
        return;
    pruefe();
    // The amount groups take their working copy from the partners each time
    // they are opened: values written into the partners since the load, and
    // a running number changed since, are not overwritten by an old copy.
    if (d->art().ladenBeimOeffnen) {
        // Kind and index must be decoded first, since ladeWerte uses them to choose the partner
        // arrays.
        d->calcIDundIndex(0);
        d->ladeWerte();
        d->Rechnung();
    }
    if (d->art().verlustfelder) {
        const QString p = QLatin1String(d->art().praefix);
        auto einheit = [&](int feld, const QString& text, int breite, int stellen) {
            if (auto* e = qobject_cast<rsEuroEdit*>(getControl(p + QStringLiteral("_Betrag[%1]").arg(feld))))
                e->setFormatter(new zEinheitFormatter(e, text, breite, stellen, 1, true, 256), true, false);
        };
        if (d->m_Index == 1) {
            einheit(3, QStringLiteral("%"), 3, 2);
            einheit(4, QStringLiteral("Tage"), 3, 0);
        } else if (d->m_Index == 2) {
            einheit(1, QStringLiteral("%"), 3, 2);
            einheit(3, QStringLiteral("Tage"), 3, 0);
        }
    }
    // Remembered before any event arrives, so that the first list event on this same row does not
    // count as a change of row.
    m_letzteZeile = zeile();
    aktualisiereListe();
    // The fields show the partner of the selected row: an edit then stores
    // that partner's own values, not those last shown of another one.
    zeigeBeteiligten(zeile());
    if (m_pListBox)
        m_pListBox->setMinimumHeight(m_pListBox->sizeHint().height());
    setControlsToDefault();
}

void GefBeteiligtenwerteDlg::zeigeBeteiligten(int z)
{
    if (!d || z < 0)
        return;
    Gef0004a_* b = beteiligterAn(z);
    if (!b)
        return;
    d->zeigeZeile(b->gef4a_laufendeNummer);
    d->staticBText = entfallendText(*b) + QStringLiteral("(r)");
    setControlsToDefault();
    doMakros();
}

int GefBeteiligtenwerteDlg::postEdit(int id)
{
    if (id == 0 || !d)
        return 1;
    const auto pr = paar();
    if (pr.first >= 0)
        pruefe();
    const int z = zeile();
    if (id == kListe && pr.first >= 0) {
        // A change of row checks the values still shown, those of the
        // partner shown before.
        if (z != m_letzteZeile) {
            if (paarVerletzt(pr.second) && m_pListBox)
                m_pListBox->selection(z);
            m_letzteZeile = z;
        }
    } else if (istBetragsfeld(id)) {
        const int feld = id - 100;
        const bool geprueft = pr.first >= 0 && (feld == pr.first || feld == pr.second);
        if (!(geprueft && paarVerletzt(feld))) {
            // The whole shown row is stored, not just the edited column, so the fields must
            // already belong to this partner.
            if (Gef0004a_* b = beteiligterAn(z))
                d->merkeZeile(b->gef4a_laufendeNummer);
        }
    }
    // Runs after storing or checking, because it overwrites the shown amounts with the working
    // copy's row.
    zeigeBeteiligten(zeile());
    d->Rechnung();
    setControlsToDefault();
    return 1;
}

bool GefBeteiligtenwerteDlg::allowedToClick(int id)
{
    if (id == 902) {
        loescheAlleNachFrage([this] {
            if (!d)
                return false;
            pruefe();
            d->loescheWerte(int(d->m_ID));
            return true;
        });
        // The click ends here and does not reach the base class. The partners' arrays are emptied
        // as soon as the deletion runs, without waiting for accept.
        return false;
    }
    // The working copy is written before the base class handles the accept. Without a partner
    // array nothing is written, but the click is still passed on.
    if (id == 900 && d && gefPartnerArrayVon(d)) {
        pruefe();
        d->schreibeWerte();
        hauptfensterAktualisieren();
    }
    return zWinDialog::allowedToClick(id);
}
