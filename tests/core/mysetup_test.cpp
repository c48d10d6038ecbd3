#include "programdirs.h"

#include "core/services/mysetup.h"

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

} // namespace
} // namespace hrx::test
