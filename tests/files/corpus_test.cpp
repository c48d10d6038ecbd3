// Replays the file reader's fuzz corpus: own files open, damaged ones are refused, none
// faults. Crashes the fuzzer finds are added to the corpus as bad_*.rdt or ok_*.rdt.
#include "files/container.h"

#include "core/records/codeplug.h"
#include "core/records/programstate.h"
#include "core/records/tables.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace hrx {
namespace {

TEST(FilesCorpusReplay, OwnFilesOpenAndDamagedOnesAreRefused) {
    ProgramState program;
    ParseModelBandText(program);
    const QDir dir(QStringLiteral(HRX_FIXTURES_DIR "/../files/corpus"));
    const QStringList names = dir.entryList({QStringLiteral("*.rdt")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(names.isEmpty()) << "no corpus in " << dir.path().toStdString();
    bool sawOk = false, sawBad = false;
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        const OpenedFile opened = ReadCodeplugFile(bytes, "CP1252", program);
        if (name.startsWith(QStringLiteral("ok_"))) {
            sawOk = true;
            EXPECT_TRUE(opened.ok) << opened.message.toStdString();
            EXPECT_TRUE(opened.image);
        } else {
            ASSERT_TRUE(name.startsWith(QStringLiteral("bad_"))) << "name it ok_ or bad_";
            sawBad = true;
            EXPECT_FALSE(opened.ok);
            EXPECT_FALSE(opened.image) << "a refused file keeps no codeplug";
            EXPECT_FALSE(opened.message.isEmpty()) << "a refusal says why";
        }
    }
    EXPECT_TRUE(sawOk && sawBad);
}

} // namespace
} // namespace hrx
