// The language choice dialog switches the running main window to the shipped language files.
// With HRX_SCREENSHOT_DIR set (under a real display server such as Xvfb), the main window and
// the channel editor are saved there in each language, and the dialog once, as it is chosen.

#include "windowfixture.h"

#include "app/ui/mainwindow.h"
#include "core/lists/views.h"
#include "core/records/programstate.h"
#include "core/services/language.h"
#include "editors/channels/ui/channeleditordialog.h"
#include "editors/frame/ui/recordlaunch.h"
#include "shell/programinstance.h"
#include "shell/viewstate.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace hrx::test {
namespace {

class LanguageScreens : public WindowFixture {
protected:
    // Opens the language dialog through its command, picks `row` and presses OK; the dialog
    // is saved as `shot` first when that is not empty.
    void chooseLanguageRow(int row, const QString& shot) {
        bool chosen = false;
        QTimer answerer;
        QObject::connect(&answerer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || chosen) return;
            chosen = true;
            dialog->findChild<QComboBox*>(u"Combo1"_s)->setCurrentIndex(row);
            if (!shot.isEmpty()) {
                EXPECT_TRUE(dialog->grab().save(shot));
            }
            dialog->findChild<QPushButton*>(u"CommandOK"_s)->click();
        });
        answerer.start(10);
        window_->commandAction(u"MnuSetLanguage"_s)->trigger();
        EXPECT_TRUE(chosen);
    }
};

TEST_F(LanguageScreens, TheDialogSwitchesTheWindowAtRunTime) {
    ShowWindow();
    window_->resize(1280, 800);
    ASSERT_EQ(window_->commandAction(u"mnuFileSave"_s)->text(), u"&Save"_s);
    const QString dir = qEnvironmentVariable("HRX_SCREENSHOT_DIR");
    const auto shot = [&dir](const char* name) {
        return dir.isEmpty() ? QString() : QDir(dir).filePath(QString::fromLatin1(name));
    };
    struct Case {
        int row;
        int language;
        const char16_t* save; // the Save command as the language file has it
        const char* mainShot;
        const char* editorShot;
    };
    const Case cases[] = {
        {3, 4, u"&Speichern", "main-german.png", "channeleditor-german.png"},
        {1, 2, u"保存(&S)", "main-chinese.png", "channeleditor-chinese.png"},
        {4, 5, u"Со&хранить", "main-russian.png", "channeleditor-russian.png"},
        {0, 1, u"&Save", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        chooseLanguageRow(c.row, c.row == 3 ? shot("languagedialog.png") : QString());
        EXPECT_EQ(CurrentLanguage().index, c.language);
        EXPECT_EQ(window_->commandAction(u"mnuFileSave"_s)->text(), QString::fromUtf16(c.save));
        if (dir.isEmpty() || !c.mainShot) continue;
        QApplication::processEvents();
        EXPECT_TRUE(window_->grab().save(shot(c.mainShot)));
        Program().CurrentView = 0;
        Views().CurrentViewRow[0] = 1;
        ChannelEditorDialog editor(Cur, CurrentEditorContext(ViewNumber(View::Channels)));
        editor.show();
        QApplication::processEvents();
        EXPECT_TRUE(editor.grab().save(shot(c.editorShot)));
    }
}

} // namespace
} // namespace hrx::test
