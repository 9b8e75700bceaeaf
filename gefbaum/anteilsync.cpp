#include "anteilsync.h"

#include "datenbase.h"

void AnteilZeile::setze(const int& n, const QString& nm, const DatenTyp& s2, const DatenTyp& s3,
                        const DatenTyp& s4, const DatenTyp& s5, const bool& u)
{
    nummer = n;
    name = nm;
    spalte2 = s2;
    spalte3 = s3;
    spalte4 = s4;
    spalte5 = s5;
    unbestaetigt = u;
}

void ArrayZeile::setze(const int& n, DatenBase* const& e, const bool& u)
{
    nummer = n;
    element = e;
    unbestaetigt = u;
}

int updateAnteilstabelle(DatenBase*, const QString&, const QString&, const QList<QString>&, const QList<QString>&,
                         DatenBase*, const int&, const QString&, const QString&)
{
    return 0;
}

int updateAnteilstabelle6(DatenBase*, const QString&, const QString&, const QList<QString>&,
                          const QList<QString>&, DatenBase*, const int&, const QString&, const QString&)
{
    return 0;
}

int updateAnteilstabelleArray(DatenBase*, const QString&, const QString&, const QList<QString>&,
                              const QList<QString>&, DatenBase*, const int&, const QString&, const QString&)
{
    return 0;
}

bool frageLoeschenBeteiligte(QWidget*) { return true; }
