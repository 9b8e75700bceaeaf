#include "geftabelle.h"

#include "anteilsync.h"
#include "gef0040.h"
#include "gefbaum.h"
#include "logging.h"
#include "steuer.h"
#include "store.h"
#include "tabliste.h"
#include "varlist.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QVector>

#include <functional>

// ---- row builders ------------------------------------------------------------

namespace {
QHash<QString, GefZeilenBauer>& bauerListe()
{
    static QHash<QString, GefZeilenBauer> liste;
    return liste;
}

int gewinnKnotenBauer(DatenBase* bauer, int const& was, int const& arg)
{
    auto* knoten = dynamic_cast<Gef0040_*>(bauer);
    return knoten ? knoten->createTableEntrys(was, arg) : 0;
}

// The profit income kind node lays the rows of the tables beneath it.
const bool g_gewinnKnoten = (GefZeilenBauerListe::melde(QStringLiteral("Gef0040_"), &gewinnKnotenBauer), true);

QString bereichsName(int bereich)
{
    switch (bereich) {
    case 200: return QStringLiteral("BEREICH_KV");
    case 1000: return QStringLiteral("BEREICH_AU");
    case 1100: return QStringLiteral("BEREICH_RE");
    case 1200: return QStringLiteral("BEREICH_SP");
    default: return QString::number(bereich);
    }
}
} // namespace

void GefZeilenBauerListe::melde(const QString& klasse, GefZeilenBauer bauer) { bauerListe().insert(klasse, bauer); }

GefZeilenBauer GefZeilenBauerListe::finde(const QString& klasse) { return bauerListe().value(klasse, nullptr); }

// ---- the frame ---------------------------------------------------------------

GefTabellenRahmen::GefTabellenRahmen(const GefTabellenArt& art) : m_rahmen(art)
{
    QByteArray stamm = QByteArray(art.klassenname).toLower();
    stamm.chop(1);
    m_quelle = "gefbaum/" + stamm;
    setClassName(QString::fromLatin1(art.klassenname));
}

GefTabellenRahmen::~GefTabellenRahmen()
{
    if (!GetDialog()) {
        KillChilds();
        Kill();
    }
}

int GefTabellenRahmen::Clear(int)
{
    DatenBase::Clear(0);
    tabelle().Clear(true);
    if (m_rahmen.exceptCols)
        tabelle().setExceptCols(m_rahmen.exceptCols);
    return 0;
}

int GefTabellenRahmen::calcIDundIndex(int v)
{
    int w = v;
    if (w <= 0) {
        if (vari < 1)
            return 0;
        w = vari;
    }
    switch (m_rahmen.dekodierung) {
    case GefDekodierung::Hundert:
        m_ID = unsigned(w / 100 * 100);
        m_Index = unsigned(w % 100);
        break;
    case GefDekodierung::Zehn:
        m_ID = unsigned(w / 10);
        m_Index = unsigned(w % 10 - 1);
        break;
    case GefDekodierung::HundertZehn:
        m_ID = unsigned(w / 100);
        m_Index = unsigned((w / 10) % 10 - 1);
        break;
    }
    return 1;
}

int GefTabellenRahmen::getTitelTyp()
{
    if (vari == 0)
        return 0;
    if (m_rahmen.titel == GefTitelRegel::Bereich) {
        if (calcIDundIndex(0) != 1)
            nox_logAssert(m_quelle.constData(), __LINE__, QStringLiteral("calcIDundIndex()==1 getTitelTyp1"));
        if (int(m_ID) != m_rahmen.bereich) {
            nox_logAssert(m_quelle.constData(), __LINE__,
                          QStringLiteral("m_ID == (int)GefGlobal::%1 getTitelTyp2").arg(bereichsName(m_rahmen.bereich)));
            return 0;
        }
        const int k = vari % 100;
        return k >= 0 && k <= 10 ? k : 0;
    }
    if (calcIDundIndex(0) != 1)
        rs_logAssert(m_quelle.constData(), __LINE__, "%s", "calcIDundIndex()==1 && \"getTitelTyp\"");
    int t = vari % 10;
    if (m_ID == 100 && t >= 1 && t <= 4) {
        // The rental form orders its tables differently.
        static const int miete[5] = {0, 1, 4, 3, 2};
        t = miete[t];
    }
    return (t >= 1 && t <= 5) ? t : 0;
}

void GefTabellenRahmen::meldeUndefinierteVariante()
{
    QString klasse = QString::fromLatin1(m_rahmen.klassenname);
    klasse.chop(1);
    nox_logAssert(m_quelle.constData(), __LINE__, QStringLiteral("m_Index==0 nicht definierte Variante: ") + klasse);
}

int GefTabellenRahmen::requestTableEntrys(int const& arg)
{
    const GefZeilenAnfrage& a = m_rahmen.anfrage;
    DatenBase* eltern = GetParentPtr(0);
    if (!eltern)
        return 0;
    // A table of the rental form asks the rental form, any other the form
    // its record names; a parent of another class lays no rows.
    const bool miete = a.mietEltern && m_ID == 100;
    if (eltern->className() != QLatin1String(miete ? a.mietEltern : a.eltern))
        return 0;
    eltern->Set_U();
    DatenBase* bauer = eltern;
    if (a.bauerFormular && !miete) {
        bauer = GetParentPtr(a.bauerFormular);
        if (!bauer)
            return 0;
    }
    const GefZeilenBauer baue = GefZeilenBauerListe::finde(bauer->className());
    if (!baue)
        return 0;
    if (a.bauerSetU && bauer != eltern)
        bauer->Set_U();
    int code = a.code;
    if (a.maxIndex > 0) {
        // The slot as last decoded: slot 0 has no rows, a slot beyond the
        // table's range is a fault of the numbering.
        const int k = int(m_Index);
        if (k == 0)
            return 0;
        if (k < 0 || k > a.maxIndex) {
            meldeUndefinierteVariante();
            return 0;
        }
        code += k - 1;
    }
    baue(bauer, code, arg);
    return 0;
}

void GefTabellenRahmen::resetTabelle(int)
{
    const int behalten = vari;
    Clear(0);
    vari = behalten;
    calcIDundIndex(0);
    requestTableEntrys(-1);
}

void GefTabellenRahmen::gleicheAlleAb(DatenBase* wurzel)
{
    if (!wurzel)
        return;
    // The tables first, then the walk over them: a table's builder may
    // rearrange what it owns while it lays rows.
    QList<QPointer<GefTabellenRahmen>> tabellen;
    const std::function<void(DatenBase*)> sammle = [&](DatenBase* o) {
        if (auto* t = dynamic_cast<GefTabellenRahmen*>(o))
            tabellen.append(t);
        for (DatenBase* k : o->childObjects())
            sammle(k);
    };
    sammle(wurzel);
    // A table the previous walk of this recalculation left in step, with
    // its sources as they were, is left as it is; should the partners have
    // changed during the walk, every table is walked again.
    for (bool auslassen : {true, false}) {
        const Abgleichlauf lauf(auslassen);
        for (const QPointer<GefTabellenRahmen>& t : qAsConst(tabellen)) {
            if (!t)
                continue;
            t->calcIDundIndex(0);
            t->requestTableEntrys(0);
            t->Rechnung();
            t->requestTableEntrys(1);
        }
        if (!auslassen || lauf.partnerWieGelesen())
            break;
    }
}

void GefTabellenRahmen::lassNummerieren()
{
    if (vari != 0)
        return;
    if (DatenBase* eltern = GetParentPtr(0)) {
        eltern->initForNaviTree();
        eltern->Set_U();
    }
}

int GefTabellenRahmen::initAfterOpen()
{
    if (calcIDundIndex(0) != 1)
        nox_logAssert(m_quelle.constData(), __LINE__, QStringLiteral("calcIDundIndex()==1 initAfterOpen"));
    // Rows the update after loading has just found or brought in step: a
    // second walk would find nothing to change.
    const bool inSchritt = m_zeilenInSchritt && !IstDatenVersionAelter(CaseStore::datenVersion());
    m_zeilenInSchritt = false;
    return inSchritt ? 0 : requestTableEntrys(0);
}

void GefTabellenRahmen::folgeNeuenNummern(const Umnummerung& wechsel)
{
    TabListeSum& t = tabelle();
    QVector<unsigned int> nummern;
    for (int r = 0; r < t.getNumRows(); ++r)
        nummern.append(t.data(r, 0).toUInt());
    const QSet<unsigned int> ankommend = wechsel.ankommend(nummern);
    for (int r = t.getNumRows() - 1; r >= 0; --r) {
        const unsigned int alt = nummern.at(r);
        if (wechsel.zieht(alt))
            t.data(r, 0).SetValue(DatenTyp::ofUInt(wechsel.nach(alt)));
        else if (ankommend.contains(alt))
            t.removeZeile(r, false);
    }
}

int GefTabellenRahmen::UpdateAfterLoading(unsigned long)
{
    if (calcIDundIndex(0) != 1)
        nox_logAssert(m_quelle.constData(), __LINE__, QStringLiteral("calcIDundIndex()==1 UpdateAfterLoading"));
    // A table read from a file of this data version that the load's checks
    // found in order keeps its partners' copies as read: the load's
    // recalculation hands the rows as it computes them. Any other is
    // brought in step and handed to the partners now.
    Steuer* st = GetSteuerPtr(-1);
    Gef_* wurzel = st ? st->Gef() : nullptr;
    const bool wieGelesen = loadedDatenVersion() == CaseStore::datenVersion() && wurzel && wurzel->ladeOhneAbgleich();
    if (!wieGelesen)
        requestTableEntrys(1);
    m_zeilenInSchritt = true;
    return 1;
}

int GefTabellenRahmen::initForNaviTree()
{
    lassNummerieren();
    titeltyp = getTitelTyp();
    return titeltyp;
}

int GefTabellenRahmen::Rechnung(int)
{
    vorRechnung();
    if (calcIDundIndex(0) != 1)
        rs_logAssert(m_quelle.constData(), __LINE__, "%s", "calcIDundIndex()==1 && \"Rechnung\"");
    titeltyp = getTitelTyp();
    rechne();
    return 0;
}

bool GefTabellenRahmen::IstGleich(DatenBase* other)
{
    auto* o = dynamic_cast<GefTabellenRahmen*>(other);
    if (!o || &o->m_rahmen != &m_rahmen)
        return false;
    for (const char* name : m_rahmen.vergleich) {
        if (!name)
            break;
        Variable* a = getVar(QLatin1String(name));
        Variable* b = o->getVar(QLatin1String(name));
        if (!a || !b || !a->value().valueEquals(b->value()))
            return false;
    }
    return !m_rahmen.zeilenVergleichen || tabelle() == o->tabelle();
}

void GefTabellenRahmen::copy(DatenBase* target, DatenBase* source)
{
    beforeCopy(target, source);
    auto* t = dynamic_cast<GefTabellenRahmen*>(target);
    auto* s = dynamic_cast<GefTabellenRahmen*>(source);
    if (!t || !s || t == s || &t->m_rahmen != &s->m_rahmen)
        return;
    t->SteuerDatenBase::operator=(*s);
    // Every value the variable table names, the table with its settings by
    // the family's own assignment.
    for (Variable* v : s->getVars()) {
        if (!v->value().isValueKind() || v->isDynamic())
            continue;
        if (Variable* z = t->getVar(v->name()))
            z->value().SetValue(v->value());
    }
    t->kopiereTabelle(*s);
}

void GefTabellenRahmen::deklariereSpalten(const char* const (&namen)[6], const int (&reihenfolge)[6],
                                          const char* typen, int elemente)
{
    const int n = elemente > 0 ? elemente : 1;
    for (int i = 0; i < n; ++i) {
        for (int c : reihenfolge) {
            QString name = QString::fromLatin1(namen[c]);
            if (elemente > 0)
                name += QStringLiteral("[%1]").arg(i);
            declare(name, DatenTyp::owned(typen[c]));
        }
    }
}

void GefTabellenRahmen::deklariereRahmen()
{
    declare(QStringLiteral("vari"), DatenTyp(vari));
    declare(QStringLiteral("titeltyp"), DatenTyp(titeltyp));
    declare(QStringLiteral("m_ID"), DatenTyp(m_ID));
    declare(QStringLiteral("m_Index"), DatenTyp(m_Index));
}

void GefTabellenRahmen::setzeSpaltenformate(const quint32 (&formate)[6])
{
    Variable* v = getVar(QStringLiteral("tabellenDaten"));
    TabListeSum* t = v ? v->value().table() : nullptr;
    if (!t) {
        rs_logAssert("gefbaum/gefvars", __LINE__, "%s", m_rahmen.fehlendeTabelle);
        return;
    }
    for (int c = 0; c < 6; ++c)
        if (formate[c])
            t->setFormatFlags(c, formate[c]);
}
