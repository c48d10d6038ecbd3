// Replays the sibling readers' fuzz corpus: the ok_ inputs import, the bad_ ones are
// refused, none faults. Crashes the fuzzer finds are added as ok_*.bin or bad_*.bin.
#include "fuzz/siblinginput.h"

#include "files/defaultimage.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace hrx {
namespace {

TEST(SiblingCorpusReplay, GoodInputsImportAndDamagedOnesAreRefused) {
    const QDir dir(QStringLiteral(HRX_FIXTURES_DIR "/../sibling/corpus"));
    const QStringList names = dir.entryList({QStringLiteral("*.bin")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(names.isEmpty()) << "no corpus in " << dir.path().toStdString();
    auto open = std::make_unique<Codeplug>();
    BuildDefaultCodeplug(*open);
    bool sawOk = false, sawBad = false;
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const bool read = fuzz::ReadSiblingInput(f.readAll(), *open, BandLimits{});
        if (name.startsWith(QStringLiteral("ok_"))) {
            sawOk = true;
            EXPECT_TRUE(read);
        } else {
            ASSERT_TRUE(name.startsWith(QStringLiteral("bad_"))) << "name it ok_ or bad_";
            sawBad = true;
            EXPECT_FALSE(read);
        }
    }
    EXPECT_TRUE(sawOk && sawBad);
}

} // namespace
} // namespace hrx
