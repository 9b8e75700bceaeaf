#include "gef0080.h"

#include "einkunftscodes.h"
#include "gef0035.h"
#include "gef0036.h"
#include "gef0086.h"
#include "lookup.h"
#include "varlist.h"

// ===== the node ================================================================

Gef0080_::Gef0080_(int a, int b, int c, int d) : Gef0080_U(a, b, c, d) { setClassName(QStringLiteral("Gef0080_")); }

Gef0080_::~Gef0080_()
{
    if (!GetDialog()) {
        KillChilds();
        Kill();
    }
}

int Gef0080_::initVars()
{
    if (varCount() > 0)
        return varCount();
    CEinkunftBasis::initVars();
    declare(QStringLiteral("Gef0035_Ptr"), DatenTyp(Gef0035_Ptr, QStringLiteral("Gef0035_")), 800);
    declare(QStringLiteral("Gef0036_Ptr"), DatenTyp(Gef0036_Ptr, QStringLiteral("Gef0036_")), 801);
    declare(QStringLiteral("Gef0086_Ptr"), DatenTyp(Gef0086_Ptr, QStringLiteral("Gef0086_")), 802);
    declare(QStringLiteral("Gef0089_Ptr"), DatenTyp(Gef0089_Ptr, QStringLiteral("Gef0089_")), 804);
    declare(QStringLiteral("gef80_Einkuenfte"), DatenTyp(gef80_Einkuenfte));
    return varCount();
}

void Gef0080_::copy(DatenBase* target, DatenBase* source)
{
    CEinkunftBasis::copy(target, source);
    auto* t = dynamic_cast<Gef0080_*>(target);
    auto* s = dynamic_cast<Gef0080_*>(source);
    if (!t || !s || t == s)
        return;
    t->Gef0035_Ptr = s->Gef0035_Ptr;
    t->Gef0036_Ptr = s->Gef0036_Ptr;
    t->Gef0086_Ptr = s->Gef0086_Ptr;
    t->Gef0089_Ptr = s->Gef0089_Ptr;
    t->gef80_Einkuenfte = s->gef80_Einkuenfte;
}

QVector<unsigned> Gef0080_::feststellungsKennziffern(const Gef0037_& f)
{
    QVector<unsigned> codes(7, 0u);
    unsigned gezaehlt = 0;
    for (unsigned r = 0; r < 7; ++r) {
        if (f.gef37_weitereFeststellungenText[r].isEmpty() && f.gef37_weitereFeststellungenBetrag[r].isZero())
            continue;
        codes[int(r)] = Einkunftscode::Ausland_FeststellungBasis + 10000u * gezaehlt++;
    }
    return codes;
}

namespace {
/// The code of line k (1 to 10; 0 the heading) of entry i of a group.
unsigned eintrag(unsigned basis, int i, unsigned k) { return basis + 10000u * unsigned(i) + 100u * k; }
} // namespace

void Gef0080_::tabellenAufteilungen(QVector<EinkunftAufteilung>& aufteilungen)
{
    auto* quellen = dynamic_cast<Gef0035_*>(Gef0035_Ptr);
    if (!quellen)
        return;
    for (int i = 0; i < quellen->positionen(); ++i)
        if (const Gef0035a_* q = quellen->eintrag<Gef0035a_>(i))
            for (unsigned k = 0; k < 10; ++k)
                if (DatenBase* t = q->Gef0390_Ptr[k])
                    aufteilungen.append({eintrag(Einkunftscode::Ausland_QuellenBasis, i, k + 1), t});
}

void Gef0080_::updateEinkuenfte()
{
    // The item list is rebuilt from scratch.
    if (einkuenfte)
        while (!einkuenfte->isEmpty())
            delete einkuenfte->takeFirst();
    constexpr int kKopf = 0;
    constexpr int kBetrag = EinkunftNichtInSumme;
    bool mitBetrag = false;
    auto betrag = [this, &mitBetrag](unsigned code, const EuroType& e, const QString& text) {
        if (e.isZero())
            return;
        addEinkunft(code, e, text, kBetrag);
        mitBetrag = true;
    };
    auto kopf = [this](unsigned code, const QString& text) { addEinkunft(code, EuroType(), text, kKopf); };

    // A: the foreign income sources, among the capital income.
    if (auto* quellen = dynamic_cast<Gef0035_*>(Gef0035_Ptr)) {
        kopf(Einkunftscode::Ausland_QuellenKopf, QStringLiteral("Anzurechnende Steuern"));
        for (int i = 0; i < quellen->positionen(); ++i) {
            const Gef0035a_* q = quellen->eintrag<Gef0035a_>(i);
            if (!q)
                continue;
            kopf(eintrag(Einkunftscode::Ausland_QuellenBasis, i, 0),
                 QStringLiteral("Einkünfte aus ") + q->herkunft().name());
            const struct {
                const EuroType& e;
                const char* text;
            } zeilen[10] = {
                {q->gef35a2_auslEinkuenfte, "ausländische Einkünfte"},
                {q->gef35a2_auslEinkuenfteEnthalten, "darin enthaltene Anteile"},
                {q->gef35a2_anzurechnendeQuellensteuer, "ausländische Quellensteuer"},
                {q->gef35a2_abzuziehendeSteuernP34cA23, "ausländische Anteile nach § 34c"},
                {q->gef35a2_anabzuziehendeSteuernInvestment,
                 "ausländische Anteile an Einnahmen aus Investmentanteilen"},
                {q->gef35a2_fiktiveSteuernDBA, "fiktive ausländische Quellensteuer nach DBA"},
                {q->gef35a3_DBA_posEinkuenfte, "positive Einkünfte nach DBA"},
                {q->gef35a3_DBA_NAVerluste, "nichtabziehbare Verluste nach DBA"},
                {q->gef35a3_auslSteuerDBA, "anteilige ausländische Steuern"},
                {q->gef35a3_weitereFeststellungenBetrag[0], "weitere Feststellungen"},
            };
            for (unsigned k = 0; k < 10; ++k)
                betrag(eintrag(Einkunftscode::Ausland_QuellenBasis, i, k + 1), zeilen[k].e,
                       QString::fromUtf8(zeilen[k].text));
        }
        if (mitBetrag)
            addEinkunft(Einkunftscode::Kapital_Summe, EuroType(), QStringLiteral("Einkünfte aus Kapitalvermögen"),
                        kBetrag);
    }
    mitBetrag = false;

    // B: the additions under the foreign-tax law.
    if (auto* liste = dynamic_cast<Gef0036_*>(Gef0036_Ptr)) {
        kopf(Einkunftscode::Ausland_HinzurechnungKopf, QStringLiteral("Hinzurechnungsbeträge und Steuern nach AStG"));
        for (int i = 0; i < liste->positionen(); ++i) {
            const Gef0036a_* h = liste->eintrag<Gef0036a_>(i);
            if (!h)
                continue;
            const QString name = ohnePlatzhalter(h->gef36a_LBText);
            kopf(eintrag(Einkunftscode::Ausland_HinzurechnungBasis, i, 0),
                 !name.isEmpty() ? name : QStringLiteral("Unbekannt: Nr. %1").arg(h->GetListBoxNr()));
            betrag(eintrag(Einkunftscode::Ausland_HinzurechnungBasis, i, 1), h->gef36a_Hinzurechnungsbetrag,
                   QStringLiteral("Hinzurechnungsbetrag nach §§ 7 bis 12, 14 AStG"));
            betrag(eintrag(Einkunftscode::Ausland_HinzurechnungBasis, i, 2), h->gef36a_anzAuslSteuernP12A1,
                   QStringLiteral("Steuern nach § 12 Abs. 1 AStG"));
            betrag(eintrag(Einkunftscode::Ausland_HinzurechnungBasis, i, 3), h->gef36a_anzAuslSteuernP12A3,
                   QStringLiteral("Steuern nach § 12 Abs. 3 AStG"));
        }
    }

    // C and D: the tax-free income by state and the further findings.
    if (auto* staaten = dynamic_cast<Gef0086_*>(Gef0086_Ptr)) {
        kopf(Einkunftscode::Ausland_SteuerfreiKopf, QStringLiteral("Steuerfreie ausländ. Einkünfte"));
        for (int i = 0; i < staaten->positionen(); ++i) {
            const Gef0086a_* s = staaten->eintrag<Gef0086a_>(i);
            if (!s)
                continue;
            const QString name = ohnePlatzhalter(s->gef86a_LBText);
            kopf(eintrag(Einkunftscode::Ausland_StaatenBasis, i, 0),
                 !name.isEmpty() ? name : QStringLiteral("Unbekannt Nr.%1").arg(s->GetListBoxNr()));
            if (auto* z = dynamic_cast<const Gef0093b_*>(s->Gef0093b_Ptr)) {
                betrag(eintrag(Einkunftscode::Ausland_StaatenBasis, i, 6), z->gef93b_posLaufendeEinkuenfte,
                       QStringLiteral("positive Einkünfte aus laufenden Einkünften"));
                betrag(eintrag(Einkunftscode::Ausland_StaatenBasis, i, 7), z->gef93b_posausserordentlicheEinkuenfte,
                       QStringLiteral("positive Einkünfte aus außerordentlichen Einkünften"));
                betrag(eintrag(Einkunftscode::Ausland_StaatenBasis, i, 8), z->gef93b_negEinkuenfte,
                       QStringLiteral("nicht enthaltene negative Einkünfte aus laufenden Einkünften"));
            }
        }
        if (auto* f = dynamic_cast<const Gef0037_*>(staaten->Gef0037_Ptr)) {
            kopf(Einkunftscode::Ausland_KapitaleinkuenfteKopf,
                 QStringLiteral("ausländische Kapitaleinkünfte (ohne Investmentfonds)"));
            // A counted row with a zero amount uses up its code.
            const QVector<unsigned> codes = feststellungsKennziffern(*f);
            for (unsigned r = 0; r < 7; ++r) {
                if (codes.at(int(r)) == 0)
                    continue;
                const QString text = f->gef37_weitereFeststellungenText[r];
                betrag(codes.at(int(r)), f->gef37_weitereFeststellungenBetrag[r],
                       !text.isEmpty() ? text : QStringLiteral("Feststellung ohne Bezeichnung"));
            }
        }
    }

    // E: the family foundation.
    if (auto* st = dynamic_cast<const Gef0089_*>(Gef0089_Ptr)) {
        kopf(Einkunftscode::Ausland_FamilienstiftungKopf, QStringLiteral("Familienstiftung nach § 15 AStG"));
        betrag(Einkunftscode::Ausland_FamilienstiftungEinkuenfte, st->gef89_Einkuenfte, QStringLiteral("Einkünfte"));
        betrag(Einkunftscode::Ausland_FamilienstiftungSteuernP12A1, st->gef89_anzSteuern,
               QStringLiteral("Anzurechnende ausländ. Steuern nach § 12 Abs. 1"));
        betrag(Einkunftscode::Ausland_FamilienstiftungSteuernP12A3, st->gef89_anzSteuernAbs3,
               QStringLiteral("Anzurechnende ausländ. Steuern nach § 12 Abs. 3"));
    }

    if (mitBetrag)
        addEinkunft(Einkunftscode::Ausland_Summe, EuroType(), QStringLiteral("Ausländische Einkünfte"), kBetrag);

    QVector<Einkunft*>& gespeichert = *gef80_Einkuenfte.liste();
    qDeleteAll(gespeichert);
    gespeichert.clear();
    if (einkuenfte)
        for (const Einkunft* e : *einkuenfte)
            gespeichert.append(new Einkunft(*e));
}

int Gef0080_::UpdateAfterLoading(unsigned long)
{
    // Before 57593 the further findings were stored under the node.
    if (!IstDatenVersionAelter(57593))
        return 0;
    Varlist* alt = GetDUEList(42);
    Varlist* alteFeststellungen = alt ? alt->dueSubList(QStringLiteral("Gef0037_")) : nullptr;
    if (!alteFeststellungen)
        return 0;
    auto* f = dynamic_cast<Gef0037_*>(GetDB(QStringLiteral("Gef0086_\\Gef0037_"), true, true, false, false));
    if (!f)
        return 0;
    for (unsigned k = 0; k < unsigned(Gef0037_::ZEILEN); ++k) {
        DatenTyp text(f->gef37_weitereFeststellungenText[k]);
        DatenTyp betrag(f->gef37_weitereFeststellungenBetrag[k]);
        DatenTyp drucken(f->gef37_weitereFeststellungenDrucken[k]);
        alteFeststellungen->fill(text, QStringLiteral("gef37_weitereFeststellungenText[%1]").arg(k));
        alteFeststellungen->fill(betrag, QStringLiteral("gef37_weitereFeststellungenBetrag[%1]").arg(k));
        alteFeststellungen->fill(drucken, QStringLiteral("gef37_weitereFeststellungenDrucken[%1]").arg(k));
    }
    f->setEditingStatus(3, 0);
    return 0;
}

// ===== the family foundation ===========================================================

Gef0089_::Gef0089_(int, int, int, int)
{
    setClassName(QStringLiteral("Gef0089_"));
    init();
    Clear(0);
}

int Gef0089_::initVars()
{
    if (varCount() > 0)
        return varCount();
    Varlist::initVars();
    declare(QStringLiteral("gef89_Bezeichnung"), DatenTyp(gef89_Bezeichnung), 100);
    declare(QStringLiteral("gef89_Staat"), DatenTyp(gef89_Staat), 107);
    declare(QStringLiteral("gef89_Finanzamt"), DatenTyp(gef89_Finanzamt), 104);
    declare(QStringLiteral("gef89_Steuernummer"), DatenTyp(gef89_Steuernummer), 105);
    declare(QStringLiteral("gef89_Einkuenfte"), DatenTyp(gef89_Einkuenfte), 102, 0x80A20000);
    declare(QStringLiteral("gef89_anzSteuern"), DatenTyp(gef89_anzSteuern), 103, 0x80A20000);
    declare(QStringLiteral("gef89_anzSteuernAbs3"), DatenTyp(gef89_anzSteuernAbs3), 106, 0x80A20000);
    return varCount();
}

int Gef0089_::Clear(int)
{
    gef89_Bezeichnung.clear();
    gef89_Staat.clear();
    gef89_Finanzamt.clear();
    gef89_Steuernummer.clear();
    gef89_Einkuenfte = gef89_anzSteuern = gef89_anzSteuernAbs3 = EuroType();
    return 0;
}

bool Gef0089_::IstGleich(DatenBase* other)
{
    auto* o = dynamic_cast<Gef0089_*>(other);
    return o && gleicheWerte(this, o,
                             {"gef89_Bezeichnung", "gef89_Staat", "gef89_Finanzamt", "gef89_Steuernummer",
                              "gef89_Einkuenfte", "gef89_anzSteuern", "gef89_anzSteuernAbs3"});
}

void Gef0089_::copy(DatenBase* target, DatenBase* source)
{
    Gef0089_ *t = nullptr, *s = nullptr;
    if (!beginneKopie(target, source, t, s))
        return;
    kopiereVariablen(t, s, false);
}

rsWhisperList Gef0089_::getWhisperList(const QString& varName)
{
    if (varName == QLatin1String("gef89_Finanzamt"))
        return Finanzamtliste(0).getFinanzamtListeAsWhisperList(16, 0);
    return rsWhisperList();
}
