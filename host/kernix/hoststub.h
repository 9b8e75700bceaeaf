#pragma once
// The host's other module objects that the declaration reads: the general
// data of the case, the roots of the profit and capital-income modules and
// their objects. Each holds just the fields the declaration reads, declared
// once in a table (hoststub.cpp); values are settable for tests and take part
// in storage like any data object. The partnership's tax-office object is a
// full object of the GUI layer (finanzamtsdaten.h).

#include "datenbase.h"
#include "kernix_export.h"

struct HostStubEintrag;

class KERNIX_EXPORT HostStub : public SteuerDatenBase {
public:
    explicit HostStub(const char* className);
    ~HostStub() override;

    unsigned short ID() const override;
    int initVars() override;
    int Formular(FormularType& form) override;
    int postEditDB(const QString& name, const int& id) override;

    /// Calls of Formular and postEditDB, recorded for tests.
    int formularCalls() const { return m_formularCalls; }
    QStringList postEdits() const { return m_postEdits; }

    EuroType amount(const QString& varName);
    void setAmount(const QString& varName, const EuroType& v);

    /// The classes of the table, for registration with the host registry.
    static void registerAll();

protected:
    /// The child of link `i` of the table row (null when absent).
    DatenBase* link(int i) const { return i >= 0 && i < 8 ? m_links[i] : nullptr; }

private:
    const HostStubEintrag* m_eintrag = nullptr;
    DatenBase* m_links[8] = {};
    int m_formularCalls = 0;
    QStringList m_postEdits;
};

#define HOST_STUB_CLASS(Name)                                  \
    class KERNIX_EXPORT Name : public HostStub {               \
    public:                                                    \
        Name() : HostStub(#Name) { init(); Clear(0); }         \
        Name(int, int, int, int) : Name() {}                   \
        DatenBase* build() override { return new Name; }       \
    };

HOST_STUB_CLASS(Ad0040_)
HOST_STUB_CLASS(Ge_)
HOST_STUB_CLASS(Fb_)
HOST_STUB_CLASS(Lf_)
HOST_STUB_CLASS(Kv_)
HOST_STUB_CLASS(Ge0001_)
HOST_STUB_CLASS(Ge0002_)
HOST_STUB_CLASS(Fb0001_)
HOST_STUB_CLASS(Lf0001_)
HOST_STUB_CLASS(Eue0001_)
HOST_STUB_CLASS(Kv10u11_)
HOST_STUB_CLASS(Lf0002_)
HOST_STUB_CLASS(Lf0009_)
HOST_STUB_CLASS(Lf0011_)
HOST_STUB_CLASS(Lf0020_)
HOST_STUB_CLASS(Lf0030_)
HOST_STUB_CLASS(Spe0000_)
HOST_STUB_CLASS(Le0001_)
HOST_STUB_CLASS(Sa0016_)
HOST_STUB_CLASS(Kv0055_)
HOST_STUB_CLASS(Vv0070_)
HOST_STUB_CLASS(Vv0001a_)

#undef HOST_STUB_CLASS

/// The rental module's built-on properties: one entry (Vv0001a_) per
/// property, each with its surplus and the mark of an entry taken over from
/// the previous year.
class KERNIX_EXPORT Vv0001_ : public HostStub {
public:
    Vv0001_();
    Vv0001_(int, int, int, int) : Vv0001_() {}
    ~Vv0001_() override;
    DatenBase* build() override { return new Vv0001_; }
    int initVars() override;
    void Creat() override;
    void Kill() override;
    ArrayDlist_U* GetListBoxArray() override { return Vv0001a_Arr; }
    ArrayDlist_U** GetListBoxArrayAdr() override { return &Vv0001a_Arr; }

    /// The surplus of all properties.
    EuroType einkuenfteBebaut() const;
    /// Whether the entry was taken over from the previous year.
    static bool ausVorjahr(DatenBase* eintrag);

    ArrayDlist_U* Vv0001a_Arr = nullptr;
};

class SelbstgenutztesHaus;

/// A home object of the host: it computes its figures in its central object.
class KERNIX_EXPORT HausBase : public HostStub {
public:
    using HostStub::HostStub;
    /// The central object, or null.
    SelbstgenutztesHaus* HausZentrale() const;
};

/// The central object of an owner-occupied home.
class KERNIX_EXPORT SelbstgenutztesHaus : public HostStub {
public:
    SelbstgenutztesHaus() : HostStub("SelbstgenutztesHaus") { init(); Clear(0); }
    SelbstgenutztesHaus(int, int, int, int) : SelbstgenutztesHaus() {}
    DatenBase* build() override { return new SelbstgenutztesHaus; }
    /// The income counted as rental income, part 0 or 1 (0 for another part).
    EuroType Get_EK_fuer_VV(int teil);
    EuroType Get_Abzugsbetrag_Par10f();
};

/// The owner-occupied home of the partnership.
class KERNIX_EXPORT Fw0001_ : public HausBase {
public:
    Fw0001_() : HausBase("Fw0001_") { init(); Clear(0); }
    Fw0001_(int, int, int, int) : Fw0001_() {}
    DatenBase* build() override { return new Fw0001_; }
};
