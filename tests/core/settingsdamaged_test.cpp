// Damaged settings, language and start-up files: every reader ends soon with the values the
// file holds or its defaults, and a lookup that finds nothing gives the caller's default.

#include "programdirs.h"
#include "support/timebound.h"

#include "core/records/codeplug.h"
#include "core/records/defaultchannel.h"
#include "core/records/defaults.h"
#include "core/records/tables.h"
#include "core/services/inifile.h"
#include "core/services/language.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace hrx;
using namespace Qt::StringLiterals;

namespace {

constexpr qint64 BoundMs = hrx::test::DamagedInputBoundMs;

// The damaged files every reader is given.
std::vector<QByteArray> DamagedFiles() {
    const QByteArray megabyte(1 << 20, 'x');
    return {
        QByteArray(),
        "[",
        "=",
        QByteArray(1, '\0'),
        QByteArray(4096, '\0'),
        QByteArray(4096, '\xFF'),
        "[OTHER\r\n1=unclosed section",
        "[OTHER]\r\n=no name\r\n 1 = a \r\n1=second\r\n",
        "[OTHER]\r\n1=\xC3\x28\xFF broken UTF-8\r\n",
        "[OTHER]\r\n1=" + megabyte + "\r\n",
        "[" + megabyte + "]\r\n1=x\r\n",
        "[OTHER]\r\n" + QByteArray("k=v\r\n").repeated(200000),
        QByteArray("[OTHER]\r").repeated(100000),
        "[OTHER]\r\n1=a\0b\r\n",
        megabyte,
    };
}

TEST(SettingsDamaged, IniFilesOfAnyBytesAreRead) {
    for (const QByteArray& bytes : DamagedFiles()) {
        SCOPED_TRACE(bytes.left(30).toStdString());
        QElapsedTimer timer;
        timer.start();
        IniFile ini = IniFile::parse(bytes);
        ini.value(u"OTHER", u"1", u"default"_s, 254);
        ini.value(u"OTHER", u"k");
        EXPECT_EQ(ini.value(u"none", u"none", u"default"_s), u"default"_s);
        EXPECT_TRUE(ini.setValue(u"OTHER", u"2", u"written"_s));
        EXPECT_EQ(IniFile::parse(ini.toBytes()).value(u"OTHER", u"2"), u"written"_s);
        EXPECT_LT(timer.elapsed(), BoundMs);
    }
}

TEST(SettingsDamaged, LanguageAndStartUpFilesOfAnyBytesAreRead) {
    test::ProgramDirs dirs;
    auto cp = std::make_unique<Codeplug>();
    for (const QByteArray& bytes : DamagedFiles()) {
        SCOPED_TRACE(bytes.left(30).toStdString());
        for (const char* name : {"language/english.ini", "language/mysetup.ini", "CountryData.ini",
                                 "TestData.ini", "Default.ini"})
            dirs.write(dirs.dataFile(QString::fromLatin1(name)), bytes);
        QElapsedTimer timer;
        timer.start();
        // A text is cut to the byte limit of the language texts.
        EXPECT_LE(GetLanguageText("OTHER", 1).toUtf8().size(), LanguageTextMaxBytes);
        EXPECT_TRUE(GetLanguageText("NONE", 99999).isEmpty());
        ReadCountryDataFile(SystemCodePageName());
        EXPECT_EQ(ReadTestDataFile(TestModeMarker(), SystemCodePageName()).value_or(true),
                  bytes.startsWith(TestModeMarker().toUtf8()) && !TestModeMarker().isEmpty());
        // The default channel takes what the file holds; the channels made from it take
        // their frequencies from the band.
        LoadDefaultChannel(test::StartupProgram());
        InitChannelData(*cp);
        EXPECT_TRUE(std::isfinite(cp->ChannelData[0].RX_Fre));
        EXPECT_TRUE(std::isfinite(cp->ChannelData[0].Offset_Fre));
        EXPECT_LT(timer.elapsed(), BoundMs);
    }
}

} // namespace
