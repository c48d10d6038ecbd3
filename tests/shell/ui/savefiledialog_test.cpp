// The save dialog adds the chosen filter's extension to a name typed without one, before it
// asks about replacing a file, so that the file shows in the open dialogs filtered to it.

#include "shell/ui/savefiledialog.h"

#include "support/sourcefiles.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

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
// to. The dialog's answer is not remembered: only the caller knows whether the file could be
// written there.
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
    EXPECT_EQ(LastFileFolder(FileKind::TestFrequency), dir.path());
    QSettings(u"CP_5N3"_s, u"CP_5N3"_s).remove(u"FileFolders"_s);
}

// The dialogs draw a folder without reading its files: a file whose read would never end (a
// pipe without a writer, a kernel file) cannot hold the program up. The folder's files are
// watched for being opened while an open dialog lists them; a pipe left waiting is freed
// after a while, so that a dialog that does open it fails the test rather than hangs it.
TEST(SaveFileDialog, TheDialogsListAFolderWithoutOpeningItsFiles) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile plain(dir.filePath(u"radio.rdt"_s));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write(QByteArray(4096, 'x'));
    plain.close();
    const QByteArray pipe = QFile::encodeName(dir.filePath(u"pipe"_s));
    ASSERT_EQ(mkfifo(pipe.constData(), 0600), 0);
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, QFile::encodeName(dir.path()).constData(), IN_OPEN), 0);

    std::atomic<bool> listed = false, freed = false;
    std::thread freer([&] {
        for (int i = 0; i < 100 && !listed; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (listed) return;
        const int writer = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) {
            freed = true;
            ::close(writer);
        }
    });
    QString type;
    OnDialog([&](QFileDialog* d) {
        auto* model = d->findChild<QFileSystemModel*>();
        ASSERT_NE(model, nullptr);
        QElapsedTimer waited;
        waited.start();
        // Listed once the file has a type, which is where a look into it would be made.
        while (waited.elapsed() < 5000 && type.isEmpty()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            type = model->type(model->index(dir.filePath(u"radio.rdt"_s)));
        }
        d->reject();
    });
    GetOpenFileName(nullptr, FileKind::Codeplug, u"All (*)"_s, dir.filePath(u"x.rdt"_s));
    listed = true;
    freer.join();
    EXPECT_FALSE(freed) << "the dialog waited on the pipe";
    EXPECT_EQ(type, u"rdt File"_s) << "the folder was not listed";

    QStringList opened;
    alignas(inotify_event) char events[4096];
    for (ssize_t n; (n = ::read(watch, events, sizeof events)) > 0;)
        for (ssize_t at = 0; at < n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(events + at);
            if (e->len > 0) opened << QFile::decodeName(e->name);
            at += ssize_t(sizeof(inotify_event) + e->len);
        }
    ::close(watch);
    EXPECT_TRUE(opened.isEmpty()) << opened.join(u' ').toStdString();
}

// Every file dialog of the program goes through these, so that each starts in its kind's
// folder and the save dialogs add their filter's extension.
TEST(SaveFileDialog, TheProgramsFileDialogsAreThese) {
    const QStringList direct = test::SourceFilesContaining(
        {"getSaveFileName(", "getOpenFileName(", "getOpenFileNames(", "getExistingDirectory("},
        u"shell/ui/savefiledialog."_s);
    EXPECT_TRUE(direct.isEmpty()) << direct.join(u'\n').toStdString();
}

} // namespace
} // namespace hrx
