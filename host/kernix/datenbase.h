#pragma once
// The host's data object. Every data class of a declaration derives from it
// (through SteuerDatenBase); it owns its children through its link and list
// variables, keeps its place in the tree (parent, slot, list), its host
// variant, unique list number, status flags and editing status.

#include "kernix_export.h"
#include "varlist.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QPair>
#include <QStringList>

class ArrayDlist_U;
class FormularType;
class RS_Archive;
class Steuer;
class zPrintString;
class zWinDialog;

typedef int BesitzerType;

/// Suggestion list of a text control.
class KERNIX_EXPORT rsWhisperList : public QStringList {
public:
    rsWhisperList() = default;
    rsWhisperList(const QStringList& l) : QStringList(l) {}
};

class KERNIX_EXPORT rsStatusFlags {
public:
    virtual ~rsStatusFlags() = default;
    /// Sets the bits of the mask; the option is not used.
    void setFlag(quint32 mask, int option = 0);
    void clearFlag(quint32 mask);
    /// True only when every bit of the mask is set.
    bool isFlag(quint32 mask) const;
    /// Every bit of `mask` set and not every bit of `notAll` set.
    bool isFlag(quint32 mask, quint32 notAll) const;
    quint32 statusFlags() const { return m_flags; }
    void setStatusFlags(quint32 f) { m_flags = f; }

private:
    quint32 m_flags = 0;
};

class KERNIX_EXPORT Besitzer {
public:
    virtual ~Besitzer() = default;
    void setBesitzer(BesitzerType b) { m_besitzer = b; }
    BesitzerType getBesitzer() const { return m_besitzer; }

private:
    BesitzerType m_besitzer = 3;
};

class KERNIX_EXPORT PtrBaseClass {
public:
    virtual ~PtrBaseClass() = default;
    /// The current tax case of the process (null only when none exists).
    Steuer* GetSteuerPtr(int which = -1) const;
};

class KERNIX_EXPORT FormularDatenBase {
public:
    virtual ~FormularDatenBase() = default;
    /// Fills the object's official form pages; results 0/1 are not errors.
    virtual int Formular(FormularType& form);
};

class KERNIX_EXPORT PrintDatenBase {
public:
    virtual ~PrintDatenBase() = default;
    virtual int Print(zPrintString& out);
    int SetPrintStatus() { m_printStatus = 1; return m_printStatus; }
    int printStatus() const { return m_printStatus; }

private:
    int m_printStatus = 0;
};

/// One sort key of a list holder: a variable name of the entries (kind 0) or a
/// formula yielding an amount (kind 'e').
struct KERNIX_EXPORT SortKey {
    int key = 0;
    QString text;
    char kind = 0;
};

class KERNIX_EXPORT DatenBase : public QObject,
                                public Varlist,
                                public rsStatusFlags,
                                public Besitzer,
                                public PtrBaseClass,
                                public FormularDatenBase,
                                public PrintDatenBase {
public:
    DatenBase();
    DatenBase(int, int, int, int);
    ~DatenBase() override;

    // ---- identity
    void setClassName(const QString& name) { m_className = name; }
    QString className() const { return m_className; }
    virtual QString IDname();
    virtual unsigned short ID() const { return 0; }
    /// Host initialisation run by each derived constructor after setting the
    /// class name. It does not build the variable table: run in a base
    /// class's constructor, initVars would declare only what that base
    /// declares (a virtual call reaches no override while a base is being
    /// built). The table is built on its first use, and the host completes
    /// every object it builds (`finishVarTable`).
    virtual void init();

    // ---- values
    /// Resets every declared value variable to its default or empty value;
    /// links, lists, tables and generic data stay.
    virtual int Clear(int mode);
    /// Clear on the object, then ClearAll on every child; deletes nothing.
    virtual void ClearAll(int mode);
    virtual void ClearPartly(int) {}

    // ---- recalculation
    virtual int Rechnung(int = 0) { return 0; }
    virtual void Set_U() {}
    virtual void Get_U(int = 0) {}
    /// Set_U, UpdateAll of every child, Get_U, Rechnung, Set_U, UpdateDependants.
    virtual void UpdateAll(int mode);
    virtual void UpdateDependants(int = 0) {}
    virtual int UpdateAllBackground() { return 0; }

    // ---- life cycle
    virtual void Creat() {}
    virtual void Kill();
    virtual bool IstGleich(DatenBase* other);
    virtual DatenBase* build() { return nullptr; }
    virtual void copy(DatenBase* target, DatenBase* source);
    virtual void copyToParent(DatenBase* target, DatenBase* source);
    virtual int KopiereDatenBase(DatenBase*, DatenBase*, int) { return 0; }
    virtual QString FName();
    virtual int UpdateAfterLoading(unsigned long version);
    virtual int initAfterOpen() { return 1; }
    virtual void initAfterSet(int = 0) {}
    virtual int initForNaviTree() { return 0; }
    /// Whether the navigation offers a new child at the link `link` ("Klasse_Ptr[i]"):
    /// an owner may hold a link that its kind does not use. By default every
    /// link but a spare slot of a numbered link array: where the slots of an
    /// array carry their numbers as Instanznummer (one table per amount of
    /// the owner), a slot without one holds nothing the owner offers.
    virtual bool bietetKindAn(const QString& link) const;
    /// The kind whose texts label the object's fields where they differ
    /// from its class's (a per-partner table of the letting form: "VV",
    /// Sonderwerbungskosten for Sonderbetriebsausgaben); empty for the
    /// class's own texts (VariablenTexte::klasseVon).
    virtual QString textArt() const { return QString(); }
    virtual void Initialisierung(int) {}
    virtual void ClearViewPtr(int) {}
    virtual void UpdateDate() {}
    virtual bool ParentUpdateAllowed() { return true; }
    virtual int postEditDB(const QString& name, const int& id);
    virtual rsWhisperList getWhisperList(const QString& varName);
    virtual ArrayDlist_U* GetListBoxArray();
    virtual ArrayDlist_U** GetListBoxArrayAdr();
    virtual bool maxListboxNumberReached() { return false; }
    /// Why the entry `eintrag` of this holder's list cannot be deleted on
    /// its own, as the user is told; empty when it can.
    virtual QString eintragNichtLoeschbar(const DatenBase* eintrag) const
    {
        Q_UNUSED(eintrag);
        return QString();
    }
    virtual QString getMaxNumberMessage();
    virtual int afterSubListBoxDlgDB() { return 1; }
    virtual bool isEmpty(bool values, bool children);
    bool IstLeer() { return isEmpty(true, false); }
    /// The host's "values were set" step: marks the object edited.
    virtual int Set(int mode);
    virtual QString getFormatString(const QString& varName, bool* handled = nullptr,
                                    unsigned long* flags = nullptr);
    virtual unsigned int ViewNo() { return 0; }

    // ---- storage beyond the variables
    /// Standard storage of the variables; classes add their own stream parts.
    virtual void ioData(RS_Archive& ar);
    virtual void io(RS_Archive& ar);

    // ---- host part: assignment and comparison
    DatenBase& operator=(const DatenBase& other);
    bool operator==(const DatenBase& other) const;
    DatenBase(const DatenBase&) = delete;

    /// Prelude of every copy: marks the target as a non-owning temporary.
    void beforeCopy(DatenBase* target, DatenBase* source);
    bool isGenTemp() const { return m_genTemp; }
    /// Makes a copy an owning object (used by the host's list duplicate).
    void setGenTemp(bool on) { m_genTemp = on; }

    // ---- tree and ownership
    void SetConnectionWithClear(DatenBase* parent, DatenBase** slot, int n, BesitzerType owner);
    void SetDBPtr(DatenBase** slot);
    void SetParent(DatenBase* parent, bool connect);
    void SetIsNotDialog() { m_isNotDialog = true; }
    bool isNotDialog() const { return m_isNotDialog; }
    /// 0: the parent; a form number: the nearest ancestor with that ID().
    DatenBase* GetParentPtr(int formNo = 0) const;
    DatenBase* parentObject() const { return m_parent; }
    DatenBase** slot() const { return m_slot; }
    ArrayDlist_U* ownerList() const { return m_inList; }
    void setOwnerList(ArrayDlist_U* l) { m_inList = l; }
    /// Deletes every child held in the link and list variables (and any still
    /// in the child registry), nulling each link.
    void KillChilds();
    /// Closes a dialog showing the linked object, deletes it, nulls the link.
    void KillAppendingDialog(DatenBase** link);
    /// Children in storage order: links in declaration order, then list entries.
    QList<DatenBase*> childObjects();
    const QList<DatenBase*>& childRegistry() const { return m_children; }

    DatenBase* GetDBPtr() { return this; }
    zWinDialog* GetDialog() const { return m_dialog; }
    void setDialog(zWinDialog* d) { m_dialog = d; }

    // ---- navigation
    DatenBase* GetDB(const QString& path, bool create = false, bool b2 = true, bool b3 = false,
                     bool b4 = false);
    QString GetPath(int = 0) const;

    unsigned short GetVariante() const { return m_variante; }
    void SetVariante(unsigned short v) { m_variante = v; }

    // ---- loading state
    bool IstDatenVersionAelter(unsigned long n) const;
    unsigned long loadedDatenVersion() const { return m_loadedVersion; }
    void setLoadedDatenVersion(unsigned long v) { m_loadedVersion = v; }

    // ---- list entries
    int GetListBoxNr() const { return m_listBoxNr; }
    void setListBoxNr(int n) { m_listBoxNr = n; }
    unsigned long getUniqueLb() const { return m_uniqueLb; }
    void setUniqueLb(unsigned long n) { m_uniqueLb = n; }
    quint8 hostFlagByte() const { return m_flagByte; }
    void setHostFlagByte(quint8 b) { m_flagByte = b; }

    // ---- list holder keys and object paths
    void addOrderVarname(int key, const QString& text, char kind);
    void setDefaultSortModus(const QString& keys)
    {
        pruefeObjektzustand("setDefaultSortModus");
        m_sortModus = keys;
    }
    const QList<SortKey>& orderVarnames() const { return m_sortKeys; }
    QString defaultSortModus() const { return m_sortModus; }
    void addObjektPfad(quint32 key, const QString& path)
    {
        pruefeObjektzustand("addObjektPfad");
        m_pfade[key].append(path);
    }
    QStringList objektPfade(quint32 key) const { return m_pfade.value(key); }

    // ---- editing status (the host's modified mark)
    void setEditingStatus(int status, int = 0);
    void setEditingStatus(int status, const QString& varName);
    void setEditingStatusAllChilds(int status);
    int editingStatus() const { return m_editingStatus; }
    QString editingStatusVar() const { return m_editingVar; }

    // ---- form output
    /// Own Formular, then the children's, once per output run.
    int FormularAll(FormularType& form);

    // ---- merged partner variables
    /// Takes the values of `list` over as variables of this object; each
    /// remembers the object it came from.
    void integrateVarListSet(Varlist* list, const QString& praefix1, const QString& praefix2);
    /// What integrateVarListSet takes over from one holder, resolved once
    /// for a walk over many partners: the holder's selected value
    /// declarations and the names of their copies.
    class KERNIX_EXPORT Kopienplan {
    public:
        Kopienplan(Varlist* list, const QString& praefix1, const QString& praefix2);

    private:
        friend class DatenBase;
        struct Eintrag {
            int deklaration;
            QString name;
            /// Where the previous object held the copy among its added
            /// variables; the next is looked for there first.
            int platz = -1;
            /// Whether `schema` declares the name itself.
            bool deklariert = false;
        };
        Varlist* m_liste = nullptr;
        DatenBase* m_quelle = nullptr;
        std::vector<Eintrag> m_eintraege;
        const VarSchema* m_schema = nullptr;
        /// The order of added names the places hold for (see
        /// rsVarListHash::namensordnung); null: each place is checked.
        const void* m_namen = nullptr;
    };
    /// As integrateVarListSet(list, …) with the plan's holder: a copy that
    /// already holds its holder's value is left as it is. True when a copy
    /// was added, written or given its source.
    bool integrateVarListSet(Kopienplan& plan);
    void integrateVarListDel(Varlist* list, const QString& praefix1, const QString& praefix2);
    /// The variables added by integrateVarListSet, in the order added.
    QList<Variable*> mergedVars();
    /// Drops the merged variables whose source object is gone (a table,
    /// record or category deleted by whatever means): nothing reads a copy
    /// of an object that is no more. Quick when no source went since the
    /// object's last sweep. Returns how many went.
    int entferneVerwaisteKopien();

    // ---- removal by an edit
    /// Before the object leaves the declaration by an edit (removed, deleted
    /// from its list, switched off in its owner's dialog) it takes back what
    /// it keeps in other objects, such as amounts in the partners' own
    /// records. The default keeps nothing elsewhere.
    virtual void nimmWerteZurueck() {}
    /// Before a child leaves by an edit, its owner lets go of what belongs
    /// to the child, such as the switch that offered it. The default has
    /// nothing.
    virtual void kindEntfernt(DatenBase* kind) { Q_UNUSED(kind); }
    /// Runs right before an edit deletes the object: nimmWerteZurueck of
    /// every object under it (children first) and of itself, then its
    /// owner's kindEntfernt.
    void vorEntfernen();

protected:
    DatenBase* varOwner() override { return this; }
    /// Lets go of every child and list without freeing them: the links and
    /// the registry are emptied, the objects stay as they are. For a case
    /// that the process leaves to the system as it ends (see Steuer).
    void kinderLoslassen();

private:
    friend class ArrayDlist_U;
    void detachFromOwner();
    void registerChild(DatenBase* c);
    void unregisterChild(DatenBase* c);

    QString m_className;
    DatenBase* m_parent = nullptr;
    DatenBase** m_slot = nullptr;
    ArrayDlist_U* m_inList = nullptr;
    zWinDialog* m_dialog = nullptr;
    QList<DatenBase*> m_children;
    QList<ArrayDlist_U*> m_lists; // the lists this object holds
    QList<SortKey> m_sortKeys;
    QString m_sortModus;
    QMap<quint32, QStringList> m_pfade;
    QString m_editingVar;
    unsigned long m_uniqueLb = 0;
    unsigned long m_loadedVersion = 0;
    int m_listBoxNr = 0;
    int m_editingStatus = 0;
    unsigned short m_variante = 0;
    quint8 m_flagByte = 0;
    bool m_genTemp = false;
    bool m_isNotDialog = false;
    bool m_inDestructor = false;
    /// Other objects hold merged variables taken from this one.
    bool m_gabKopien = false;
    /// The count of gone sources at this object's last sweep of its copies.
    quint64 m_quellenGeprueft = 0;
};

class KERNIX_EXPORT SteuerDatenBase : public DatenBase {
public:
    SteuerDatenBase() = default;
    SteuerDatenBase(int a, int b, int c, int d) : DatenBase(a, b, c, d) {}
    SteuerDatenBase& operator=(const SteuerDatenBase& other)
    {
        DatenBase::operator=(other);
        return *this;
    }
};

/// An iterable list of data objects (filled by ArrayDlist_U::fillSort).
class KERNIX_EXPORT DatenBaseListe : public QList<DatenBase*> {};

/// Host hooks that the dialog layer installs: how to close a dialog bound to
/// an object that goes away, and how a form run marks objects output.
struct KERNIX_EXPORT DatenBaseHooks {
    static void (*closeDialog)(zWinDialog* dlg);
    /// Returns true when the object was already output in the running run
    /// (and marks it otherwise). Without a form layer every call is new.
    static bool (*formularSeen)(FormularType& form, DatenBase* obj);
};

/// Host constant text holder.
struct KERNIX_EXPORT NoxStringLiteralInit {
    const char* text;
    operator QString() const { return QString::fromUtf8(text); }
};
KERNIX_EXPORT QString noxStringAusLiteral(const char* literal);

/// The object whose calculation runs: set for its time by each object's
/// update (UpdateAll) and by the passes of a load, so that a result beyond
/// the range of amounts names the object that formed it.
class KERNIX_EXPORT Rechenort {
public:
    explicit Rechenort(DatenBase* objekt);
    ~Rechenort();
    Rechenort(const Rechenort&) = delete;
    Rechenort& operator=(const Rechenort&) = delete;

    /// The object at which the first result beyond the range was formed
    /// since the last `vergiss` (null when none was, when it has gone, or
    /// when no object's calculation ran then).
    static DatenBase* ersteUeberschreitung();
    /// Forgets the object noted.
    static void vergiss();

private:
    QPointer<DatenBase> m_vorher;
};
