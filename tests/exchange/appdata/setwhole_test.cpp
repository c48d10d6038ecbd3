// An app-data export that fails for a full disk or is killed part-way leaves the earlier set as
// it was, byte for byte: no file of the new set replaces its earlier one without the others.
// The failure names the file and the system's reason, and no "Export Complete!" follows.

#include "appdatafixture.h"

#include "appdataform.h"

#include "support/filesizelimit.h"

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <map>

using namespace Qt::StringLiterals;

namespace hrx::test {
namespace {

using FileBytes = std::map<QString, QByteArray>;

const QString ListName = u"set.LSTJ"_s;
const QString RxName = u"RxContacts.json"_s; // the last file of the set, and the largest here

// Exports the codeplug whole into the folder as "set.LSTJ" and its files; their bytes by name.
FileBytes ExportedSet(const Codeplug& cp, const QString& folder) {
    appdata::ExportProgress quiet;
    const appdata::ExportOutcome out =
        appdata::ExportAppData(cp, 0, folder + u'/' + ListName, AllBoxes(), quiet);
    EXPECT_TRUE(out.ok) << out.message.toStdString();
    FileBytes files;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        files[name] = ReadTestFile(folder + u'/' + name);
    return files;
}

class WholeSet : public AppDataFixture {
protected:
    // The earlier set (the populated codeplug's) and the set of manyRx() as written whole, made
    // once: each test puts the earlier set in "set" and exports manyRx() over it.
    static void SetUpTestSuite() {
        AppDataFixture::SetUpTestSuite();
        if (manyRx_) return;
        manyRx_ = std::make_unique<Codeplug>(defaults());
        for (int i = 0; i < 2500; ++i) {
            Contacts& c = manyRx_->RxContacts[size_t(i)];
            c.Valid = 1;
            c.Code = 3100000 + i;
            c.Name.set(u"Received %1"_s.arg(i));
        }
        ProgramDirs dirs;
        QTemporaryDir temp;
        earlier_ = ExportedSet(populated(), temp.path());
        ASSERT_TRUE(QDir(temp.path()).mkdir(u"ref"_s));
        reference_ = ExportedSet(*manyRx_, temp.filePath(u"ref"_s));
        for (const auto& [name, bytes] : reference_)
            if (name != RxName) limit_ = std::max(limit_, rlim_t(bytes.size()) + 4096);
    }
    void SetUp() override {
        AppDataFixture::SetUp();
        ASSERT_GT(rlim_t(reference_[RxName].size()), limit_);
        for (const auto& [name, bytes] : earlier_)
            WriteTestFile(path(u"set/"_s + name), bytes);
    }
    static const Codeplug& manyRx() { return *manyRx_; }
    QString listPath() const { return path(u"set/"_s + ListName); }

    // Each file of the folder "set" as it was, though many of the new set's differ.
    void expectEarlierSet() const {
        int differing = 0;
        for (const auto& [name, earlier] : earlier_) {
            differing += earlier != reference_.at(name);
            EXPECT_EQ(file(u"set/"_s + name), earlier) << name.toStdString();
        }
        EXPECT_GT(differing, 2);
    }

    static FileBytes earlier_, reference_;
    static rlim_t limit_; // room for every file of the new set but the received contacts'

private:
    static std::unique_ptr<Codeplug> manyRx_;
};

FileBytes WholeSet::earlier_, WholeSet::reference_;
rlim_t WholeSet::limit_ = 0;
std::unique_ptr<Codeplug> WholeSet::manyRx_;

TEST_F(WholeSet, AFullDiskLeavesTheEarlierSetAndSaysWhichAndWhy) {
    appdata::AppDataForm form;
    form.boxes() = AllBoxes();
    appdata::ExportProgress quiet;
    appdata::AppDataForm::Result r;
    {
        const FileSizeLimit limit(limit_);
        ASSERT_TRUE(limit.set());
        r = form.runExport(manyRx(), 0, listPath(), quiet);
    }
    EXPECT_FALSE(r.ok);
    using appdata::Notice;
    const Notice failed{
        u"export data error\nRxContacts.json: File too large"_s, {}, Notice::Icon::Warning};
    EXPECT_EQ(r.notices, std::vector<Notice>{failed});
    expectEarlierSet();
    QStringList want;
    for (const auto& [name, bytes] : earlier_)
        want << name;
    QStringList got = QDir(path(u"set"_s)).entryList(QDir::Files | QDir::Hidden);
    got.sort();
    EXPECT_EQ(got, want) << "no temporary file is left";
}

TEST_F(WholeSet, AKilledExportLeavesTheEarlierSet) {
    ASSERT_TRUE(KillWhileWritingPast(limit_, [this] {
        appdata::ExportProgress quiet;
        appdata::ExportAppData(manyRx(), 0, listPath(), AllBoxes(), quiet);
    }));
    expectEarlierSet();
}

} // namespace
} // namespace hrx::test
