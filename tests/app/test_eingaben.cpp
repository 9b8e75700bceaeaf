// What a user can enter through gefhost: the variables a class declares in
// an override of its base reach `vars` and the dialog.

#include <QFile>
#include <QMap>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "gefhostlauf.h"

namespace {

/// Runs the lines of `skript` with `gefhost run` on the case; the error
/// text when it failed.
QString fuehreAus(const QString& fall, const QString& skript)
{
    const QString datei = fall + QStringLiteral(".skript");
    if (!writeAll(datei, skript.toUtf8()))
        return QStringLiteral("cannot write ") + datei;
    const Lauf r = gefhost({QStringLiteral("run"), fall, datei});
    return r.rc == 0 ? QString() : r.err;
}

/// The columns of the line of `vars` that lists the variable `name`.
QMap<QString, QString> varsZeile(const QString& out, const QString& name)
{
    const QStringList zeilen = out.split(QLatin1Char('\n'));
    int kopf = 0;
    while (kopf < zeilen.size() && !zeilen.at(kopf).startsWith(QLatin1String("name\t")))
        ++kopf;
    if (kopf == zeilen.size())
        return {};
    const QStringList spalten = zeilen.at(kopf).split(QLatin1Char('\t'));
    for (int i = kopf + 1; i < zeilen.size(); ++i) {
        const QStringList werte = zeilen.at(i).split(QLatin1Char('\t'));
        if (werte.first() != name)
            continue;
        QMap<QString, QString> z;
        for (int k = 0; k < spalten.size() && k < werte.size(); ++k)
            z.insert(spalten.at(k), werte.at(k));
        return z;
    }
    return {};
}

class Eingaben : public ::testing::Test {
protected:
    void SetUp() override
    {
        fall = dir.filePath(QStringLiteral("fall.json"));
        const Lauf r = gefhost({QStringLiteral("new"), fall});
        ASSERT_EQ(r.rc, 0) << qPrintable(r.err);
    }
    QTemporaryDir dir;
    QString fall;
};

} // namespace

// The variables a class adds to its base's table through a virtual
// declaration: the base's constructor used to build the table before the
// class's own part existed, so the addition never ran. One row per class
// that declares in an override, under each parent it is reached by: `vars`
// lists the variable with its control, and a user's entry through the
// dialog is kept where the class keeps it.
TEST_F(Eingaben, EveryClassListsTheVariablesItAddsToItsBasesTable)
{
    struct Zeile {
        const char* eltern;      ///< the parent's path, added before the object
        const char* objekt;      ///< the object's path as the host names it once added
        const char* variable;
        const char* control;
        const char* eingabe;     ///< entered for the second partner (ListBox1=1)
        const char* partnerwert; ///< where the second partner keeps it, as `show` prints it
    };
    // The reason of a subsequent taxation under § 34a is the table's column
    // 10, one array per kind in the partner record: GE trade, FB
    // self-employment, LF agriculture and forestry (the variant is the
    // kind × 10 + 1).
    const Zeile zeilen[] = {
        {"Gef_[M]\\Gef0040_[0](400)\\Gef0048_", "Gef_[M]\\Gef0040_[0](400)\\Gef0048_(400)\\Gef0029_(4001)",
         "gef29_GrundNachversteuerung", "112", "gef29_GrundNachversteuerung=3", "gef4a_FEVM4_GE[10] = 3.00"},
        {"Gef_[M]\\Gef0040_[2](500)\\Gef0048_", "Gef_[M]\\Gef0040_[2](500)\\Gef0048_(500)\\Gef0029_(5001)",
         "gef29_GrundNachversteuerung", "112", "gef29_GrundNachversteuerung=2", "gef4a_FEVM4_FB[10] = 2.00"},
        {"Gef_[M]\\Gef0040_[1](600)\\Gef0048_", "Gef_[M]\\Gef0040_[1](600)\\Gef0048_(600)\\Gef0029_(6001)",
         "gef29_GrundNachversteuerung", "112", "gef29_GrundNachversteuerung=1", "gef4a_FEVM4_LF[10] = 1.00"},
    };
    int n = 0;
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.objekt);
        const QString f = dir.filePath(QStringLiteral("fall%1.json").arg(++n));
        ASSERT_EQ(gefhost({QStringLiteral("new"), f}).rc, 0);
        const QString eltern = QString::fromUtf8(z.eltern);
        QString skript = QStringLiteral("add 'Gef_[M]\\Gef0004_'\nadd 'Gef_[M]\\Gef0004_'\nadd 'Gef_[M]\\Gef0004_'\n"
                                        "set 'Gef_[M]\\Gef0004_\\Gef0004a_{1}' gef4a_Name=Albers\n"
                                        "set 'Gef_[M]\\Gef0004_\\Gef0004a_{2}' gef4a_Name=Brandt\n");
        skript += QStringLiteral("add '%1'\nadd '%2'\n").arg(eltern.section(QLatin1Char('\\'), 0, 1), eltern);
        ASSERT_EQ(fuehreAus(f, skript), QString());
        const QString klasse = QString::fromUtf8(z.objekt).section(QLatin1Char('\\'), -1).section(QLatin1Char('('), 0, 0);
        const Lauf neu = gefhost({QStringLiteral("add"), f, eltern + QLatin1Char('\\') + klasse});
        ASSERT_EQ(neu.rc, 0) << qPrintable(neu.err);
        const QString pfad = neu.out.trimmed();
        ASSERT_EQ(pfad, QString::fromUtf8(z.objekt));

        const Lauf vars = gefhost({QStringLiteral("vars"), f, pfad});
        ASSERT_EQ(vars.rc, 0) << qPrintable(vars.err);
        const QMap<QString, QString> zeile = varsZeile(vars.out, QLatin1String(z.variable));
        ASSERT_FALSE(zeile.isEmpty()) << z.variable << " is not listed:\n" << qPrintable(vars.out);
        EXPECT_EQ(zeile.value(QStringLiteral("control")), QLatin1String(z.control));

        const Lauf set = gefhost({QStringLiteral("set"), f, pfad, QStringLiteral("ListBox1=1"),
                                  QString::fromUtf8(z.eingabe)});
        ASSERT_EQ(set.rc, 0) << qPrintable(set.err);
        // Kept by the save and read back by the next load; the first partner
        // was not edited.
        const QString wert = QString::fromUtf8(z.partnerwert);
        const Lauf zweiter = gefhost({QStringLiteral("show"), f, QStringLiteral("Gef_[M]\\Gef0004_\\Gef0004a_{2}")});
        EXPECT_TRUE(zweiter.out.contains(wert)) << qPrintable(zweiter.out);
        const Lauf erster = gefhost({QStringLiteral("show"), f, QStringLiteral("Gef_[M]\\Gef0004_\\Gef0004a_{1}")});
        EXPECT_FALSE(erster.out.contains(wert.section(QLatin1Char(' '), 0, 0))) << qPrintable(erster.out);
    }
}
