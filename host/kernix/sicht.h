#pragma once
// Views of a data class. A view is a second data class derived from a
// form's class (its source) that shows part of the source's variables in a
// dialog of its own: the variables whose view number is the view's. The
// host builds the view as a child of its source through the source's view
// link; the view takes the source's values when it is built and when its
// dialog opens, and every edit stored in the view goes back into the source
// at once, so the source alone carries the values for the computations and
// the form output.
//
// implViewPtr(Source, View, number) states the view in the view class.

#include "datenbase.h"
#include "kernix_export.h"

namespace HostSicht {
/// The view takes every value of its source (the object that holds it).
KERNIX_EXPORT void vonQuelle(DatenBase* sicht);
/// The source takes the values of the view's own variables.
KERNIX_EXPORT void zurQuelle(DatenBase* sicht);
/// Whether a link declaration opens a view (view number with bit 31): its
/// control belongs to the source's dialog.
inline bool istSichtLink(quint32 viewNo) { return (viewNo & 0x80000000u) != 0; }
} // namespace HostSicht

#define implViewPtr(Quelle, Sicht, Nummer)                                                                      \
public:                                                                                                         \
    unsigned int ViewNo() override { return Nummer; }                                                           \
    QString IDname() override { return QStringLiteral(#Sicht); }                                                \
    void Creat() override                                                                                       \
    {                                                                                                           \
        Quelle::Creat();                                                                                        \
        HostSicht::vonQuelle(this);                                                                             \
    }                                                                                                           \
    int initAfterOpen() override                                                                                \
    {                                                                                                           \
        HostSicht::vonQuelle(this);                                                                             \
        return Quelle::initAfterOpen();                                                                         \
    }                                                                                                           \
    int Set(int mode) override                                                                                  \
    {                                                                                                           \
        const int r = Quelle::Set(mode);                                                                        \
        HostSicht::zurQuelle(this);                                                                             \
        return r;                                                                                               \
    }
