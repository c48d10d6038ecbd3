// The folder memory of the file dialogs: each kind of file starts where that kind was last
// chosen, a proposed name lands in that folder, and a path of its own is left alone.

#include "shell/filefolders.h"

#include "core/records/programstate.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace hrx {
namespace {

class FileFolders : public ::testing::Test {
protected:
    static void SetUpTestSuite() { QStandardPaths::setTestModeEnabled(true); }
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        QSettings(u"CP_5N3"_s, u"CP_5N3"_s).remove(u"FileFolders"_s);
    }
    void TearDown() override { QSettings(u"CP_5N3"_s, u"CP_5N3"_s).remove(u"FileFolders"_s); }
    QString sub(const QString& name) const {
        QDir(dir_.path()).mkpath(name);
        return QDir(dir_.path()).filePath(name);
    }
    QTemporaryDir dir_;
};

TEST_F(FileFolders, EachKindStartsInTheFolderLastUsedForIt) {
    // Before any use the dialog starts as it is asked to.
    EXPECT_EQ(FileDialogStart(FileKind::Codeplug, u"new.rdt"_s), u"new.rdt"_s);
    EXPECT_EQ(FileDialogStart(FileKind::Csv), QString());

    const QString codeplugs = sub(u"codeplugs"_s);
    const QString lists = sub(u"lists"_s);
    RememberFileFolder(FileKind::Codeplug, codeplugs + u"/mine.rdt"_s);
    RememberFileFolder(FileKind::Csv, lists + u"/Channels.CSV"_s);
    RememberFileFolder(FileKind::Voice, lists, true);
    RememberFileFolder(FileKind::Csv, QString()); // a cancelled dialog changes nothing

    EXPECT_EQ(LastFileFolder(FileKind::Codeplug), codeplugs);
    EXPECT_EQ(FileDialogStart(FileKind::Codeplug), codeplugs);
    EXPECT_EQ(FileDialogStart(FileKind::Codeplug, u"new.rdt"_s), codeplugs + u"/new.rdt"_s);
    EXPECT_EQ(FileDialogStart(FileKind::Csv, u"Zones.CSV"_s), lists + u"/Zones.CSV"_s);
    EXPECT_EQ(FileDialogStart(FileKind::Voice), lists);
    // A path of its own is where the dialog starts; an unused kind is untouched.
    EXPECT_EQ(FileDialogStart(FileKind::Csv, codeplugs + u"/x.CSV"_s), codeplugs + u"/x.CSV"_s);
    EXPECT_EQ(LastFileFolder(FileKind::AppData), QString());

    // The memory outlives the program: it is in the program's settings.
    EXPECT_EQ(QSettings(u"CP_5N3"_s, u"CP_5N3"_s).value(u"FileFolders/Csv"_s).toString(), lists);
}

// A list file of the codeplug starts beside the codeplug's file until its kind has a folder;
// a codeplug without a file (new, or read from the radio) gives no folder.
TEST_F(FileFolders, ListFilesStartBesideTheCodeplugFirst) {
    const QString radios = sub(u"radios"_s);
    ShellView opened;
    opened.CurrentFile = radios + u"/mine.rdt"_s;
    opened.FileUntitled = false;
    const ShellView untitled; // "new.rdt", untitled

    EXPECT_EQ(ListFileDialogStart(FileKind::Csv, {}, opened), radios);
    EXPECT_EQ(ListFileDialogStart(FileKind::Csv, u"mine"_s, opened), radios + u"/mine"_s);
    EXPECT_EQ(ListFileDialogStart(FileKind::Csv, u"mine"_s, untitled), u"mine"_s);
    EXPECT_EQ(ListFileDialogStart(FileKind::Csv, {}, untitled), QString());

    const QString lists = sub(u"lists"_s);
    RememberFileFolder(FileKind::Csv, lists + u"/Zones.CSV"_s);
    EXPECT_EQ(ListFileDialogStart(FileKind::Csv, u"mine"_s, opened), lists + u"/mine"_s);
    EXPECT_EQ(ListFileDialogStart(FileKind::AppData, {}, opened), radios);
    const QString own = lists + u"/x.CSV"_s;
    EXPECT_EQ(ListFileDialogStart(FileKind::AppData, own, opened), own);
}

} // namespace
} // namespace hrx
