#pragma once
// A declaration for the tests of the root's recalculation: a tax case with
// its root and partner list, partners present for the whole year and income
// forms that publish the items they are given.

#include "arraydlist.h"
#include "einkbase.h"
#include "gef0004.h"
#include "gef0004a.h"
#include "gefbaum.h"
#include "global.h"
#include "steuer.h"
#include "steuerfall.h"

namespace {
zDate d(int t, int m, int j = 2015) { return DateHelper::fromDMYtoDate(t, m, j); }
const rsPeriod kJahr(d(1, 1), d(31, 12));

/// An income form that publishes the items it is given.
class Testeinkunft : public CEinkunftBasis {
public:
    explicit Testeinkunft(const QString& klasse = QStringLiteral("TestEinkunft_")) : CEinkunftBasis(4, 7, 1, 1)
    {
        setClassName(klasse);
    }
    ~Testeinkunft() override
    {
        if (!GetDialog()) {
            KillChilds();
            Kill();
        }
    }
    void updateEinkuenfte() override
    {
        if (einkuenfte) {
            qDeleteAll(*einkuenfte);
            einkuenfte->clear();
        }
        for (const Einkunft& e : qAsConst(posten))
            addEinkunft(e.id, e.betrag, e.text, e.flag);
    }
    void neu(unsigned id, const EuroType& betrag, int flag = 0)
    {
        posten.append(Einkunft(id, betrag, QStringLiteral("Posten %1").arg(id), flag));
    }
    QVector<Einkunft> posten;
};

/// A declaration with a root, its partner list and income forms.
class Erklaerung : public Steuerfall {
public:
    Erklaerung() : liste(partnerliste()) {}

    /// A partner present for the whole year with the given overall share.
    Gef0004a_* neu(double anteil = 0.0, bool aktiv = true)
    {
        auto* b = dynamic_cast<Gef0004a_*>(liste->Gef0004a_Arr->appendNew());
        b->gef4a_laufendeNummer = unsigned(liste->anzahlPositionen());
        b->gef4a_isAktiv = aktiv;
        b->AnwesenheitsZeitraum = kJahr;
        b->Berechneter_Anteil = anteil;
        return b;
    }
    /// An income form in one of the root's links.
    Testeinkunft* form(DatenBase*& link, const QString& klasse = QStringLiteral("TestEinkunft_"))
    {
        auto* f = new Testeinkunft(klasse);
        f->SetConnectionWithClear(wurzel, &link, 0, 3);
        return f;
    }
    /// Recalculates with the partners' shares as they stand.
    void rechne()
    {
        wurzel->anzBetOld = liste->anzahlPositionen();
        wurzel->Set_U();
    }
    Gef0004a_* at(int i) const { return liste->beteiligter(i); }
    int anzahl() const { return liste->anzahlPositionen(); }

    Gef0004_* liste = nullptr;
};

} // namespace
