// The save dialog adds the chosen filter's extension to a name typed without one, before it
// asks about replacing a file, so that the file shows in the open dialogs filtered to it.

#include "shell/ui/savefiledialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace hrx {
namespace {

// The dialogs remember their folders in the program's settings: in the test folders here.
const bool testSettings = [] {
    QStandardPaths::setTestModeEnabled(true);
    return true;
}();

TEST(SaveFileDialog, FilterSuffixIsTheFirstPatternsExtension) {
    const struct {
        const char16_t* filter;
        const char16_t* suffix;
    } cases[] = {
        {u"List File (*.LSTJ)", u"LSTJ"},
        {u"程序文件或BMP图片 (*.bin *.bmp)", u"bin"},
        {u" (*.CSV)", u"CSV"},
        {u"*.rdt", u"rdt"},
        {u"Settings (v2) (*.ini)", u"ini"},
        {u"All Files (*)", u""},
        {u"All Files (*.*)", u""},
        {u"", u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FilterSuffix(QString::fromUtf16(c.filter)), QString::fromUtf16(c.suffix))
            << QString::fromUtf16(c.filter).toStdString();
}

// The dialog's Save button (accept() is not public on a file dialog).
void Accept(QFileDialog* d) {
    QMetaObject::invokeMethod(d, "accept", Qt::DirectConnection);
}

// Runs `act` on the save dialog once it is open.
void OnDialog(std::function<void(QFileDialog*)> act) {
    QTimer::singleShot(0, [act = std::move(act)] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        act(dialog);
    });
}

TEST(SaveFileDialog, ANameWithoutExtensionTakesTheFiltersExtension) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString filters = u"App Data List (*.LSTJ)"_s;
    OnDialog([](QFileDialog* d) {
        d->selectFile(u"export1"_s);
        Accept(d);
    });
    EXPECT_EQ(GetSaveFileName(nullptr, FileKind::AppData, dir.path(), filters),
              dir.filePath(u"export1.LSTJ"_s));

    OnDialog([](QFileDialog* d) {
        d->selectFile(u"export2.json"_s);
        Accept(d);
    });
    EXPECT_EQ(GetSaveFileName(nullptr, FileKind::AppData, dir.path(), filters),
              dir.filePath(u"export2.json"_s));

    OnDialog([](QFileDialog* d) { d->reject(); });
    EXPECT_EQ(GetSaveFileName(nullptr, FileKind::AppData, dir.path(), filters), QString());
}

// The replace question is asked about the name with its extension.
TEST(SaveFileDialog, AnExistingFileOfTheFullNameIsAskedAbout) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile existing(dir.filePath(u"export1.LSTJ"_s));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    QString asked;
    OnDialog([&asked](QFileDialog* d) {
        d->selectFile(u"export1"_s);
        QTimer::singleShot(0, [&asked, d] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                asked = box->text();
                box->button(QMessageBox::No)->click();
            }
            d->reject();
        });
        Accept(d);
    });
    EXPECT_EQ(GetSaveFileName(nullptr, FileKind::AppData, dir.path(), u"List (*.LSTJ)"_s),
              QString());
    EXPECT_TRUE(asked.contains(u"export1.LSTJ"_s)) << asked.toStdString();
}

// A proposed name comes with the filter's extension in the folder the kind was last saved
// to, and the dialog's answer becomes that folder.
TEST(SaveFileDialog, AProposedNameStartsInTheKindsLastFolder) {
    ASSERT_TRUE(testSettings);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    RememberFileFolder(FileKind::TestFrequency, dir.filePath(u"older.EPM"_s));
    QString proposed;
    OnDialog([&proposed](QFileDialog* d) {
        proposed = d->selectedFiles().value(0);
        Accept(d);
    });
    EXPECT_EQ(GetSaveFileName(nullptr, FileKind::TestFrequency, u"mine"_s, u"Test (*.EPM)"_s),
              dir.filePath(u"mine.EPM"_s));
    EXPECT_EQ(proposed, dir.filePath(u"mine.EPM"_s));

    QDir(dir.path()).mkdir(u"later"_s);
    OnDialog([&dir](QFileDialog* d) {
        d->selectFile(dir.filePath(u"later/other.EPM"_s));
        Accept(d);
    });
    GetSaveFileName(nullptr, FileKind::TestFrequency, QString(), u"Test (*.EPM)"_s);
    EXPECT_EQ(LastFileFolder(FileKind::TestFrequency), dir.filePath(u"later"_s));
    QSettings(u"CP_5N3"_s, u"CP_5N3"_s).remove(u"FileFolders"_s);
}

// Every file dialog of the program goes through these, so that each starts in its kind's
// folder and the save dialogs add their filter's extension.
TEST(SaveFileDialog, TheProgramsFileDialogsAreThese) {
    QStringList direct;
    QDirIterator it(QStringLiteral(HRX_SOURCE_DIR), {u"*.cpp"_s, u"*.h"_s}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.contains(u"shell/ui/savefiledialog."_s)) continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QByteArray text = file.readAll();
        for (const char* call :
             {"getSaveFileName(", "getOpenFileName(", "getOpenFileNames(", "getExistingDirectory("})
            if (text.contains(call)) direct << path;
    }
    EXPECT_TRUE(direct.isEmpty()) << direct.join(u'\n').toStdString();
}

} // namespace
} // namespace hrx
