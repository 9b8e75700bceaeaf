#pragma once
// What the declaration module exports: the marker function and the general
// data class. Everything else stays inside the module.
#include <QtCore/qglobal.h>

#if defined(GEF_LIBRARY)
#define GEF_EXPORT Q_DECL_EXPORT
#else
#define GEF_EXPORT Q_DECL_IMPORT
#endif

extern "C" GEF_EXPORT void VEMO2_ExportFunction();
