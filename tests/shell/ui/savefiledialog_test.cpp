// The save dialog adds the chosen filter's extension to a name typed without one, before it
// asks about replacing a file, so that the file shows in the open dialogs filtered to it.

#include "shell/ui/savefiledialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace hrx {
namespace {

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
    EXPECT_EQ(GetSaveFileName(nullptr, dir.path(), filters), dir.filePath(u"export1.LSTJ"_s));

    OnDialog([](QFileDialog* d) {
        d->selectFile(u"export2.json"_s);
        Accept(d);
    });
    EXPECT_EQ(GetSaveFileName(nullptr, dir.path(), filters), dir.filePath(u"export2.json"_s));

    OnDialog([](QFileDialog* d) { d->reject(); });
    EXPECT_EQ(GetSaveFileName(nullptr, dir.path(), filters), QString());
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
    EXPECT_EQ(GetSaveFileName(nullptr, dir.path(), u"List (*.LSTJ)"_s), QString());
    EXPECT_TRUE(asked.contains(u"export1.LSTJ"_s)) << asked.toStdString();
}

// Every save dialog of the program goes through GetSaveFileName, so that each adds its
// filter's extension.
TEST(SaveFileDialog, TheProgramsSaveDialogsAreThisOne) {
    QStringList direct;
    QDirIterator it(QStringLiteral(HRX_SOURCE_DIR), {u"*.cpp"_s, u"*.h"_s}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.contains(u"shell/ui/savefiledialog."_s)) continue;
        QFile file(path);
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains("getSaveFileName("))
            direct << path;
    }
    EXPECT_TRUE(direct.isEmpty()) << direct.join(u'\n').toStdString();
}

} // namespace
} // namespace hrx
