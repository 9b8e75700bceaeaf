/*
 * Keeps the program-wide state in two function-local statics: the GlobalInst behind GetGlobal()
 * and the option store behind options(). Options flow from the INI file into a key/value table,
 * from which the getters read. The "don't ask again" objects are created on demand from that
 * table, and saveFile() writes only their states back. loadFile() should therefore run before
 * getOptionUI() first creates such an object, since an existing one is not refreshed.
 */
#include "global.h"

#include <QFileInfo>
#include <QSettings>

// The table stores the switched-off state, so a mode that was never set counts as active.
bool GlobalInst::isModiActive(int mode) const { return !m_modiOff.value(mode, false); }
void GlobalInst::setModiActive(int mode, bool on) { m_modiOff.insert(mode, !on); }
void GlobalInst::reset() { *this = GlobalInst(); }

GlobalInst* GetGlobal()
{
    static GlobalInst g;
    return &g;
}

BundeslandType MapBundeslandSelectionToBundeslandType(int selection)
{
    // The state combo box lists the states 1..16 in their official order;
    // any other selection means no state.
    if (selection >= 1 && selection <= 16)
        return selection;
    // The same value as the start value of m_bundesland, so selection 0 or 17 both give "no
    // state".
    return 17;
}

namespace {
// Owns the option objects in uis and frees them at program end.
struct OptionState {
    QHash<QString, QVariant> values;
    QHash<QString, rsOptionUI*> uis;
    QString file;
    ~OptionState() { qDeleteAll(uis); }
};
OptionState& options()
{
    static OptionState s;
    return s;
}
// Options that carry a "don't ask again" state.
bool isAskOption(const QString& key) { return key == QLatin1String("WarningOnDelete"); }
} // namespace

QString rsOptionsGlobal::getOptionData(const QString& key, const QString&)
{
    return options().values.value(key).toString();
}

bool rsOptionsGlobal::getBoolOption(const QString& key, const QString&)
{
    // The comparison ignores case and outer blanks, so " Ja " is true; a missing key gives an
    // empty text and thus false.
    const QVariant v = options().values.value(key);
    const QString t = v.toString().trimmed().toLower();
    return t == QLatin1String("1") || t == QLatin1String("true") || t == QLatin1String("ja");
}

rsOptionUI* rsOptionsGlobal::getOptionUI(const QString& key, const QString&)
{
    if (!isAskOption(key))
        return nullptr;
    OptionState& s = options();
    // A reference to the hash slot: assigning to it stores the new object, and later calls return
    // the same pointer until reset() deletes it.
    rsOptionUI*& ui = s.uis[key];
    if (!ui) {
        ui = new rsOptionUI;
        ui->key = key;
        ui->dontAskAgain = getBoolOption(key + QStringLiteral("/dontAskAgain"));
    }
    return ui;
}

void rsOptionsGlobal::setOption(const QString& key, const QVariant& value) { options().values.insert(key, value); }

bool rsOptionsGlobal::loadFile(const QString& path, QString* error)
{
    // Checked separately because QSettings treats a missing file as empty and reports no error.
    if (!QFileInfo(path).isReadable()) {
        if (error)
            *error = QStringLiteral("%1: settings file cannot be read").arg(path);
        return false;
    }
    QSettings ini(path, QSettings::IniFormat);
    ini.setIniCodec("UTF-8");
    if (ini.status() != QSettings::NoError) {
        if (error)
            *error = QStringLiteral("%1: settings file is not a valid INI file").arg(path);
        return false;
    }
    OptionState& s = options();
    // Remembered only after a successful read; without it saveFile() does nothing and answers
    // true.
    s.file = path;
    ini.beginGroup(QStringLiteral("options"));
    // allKeys() includes subgroups, so "WarningOnDelete/dontAskAgain" arrives under the very key
    // that getOptionUI() asks for. Keys absent from the file keep their earlier values.
    for (const QString& k : ini.allKeys())
        s.values.insert(k, ini.value(k));
    ini.endGroup();
    return true;
}

bool rsOptionsGlobal::saveFile(QString* error)
{
    OptionState& s = options();
    if (s.file.isEmpty())
        return true;
    QSettings ini(s.file, QSettings::IniFormat);
    ini.setIniCodec("UTF-8");
    ini.beginGroup(QStringLiteral("options"));
    for (auto it = s.uis.constBegin(); it != s.uis.constEnd(); ++it)
        ini.setValue(it.key() + QStringLiteral("/dontAskAgain"), it.value()->dontAskAgain);
    ini.endGroup();
    // Forces the write now, so that status() below can report a failure.
    ini.sync();
    if (ini.status() != QSettings::NoError) {
        if (error)
            *error = QStringLiteral("%1: settings file cannot be written").arg(s.file);
        return false;
    }
    return true;
}

void rsOptionsGlobal::reset()
{
    OptionState& s = options();
    s.values.clear();
    // Pointers handed out by getOptionUI() become invalid here. qDeleteAll() leaves the dead
    // pointers in the hash, hence the clear() after it.
    qDeleteAll(s.uis);
    s.uis.clear();
    s.file.clear();
}
