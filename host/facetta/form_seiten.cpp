#include "form_seiten.h"

#include "logging.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

// ---------------------------------------------------------------------------
// Output values of the scalar field types

namespace {
FormWert skalar(const QString& text, bool zitiert, FormWert::Typ typ = FormWert::Zahl)
{
    FormWert w;
    w.art = FormWert::Skalar;
    w.typ = typ;
    w.skalar = text;
    w.zitiert = zitiert;
    return w;
}
} // namespace

FormWert formWert(const QString& v)
{
    return v.isEmpty() ? FormWert() : skalar(v, true, FormWert::Text);
}

FormWert formWert(bool v)
{
    return v ? skalar(QStringLiteral("true"), false, FormWert::Schalter) : FormWert();
}

FormWert formWert(int v)
{
    return v == 0 ? FormWert() : skalar(QString::number(v), false);
}

FormWert formWert(unsigned int v)
{
    return v == 0 ? FormWert() : skalar(QString::number(v), false);
}

FormWert formWert(unsigned long v)
{
    return v == 0 ? FormWert() : skalar(QString::number(v), false);
}

FormWert formWert(quint8 v)
{
    return v == 0 ? FormWert() : skalar(QString::number(v), false);
}

FormWert formWert(double v)
{
    // NaN and infinity have no JSON form; they are written as texts.
    if (v == 0.0)
        return FormWert();
    if (v != v || v - v != 0.0)
        return skalar(QString::number(v), true, FormWert::Text);
    // A whole number is written with all its digits (a denominator of
    // 1000000, not 1e+06), as far as a double holds whole numbers exactly.
    if (std::fabs(v) < 9007199254740992.0 && std::trunc(v) == v)
        return skalar(QString::number(qint64(v)), false);
    return skalar(QString::number(v, 'g', QLocale::FloatingPointShortest), false);
}

FormWert formWert(const zDate& v)
{
    return v.isValid() ? skalar(v.toIsoString(), true, FormWert::Datum) : FormWert();
}

FormWert formWert(const EuroType& v)
{
    return v.isZero() ? FormWert() : skalar(v.toString(), true, FormWert::Betrag);
}

void formVerzeichnisUeberlauf()
{
    // The entry text of every guarded array; the source tells the directory apart.
    rs_logAssert("host/facetta/form_seiten", 1, "%s", "false && \"Arraygrenze überschritten!\"");
}

// ---------------------------------------------------------------------------
// Page kinds

namespace {
struct ArtName {
    FormSeitenArt art;
    const char* zugriff;
    const char* klasse;
    const char* schluessel;
};

const ArtName kArtNamen[] = {
    {FormSeitenArt::GEF1, "GEF1", "GEF_01", "GEF_01"},
    {FormSeitenArt::GEF2, "GEF2", "GEF_02", "GEF_02"},
    {FormSeitenArt::EST1D1, "EST1D1", "EST1D_01", "EST1D_01"},
    {FormSeitenArt::EST1D2, "EST1D2", "EST1D_02", "EST1D_02"},
    {FormSeitenArt::FB1, "FB1", "FB_01", "FB_01"},
    {FormSeitenArt::FB2, "FB2", "FB_02", "FB_02"},
    {FormSeitenArt::FE11, "FE11", "FE1_01", "FE1_01_GE"},
    {FormSeitenArt::FE1FB1, "FE1FB1", "FE1_01", "FE1_01_FB"},
    {FormSeitenArt::FE1LF1, "FE1LF1", "FE1_01", "FE1_01_LF"},
    {FormSeitenArt::FE1VV1, "FE1VV1", "FE1_01", "FE1_01_VV"},
    {FormSeitenArt::FE21, "FE21", "FE2_01", "FE2_01"},
    {FormSeitenArt::FE31, "FE31", "FE3_01", "FE3_01"},
    {FormSeitenArt::FE41, "FE41", "FE4_01", "FE4_01"},
    {FormSeitenArt::FE51, "FE51", "FE5_01", "FE5_01"},
    {FormSeitenArt::FEVM1, "FEVM1", "FEVM_01", "FEVM_01"},
    {FormSeitenArt::FEKAP1, "FEKAP1", "FEKAP_01", "FEKAP_01"},
    {FormSeitenArt::FEAUS11, "FEAUS11", "FEAUS1_01", "FEAUS1_01"},
    {FormSeitenArt::FEAUS21, "FEAUS21", "FEAUS2_01", "FEAUS2_01"},
    {FormSeitenArt::FGAUS1, "FGAUS1", "FGAUS_01", "FGAUS_01"},
    {FormSeitenArt::FGAUS2, "FGAUS2", "FGAUS_02", "FGAUS_02"},
    {FormSeitenArt::KAPGEF2, "KAPGEF2", "KAP_02", "KAP_02"},
    {FormSeitenArt::L1, "L1", "L_01", "L_01"},
    {FormSeitenArt::L3, "L3", "L_03", "L_03"},
    {FormSeitenArt::WB1, "WB1", "WB_01", "WB_01"},
    {FormSeitenArt::AllgAnlagen, "AllgAnlagen", "ANL", "ANL"},
};

const ArtName* artName(FormSeitenArt art)
{
    for (const ArtName& a : kArtNamen)
        if (a.art == art)
            return &a;
    return nullptr;
}
} // namespace

QString formSeitenZugriff(FormSeitenArt art)
{
    const ArtName* a = artName(art);
    return a ? QString::fromLatin1(a->zugriff) : QString();
}

QString formSeitenKlasse(FormSeitenArt art)
{
    const ArtName* a = artName(art);
    return a ? QString::fromLatin1(a->klasse) : QString();
}

QString formSeitenSchluessel(FormSeitenArt art)
{
    const ArtName* a = artName(art);
    return a ? QString::fromLatin1(a->schluessel) : QString();
}

// ---------------------------------------------------------------------------
// Common page operations

FormularSeite::~FormularSeite() = default;

void FormularSeite::setQuellDatenBase(DatenBase* db)
{
    m_quelle = db;
}

void FormularSeite::setQuellPfad(const QString& pfad)
{
    m_pfad = pfad;
}

void FormularSeite::vermerkeVerzeichnisueberlauf(unsigned index, unsigned groesse, int seite)
{
    if (index < groesse)
        return;
    // The indexes beyond the end follow one another; several writers of the
    // same pages place the same partners again.
    m_ueberlauf.anzahl = qMax(m_ueberlauf.anzahl, int(index - groesse + 1));
    m_ueberlauf.vonSeite = m_ueberlauf.vonSeite ? qMin(m_ueberlauf.vonSeite, seite) : seite;
    m_ueberlauf.bisSeite = qMax(m_ueberlauf.bisSeite, seite);
}

// ---------------------------------------------------------------------------
// Line references

namespace {
/// The code range of a reference code: its trailing zeros are wildcards.
quint64 bereichsbreite(quint32 gruppe)
{
    quint64 breite = 1;
    if (gruppe == 0)
        return breite;
    quint32 g = gruppe;
    while (g % 10 == 0) {
        g /= 10;
        breite *= 10;
    }
    return breite;
}
} // namespace

void ZeilenreferenzSeite::initZeilenreferenz(quint32 code, int, int)
{
    setZeilenreferenz(code, code);
}

QString ZeilenreferenzSeite::getZeilenreferenz(QList<quint32>& zeilenreferenzliste)
{
    if (!zeilenreferenzliste.contains(m_code))
        zeilenreferenzliste.append(m_code);
    const quint64 von = m_gruppe;
    const quint64 bis = von + bereichsbreite(m_gruppe);
    QList<quint32> imBereich;
    for (quint32 c : zeilenreferenzliste)
        if (c >= von && c < bis && !imBereich.contains(c))
            imBereich.append(c);
    std::sort(imBereich.begin(), imBereich.end());
    QStringList teile;
    for (quint32 c : imBereich)
        teile.append(QString::number(c));
    return teile.join(QStringLiteral(", "));
}

void FEAUS1_01::initZeilenreferenz(int quellenCode, unsigned long gruppe, int, int, int)
{
    setZeilenreferenz(quint32(quellenCode), quint32(gruppe));
}

// ---------------------------------------------------------------------------
// General attachments

void ANL::registerAttachment(int id, PrintDatenBase* printer, int last)
{
    Anlage* a = findAttachment(id, 0, 0, 0);
    if (!a) {
        Anlagen.emplace_back();
        a = &Anlagen.back();
        a->id = id;
    }
    a->drucker = printer;
    a->letzterParameter = last;
}

Anlage* ANL::findAttachment(int id, int, int, int)
{
    for (Anlage& a : Anlagen)
        if (a.id == id)
            return &a;
    return nullptr;
}
