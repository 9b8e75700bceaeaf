#pragma once
#include <QtCore/qglobal.h>
#if defined(KERNIX_LIBRARY)
#define KERNIX_EXPORT Q_DECL_EXPORT
#else
#define KERNIX_EXPORT Q_DECL_IMPORT
#endif
