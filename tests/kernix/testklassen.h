#pragma once
// Small data classes for the host layer's tests: a root with every kind of
// variable, a child reached through a link and a link array, and list
// entries with a stream part of their own. They are registered under the
// declaration root's name ("Gef_"), which the host tests have to themselves.

#include "archive.h"
#include "arraydlist.h"
#include "datenbase.h"
#include "registry.h"
#include "tabliste.h"

class TestListe : public GenericData {
public:
    QList<QPair<unsigned int, QString>> items;
    void io(RS_Archive& ar) override
    {
        if (ar.isOutput()) {
            ar << (unsigned int)items.size();
            for (const auto& i : items)
                ar << i.first << i.second;
        } else {
            unsigned int n = 0;
            ar >> n;
            items.clear();
            for (unsigned int k = 0; k < n && ar.good(); ++k) {
                unsigned int code = 0;
                QString text;
                ar >> code >> text;
                items.append(qMakePair(code, text));
            }
        }
    }
    bool isEmptyData() const override { return items.isEmpty(); }
};

class TestKind_ : public SteuerDatenBase {
public:
    TestKind_(int, int, int, int)
    {
        setClassName(QStringLiteral("TestKind_"));
        init();
        Clear(0);
    }
    ~TestKind_() override
    {
        if (!GetDialog()) {
            KillChilds();
            Kill();
        }
    }
    unsigned short ID() const override { return 15001; }
    int initVars() override
    {
        if (varCount() > 0)
            return varCount();
        Varlist::initVars();
        declare(QStringLiteral("tk_Betrag"), DatenTyp(betrag), 100, 0x80620000);
        declare(QStringLiteral("tk_Name"), DatenTyp(name), 101);
        declare(QStringLiteral("TestKind_Ptr"), DatenTyp(enkel, QStringLiteral("TestKind_")), 800);
        return varCount();
    }
    DatenBase* build() override { return new TestKind_(4, 7, 1, 1); }
    EuroType betrag;
    QString name;
    DatenBase* enkel = nullptr;
};

class TestEintrag_ : public SteuerDatenBase {
public:
    TestEintrag_(int, int, int, int)
    {
        setClassName(QStringLiteral("TestEintrag_"));
        init();
        Clear(0);
    }
    ~TestEintrag_() override
    {
        if (!GetDialog()) {
            KillChilds();
            Kill();
        }
    }
    unsigned short ID() const override { return 15002; }
    int initVars() override
    {
        if (varCount() > 0)
            return varCount();
        Varlist::initVars();
        declare(QStringLiteral("te_Nr"), DatenTyp(nr), 100, 0x500000);
        declare(QStringLiteral("te_Name"), DatenTyp(name), 101);
        declare(QStringLiteral("te_Betrag"), DatenTyp(betrag), 102);
        return varCount();
    }
    // A stream part beside the variables: a small map of dates.
    void ioData(RS_Archive& ar) override
    {
        DatenBase::ioData(ar);
        if (ar.isOutput()) {
            ar << (unsigned int)stichtage.size();
            for (const zDate& d : stichtage)
                ar << d;
        } else {
            unsigned int n = 0;
            ar >> n;
            stichtage.clear();
            for (unsigned int i = 0; i < n && ar.good(); ++i) {
                zDate d;
                ar >> d;
                stichtage.append(d);
            }
        }
    }
    DatenBase* build() override { return new TestEintrag_(4, 7, 1, 1); }
    int nr = 0;
    QString name;
    EuroType betrag;
    QList<zDate> stichtage;
};

class TestWurzel_ : public SteuerDatenBase {
public:
    TestWurzel_(int, int, int, int) : tabelle(QStringLiteral("uSe"), 0)
    {
        setClassName(QStringLiteral("Gef_"));
        init();
        // A list holder's own state, beside its class's variables.
        setFlag(0x400, 0);
        addOrderVarname(1, QStringLiteral("te_Nr"), 0);
        addOrderVarname(2, QStringLiteral("te_Name"), 0);
        setDefaultSortModus(QStringLiteral("1|2"));
        Clear(0);
    }
    ~TestWurzel_() override
    {
        if (!GetDialog()) {
            KillChilds();
            Kill();
        }
        ++destroyed;
    }
    unsigned short ID() const override { return 134; }
    int initVars() override
    {
        if (varCount() > 0)
            return varCount();
        Varlist::initVars();
        declare(QStringLiteral("TestKind_Ptr"), DatenTyp(kind, QStringLiteral("TestKind_")), 10000);
        for (int i = 0; i < 2; ++i)
            declare(QStringLiteral("TestKind_Ptr[%1]").arg(i), DatenTyp(kinder[i], QStringLiteral("TestKind_")),
                    10010 + i, 0, 0, quint16(400 + 100 * i));
        declare(QStringLiteral("TestEintrag_Arr"), DatenTyp(liste, QStringLiteral("TestEintrag_Array")));
        declare(QStringLiteral("tw_Int"), DatenTyp(i), 100);
        declare(QStringLiteral("tw_UInt"), DatenTyp(u), 101);
        declare(QStringLiteral("tw_Bool"), DatenTyp(b), 102);
        declare(QStringLiteral("tw_Double"), DatenTyp(d), 103);
        declare(QStringLiteral("tw_Text"), DatenTyp(text), 104);
        declare(QStringLiteral("tw_Betrag"), DatenTyp(betrag), 105, 0x80620000);
        declare(QStringLiteral("tw_Datum"), DatenTyp(datum), 106, 0x70000);
        declare(QStringLiteral("tw_Zeitraum"), DatenTyp(zeitraum), 107, 0x70000);
        declare(QStringLiteral("tw_Art"), DatenTyp(art), 140);
        DatenTyp def;
        def.set(0, char(rs_translate(QStringLiteral("INT_TYPE")).toShort()), nullptr);
        def.DatenTypFromString(QStringLiteral("142"));
        getVar(QStringLiteral("tw_Art"))->setDefaultValue(def);
        declare(QStringLiteral("tw_Tabelle"), DatenTyp(tabelle), 200);
        declare(QStringLiteral("tw_Liste"), DatenTyp(posten));
        return varCount();
    }
    void Creat() override
    {
        if (!liste)
            liste = new ArrayDlist_U(QStringLiteral("TestEintrag_"), this);
    }
    DatenBase* build() override { return new TestWurzel_(4, 7, 1, 1); }
    int UpdateAfterLoading(unsigned long) override
    {
        ++afterLoading;
        return 1;
    }
    void ioUpdate(unsigned long, RS_Archive&, DatenBase*) override { ++ioUpdates; }

    DatenBase* kind = nullptr;
    DatenBase* kinder[2] = {nullptr, nullptr};
    ArrayDlist_U* liste = nullptr;
    int i = 0;
    unsigned int u = 0;
    bool b = false;
    double d = 0;
    QString text;
    EuroType betrag;
    zDate datum;
    rsPeriod zeitraum;
    int art = 0;
    TabListeSum tabelle;
    TestListe posten;
    int afterLoading = 0;
    int ioUpdates = 0;
    static int destroyed;
};

