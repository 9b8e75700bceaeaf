#include "gef0001Dlg.h"

#include "dlg_betriebsaufgabe.h"
#include "dlg_controls.h"
#include "dlg_format.h"
#include "dlghilfe.h"
#include "gef0001.h"
#include "gef0004.h"
#include "gef0060.h"
#include "gefbaum.h"
#include "global.h"
#include "lookup.h"
#include "mainwin.h"
#include "msg.h"
#include "steuer.h"
#include "varread.h"

namespace {

// Control ids of the dialog (the control ids of the variables).
constexpr int ID_PLZ = 107;
constexpr int ID_BUNDESLAND = 110;
constexpr int ID_AUFGABEFORM = 115;
constexpr int ID_PRIVAT_PLZ = 133;
constexpr int ID_PRIVAT_FINANZAMT = 135;
constexpr int ID_ZEITANTEIL_TAGE = 140;
constexpr int ID_ZEITANTEIL_MONATE = 141;
constexpr int ID_VERTEILUNG_SCHLUESSEL = 142;
constexpr int ID_VERTEILUNG_ABWEICHEND = 143;
constexpr int ID_PRIVAT_BUNDESLAND = 145;
constexpr int ID_GRUNDSTUECK_PLZ = 158;
constexpr int ID_EINKUNFTSART = 162;
constexpr int ID_VERTRAG_VORGELEGT = 165;
constexpr int ID_VERTRAG_BEIGEFUEGT = 166;
constexpr int ID_ABWEICHENDES_WJ = 138;
constexpr int ID_RUMPF_WJ = 139;
constexpr int ID_HAUSNUMMER = 170;
constexpr int ID_PRIVAT_HAUSNUMMER = 174;
constexpr int ID_GRUNDSTUECK_HAUSNUMMER = 179;

// The root's time-share modes.
constexpr int WURZEL_TAGE = 1;
constexpr int WURZEL_MONATE = 2;

const QString& textLandwirtschaft()
{
    static const QString t = QStringLiteral("Land- und Forstwirtschaft");
    return t;
}
const QString& textGewerbe()
{
    static const QString t = QStringLiteral("Gewerbebetrieb");
    return t;
}
const QString& textSelbstaendig()
{
    static const QString t = QStringLiteral("Selbständige Arbeit");
    return t;
}

/// An object of the current tax case by its path, never created.
DatenBase* fallObjekt(const QString& pfad)
{
    Steuer* st = GetSteuerPtr(-1);
    return st ? st->GetDB(pfad, false, true, false, false) : nullptr;
}

/// Deletes an object of the case; the link that held it is cleared and a
/// dialog showing it is closed first.
void loescheObjekt(DatenBase* obj)
{
    if (!obj)
        return;
    DatenBase** slot = obj->slot();
    if (slot && *slot == obj)
        obj->KillAppendingDialog(slot);
    else
        delete obj;
}

void aktualisiereNaviStatus()
{
    if (rsDialogObserver* o = rsDialogObserver::getDialogObserver())
        o->updateStatusInNaviTree();
}

void setzeProgrammBundesland(int land)
{
    GetGlobal()->SetBundesland(MapBundeslandSelectionToBundeslandType(land));
}

/// The federal state the host's tax-office object holds (read only when it exists).
int finanzamtsBundesland(DatenBase* finanzamtObjekt)
{
    return getVarInt(finanzamtObjekt, QStringLiteral("ad31_Bundesland"));
}

} // namespace

Gef0001::Gef0001(QWidget* parent, const zResId& res) : zWinDialog(parent, res)
{
    // The mode choices are radio buttons with one button per mode.
    addRadioGroup(ID_ZEITANTEIL_TAGE, {ID_ZEITANTEIL_TAGE, ID_ZEITANTEIL_MONATE});
    addRadioGroup(ID_VERTEILUNG_SCHLUESSEL, {ID_VERTEILUNG_SCHLUESSEL, ID_VERTEILUNG_ABWEICHEND});
    addRadioGroup(ID_AUFGABEFORM, {ID_AUFGABEFORM, ID_AUFGABEFORM + 1, ID_AUFGABEFORM + 2});
}

Gef0001::~Gef0001() = default;

// ---- controls --------------------------------------------------------------------

void Gef0001::richteAuswahlfelderEin()
{
    auto* arten = new rsComboBox(this);
    arten->addStringList(rsStringList(QStringList{textGewerbe(), textSelbstaendig(), textLandwirtschaft()}));
    ersetzeDurchAuswahlliste(this, QStringLiteral("gef1_Einkunftsart"), arten);
    for (const QString& name : {QStringLiteral("gef1_Bundesland"), QStringLiteral("gef1_PrivatBundesland")})
        ersetzeDurchAuswahlliste(this, name, neueBundeslandliste(this));
    ersetzeDurchAuswahlliste(this, QStringLiteral("gef1_AusLand"), new rsComboBox(this));
    ersetzeDurchAuswahlliste(this, QStringLiteral("gef1_PrivatFinanzamt"), new rsComboBox(this));
}

void Gef0001::initDatenZeiger()
{
    DatenPtr = dynamic_cast<Gef0001_*>(GetEditDatenPtr());
    richteAuswahlfelderEin();
    FinanzamtCombo = qobject_cast<rsComboBox*>(getControl(QStringLiteral("gef1_PrivatFinanzamt")));
    IDNummerEdit = qobject_cast<rsEdit*>(getControl(QStringLiteral("gef1_IDNummer")));
    setzeIDNummernFormat(IDNummerEdit);
}

void Gef0001::resetDatenZeiger() { DatenPtr = nullptr; }

void Gef0001::initAboutToShow()
{
    fuelleStaatenliste(qobject_cast<rsComboBox*>(getControl(QStringLiteral("gef1_AusLand"))));
}

void Gef0001::fuelleFinanzamtsliste(int land) { ::fuelleFinanzamtsliste(FinanzamtCombo, land); }

void Gef0001::initAfterShow()
{
    if (!DatenPtr)
        return;
    Gef0001_* d = DatenPtr;
    d->gef1_vorherGewinnermittlungsZeitraum = d->gef1_GewinnermittlungsZeitraum;
    d->gef1_vorherEndeGewinnermittlungszeitraumLF = d->gef1_endeGewinnermittlungszeitraumLF;
    // The values a refused postcode edit returns to are those shown now,
    // also for a proprietor living abroad.
    OrtAlt = d->gef1_Ort;
    d->gef1_PlzAlt = d->gef1_Plz;
    if (!d->gef1_WohntImAusland)
        PrivatOrtAlt = d->gef1_PrivatOrt;
    d->gef1_BundeslandAlt = d->gef1_Bundesland;
    d->gef1_PrivatBundeslandAlt = d->gef1_PrivatBundesland;
    if (d->gef1_PrivatBundesland != BUNDESLAND_KEINES)
        fuelleFinanzamtsliste(d->gef1_PrivatBundesland);
    if (Variable* v = d->getVar(QStringLiteral("gef1_Gesellschaftsform")))
        v->value().pushHistory(2);
    ListBoxUpdate();

    // After the takeover of a partnership whose year ended on 31 December,
    // the user is offered once to give the date the business was given up.
    Gef_* root = wurzel();
    if (GetGlobal()->WelcherFreibetrag() == 2 && root && !root->gef1_hat_DUE_Frage_Betriebsaufgabe_beantwortet) {
        root->gef1_hat_DUE_Frage_Betriebsaufgabe_beantwortet = true;
        auto* fenster = new noxBetriebsaufgabeGef(rsCommonApplication::appMainWidget(),
                                                  d->gef1_GewinnermittlungsZeitraum, nullptr);
        connect(fenster, &noxBetriebsaufgabeGef::sendData, this, &Gef0001::setBetriebsaufgabeDatum);
        fenster->show();
    }
}

void Gef0001::ListBoxUpdate()
{
    setControlsToDefault();
    m_verteilungsArtGezeigt = DatenPtr ? DatenPtr->gef1_VerteilungsArt : 0;
}

Gef_* Gef0001::wurzel() const
{
    if (!DatenPtr)
        return nullptr;
    if (auto* g = dynamic_cast<Gef_*>(DatenPtr->parentObject()))
        return g;
    Steuer* st = GetSteuerPtr(-1);
    return st ? st->Gef() : nullptr;
}

int Gef0001::ortZurPostleitzahl(const QString& plz, QString& ort, rsEdit* ortFeld)
{
    int nummer = 0;
    return fillOrtWithPlz(plz, nummer, ort, ortFeld, QString(), nullptr);
}

int Gef0001::finanzamtZurPostleitzahl(int plz, const QString& ort) { return getFinanzamtsnummerFromPLZUndOrt(plz, ort); }

// ---- edits -----------------------------------------------------------------------

int Gef0001::postEdit(int id)
{
    if (!DatenPtr)
        return 1;
    if (id == ID_EINKUNFTSART)
        aendereEinkunftsart();
    aktualisiereNaviStatus();
    switch (id) {
    case ID_ZEITANTEIL_TAGE:
    case ID_ZEITANTEIL_MONATE:
        aendereZeitanteilBerechnungsArt();
        break;
    case ID_VERTEILUNG_ABWEICHEND:
        waehleAbweichendeVerteilung();
        break;
    case ID_VERTEILUNG_SCHLUESSEL:
        waehleAllgemeinenSchluessel();
        break;
    case ID_PLZ:
        aenderePlz();
        break;
    case ID_BUNDESLAND:
        aendereBundesland();
        break;
    case ID_PRIVAT_PLZ:
        aenderePrivatPlz();
        break;
    case ID_PRIVAT_BUNDESLAND:
        aenderePrivatBundesland();
        break;
    case ID_PRIVAT_FINANZAMT:
        aenderePrivatFinanzamt();
        break;
    case ID_GRUNDSTUECK_PLZ:
        aendereGrundstueckPlz();
        break;
    case ID_HAUSNUMMER:
        rs_splitFullStreetNo(DatenPtr->gef1_HausnummerUndZusatz, DatenPtr->gef1_Hausnummer,
                             DatenPtr->gef1_Hausnummerzusatz);
        break;
    case ID_PRIVAT_HAUSNUMMER:
        rs_splitFullStreetNo(DatenPtr->gef1_PrivatHausnummerUndZusatz, DatenPtr->gef1_PrivatHausnummer,
                             DatenPtr->gef1_PrivatHausnummerzusatz);
        break;
    case ID_GRUNDSTUECK_HAUSNUMMER:
        rs_splitFullStreetNo(DatenPtr->gef1_HausnummerUndZusatzGrdStk, DatenPtr->gef1_HausnummerGrdStk,
                             DatenPtr->gef1_HausnummerzusatzGrdStk);
        break;
    case ID_VERTRAG_VORGELEGT:
    case ID_VERTRAG_BEIGEFUEGT:
        pruefeVertragsunterlagen(id);
        break;
    default:
        break;
    }
    if (DatenPtr)
        DatenPtr->Rechnung();
    // The general data's calculation makes the profit period of the fields.
    if (DatenPtr && (id == ID_ABWEICHENDES_WJ || id == ID_RUMPF_WJ))
        folgeGewinnermittlungszeitraum();
    ListBoxUpdate();
    return 1;
}

void Gef0001::folgeGewinnermittlungszeitraum()
{
    Gef_* root = wurzel();
    auto* liste = root ? dynamic_cast<Gef0004_*>(root->Gef0004_Ptr) : nullptr;
    const rsPeriod zeitraum = DatenPtr->gef1_GewinnermittlungsZeitraum;
    if (!liste || liste->deckenAnteilszeitraeume(zeitraum))
        return;
    root->folgeGewinnermittlungszeitraum(zeitraum);
}

void Gef0001::aendereEinkunftsart()
{
    // Only the profit module of the chosen kind keeps its master object.
    struct Modul {
        const QString& art;
        QString pfad;
    };
    const Modul module[] = {{textLandwirtschaft(), QStringLiteral("Lf_[M]\\Lf0001_")},
                            {textGewerbe(), QStringLiteral("Ge_[M]\\Ge0001_")},
                            {textSelbstaendig(), QStringLiteral("Fb_[M]\\Fb0001_")}};
    for (const Modul& m : module)
        if (DatenPtr->gef1_Einkunftsart != m.art)
            loescheObjekt(fallObjekt(m.pfad));
    if (rsDialogObserver* o = rsDialogObserver::getDialogObserver())
        o->updateNaviTree();
    DatenPtr->gef14_NUR_Landwirtschaft = DatenPtr->gef1_Einkunftsart == textLandwirtschaft();
}

QString Gef0001::umschaltFehlertext(int code)
{
    QString text = QStringLiteral("Die Umstellung auf eine Berechnung nach Monaten ist nicht möglich, da\n");
    if (code & 2)
        text += QStringLiteral("- Der Gewinnermittlungszeitraum beginnt nicht am Monatsanfang bzw. endet nicht am "
                               "Monatsende \n");
    if (code & 4)
        text += QStringLiteral("- Das Eintritts- oder Austrittsdatum mindestens eines Beteiligten liegt nicht am "
                               "Monatsanfang bzw. Monatsende\n");
    if (code & 8)
        text += QStringLiteral("- Mindestens ein Aufteilungszeitraum beginnt nicht am 1. eines Monats\n");
    text += QStringLiteral(
        "\nBitte korrigieren Sie zuerst die entsprechenden Daten um diese Umschaltung durchführen zu können.");
    return text;
}

void Gef0001::aendereZeitanteilBerechnungsArt()
{
    Gef_* root = wurzel();
    if (!root)
        return;
    auto meldeNeuberechnung = [root]() {
        if (auto* anteile = dynamic_cast<Gef0060_*>(root->Gef0060_Ptr))
            anteile->gef60_BeteiligterAnteilNeedRecalc = 1;
    };
    const int gewaehlt = DatenPtr->gef1_ZeitanteilBerechnungsArt;
    if (gewaehlt == Gef0001_::ZEITANTEIL_MONATE && root->ZeitanteilBerechnungsArt == WURZEL_TAGE) {
        const int frageArt = 2;
        const int code = root->istZeitanteilBerechnungsArtUmschaltungErlaubt(frageArt);
        if (code == 1) {
            rsError frage(this,
                          QStringLiteral("Die Umstellung auf die monatsweise Berechnung bedingt, dass Änderungen in den "
                                         "Beteiligungsquoten nur noch zum Monatswechsel möglich sind. Dies betrifft "
                                         "insbesondere die folgenden Sachverhalte:\n\n- Änderung der "
                                         "Beteiligungsquoten\n- Ein und Austritte von Beteiligten\n- Gründung und "
                                         "Auflösung der Gesellschaft\n- Beginn und Ende eines abweichenden "
                                         "Wirtschaftsjahres\n\nMöchten Sie fortfahren?"),
                          false, QStringLiteral("Achtung"), BoxStil::WarnFrage);
            if (frage.isYes()) {
                root->ZeitanteilBerechnungsArt = WURZEL_MONATE;
                meldeNeuberechnung();
            } else {
                DatenPtr->gef1_ZeitanteilBerechnungsArt = Gef0001_::ZEITANTEIL_TAGE;
            }
        } else {
            DatenPtr->gef1_ZeitanteilBerechnungsArt = Gef0001_::ZEITANTEIL_TAGE;
            rsError(getControl(QStringLiteral("gef1_ZeitanteilBerechnungsArt")), umschaltFehlertext(code), false,
                    QStringLiteral("Fehler"), BoxStil::Fehler);
        }
    } else if (gewaehlt == Gef0001_::ZEITANTEIL_TAGE && root->ZeitanteilBerechnungsArt == WURZEL_MONATE) {
        rsError frage(this,
                      QStringLiteral("Durch diese Umschaltung ist der Eintritt bzw. das Ausscheiden von Beteiligten "
                                     "sowie Änderungen der Anteilsverteilung an jedem Tag möglich. Deshalb werden "
                                     "die Anteile taggenau berechnet.\nMöchten Sie wirklich auf die tageweise "
                                     "Berechnung umstellen?"),
                      false, QStringLiteral("Achtung"), BoxStil::WarnFrage);
        if (frage.isYes()) {
            root->ZeitanteilBerechnungsArt = WURZEL_TAGE;
            meldeNeuberechnung();
        } else {
            DatenPtr->gef1_ZeitanteilBerechnungsArt = Gef0001_::ZEITANTEIL_MONATE;
        }
    }
}

void Gef0001::waehleAbweichendeVerteilung()
{
    // Choosing the divergent distribution again while it is shown asks
    // nothing: a refusal would otherwise switch it off.
    if (m_verteilungsArtGezeigt == Gef0001_::VERTEILUNG_ABWEICHEND)
        return;
    rsError frage(this,
                  QStringLiteral("<p>Nach dieser Umstellung ist eine ELSTER-Übertragung nur noch möglich, wenn Sie "
                                 "<b>alle</b> Einkünfte <b>vollständig</b> abweichend vom allgemeinen Schlüssel "
                                 "eintragen. Möchten Sie wirklich fortfahren?</p>"),
                  false, QStringLiteral("Achtung"), BoxStil::WarnFrage);
    if (frage.isYes())
        return;
    DatenPtr->gef1_VerteilungsArt = Gef0001_::VERTEILUNG_SCHLUESSEL;
    if (auto* gruppe = qobject_cast<rsRadioGroup*>(getControl(QStringLiteral("gef1_VerteilungsArt"))))
        gruppe->setToDefault();
}

void Gef0001::waehleAllgemeinenSchluessel()
{
    if (!fallObjekt(QStringLiteral("Gef_[M]\\Gef0004_")))
        return;
    Hinweis(this,
            QStringLiteral("Bitte bestätigen Sie die Rückkehr zum allgemeinen Verteilungsschlüssel, indem Sie den "
                           "Dialog \"Aufteilung auf die Beteiligten -> Aufteilung der Anteile der Beteiligten\" "
                           "betreten und über \"Schließen\" verlassen."),
            QStringLiteral("Hinweis"));
}

void Gef0001::aenderePlz()
{
    Gef0001_* d = DatenPtr;
    QString ort = d->gef1_Ort;
    const int land = ortZurPostleitzahl(d->gef1_Plz, ort, qobject_cast<rsEdit*>(getControl(QStringLiteral("gef1_Ort"))));
    DatenBase* finanzamt = fallObjekt(QStringLiteral("Gef_[M]\\Ad0031_"));
    if (land != BUNDESLAND_KEINES) {
        const int faLand = finanzamt ? finanzamtsBundesland(finanzamt) : BUNDESLAND_KEINES;
        if (land != d->gef1_BundeslandAlt && finanzamt && faLand != BUNDESLAND_KEINES && faLand != land) {
            rsError frage(this,
                          QStringLiteral("Durch die Änderung der Postleitzahl ergibt sich ein neues Bundesland, "
                                         "dadurch werden die Steuernummer und die Finanzamtsdaten ungültig und "
                                         "gelöscht. Wollen Sie dennoch eine neue Postleitzahl wählen?"),
                          false, QStringLiteral("Achtung"), BoxStil::WarnFrage);
            if (frage.isYes()) {
                d->gef1_Ort = ort;
                d->gef1_Bundesland = land;
                setzeProgrammBundesland(d->gef1_Bundesland);
                loescheObjekt(finanzamt);
                aktualisiereNaviStatus();
            } else {
                d->gef1_Plz = d->gef1_PlzAlt;
                d->gef1_Bundesland = d->gef1_BundeslandAlt;
                d->gef1_Ort = OrtAlt;
            }
        } else {
            d->gef1_Ort = ort;
            d->gef1_Bundesland = land;
            setzeProgrammBundesland(d->gef1_Bundesland);
        }
    }
    OrtAlt = d->gef1_Ort;
    d->gef1_PlzAlt = d->gef1_Plz;
    d->gef1_BundeslandAlt = d->gef1_Bundesland;
}

void Gef0001::aendereBundesland()
{
    Gef0001_* d = DatenPtr;
    DatenBase* finanzamt = fallObjekt(QStringLiteral("Gef_[M]\\Ad0031_"));
    if (d->gef1_Bundesland != d->gef1_BundeslandAlt && finanzamt) {
        const int faLand = finanzamtsBundesland(finanzamt);
        if (faLand != BUNDESLAND_KEINES && faLand != d->gef1_Bundesland) {
            rsError frage(this,
                          QStringLiteral("Sie haben ein neues Bundesland gewählt, dadurch werden die Steuernummer und "
                                         "die Finanzamtsdaten ungültig und gelöscht. Wollen Sie dennoch ein neues "
                                         "Bundesland wählen?"),
                          false, QStringLiteral("Achtung"), BoxStil::WarnFrage);
            if (frage.isYes()) {
                setzeProgrammBundesland(d->gef1_Bundesland);
                loescheObjekt(finanzamt);
                aktualisiereNaviStatus();
            } else {
                d->gef1_Bundesland = d->gef1_BundeslandAlt;
            }
        }
    }
    setzeProgrammBundesland(d->gef1_Bundesland);
    d->gef1_BundeslandAlt = d->gef1_Bundesland;
}

void Gef0001::aenderePrivatPlz()
{
    Gef0001_* d = DatenPtr;
    QString ort = d->gef1_PrivatOrt;
    const int land =
        ortZurPostleitzahl(d->gef1_PrivatPlz, ort, qobject_cast<rsEdit*>(getControl(QStringLiteral("gef1_PrivatOrt"))));
    if (land != BUNDESLAND_KEINES) {
        d->gef1_PrivatOrt = ort;
        d->gef1_PrivatBundesland = land;
    }
    if (d->gef1_PrivatPlz != d->gef1_PrivatPlzAlt)
        d->gef1_PrivatBuFaNrFromPostleitzahl = 0;
    bool istZahl = false;
    const int plz = d->gef1_PrivatPlz.toInt(&istZahl, 10);
    if (istZahl && d->gef1_PrivatBuFaNrFromPostleitzahl == 0) {
        const int nummer = finanzamtZurPostleitzahl(plz, d->gef1_PrivatOrt);
        d->gef1_PrivatBuFaNrFromPostleitzahl = nummer;
        Finanzamt amt;
        if (nummer > 0 && nummer != d->gef1_PrivatBuFaNrFromPostleitzahlAlt && Finanzamtliste(0).GetAdresse(nummer, amt)) {
            d->gef1_PrivatBundesland = amt.state;
            fuelleFinanzamtsliste(amt.state);
            d->gef1_PrivatFinanzamtFromPostleitzahl = amt.name;
            d->gef1_PrivatBuFaNrFromPostleitzahlAlt = nummer;
            d->gef1_PrivatFinanzamt = amt.name;
            d->gef1_PrivatSteuernummer.clear();
            if (FinanzamtCombo)
                FinanzamtCombo->setToDefault();
        }
    }
    // A postcode that names no tax office leaves the office chosen before
    // with its number, as long as it belongs to the proprietor's state.
    if (d->gef1_PrivatBuFaNrFromPostleitzahl == 0 && !d->gef1_PrivatFinanzamt.isEmpty())
        d->gef1_PrivatBuFaNrFromPostleitzahl =
            Finanzamtliste(0).GetFinanzamt(d->gef1_PrivatFinanzamt, d->gef1_PrivatBundesland, 0);
    d->gef1_PrivatPlzAlt = d->gef1_PrivatPlz;
    d->gef1_PrivatBundeslandAlt = d->gef1_PrivatBundesland;
    PrivatOrtAlt = d->gef1_PrivatOrt;
}

void Gef0001::aenderePrivatBundesland()
{
    Gef0001_* d = DatenPtr;
    if (d->gef1_PrivatBundesland == d->gef1_PrivatBundeslandAlt)
        return;
    d->gef1_PrivatFinanzamt.clear();
    d->gef1_PrivatSteuernummer.clear();
    fuelleFinanzamtsliste(d->gef1_PrivatBundesland);
    d->gef1_PrivatBundeslandAlt = d->gef1_PrivatBundesland;
}

void Gef0001::aenderePrivatFinanzamt()
{
    Gef0001_* d = DatenPtr;
    if (d->gef1_PrivatFinanzamt.isEmpty() || d->gef1_PrivatFinanzamt == d->gef1_PrivatFinanzamtFromPostleitzahl)
        return;
    const Finanzamtliste liste(0);
    const int nummer = liste.GetFinanzamt(d->gef1_PrivatFinanzamt, d->gef1_PrivatBundesland, 0);
    d->gef1_PrivatBuFaNrFromPostleitzahl = nummer;
    Finanzamt amt;
    if (liste.GetAdresse(nummer, amt)) {
        d->gef1_PrivatFinanzamtFromPostleitzahl = amt.name;
        d->gef1_PrivatBuFaNrFromPostleitzahlAlt = nummer;
        d->gef1_PrivatFinanzamt = amt.name;
        d->gef1_PrivatSteuernummer.clear();
    }
}

void Gef0001::aendereGrundstueckPlz()
{
    ortZurPostleitzahl(DatenPtr->gef1_PLZGrdStk, DatenPtr->gef1_WohnortGrdStk,
                       qobject_cast<rsEdit*>(getControl(QStringLiteral("gef1_WohnortGrdStk"))));
}

void Gef0001::pruefeVertragsunterlagen(int id)
{
    Gef0001_* d = DatenPtr;
    if (!d->gef1_VertragsunterlagenSchonVorgelegt || !d->gef1_VertragsunterlagenJetztBeigefuegt)
        return;
    const bool vorgelegt = id == ID_VERTRAG_VORGELEGT;
    (vorgelegt ? d->gef1_VertragsunterlagenSchonVorgelegt : d->gef1_VertragsunterlagenJetztBeigefuegt) = false;
    QWidget* feld = getControl(vorgelegt ? QStringLiteral("gef1_VertragsunterlagenSchonVorgelegt")
                                         : QStringLiteral("gef1_VertragsunterlagenJetztBeigefuegt"));
    if (auto* box = qobject_cast<rsCheckBox*>(feld))
        box->setToDefault();
    Hinweis(feld, QStringLiteral("Sie können nur eine Auswahl treffen. Bitte überprüfen Sie ihre Eingabe."),
            QStringLiteral("Hinweis"));
}

// ---- cessation date --------------------------------------------------------------

void Gef0001::setBetriebsaufgabeDatum(const zDate& datum)
{
    if (!datum.isValid() || !DatenPtr)
        return;
    Gef0001_* d = DatenPtr;
    const rsPeriod zeitraum(DateHelper::fromDMYtoDate(1, 1, GetGlobal()->getSteuerjahr_4(0)), datum);
    d->gef1_GewinnermittlungsZeitraum = zeitraum;
    d->gef14_rumpfWirtschaftsjahr = zeitraum;
    d->gef1_istAbweichenderGewinnermittlungszeitraum = true;
    d->gef14_abweichendWirtschaftsjahr = rsPeriod();
    Gef_* root = wurzel();
    if (root)
        root->folgeGewinnermittlungszeitraum(zeitraum);
    if (!DatenPtr)
        return;
    d->gef1_vorherGewinnermittlungsZeitraum = zeitraum;
    if (root)
        root->Set_U();
    doActionInControlsMap(false);
    setControlsToDefault();
}
