#include "anteilsync.h"

#include "arraydlist.h"
#include "datenbase.h"
#include "global.h"
#include "logging.h"
#include "msg.h"
#include "tabliste.h"
#include "varlist.h"

#include <QHash>
#include <QSet>

#include <cstring>
#include <memory>

namespace {
/// The value of an object's variable, or null when it has no such variable.
DatenTyp* wert(DatenBase* obj, const QString& name)
{
    if (!obj || name.isEmpty())
        return nullptr;
    Variable* v = obj->getVar(name);
    return v ? &v->value() : nullptr;
}

/// The link variable of the table holder named by `name`: "Gef0190" gives
/// "Gef0190_Ptr", "Gef0690[0]" gives "Gef0690_Ptr[0]" and "Gef0690[12]"
/// gives "Gef0690_Ptr[12]".
QString zeigerName(const QString& name)
{
    if (name.endsWith(QLatin1Char(']'))) {
        int n = 3;
        if (name.size() >= 4 && name.at(name.size() - 4) == QLatin1Char('['))
            n = 4;
        return name.left(name.size() - n) + QStringLiteral("_Ptr") + name.right(n);
    }
    return name + QStringLiteral("_Ptr");
}

DatenBase* tabellenHalter(DatenBase* form, const QString& name)
{
    DatenTyp* v = wert(form, zeigerName(name));
    return v && v->typeCode() == DatenTyp::Link ? v->link() : nullptr;
}

/// The partner list at `partnerPfad` + "_" and its partner array, named by
/// the path's last step followed by "a_Arr".
struct Partnerliste {
    DatenBase* liste = nullptr;
    ArrayDlist_U* array = nullptr;
};

Partnerliste partnerliste(DatenBase* steuer, const QString& partnerPfad)
{
    Partnerliste p;
    p.liste = steuer->GetDB(partnerPfad + QLatin1Char('_'), false, true, false, false);
    if (!p.liste)
        return p;
    const QString stamm = partnerPfad.mid(partnerPfad.lastIndexOf(QLatin1Char('\\')) + 1);
    DatenTyp* a = wert(p.liste, stamm + QStringLiteral("a_Arr"));
    if (a && a->typeCode() == DatenTyp::List)
        p.array = a->list();
    return p;
}

/// A partner's running number, name and share; a missing variable keeps the
/// previous partner's value. The partners share their class's table: the
/// three declarations are found by name once per table.
struct PartnerWerte {
    unsigned nummer = 0;
    QString name;
    double anteil = 0.0;

    void lies(DatenBase* partner, const QList<QString>& schluessel, bool mitAnteil)
    {
        rsVarListHash* t = partner->varListHash();
        if (t->schema() != m_schema) {
            m_schema = t->schema();
            for (int k = 0; k < 3; ++k) {
                const int p = k < schluessel.size() ? t->positionOf(schluessel.at(k)) : -1;
                m_platz[k] = p < t->declaredCount() ? p : -1;
                m_perName[k] = p >= t->declaredCount();
            }
        }
        auto lies = [&](int k, auto&& nimm) {
            if (m_platz[k] >= 0) {
                nimm(t->valueAt(m_platz[k]));
            } else if (m_perName[k]) {
                if (DatenTyp* v = wert(partner, schluessel.at(k)))
                    nimm(*v);
            }
        };
        lies(0, [this](const DatenTyp& v) { nummer = v.toUInt(); });
        lies(1, [this](const DatenTyp& v) { name = v.toString(); });
        if (mitAnteil)
            lies(2, [this](const DatenTyp& v) { anteil = v.toDouble(); });
    }

private:
    const VarSchema* m_schema = nullptr;
    /// The declaration of each key, -1 when the class declares none.
    int m_platz[3] = {-1, -1, -1};
    /// A key the object holds as an added variable, looked up by name.
    bool m_perName[3] = {false, false, false};
};

/// The common walk of both table forms. `mitAnteil`: the share is each
/// partner's weight (column 5) and the holder's six variables name the
/// columns 0, 1, 5, 2, 3, 4; without it they name 0 to 5 in order.
int synchronisiereTabelle(DatenBase* form, const QString& name, const QString& partnerPfad,
                          const QList<QString>& spalten, const QList<QString>& partnerSchluessel,
                          DatenBase* steuer, int richtung, const QString& praefix1, const QString& praefix2,
                          bool mitAnteil, int assertZeile)
{
    if (name.isEmpty() || partnerPfad.isEmpty() || spalten.size() < 6 ||
        partnerSchluessel.size() < (mitAnteil ? 3 : 2) || !steuer)
        return 0;

    DatenBase* halter = tabellenHalter(form, name);
    TabListeSum* tabelle = nullptr;
    QHash<unsigned, AnteilZeile> zeilen;
    // The first row of each running number, so that a partner's row is found
    // without a search through the table.
    QHash<unsigned, int> ersteZeile;
    int w = 0;
    if (halter) {
        DatenTyp* t = wert(halter, QStringLiteral("tabellenDaten"));
        if (!t)
            rs_logAssert("gefbaum/einkbase", assertZeile, "%s", "var!=NULL");
        else
            tabelle = t->table();
        if (tabelle && !tabelle->isEmpty()) {
            const int n = tabelle->getNumRows();
            zeilen.reserve(n);
            for (int r = 0; r < n; ++r) {
                const unsigned nr = tabelle->data(r, 0).toUInt();
                AnteilZeile z;
                z.setze(int(nr), QString(), true);
                zeilen.insert(nr, z);
                if (!ersteZeile.contains(nr))
                    ersteZeile.insert(nr, r);
            }
            w = n;
        }
    }

    const Partnerliste pl = partnerliste(steuer, partnerPfad);
    if (!pl.liste || !halter || !pl.array || !tabelle)
        return 0;

    // The holder's variable for each table column, in the order of `spalten`.
    static const int mitAnteilSpalte[6] = {0, 1, 5, 2, 3, 4};
    DatenTyp* halterWerte[6];
    for (int i = 0; i < 6; ++i)
        halterWerte[i] = wert(halter, spalten.at(i));

    bool angehaengt = false;
    PartnerWerte p;
    DatenBase::Kopienplan kopien(richtung > 0 ? halter : nullptr, praefix1, praefix2);
    for (int i = 0; i < pl.array->Dim(); ++i) {
        DatenBase* partner = pl.array->Get(i);
        if (!partner)
            continue;
        p.lies(partner, partnerSchluessel, mitAnteil);
        auto it = zeilen.find(p.nummer);
        if (it != zeilen.end()) {
            it->unbestaetigt = false;
            const auto erste = ersteZeile.constFind(p.nummer);
            if (erste == ersteZeile.constEnd())
                continue;
            const int r = *erste;
            // Written only where they changed: most walks find the rows in step.
            DatenTyp& nameZelle = tabelle->data(r, 1);
            if (nameZelle.typeCode() != DatenTyp::String || nameZelle.toString() != p.name)
                nameZelle.SetValue(DatenTyp::ofString(p.name));
            // The weight is no user input: a known partner's row follows his
            // current share, as a new row does.
            if (mitAnteil) {
                DatenTyp& gewicht = tabelle->data(r, 5);
                const double alt = gewicht.toDouble();
                if (gewicht.typeCode() != DatenTyp::Double || std::memcmp(&alt, &p.anteil, sizeof alt) != 0)
                    gewicht.SetValue(DatenTyp::ofDouble(p.anteil));
            }
            if (richtung > 0) {
                for (int k = 0; k < 6; ++k)
                    if (halterWerte[k])
                        halterWerte[k]->SetValue(tabelle->data(r, mitAnteil ? mitAnteilSpalte[k] : k));
                partner->integrateVarListSet(kopien);
            }
        } else {
            tabelle->appendZeilen(1);
            tabelle->data(w, 0).SetValue(DatenTyp::ofUInt(p.nummer));
            tabelle->data(w, 1).SetValue(DatenTyp::ofString(p.name));
            if (mitAnteil)
                tabelle->data(w, 5).SetValue(DatenTyp::ofDouble(p.anteil));
            ersteZeile.insert(p.nummer, w);
            ++w;
            angehaengt = true;
            AnteilZeile z;
            z.nummer = int(p.nummer);
            z.name = p.name;
            z.unbestaetigt = false;
            zeilen.insert(p.nummer, z);
            if (richtung < 0)
                partner->integrateVarListDel(halter, praefix1, praefix2);
        }
    }

    // A table that reported itself empty held a blank row, which the first
    // new partner took; the blank row left over at the end goes.
    if (angehaengt && w < tabelle->getNumRows())
        tabelle->removeZeile(w, false);

    // Rows of partners that no longer exist, in one backward pass.
    QSet<unsigned> weg;
    for (auto it = zeilen.cbegin(); it != zeilen.cend(); ++it)
        if (it->unbestaetigt)
            weg.insert(unsigned(it->nummer));
    if (!weg.isEmpty())
        for (int r = tabelle->getNumRows() - 1; r >= 0; --r)
            if (weg.contains(tabelle->data(r, 0).toUInt()))
                tabelle->removeZeile(r, false);
    return 0;
}
} // namespace

void AnteilZeile::setze(const int& n, const QString& nm, const bool& u)
{
    nummer = n;
    name = nm;
    unbestaetigt = u;
}

void ArrayZeile::setze(const int& n, DatenBase* const& e, const bool& u)
{
    nummer = n;
    element = e;
    unbestaetigt = u;
}

int updateAnteilstabelle(DatenBase* form, const QString& name, const QString& partnerPfad,
                         const QList<QString>& spalten, const QList<QString>& partnerSchluessel,
                         DatenBase* steuer, const int& richtung, const QString& praefix1,
                         const QString& praefix2)
{
    return synchronisiereTabelle(form, name, partnerPfad, spalten, partnerSchluessel, steuer, richtung,
                                 praefix1, praefix2, true, 1048);
}

int updateAnteilstabelle6(DatenBase* form, const QString& name, const QString& partnerPfad,
                          const QList<QString>& spalten, const QList<QString>& partnerSchluessel,
                          DatenBase* steuer, const int& richtung, const QString& praefix1,
                          const QString& praefix2)
{
    return synchronisiereTabelle(form, name, partnerPfad, spalten, partnerSchluessel, steuer, richtung,
                                 praefix1, praefix2, false, 833);
}

int updateAnteilstabelleArray(DatenBase* form, const QString& name, const QString& partnerPfad,
                              const QList<QString>& spalten, const QList<QString>& partnerSchluessel,
                              DatenBase* steuer, const int& richtung, const QString& praefix1,
                              const QString& praefix2)
{
    if (name.isEmpty() || partnerPfad.isEmpty() || spalten.size() < 2 || partnerSchluessel.size() < 2 ||
        !steuer || !form)
        return 0;

    DatenBase* halter = form->GetDB(name + QLatin1Char('_'), false, true, false, false);
    ArrayDlist_U* elemente = nullptr;
    if (halter) {
        DatenTyp* a = wert(halter, name + QStringLiteral("a_Arr"));
        if (a && a->typeCode() == DatenTyp::List)
            elemente = a->list();
    }
    QHash<unsigned, ArrayZeile> eintraege;
    // A second entry of the same number (a copy made in the list) belongs to
    // no partner: it goes, so that no partner counts twice in the list.
    QList<DatenBase*> doppelt;
    int naechsterIndex = 1;
    if (elemente) {
        unsigned nr = 0;
        for (int i = 0; i < elemente->Dim(); ++i) {
            DatenBase* e = elemente->Get(i);
            if (!e)
                continue;
            if (DatenTyp* v = wert(e, spalten.at(0)))
                nr = v->toUInt();
            if (eintraege.contains(nr)) {
                doppelt.append(e);
                continue;
            }
            ArrayZeile z;
            z.setze(int(nr), e, true);
            eintraege.insert(nr, z);
        }
        naechsterIndex = elemente->Dim() + 1;
    }

    const Partnerliste pl = partnerliste(steuer, partnerPfad);
    if (!pl.liste)
        return 0;

    if (pl.array) {
        PartnerWerte p;
        for (int i = 0; i < pl.array->Dim(); ++i) {
            DatenBase* partner = pl.array->Get(i);
            if (!partner)
                continue;
            p.lies(partner, partnerSchluessel, false);
            DatenBase* element = nullptr;
            auto it = eintraege.find(p.nummer);
            if (it == eintraege.end()) {
                const QString eintrag = name + QStringLiteral("a_{%1}").arg(naechsterIndex++);
                element = halter ? halter->GetDB(eintrag, true, true, false, false)
                                 : form->GetDB(name + QStringLiteral("_\\") + eintrag, true, true, false, false);
                if (element) {
                    if (DatenTyp* v = wert(element, spalten.at(0)))
                        v->SetValue(DatenTyp::ofUInt(p.nummer));
                    if (DatenTyp* v = wert(element, spalten.at(1)))
                        v->SetValue(DatenTyp::ofString(p.name));
                }
                ArrayZeile z;
                z.setze(int(p.nummer), element, false);
                eintraege.insert(p.nummer, z);
                // A list created on the way holds the element from now on.
                if (!halter && element) {
                    halter = element->GetParentPtr();
                    if (DatenTyp* a = wert(halter, name + QStringLiteral("a_Arr")))
                        elemente = a->list();
                }
            } else {
                it->unbestaetigt = false;
                element = it->element;
                if (DatenTyp* v = wert(element, spalten.at(1)))
                    v->SetValue(DatenTyp::ofString(p.name));
            }
            if (richtung < 0)
                partner->integrateVarListDel(element, praefix1, praefix2);
            else if (richtung > 0)
                partner->integrateVarListSet(element, praefix1, praefix2);
        }
    }

    for (auto it = eintraege.cbegin(); it != eintraege.cend(); ++it)
        if (it->unbestaetigt && it->element && elemente)
            elemente->deleteDB(it->element);
    if (elemente)
        for (DatenBase* e : qAsConst(doppelt))
            elemente->deleteDB(e);
    return 0;
}

bool frageLoeschenBeteiligte(QWidget* parent)
{
    rsOptionUI* option = rsOptionsGlobal::getOptionUI(QStringLiteral("WarningOnDelete"), QString());
    if (!option || option->dontAskAgain)
        return true;
    auto box = std::make_unique<rsOptionBoxGlobal>(
        parent, option, QStringLiteral("Wollen Sie wirklich alle Angaben zu den Beteiligten löschen?"), false, 22);
    return box->isYes();
}
