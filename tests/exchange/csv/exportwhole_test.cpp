// A CSV export that fails (a full disk, a folder in the way) or is killed part-way leaves the
// earlier file as it was, byte for byte, and the message names the file and the system's
// reason; a list set replaces its files together, only once every entry is written.

#include "csvfixture.h"

#include "exchange/csv/exportform.h"

#include "support/filesizelimit.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace hrx::test {
namespace {

// Room for every list file of the default codeplug, not for the received contacts of manyRx().
constexpr rlim_t FileLimit = 64 * 1024;
constexpr int RxKind = 15;

class ExportWhole : public CsvFixture {
protected:
    static void SetUpTestSuite() {
        CsvFixture::SetUpTestSuite();
        if (manyRx_) return;
        manyRx_ = std::make_unique<Codeplug>(defaults());
        for (int i = 0; i < 5000; ++i) {
            Contacts& c = manyRx_->RxContacts[size_t(i)];
            c.Valid = 1;
            c.Code = 3100000 + i;
            c.Name.set(u"Received %1"_s.arg(i));
        }
    }
    // The list set's names come from the language file the fixture installs.
    void SetUp() override {
        CsvFixture::SetUp();
        table_ = BuildListSetTable();
    }
    // The default codeplug with received contacts enough for a file several times FileLimit.
    static const Codeplug& manyRx() { return *manyRx_; }

    // A list set in the folder "set" whose list file and entries hold text of their own.
    void writeEarlierSet() {
        WriteTestFile(setPath(u"all.LST"_s), "earlier list\r\n");
        for (const ListSetEntry& e : table_)
            WriteTestFile(setPath(e.fileName), earlierEntry(e));
    }
    static QByteArray earlierEntry(const ListSetEntry& e) {
        return "earlier " + e.fileName.toLatin1() + "\r\n";
    }
    void expectEarlierSet() const {
        EXPECT_EQ(ReadTestFile(setPath(u"all.LST"_s)), "earlier list\r\n");
        for (const ListSetEntry& e : table_)
            EXPECT_EQ(ReadTestFile(setPath(e.fileName)), earlierEntry(e)) << "kind " << e.kind;
    }
    QString setPath(const QString& name) const { return tempPath(u"set/"_s + name); }
    QString rxEntryPath() const { return setPath(table_[RxKind].fileName); }
    QStringList filesIn(const QString& folder) const {
        return QDir(tempPath(folder)).entryList(QDir::Files | QDir::Hidden);
    }

    ListSetTable table_;

private:
    static std::unique_ptr<Codeplug> manyRx_;
};

std::unique_ptr<Codeplug> ExportWhole::manyRx_;

TEST_F(ExportWhole, AFullDiskLeavesTheEarlierFilesAndSaysWhichAndWhy) {
    ExportForm form(settings);
    const QString single = tempPath(u"one/rx.csv"_s);
    WriteTestFile(single, "earlier export\r\n");
    writeEarlierSet();
    form.setPath(ListKind::RxContacts, single);
    ExportOutcome one, set;
    {
        const FileSizeLimit limit(FileLimit);
        ASSERT_TRUE(limit.set());
        one = form.exportFiles(manyRx());
        set = form.exportListSet(manyRx(), setPath(u"all.LST"_s));
    }
    EXPECT_FALSE(one.ok);
    EXPECT_EQ(one.message, u"ExportToFileError---15--"_s + single + u": File too large"_s);
    EXPECT_EQ(ReadTestFile(single), "earlier export\r\n");
    EXPECT_EQ(filesIn(u"one"_s), QStringList{u"rx.csv"_s}) << "no temporary file is left";

    // The other entries fit, but none replaces its earlier file without the whole set.
    EXPECT_FALSE(set.ok);
    EXPECT_EQ(set.message, u"ExportToFileError---15--"_s + rxEntryPath() + u": File too large"_s);
    expectEarlierSet();
    EXPECT_EQ(filesIn(u"set"_s).size(), qsizetype(table_.size()) + 1);
}

TEST_F(ExportWhole, AKilledExportLeavesTheEarlierFileWhole) {
    const QString single = tempPath(u"rx.csv"_s);
    const QByteArray earlier = exportBytes(populated(), RxKind);
    WriteTestFile(single, earlier);
    ASSERT_TRUE(
        KillWhileWritingPast(FileLimit, [&] { ExportToFile(manyRx(), RxKind, single, settings); }));
    EXPECT_EQ(ReadTestFile(single), earlier);
}

// Cut off at the received contacts, after the entries before them were written: the set is
// the earlier one, none of its files new.
TEST_F(ExportWhole, AKilledListSetLeavesTheEarlierSet) {
    writeEarlierSet();
    ASSERT_TRUE(KillWhileWritingPast(
        FileLimit, [&] { ExportList(manyRx(), table_, setPath(u"all.LST"_s), settings); }));
    expectEarlierSet();
}

TEST_F(ExportWhole, AFolderInTheWayIsNamed) {
    ASSERT_TRUE(QDir().mkpath(tempPath(u"ids.csv"_s)));
    const ExportResult one = ExportToFile(defaults(), 1, tempPath(u"ids.csv"_s), settings);
    EXPECT_EQ(one.message,
              u"ExportToFileError---1--"_s + tempPath(u"ids.csv"_s) + u": Is a directory"_s);

    // An entry: reported, and no file of the earlier set replaced.
    writeEarlierSet();
    const QString entry = setPath(table_[2].fileName);
    ASSERT_TRUE(QFile::remove(entry) && QDir().mkpath(entry));
    ExportForm form(settings);
    const ExportOutcome set = form.exportListSet(defaults(), setPath(u"all.LST"_s));
    EXPECT_FALSE(set.ok);
    EXPECT_EQ(set.message, u"ExportToFileError---2--"_s + entry + u": Is a directory"_s);
    EXPECT_EQ(ReadTestFile(setPath(u"all.LST"_s)), "earlier list\r\n");
    EXPECT_EQ(ReadTestFile(setPath(table_[3].fileName)), earlierEntry(table_[3]));

    // The list file itself: the set stops before any entry.
    const QString list = tempPath(u"other/all.LST"_s);
    ASSERT_TRUE(QDir().mkpath(list));
    const ExportOutcome noList = form.exportListSet(defaults(), list);
    EXPECT_FALSE(noList.ok);
    EXPECT_EQ(noList.message, u"ExportToFileListError--"_s + list + u": Is a directory"_s);
    EXPECT_TRUE(filesIn(u"other"_s).isEmpty());
}

} // namespace
} // namespace hrx::test
