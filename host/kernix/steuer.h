#pragma once
// The tax case: the roots of the modules of one case (this declaration's
// root "Gef_" and the host's other modules), the counter of unique list
// numbers, and the host objects the declaration reads.

#include "datenbase.h"
#include "kernix_export.h"

class Gef_;
class EPA_;
class PersonenList;

class KERNIX_EXPORT Steuer : public DatenBase {
public:
    Steuer();
    ~Steuer() override;

    /// The process's current tax case (null only when none exists).
    static Steuer* current();
    /// Whether a case still held as the process ends is left to the system
    /// instead of being freed object by object: freeing the objects of
    /// thousands of partners takes up to a second and gives the system
    /// nothing it would not take back at once. Off unless the program sets
    /// it (gefhost, where no leak check runs); a case destroyed while it is
    /// on must be the last thing the process does with it.
    static void setBeimProzessendeBehalten(bool on);
    static bool beimProzessendeBehalten();
    static void setCurrent(Steuer* st);

    /// This declaration's root; defined by the declaration module for its
    /// own use and kept inside it: the module does not export it, and no
    /// other module reaches the root through it.
    Q_DECL_HIDDEN Gef_* Gef();
    DatenBase* gefRoot() const { return m_gef; }
    DatenBase** gefSlot() { return &m_gef; }

    /// The root of a module by class name ("Gef_", "Ge_", "Fb_", "Lf_",
    /// "Kv_"); created through the registry when asked to.
    DatenBase* moduleRoot(const QString& className, bool create);
    /// The slot of a module root, or null for a name that is not a module.
    DatenBase** moduleSlot(const QString& className);
    static QStringList moduleNames();

    /// The capital-income module root for an owner, or null.
    DatenBase* Kv(BesitzerType owner);
    /// The two capital-income module objects the root refreshes (each may be
    /// absent): index 0 and 1.
    DatenBase* kvModulObjekt(int i) const;
    void setKvModulObjekt(int i, DatenBase* obj);
    /// The additional form object of the case (may be null).
    DatenBase* zusatzFormular() const { return m_zusatz; }

    EPA_* EPA() { return nullptr; }
    PersonenList* PN(int = -1);

    /// The largest unique list number; the case file holds numbers from 1 to
    /// it, and its counter (the next number) up to one above it.
    static constexpr unsigned long kMaxUniqueLb = 4294967295UL;
    /// Unique list numbers: one counter per case, never reused. 0 once the
    /// numbers are used up.
    unsigned long nextUniqueLb() { return m_nextLb > kMaxUniqueLb ? 0 : (unsigned long)m_nextLb++; }
    quint64 uniqueLbCounter() const { return m_nextLb; }
    /// After loading: the counter goes above every number seen.
    void noteUniqueLb(unsigned long seen)
    {
        if (seen >= m_nextLb && seen <= kMaxUniqueLb)
            m_nextLb = quint64(seen) + 1;
    }
    void setUniqueLbCounter(quint64 n) { m_nextLb = n < 1 ? 1 : (n > kMaxUniqueLb ? quint64(kMaxUniqueLb) + 1 : n); }

    /// A check of the load that refuses the case file: `objekt` (null: the
    /// case as a whole), the place inside it as the file names it
    /// ("vars/tabellenDaten/rows[2]", may be empty) and the reason, for the
    /// user. The first refusal counts; the load then fails naming the file
    /// and the place, and keeps nothing of the case.
    void verweigereLaden(DatenBase* objekt, const QString& stelle, const QString& grund);
    struct Ladeverweigerung {
        QPointer<DatenBase> objekt;
        /// The object's path when it was refused (it may have gone since).
        QString pfad;
        QString stelle;
        QString grund;
    };
    /// The refusal of the running load, or null.
    const Ladeverweigerung* ladeverweigerung() const { return m_verweigert ? &m_verweigerung : nullptr; }
    void vergissLadeverweigerung() { m_verweigert = false; m_verweigerung = Ladeverweigerung(); }

    int initVars() override;
    unsigned short ID() const override { return 1; }

private:
    DatenBase* m_gef = nullptr;
    DatenBase* m_ge = nullptr;
    DatenBase* m_fb = nullptr;
    DatenBase* m_lf = nullptr;
    DatenBase* m_kv = nullptr;
    DatenBase* m_kvObj[2] = {nullptr, nullptr};
    DatenBase* m_zusatz = nullptr;
    PersonenList* m_pn = nullptr;
    quint64 m_nextLb = 1;
    Ladeverweigerung m_verweigerung;
    bool m_verweigert = false;
};

KERNIX_EXPORT Steuer* GetSteuerPtr(int which = -1);

/// The persons of the case.
class KERNIX_EXPORT PersonenList {
public:
    bool getBeideErklaerungenAbgabe() const { return m_beide; }
    void setBeideErklaerungenAbgabe(bool b) { m_beide = b; }

private:
    bool m_beide = false;
};
