#pragma once
// What the dialog tests share: the widget application the dialogs need
// (headless under QT_QPA_PLATFORM=offscreen) and a fixture that drives
// dialogs with scripted answers to their questions.

#include "dlg_driver.h"
#include "dlg_host.h"
#include "msg.h"
#include "widgetapp.h"

#include <QApplication>
#include <QImage>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

/// True when the widget, drawn, shows more than one colour.
inline bool zeigtInhalt(QWidget* w)
{
    const QImage bild = w->grab().toImage();
    if (bild.isNull())
        return false;
    const QRgb erstes = bild.pixel(0, 0);
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixel(x, y) != erstes)
                return true;
    return false;
}

/// Dialogs driven by control id; questions are answered from the script
/// (No without one), and the case's recalculation after each edit is left
/// out so that the dialog's own reactions are what the test sees.
class DialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ensureWidgetApp()) << "dialogs need a QApplication";
        MessageAnswers::reset();
        MessageAnswers::setMode(MessageAnswers::Scripted);
        DialogHost::setRecalculation([]() {});
    }
    void TearDown() override
    {
        schliesseDialoge();
        DialogHost::setRecalculation(std::function<void()>());
        MessageAnswers::reset();
    }
    void schliesseDialoge()
    {
        fahrer.closeAll();
        DialogDriver::processEvents();
    }
    bool edit(int id, const QString& wert)
    {
        const bool ok = fahrer.edit(id, wert);
        EXPECT_TRUE(ok) << id << ": " << qPrintable(fahrer.lastError());
        return ok;
    }
    /// The texts of the boxes shown since the transcript was last cleared.
    static QStringList texte()
    {
        QStringList t;
        for (const MessageRecord& m : MessageAnswers::transcript())
            t << m.text;
        return t;
    }

    DialogDriver fahrer;
};
