#pragma once
// Typed reads of a data object's variable by name. A variable that does not
// exist reads as the empty value of its type; nothing is logged.

#include "datenbase.h"

inline int getVarInt(DatenBase* db, const QString& name)
{
    Variable* v = db ? db->getVar(name, QString(), false) : nullptr;
    return v ? v->value().toInt() : 0;
}

inline double getVarDouble(DatenBase* db, const QString& name)
{
    Variable* v = db ? db->getVar(name, QString(), false) : nullptr;
    return v ? v->value().toDouble() : 0.0;
}

inline EuroType getVarEuro(DatenBase* db, const QString& name)
{
    Variable* v = db ? db->getVar(name, QString(), false) : nullptr;
    EuroType e;
    if (v)
        e = v->value();
    return e;
}

inline QString getVarText(DatenBase* db, const QString& name)
{
    Variable* v = db ? db->getVar(name, QString(), false) : nullptr;
    return v ? v->value().toString() : QString();
}

/// The object a link variable points to; null when the variable is missing
/// or holds no link.
inline DatenBase* getVarLink(DatenBase* db, const QString& name)
{
    Variable* v = db ? db->getVar(name, QString(), false) : nullptr;
    return v && v->value().typeCode() == DatenTyp::Link ? v->value().link() : nullptr;
}

inline zDate getVarDate(DatenBase* db, const QString& name)
{
    Variable* v = db ? db->getVar(name, QString(), false) : nullptr;
    return v ? v->value().toDate() : zDate();
}

/// The int variable named prefix + "_" + suffix, e.g. a partner's
/// "gef493_manuellEingetragen[1]_LB(3)". Exactly one "_" joins the two.
inline int getVarIntIndexed(DatenBase* db, const QString& prefix, const QString& suffix)
{
    QString name = prefix;
    while (name.endsWith(QLatin1Char('_')))
        name.chop(1);
    QString s = suffix;
    while (s.startsWith(QLatin1Char('_')))
        s.remove(0, 1);
    return getVarInt(db, name + QLatin1Char('_') + s);
}
