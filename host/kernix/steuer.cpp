/*
 * Keeps the module roots of one tax case in fixed slots, found by class name and built through the
 * registry on demand. A process-wide pointer names the current case: the first one constructed
 * takes it, and destroying that case clears it. The case also remembers why a load was refused,
 * which the loader queries after its conversions and recalculation.
 */
#include "steuer.h"

#include "registry.h"

namespace {
Steuer* g_current = nullptr;
bool g_beimProzessendeBehalten = false;
} // namespace

Steuer::Steuer()
{
    setClassName(QStringLiteral("Steuer"));
    init();
    if (!g_current)
        g_current = this;
}

Steuer::~Steuer()
{
    if (g_beimProzessendeBehalten)
        kinderLoslassen();
    else
        KillChilds();
    delete m_pn;
    if (g_current == this)
        g_current = nullptr;
}

Steuer* Steuer::current() { return g_current; }
void Steuer::setBeimProzessendeBehalten(bool on) { g_beimProzessendeBehalten = on; }
bool Steuer::beimProzessendeBehalten() { return g_beimProzessendeBehalten; }
void Steuer::setCurrent(Steuer* st) { g_current = st; }

Steuer* GetSteuerPtr(int) { return g_current; }

int Steuer::initVars()
{
    // A repeated call returns here, so the five slots are declared only once.
    if (varCount() > 0)
        return varCount();
    Varlist::initVars();
    declare(QStringLiteral("Gef_Ptr"), DatenTyp(m_gef, QStringLiteral("Gef_")));
    declare(QStringLiteral("Ge_Ptr"), DatenTyp(m_ge, QStringLiteral("Ge_")));
    declare(QStringLiteral("Fb_Ptr"), DatenTyp(m_fb, QStringLiteral("Fb_")));
    declare(QStringLiteral("Lf_Ptr"), DatenTyp(m_lf, QStringLiteral("Lf_")));
    declare(QStringLiteral("Kv_Ptr"), DatenTyp(m_kv, QStringLiteral("Kv_")));
    return varCount();
}

QStringList Steuer::moduleNames()
{
    // Saving, updating after a load and recalculating visit the modules in this order. A name
    // added here needs a branch in moduleSlot too, else moduleRoot gives null and the module is
    // skipped.
    return {QStringLiteral("Gef_"), QStringLiteral("Ge_"), QStringLiteral("Fb_"), QStringLiteral("Lf_"),
            QStringLiteral("Kv_")};
}

DatenBase** Steuer::moduleSlot(const QString& className)
{
    if (className == QLatin1String("Gef_"))
        return &m_gef;
    if (className == QLatin1String("Ge_"))
        return &m_ge;
    if (className == QLatin1String("Fb_"))
        return &m_fb;
    if (className == QLatin1String("Lf_"))
        return &m_lf;
    if (className == QLatin1String("Kv_"))
        return &m_kv;
    return nullptr;
}

DatenBase* Steuer::moduleRoot(const QString& className, bool create)
{
    DatenBase** slot = moduleSlot(className);
    if (!slot)
        return nullptr;
    // If the build fails, the slot stays as it was and the caller gets null.
    if (!*slot && create) {
        // A module root hangs below the tax case but has no parent of its own:
        // its path starts with "[M]".
        if (rs_callDatenBaseBuildProc(className, nullptr, slot, 0, 3, false))
            (*slot)->SetDBPtr(slot);
    }
    return *slot;
}

DatenBase* Steuer::Kv(BesitzerType) { return m_kv; }

DatenBase* Steuer::kvModulObjekt(int i) const { return (i == 0 || i == 1) ? m_kvObj[i] : nullptr; }

void Steuer::setKvModulObjekt(int i, DatenBase* obj)
{
    if (i == 0 || i == 1)
        m_kvObj[i] = obj;
}

PersonenList* Steuer::PN(int)
{
    if (!m_pn)
        m_pn = new PersonenList;
    return m_pn;
}

void Steuer::verweigereLaden(DatenBase* objekt, const QString& stelle, const QString& grund)
{
    // Later refusals are dropped until vergissLadeverweigerung clears the first, so the message
    // names the original cause rather than a consequence.
    if (m_verweigert)
        return;
    m_verweigert = true;
    m_verweigerung = Ladeverweigerung{QPointer<DatenBase>(objekt), objekt ? objekt->GetPath(0) : QString(), stelle,
                                      grund};
}
