#pragma once
// Program-wide state of the host: tax year, module switches, head values of
// the forms, and the program options read from the settings file.

#include "kernix_export.h"

#include <QHash>
#include <QString>
#include <QVariant>

typedef int WelcherFreibetragType;
typedef int BundeslandType;

class KERNIX_EXPORT GlobalInst {
public:
    int getSteuerjahr_4(int = 0) const { return 2015; }
    WelcherFreibetragType WelcherFreibetrag() const { return m_freibetrag; }
    void SetWelcherFreibetrag(WelcherFreibetragType w) { m_freibetrag = w; }
    bool isModiActive(int mode) const;
    void setModiActive(int mode, bool on);
    bool isQELVersion() const { return false; }
    void setFormInfo(const QString& key, const QString& value) { m_formInfo.insert(key, value); }
    QString getFormInfoS(const QString& key) const { return m_formInfo.value(key); }
    void clearFormInfo() { m_formInfo.clear(); }
    void SetBundesland(BundeslandType b) { m_bundesland = b; }
    BundeslandType bundesland() const { return m_bundesland; }
    /// Back to the start state (tests).
    void reset();

private:
    QHash<QString, QString> m_formInfo;
    QHash<int, bool> m_modiOff;
    WelcherFreibetragType m_freibetrag = 0;
    BundeslandType m_bundesland = 17;
};

KERNIX_EXPORT GlobalInst* GetGlobal();
/// Federal state of a selection of the state combo box (17: none).
KERNIX_EXPORT BundeslandType MapBundeslandSelectionToBundeslandType(int selection);

/// An option with its "don't ask again" state.
class KERNIX_EXPORT rsOptionUI {
public:
    bool dontAskAgain = false;
    QString key;
};

/// Program options by key, read from the settings file (INI, section
/// [options]); the file is named by GEF_SETTINGS or set by the host program.
class KERNIX_EXPORT rsOptionsGlobal {
public:
    static QString getOptionData(const QString& key, const QString& = QString());
    static bool getBoolOption(const QString& key, const QString& = QString());
    /// The option object or null when the key is not a known option.
    static rsOptionUI* getOptionUI(const QString& key, const QString& = QString());
    static void setOption(const QString& key, const QVariant& value);
    /// Reads the options from an INI file; false when it cannot be read.
    static bool loadFile(const QString& path, QString* error = nullptr);
    /// Writes the "don't ask again" states back when a file is set.
    static bool saveFile(QString* error = nullptr);
    static void reset();
};
