/*
 * Brings a loaded case into step with its partner list, or refuses it where stored amounts can't
 * be matched to a partner. The constructor does the first half: it gathers the partners' numbers,
 * corrects variants throughout the tree, then compares the entries of tables and record lists with
 * those numbers. What can be judged only after the forms have updated themselves is noted in
 * m_varianten and m_fehlend. schliesseAb later compares these notes with the objects as they then
 * stand and shows the collected hints in one message. The first refusal ends the run and
 * suppresses that message.
 */
#include "gefladepruefung.h"

#include "gef0004.h"
#include "gef0004a.h"
#include "gefbaum.h"
#include "gefsatzliste.h"
#include "geftabelle.h"

#include "arraydlist.h"
#include "datenbase.h"
#include "mainwin.h"
#include "msg.h"
#include "steuer.h"
#include "tabliste.h"
#include "varlist.h"

#include <QHash>

#include <algorithm>

namespace {

/// The objects under `o` (itself first), in the order of the file.
void sammle(DatenBase* o, QList<QPointer<DatenBase>>& alle)
{
    // Parents come before their children, so index 0 is the start object and a form gets its
    // place's variant before its own places are examined. The guarded pointers turn null if a
    // later step deletes an object that is still in the list.
    alle.append(QPointer<DatenBase>(o));
    for (DatenBase* k : o->childObjects())
        sammle(k, alle);
}

/// A partner as the messages name him: by his names, else by his place in
/// the list (from 0).
QString name(const Gef0004a_& b, int platz)
{
    // Trimming drops the blank left over when one of the two names is empty. With both empty,
    // place 2 gives "3. Beteiligter".
    const QString n = (b.gef4a_Vorname + QLatin1Char(' ') + b.gef4a_Name).trimmed();
    return n.isEmpty() ? QStringLiteral("%1. Beteiligter").arg(platz + 1) : n;
}

/// The object's own "vari", or 0 when it has none.
int variVon(DatenBase* o)
{
    // A "vari" of another type reads as 0 too, so callers can't tell 0 from absent.
    Variable* v = o->getVar(QStringLiteral("vari"));
    return v && v->value().typeCode() == DatenTyp::Int ? v->value().toInt() : 0;
}

// Writes to an existing integer "vari" and otherwise does nothing; it neither creates the variable
// nor changes its type.
void setzeVari(DatenBase* o, int wert)
{
    if (Variable* v = o->getVar(QStringLiteral("vari")))
        if (v->value().typeCode() == DatenTyp::Int)
            v->value().setInt(wert);
}

/// Whether a cell holds anything: an amount, a number, a mark or a text.
bool belegt(const DatenTyp& d)
{
    // Decides whether a surplus row may be dropped. Types not named here count as empty, so a cell
    // of such a type doesn't keep its row.
    switch (d.typeCode()) {
    case DatenTyp::Euro: return !d.toEuro().isZero();
    case DatenTyp::Int:
    case DatenTyp::UInt:
    case DatenTyp::Bool:
    case DatenTyp::Double: return d.toDouble() != 0.0;
    case DatenTyp::String: return !d.toString().isEmpty();
    default: return false;
    }
}

bool belegt(const GefSatzBasis& s)
{
    // One value with an amount, a percentage or a whole number other than zero makes the record
    // count as filled.
    for (const SatzWert& w : s.werte)
        if (!w.betrag.isZero() || w.prozent != 0.0 || w.ganz != 0)
            return true;
    return false;
}

QString nummernText(const QList<unsigned>& nummern)
{
    QStringList t;
    for (unsigned n : nummern)
        t << QString::number(n);
    return t.join(QStringLiteral(", "));
}

// Starts with a blank because verweigere appends it to a finished sentence.
const QString kNichtGeladen = QStringLiteral(" Die Datei wird nicht geladen.");

} // namespace

GefLadepruefung::GefLadepruefung(Gef_& wurzel, bool zeilen) : m_wurzel(wurzel), m_zeilen(zeilen)
{
    // The numbers come first because pruefeEintraege measures every entry against m_nummern. After
    // a duplicate number that set is still empty and the later passes would have nothing to go by.
    if (!pruefeNummern())
        return;
    // The variants first: a table asks the form above it for its rows by
    // the form's variant.
    QList<QPointer<DatenBase>> alle;
    sammle(&wurzel, alle);
    for (const QPointer<DatenBase>& o : qAsConst(alle))
        if (o && !pruefeVarianten(o))
            return;
    // Without a partner list the tables keep their rows as they are.
    auto* liste = dynamic_cast<Gef0004_*>(wurzel.Gef0004_Ptr);
    // With `zeilen` false the check ends after numbers and variants; m_fehlend then stays empty
    // and schliesseAb has just the variants to look at.
    if (!zeilen || !liste || !liste->Gef0004a_Arr)
        return;
    // Collected anew, so that this pass walks the tree as the variant pass left it and not the
    // earlier snapshot.
    alle.clear();
    sammle(&wurzel, alle);
    for (const QPointer<DatenBase>& o : qAsConst(alle)) {
        if (!o)
            continue;
        // The dynamic casts here are what permits the static casts in pruefeTabelle and
        // pruefeSatzliste; those two must not be called with other objects.
        if (dynamic_cast<GefTabellenRahmen*>(o.data()) && !pruefeTabelle(o))
            return;
        if (dynamic_cast<GefSatzlisteBasis*>(o.data()) && !pruefeSatzliste(o))
            return;
    }
}

void GefLadepruefung::verweigere(DatenBase* objekt, const QString& stelle, const QString& grund)
{
    // Set even when there is no Steuer object to report to, since schliesseAb relies on it. The
    // caller still has to stop by itself, which the check methods do by returning false.
    m_verweigert = true;
    if (Steuer* st = GetSteuerPtr(-1))
        st->verweigereLaden(objekt, stelle, grund + kNichtGeladen);
}

bool GefLadepruefung::pruefeNummern()
{
    auto* liste = dynamic_cast<Gef0004_*>(m_wurzel.Gef0004_Ptr);
    ArrayDlist_U* arr = liste ? liste->Gef0004a_Arr : nullptr;
    if (!arr)
        return true;
    // Maps a number to its first bearer and his place, so that the message can name both partners
    // of a duplicate.
    QHash<unsigned, QPair<Gef0004a_*, int>> traeger;
    for (int i = 0; i < arr->Dim(); ++i) {
        auto* b = dynamic_cast<Gef0004a_*>(arr->Get(i));
        if (!b)
            continue;
        // A partner without a number yet (0) gets one from the list when it
        // is next edited.
        const unsigned nr = b->gef4a_laufendeNummer;
        // The number 0 is exempt: partners numbered 1, 0, 0, 3 pass, whereas 1, 4, 4 is refused at
        // the third partner.
        const auto erster = traeger.constFind(nr);
        if (erster != traeger.constEnd() && nr != 0) {
            verweigere(b, QStringLiteral("vars/gef4a_laufendeNummer"),
                       QStringLiteral("Die Beteiligten %1 und %2 tragen beide die laufende Nummer %3. Die Zeilen "
                                      "der Tabellen gehören über diese Nummer zu ihrem Beteiligten; welche wem "
                                      "gehört, ist nicht zu erkennen.")
                           .arg(name(*erster->first, erster->second), name(*b, i))
                           .arg(nr));
            return false;
        }
        traeger.insert(nr, qMakePair(b, i));
    }
    // Filled only once the whole list has passed. A 0 goes in as well if some partner bears it,
    // and the tables are then expected to hold one entry numbered 0.
    for (auto it = traeger.cbegin(); it != traeger.cend(); ++it)
        m_nummern.insert(it.key());
    return true;
}

// Works from the holder: the declaration of a place says which variant belongs there, and the form
// found in it is adjusted. Returns false only after a refusal.
bool GefLadepruefung::pruefeVarianten(DatenBase* o)
{
    rsVarListHash* t = o->varListHash();
    for (int i : t->structuralPositions()) {
        const VarDeklaration& d = t->declaration(i);
        const DatenTyp wert = t->valueAt(i);
        DatenBase* kind = wert.typeCode() == DatenTyp::Link ? wert.link() : nullptr;
        // An `instanz` of 0 means that the place prescribes no variant, so whatever the form
        // carries is left alone.
        const int richtig = d.instanz;
        // A place that fixes the variant of what it holds: the root's profit
        // forms (400, 600, 500), the letting income (100) and the like.
        if (!d.preferred || !kind || richtig == 0 || kind->GetVariante() == richtig)
            continue;
        // Must be read before SetVariante overwrites it; the comparison with "vari", the messages
        // and the repair note all need the stored value.
        const int gespeichert = kind->GetVariante();
        const QString platz = QStringLiteral("%1 unter %2").arg(d.name, o->GetPath(0));
        // The variant is the place's; the form's own copy of it follows
        // where it held the same.
        kind->SetVariante(quint16(richtig));
        // Stored with 600 at a place for 400, a "vari" of 600 becomes 400, while one of 3 keeps
        // its own meaning and stays.
        if (variVon(kind) == gespeichert)
            setzeVari(kind, richtig);
        const QString pfad = kind->GetPath(0);
        // A sub-form that the form of the place's variant does not have
        // shows the form of another kind.
        rsVarListHash* kt = kind->varListHash();
        // Asked after SetVariante, because the question is what a form of the place's variant
        // offers, not one of the stored variant.
        for (int k : kt->structuralPositions()) {
            const VarDeklaration& kd = kt->declaration(k);
            const DatenTyp kw = kt->valueAt(k);
            DatenBase* unter = kw.typeCode() == DatenTyp::Link ? kw.link() : nullptr;
            if (kd.preferred && unter && !kind->bietetKindAn(kd.name)) {
                verweigere(unter, QString(),
                           QStringLiteral("%1 ist mit der Variante %2 gespeichert, an seinem Platz %3 steht die "
                                          "Variante %4; ein Formular dieser Variante hat kein %5: an dem Platz "
                                          "steht das Formular einer anderen Art.")
                               .arg(pfad)
                               .arg(gespeichert)
                               .arg(platz)
                               .arg(richtig)
                               .arg(unter->className()));
                return false;
            }
        }
        // Records the sub-forms' values as they are now, for schliesseAb to see whether the form's
        // update changed them. The loop starts at 1 to leave out the form itself, and sub-forms
        // with both values 0 are omitted because they give nothing to compare.
        Variantenreparatur r{QPointer<DatenBase>(kind), platz, gespeichert, richtig, {}};
        QList<QPointer<DatenBase>> unter;
        sammle(kind, unter);
        for (int k = 1; k < unter.size(); ++k)
            if (DatenBase* u = unter.at(k))
                if (u->GetVariante() != 0 || variVon(u) != 0)
                    r.unterformen.push_back(Unterform{QPointer<DatenBase>(u), u->GetVariante(), variVon(u)});
        m_hinweise << QStringLiteral("%1 war mit der Variante %2 gespeichert; an seinem Platz %3 steht die Variante "
                                     "%4, auf sie ist es gesetzt worden.")
                          .arg(pfad)
                          .arg(gespeichert)
                          .arg(platz)
                          .arg(richtig);
        m_varianten.push_back(std::move(r));
    }
    return true;
}

// Serves tables and record lists alike through the functions in `e`. Partners 1, 2, 3 with entries
// 1, 2, 2, 7: the first two stay, 3 is lacking, and the second 2 and the 7 must be empty or the
// case is refused. With entries 1, 2, 3, 7 nobody is lacking, and the 7 goes even if it holds
// amounts.
bool GefLadepruefung::pruefeEintraege(const Eintraege& e)
{
    const QString pfad = e.halter->GetPath(0);
    const int n = e.anzahl();
    // The first entry of each partner's number; the partners without one.
    QHash<unsigned, int> erste;
    for (int i = 0; i < n; ++i) {
        const unsigned nr = e.nummer(i);
        if (m_nummern.contains(nr) && !erste.contains(nr))
            erste.insert(nr, i);
    }
    Fehlend f{QPointer<DatenBase>(e.halter), {}};
    for (unsigned nr : qAsConst(m_nummern))
        if (!erste.contains(nr))
            f.nummern.append(nr);
    // Ascending, so that the messages list the numbers in order whatever order m_nummern yields.
    std::sort(f.nummern.begin(), f.nummern.end());

    const QString wort = e.zeilen ? QStringLiteral("Zeile") : QStringLiteral("Eintrag");
    const QString der = e.zeilen ? QStringLiteral("die") : QStringLiteral("der");
    // Only collected in the loop and removed after it, so that the indices in `erste` and in the
    // messages stay valid. Ascending order is something the removal in pruefeTabelle depends on.
    QList<int> weg;
    for (int i = 0; i < n; ++i) {
        const unsigned nr = e.nummer(i);
        const auto vorher = erste.constFind(nr);
        if (vorher != erste.constEnd() && *vorher == i)
            continue;
        // True for a number no partner bears; false here means a repeat of an entry that comes
        // earlier.
        const bool fremd = vorher == erste.constEnd();
        // The entries of partners who are no longer in the list stay until
        // the tables are next brought in step: while every partner has his
        // own, such an entry is one of them, and it goes with its partner.
        if (fremd && f.nummern.isEmpty()) {
            // Leaves without a hint and without a look at its contents.
            weg.append(i);
            continue;
        }
        // A filled entry may hold the amounts of the very partner who lacks one, or compete with
        // that partner's first entry. Guessing could credit the wrong person, so the case is
        // refused before anything is removed from this table.
        if (e.belegt(i)) {
            const auto platz = e.platz(i);
            const QString wessen =
                fremd ? QStringLiteral("die kein Beteiligter trägt, während %1 %2 %3 fehlt")
                            .arg(e.zeilen ? QStringLiteral("die Zeile") : QStringLiteral("der Eintrag"),
                                 f.nummern.size() == 1 ? QStringLiteral("des Beteiligten")
                                                       : QStringLiteral("der Beteiligten"),
                                 nummernText(f.nummern))
                      : QStringLiteral("wie schon %1 %2. %3").arg(der).arg(*vorher + 1).arg(wort);
            verweigere(platz.first, platz.second,
                       QStringLiteral("%1 %2. %3 von %4 trägt die laufende Nummer %5, %6, und enthält Beträge; "
                                      "welchem Beteiligten sie gehören, ist nicht zu erkennen, und beim Abgleich "
                                      "mit den Beteiligten gingen sie verloren.")
                           .arg(e.zeilen ? QStringLiteral("Die") : QStringLiteral("Der"))
                           .arg(i + 1)
                           .arg(wort, pfad)
                           .arg(nr)
                           .arg(wessen));
            return false;
        }
        weg.append(i);
        m_hinweise << QStringLiteral("%1: %2 %3. %4 (laufende Nummer %5) %6 und war leer; %7 ist entfernt worden.")
                          .arg(pfad, der)
                          .arg(i + 1)
                          .arg(wort)
                          .arg(nr)
                          .arg(fremd ? QStringLiteral("gehörte keinem Beteiligten")
                                     : QStringLiteral("trug die Nummer %1 %2. %3")
                                           .arg(e.zeilen ? QStringLiteral("der") : QStringLiteral("des"))
                                           .arg(*vorher + 1)
                                           .arg(e.zeilen ? wort : QStringLiteral("Eintrags")),
                               e.zeilen ? QStringLiteral("sie") : QStringLiteral("er"));
    }
    // Before initAfterOpen, so that the builder meets the entries without the surplus ones.
    e.entferne(weg);
    if (!f.nummern.isEmpty()) {
        // The builder lays them now, so that the partners take the new
        // entries over with the others.
        e.halter->initAfterOpen();
        // Whether the builder really laid the entries is not assumed here; schliesseAb looks and
        // reports only those it finds.
        m_fehlend.push_back(std::move(f));
    }
    return true;
}

// Column 0 holds the partner's number. The functions capture locals by reference and are valid
// only during the call to pruefeEintraege.
bool GefLadepruefung::pruefeTabelle(DatenBase* o)
{
    auto* t = static_cast<GefTabellenRahmen*>(o);
    TabListeSum& zeilen = t->tabelle();
    Eintraege e;
    e.halter = t;
    e.zeilen = true;
    e.anzahl = [&zeilen] { return zeilen.getNumRows(); };
    e.nummer = [&zeilen](int r) { return zeilen.data(r, 0).toUInt(); };
    e.belegt = [t, &zeilen](int r) {
        // Only columns meant for input count; a row with nothing but values in other columns is
        // treated as empty.
        for (int c = 0; c < zeilen.getNumCols(); ++c)
            if (t->spalteEingegeben(c) && belegt(zeilen.data(r, c)))
                return true;
        return false;
    };
    e.platz = [t](int r) {
        return std::make_pair(static_cast<DatenBase*>(t), QStringLiteral("vars/tabellenDaten/rows[%1]").arg(r));
    };
    e.entferne = [&zeilen](const QList<int>& weg) {
        // From the back, because each removal moves the later rows up: for 2 and 4, removing row 2
        // first would make the old row 4 row 3.
        for (int i = weg.size() - 1; i >= 0; --i)
            zeilen.removeZeile(weg.at(i), false);
    };
    return pruefeEintraege(e);
}

bool GefLadepruefung::pruefeSatzliste(DatenBase* o)
{
    auto* l = static_cast<GefSatzlisteBasis*>(o);
    ArrayDlist_U* liste = l->GetListBoxArray();
    QList<GefSatzBasis*> saetze;
    // Indices in the functions below refer to `saetze`, not to the list, which may hold other
    // objects in between. Without a list there are no entries, and every partner counts as
    // lacking.
    for (int i = 0; liste && i < liste->Dim(); ++i)
        if (auto* s = dynamic_cast<GefSatzBasis*>(liste->Get(i)))
            saetze.append(s);
    Eintraege e;
    e.halter = l;
    e.zeilen = false;
    e.anzahl = [&saetze] { return saetze.size(); };
    e.nummer = [&saetze](int i) { return saetze.at(i)->nr; };
    e.belegt = [&saetze](int i) { return belegt(*saetze.at(i)); };
    e.platz = [&saetze, l](int i) {
        return std::make_pair(static_cast<DatenBase*>(saetze.at(i)), QStringLiteral("vars/") + l->art().nrName());
    };
    e.entferne = [&saetze, liste](const QList<int>& weg) {
        // Deletes by pointer, so the order doesn't matter here. The deleted records' pointers
        // remain in `saetze`, which must not be read after this.
        for (int i : weg)
            liste->deleteDB(saetze.at(i));
    };
    return pruefeEintraege(e);
}

// Belongs after the forms' update and the builders' work; called earlier, it would compare the
// notes with an unchanged tree.
void GefLadepruefung::schliesseAb()
{
    if (m_verweigert)
        return;
    // A mended form whose sub-forms its update numbered anew held the
    // sub-forms of the variant it was stored with: another kind's form.
    for (const Variantenreparatur& r : m_varianten) {
        if (!r.form)
            continue;
        for (const Unterform& u : r.unterformen) {
            if (!u.objekt)
                continue;
            // A recorded 0 is not compared: a sub-form that receives its first variant now is no
            // sign of another kind, whereas one that went from 7 to 8 is.
            const bool variante = u.variante != 0 && u.objekt->GetVariante() != u.variante;
            const bool vari = u.vari != 0 && variVon(u.objekt) != u.vari;
            if (!variante && !vari)
                continue;
            verweigere(u.objekt, variante ? QStringLiteral("variante") : QStringLiteral("vars/vari"),
                       QStringLiteral("%1 ist mit der Variante %2 gespeichert, an seinem Platz %3 steht die Variante "
                                      "%4; sein Unterformular %5 trägt die Variante %6, die zu einem Formular der "
                                      "Variante %2 gehört: an dem Platz steht das Formular einer anderen Art.")
                           .arg(r.form->GetPath(0))
                           .arg(r.gespeichert)
                           .arg(r.platz)
                           .arg(r.richtig)
                           .arg(u.objekt->className())
                           .arg(variante ? u.variante : u.vari));
            return;
        }
    }
    // The rows and records the builders laid.
    for (const Fehlend& f : m_fehlend) {
        if (!f.tabelle)
            continue;
        // The numbers present now, read from column 0 of a table or from the records of a list.
        QSet<unsigned> da;
        if (auto* t = dynamic_cast<GefTabellenRahmen*>(f.tabelle.data())) {
            for (int r = 0; r < t->tabelle().getNumRows(); ++r)
                da.insert(t->tabelle().data(r, 0).toUInt());
        } else if (ArrayDlist_U* saetze = f.tabelle->GetListBoxArray()) {
            for (int i = 0; i < saetze->Dim(); ++i)
                if (auto* s = dynamic_cast<GefSatzBasis*>(saetze->Get(i)))
                    da.insert(s->nr);
        }
        // Walks the noted numbers and not `da`, which keeps them sorted and leaves out entries
        // that existed before. Those still lacking get no hint.
        QList<unsigned> gelegt;
        for (unsigned nr : f.nummern)
            if (da.contains(nr))
                gelegt.append(nr);
        if (gelegt.isEmpty())
            continue;
        const bool tabelle = dynamic_cast<GefTabellenRahmen*>(f.tabelle.data()) != nullptr;
        const bool einer = gelegt.size() == 1;
        const QString was = tabelle ? (einer ? QStringLiteral("die Zeile des Beteiligten %1 fehlte; sie ist")
                                             : QStringLiteral("die Zeilen der Beteiligten %1 fehlten; sie sind"))
                                    : (einer ? QStringLiteral("der Eintrag des Beteiligten %1 fehlte; er ist")
                                             : QStringLiteral("die Einträge der Beteiligten %1 fehlten; sie sind"));
        m_hinweise << f.tabelle->GetPath(0) + QStringLiteral(": ") + was.arg(nummernText(gelegt))
                          + QStringLiteral(" ohne Beträge angelegt worden.");
    }
    // A case that needed no change loads without a message.
    if (m_hinweise.isEmpty())
        return;
    RS_Message(rsCommonApplication::commonMainWidget(),
               QStringLiteral("Die gespeicherten Angaben passten nicht zu den Beteiligten und sind beim Laden "
                              "angepasst worden:\n- ")
                   + m_hinweise.join(QStringLiteral("\n- "))
                   + QStringLiteral("\nBitte überprüfen Sie die Angaben und speichern Sie den Fall."),
               QStringLiteral("Hinweis"), BoxStil::Information, -1, false);
}
