#pragma once
// The case store: a tax case as one human-readable JSON file. Objects are
// written in tree order, variables in table order, and only values that
// differ from their declared default or empty value; saves are atomic and a
// file that cannot be read is refused with the file and the place named.

#include "kernix_export.h"

#include <QByteArray>
#include <QString>

class DatenBase;
class Steuer;

class KERNIX_EXPORT CaseStore {
public:
    /// Format name in the file header.
    static QString formatName();
    /// Data version written by this build (above every version the
    /// conversions after loading test for).
    static unsigned long datenVersion();

    static QByteArray serialize(Steuer* st);
    /// Writes the case atomically; on failure the file is left as it was.
    static bool save(Steuer* st, const QString& path, QString* error);

    /// Loads a case file into an empty tax case and runs the load protocol
    /// (conversions, after-load pass, recalculation). `vorjahr` 1 or 2 makes
    /// it a takeover of the previous year's data. On error the tax case is
    /// left empty and `error` names the file and the place.
    static bool load(Steuer* st, const QString& path, QString* error, int vorjahr = 0);
    static bool loadBytes(Steuer* st, const QByteArray& data, const QString& fileName, QString* error,
                          int vorjahr = 0);

    /// The recalculation after every edit, load and takeover: the overall
    /// update of each module root, twice.
    static void recalculate(Steuer* st);
    /// The recalculation running now (a number of its own for each call),
    /// 0 outside one. Within one run nothing but its passes changes the
    /// case, so that what one pass found in step a later pass of the same
    /// run may take as in step where its sources are as they were.
    static quint64 laufendeNeuberechnung();

    /// Why a result beyond the range of amounts is refused, for the user:
    /// names the object at which the first one was formed (Rechenort; else
    /// `ersatz`, may be null), or the object beneath it, and its amount left
    /// at the limit. `objekt` and `variable` receive them (the name empty
    /// when no amount is at the limit).
    static QString ueberschreitungsGrund(DatenBase* ersatz, DatenBase** objekt = nullptr, QString* variable = nullptr);
};
