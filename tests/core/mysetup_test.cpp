#include "programdirs.h"

#include "core/services/mysetup.h"
#include "support/filesizelimit.h"
#include "support/reportrecorder.h"

using namespace Qt::StringLiterals;

namespace hrx::test {
namespace {

TEST(MySetup, WritingAKeyKeepsTheShippedKeys) {
    ProgramDirs dirs;
    ProgramDirs::write(dirs.dataFile(u"language/mysetup.ini"_s),
                       "[language]\r\nTestModeMarker=factory\r\n");
    ASSERT_TRUE(WriteMySetupKey(u"Soft_Font"_s, u"Noto Sans"_s));
    EXPECT_EQ(ReadMySetupKey(u"TestModeMarker"_s), u"factory"_s);
    EXPECT_EQ(ReadMySetupKey(u"Soft_Font"_s), u"Noto Sans"_s);
    EXPECT_TRUE(ProgramDirs::read(dirs.dataFile(u"language/mysetup.ini"_s)).contains("factory"));
    EXPECT_FALSE(ProgramDirs::read(dirs.dataFile(u"language/mysetup.ini"_s)).contains("Noto"))
        << "the shipped file is never written";
}

// A write that fails is noted once on the status line, with the file and the system's
// reason, however many keys it wrote; the file stays as it was.
TEST(MySetup, AWriteThatFailsIsNotedOnceWithTheFileAndWhy) {
    ProgramDirs dirs;
    ProgramDirs::write(dirs.dataFile(u"language/english.ini"_s),
                       ProgramDirs::read(QStringLiteral(HRX_DATA_DIR "/language/english.ini")));
    StatusRecorder status;
    const QString path = MySetupPath();
    {
        const FileSizeLimit diskFull(8);
        EXPECT_FALSE(WriteMySetupKeys({{u"SameName"_s, u"1"_s}, {u"blind"_s, u"0"_s}}));
    }
    EXPECT_EQ(status.notes,
              QStringList{u"The settings could not be saved in "_s + path + u": File too large"_s});
    EXPECT_FALSE(QFileInfo::exists(path));

    status.notes.clear();
    ASSERT_TRUE(QDir().mkpath(path));
    EXPECT_FALSE(WriteMySetupKey(u"LastFile"_s, u"/home/u/a.rdt"_s));
    EXPECT_EQ(status.notes,
              QStringList{u"The settings could not be saved in "_s + path + u": Is a directory"_s});

    status.notes.clear();
    ASSERT_TRUE(QDir(path).removeRecursively());
    EXPECT_TRUE(WriteMySetupKey(u"LastFile"_s, u"/home/u/a.rdt"_s));
    EXPECT_TRUE(status.notes.isEmpty());
}

} // namespace
} // namespace hrx::test
