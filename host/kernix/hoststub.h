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

#undef HOST_STUB_CLASS
