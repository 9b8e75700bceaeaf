/*
 * Holds what the lists and records of the foreign part have in common. An entry's origin decides
 * which of its name fields is shown, a list holder makes its entry array in Creat and drops it in
 * Kill, and two helpers copy or compare objects through their variable tables, matching by name.
 * Both destructors free children only when no dialog is attached. The last functions build and
 * mark a table for converted data.
 */
#include "gefausland.h"

#include "global.h"
#include "registry.h"
#include "varlist.h"

#include <QVariant>

void setzeHerkunftVorgabe(Variable* v)
{
    DatenTyp def;
    def.set(0, char(rs_translate(QStringLiteral("INT_TYPE")).toShort()), nullptr);
    def.DatenTypFromString(QString::number(HERKUNFT_STAAT));
    v->setDefaultValue(def);
}

QString staatPlatzhalter() { return QStringLiteral("Bitte auswählen..."); }

QString ohnePlatzhalter(const QString& text) { return text == staatPlatzhalter() ? QString() : text; }

void GefHerkunft::setzeListenText(QString& lbText) const
{
    switch (typ) {
    case HERKUNFT_STAAT:
        if (staat != staatPlatzhalter())
            lbText = staat;
        break;
    case HERKUNFT_ANDERER_STAAT: lbText = andererStaat; break;
    case HERKUNFT_FONDS:
        if (fonds)
            lbText = *fonds;
        break;
    default: break;
    }
}

// Unlike setzeListenText it keeps no old text: a missing fund gives an empty name, and a typed
// state equal to the placeholder counts as empty too.
QString GefHerkunft::name() const
{
    switch (typ) {
    case HERKUNFT_STAAT: return ohnePlatzhalter(staat);
    case HERKUNFT_ANDERER_STAAT: return ohnePlatzhalter(andererStaat);
    case HERKUNFT_FONDS: return fonds ? *fonds : QString();
    default: return QString();
    }
}

// ---- list holders ----------------------------------------------------------------

GefAuslandListe::GefAuslandListe(const char* klasse, const char* const (&spalten)[3], char art2)
{
    setClassName(QString::fromLatin1(klasse));
    // A list holder: the host shows and sorts the entries by its three
    // order columns.
    setFlag(0x400, 0);
    addOrderVarname(1, QString::fromUtf8(spalten[0]), 0);
    addOrderVarname(2, QString::fromUtf8(spalten[1]), art2);
    addOrderVarname(3, QString::fromUtf8(spalten[2]), 0);
    setDefaultSortModus(QStringLiteral("1|2|3"));
}

GefAuslandListe::~GefAuslandListe()
{
    if (!GetDialog()) {
        KillChilds();
        Kill();
    }
}

void GefAuslandListe::Creat()
{
    if (!m_eintraege) {
        // The entry class is the holder's class name with an "a" before its last character:
        // Gef0086_ gives Gef0086a_. A holder named otherwise would ask for the wrong list class.
        QString eintrag = className();
        eintrag.insert(eintrag.size() - 1, QLatin1Char('a'));
        m_eintraege = new ArrayDlist_U(eintrag, this);
    }
}

void GefAuslandListe::Kill()
{
    // A copy shares the list it copies and never frees it.
    if (!isGenTemp())
        delete m_eintraege;
    // Cleared for a copy too, so a second Kill frees nothing and Creat can build a new list.
    m_eintraege = nullptr;
}

void GefAuslandListe::deklariereListe(const char* name, const char* listenKlasse)
{
    declare(QLatin1String(name), DatenTyp(m_eintraege, QLatin1String(listenKlasse)));
}

GefAuslandEintrag::~GefAuslandEintrag()
{
    if (!GetDialog()) {
        KillChilds();
        Kill();
    }
}

int GefAuslandNummeriert::initForNaviTree()
{
    // A variant of 0 means none yet. It comes from the parent's Set_U, so an entry without a
    // parent stays at 0 and asks again on the next call.
    if (vari == 0)
        if (DatenBase* eltern = GetParentPtr(0)) {
            eltern->initForNaviTree();
            eltern->Set_U();
        }
    return 0;
}

void kopiereVariablen(DatenBase* ziel, DatenBase* quelle, bool mitLinks)
{
    for (Variable* v : quelle->getVars()) {
        if (v->isDynamic())
            continue;
        Variable* z = ziel->getVar(v->name());
        if (!z)
            continue;
        if (v->value().typeCode() == DatenTyp::Link) {
            if (DatenBase** slot = z->value().linkSlot(); slot && mitLinks)
                *slot = v->value().link();
        } else if (v->value().isValueKind()) {
            z->value().SetValue(v->value());
        }
    }
}

bool gleicheWerte(DatenBase* a, DatenBase* b, std::initializer_list<const char*> namen)
{
    for (const char* n : namen) {
        Variable* x = a->getVar(QLatin1String(n));
        Variable* y = b->getVar(QLatin1String(n));
        // A name that either object lacks counts as unequal, so a misspelt name makes the result
        // false for good; an empty list of names gives true.
        if (!x || !y || !x->value().valueEquals(y->value()))
            return false;
    }
    return true;
}

// ---- tables of older data ----------------------------------------------------------

DatenBase* erzeugeKonvertierteTabelle(DatenBase* eltern, DatenBase** link, const char* klasse)
{
    DatenBase* frei = nullptr;
    DatenBase* t = rs_callDatenBaseBuildProc(QLatin1String(klasse), nullptr, &frei, 0, eltern->getBesitzer(), false);
    if (!t)
        return nullptr;
    // The slot is overwritten without freeing what it held, so the caller must pass an empty one.
    // For an unknown class it is left as it was.
    t->SetDBPtr(link);
    *link = t;
    t->SetParent(eltern, false);
    t->setBesitzer(eltern->getBesitzer());
    t->Creat();
    t->SetIsNotDialog();
    t->Clear(0);
    t->ClearViewPtr(0);
    t->Initialisierung(0);
    return t;
}

void markiereKonvertiert(DatenBase* tabelle)
{
    tabelle->setProperty("DialogIsManuell", QVariant(1));
    tabelle->setEditingStatus(3, 0);
}
