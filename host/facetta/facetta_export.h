/*
 * Marks symbols for export when building the library, import otherwise.
 */
#pragma once
#include <QtCore/qglobal.h>
#if defined(FACETTA_LIBRARY)
#define FACETTA_EXPORT Q_DECL_EXPORT
#else
#define FACETTA_EXPORT Q_DECL_IMPORT
#endif
