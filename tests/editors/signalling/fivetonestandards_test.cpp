// The 5-tone standards: their list, tone lengths and reference tables.

#include "editors/signalling/fivetonestandards.h"

#include "core/records/defaults.h"
#include "core/services/language.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace Qt::StringLiterals;

namespace hrx::test {
namespace {

class FiveToneStandardsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qputenv("HRX_DATA_DIR", HRX_DATA_DIR); }
};

QStringList Lines(const QString& table) {
    // The text after the last CR LF is an empty piece, so a table of 21 lines splits into 22;
    // takeLast() checks that piece and removes it.
    QStringList lines = table.split(u"\r\n"_s);
    EXPECT_EQ(lines.takeLast(), QString()); // every line ends with CR LF
    return lines;
}

TEST_F(FiveToneStandardsTest, EveryStandardHasItsLengthAndSixteenTones) {
    // Names match by exact case: "CCIR1" gives 100, but "ccir1" falls back to 70, as do an empty
    // and an unknown name.
    const struct {
        const char16_t* name;
        int length;
    } cases[] = {{u"ZVEI1", 70}, {u"CCIR1", 100},       {u"CCIR2", 70}, {u"PCCIR", 100},
                 {u"EEA", 40},   {u"EURO SIGNAL", 100}, {u"MODAT", 40}, {u"EIA", 33},
                 {u"NATEL", 70}, {u"ccir1", 70},        {u"", 70},      {u"User", 70}};
    for (const auto& c : cases)
        EXPECT_EQ(FiveToneStandardLength(QString::fromUtf16(c.name)), c.length)
            << QString::fromUtf16(c.name).toStdString();

    const QStringList names = FiveToneStandardNames();
    ASSERT_EQ(names.size(), 15);
    EXPECT_EQ(names.first(), u"ZVEI1"_s);
    EXPECT_EQ(names.at(6), u"CCIR1"_s);
    EXPECT_EQ(names.last(), u"EIA"_s);
    for (const FiveToneStandard& s : FiveToneStandards()) {
        const QStringList lines = Lines(FiveToneStandardTable(QString::fromUtf16(s.name), {}));
        ASSERT_EQ(lines.size(), 21);
        EXPECT_EQ(lines.at(0), QString::fromUtf16(s.name));
        EXPECT_EQ(lines.at(18), ReadLanguageFileText("OPTION", 60086) + u"(ms) "_s +
                                    QString::number(s.toneLength));
    }
}

TEST_F(FiveToneStandardsTest, TableShowsTheStandardsTonesAndEmptyDigits) {
    const QStringList zvei3 = Lines(FiveToneStandardTable(u"ZVEI3"_s, {}));
    EXPECT_EQ(zvei3.at(1), ReadLanguageFileText("OPTION", 60085) + u"(Hz)"_s);
    EXPECT_EQ(zvei3.at(2), u"0 2200"_s);
    EXPECT_EQ(zvei3.at(2 + 10), u"A 885"_s);
    // A digit without a tone keeps its line, with the blank after the digit, so the positions of
    // later lines do not shift.
    for (const int digit : {11, 12, 13, 15})
        EXPECT_EQ(zvei3.at(2 + digit), QString::number(digit, 16).toUpper() + u' ');
    EXPECT_EQ(zvei3.at(2 + 14), u"E 2400"_s);
    EXPECT_EQ(zvei3.at(19), ReadLanguageFileText("OPTION", 60087) + u" A"_s);
    EXPECT_EQ(zvei3.at(20), ReadLanguageFileText("OPTION", 60088) + u" E"_s);

    const QStringList euro = Lines(FiveToneStandardTable(u"EURO SIGNAL"_s, {}));
    // Decimals appear just where the tone has them, unlike the plain 2200 above.
    EXPECT_EQ(euro.at(2), u"0 979.8"_s);
    EXPECT_EQ(euro.at(2 + 10), u"A "_s);
    EXPECT_EQ(euro.at(2 + 14), u"E 1062.9"_s);
    EXPECT_EQ(Lines(FiveToneStandardTable(u"DZVEI"_s, {})).at(2 + 10), u"A 825/885"_s);
}

TEST_F(FiveToneStandardsTest, AnyOtherNameShowsTheUserToneSet) {
    // User tones are stored in tenths of a hertz: 2885 shows as 288.5 and 31060 as 3106.0. The
    // decimal is always written here, and 0 comes out as ".0" without a leading zero.
    std::array<int16_t, 16> user{};
    user[0] = 0;
    user[1] = 2885;
    user[10] = 31060;
    user[15] = 9300;
    for (const QString& name : {QString(), u"User Defined"_s}) {
        const QStringList lines = Lines(FiveToneStandardTable(name, user));
        EXPECT_EQ(lines.at(0), name);
        EXPECT_EQ(lines.at(2), u"0 .0"_s);
        EXPECT_EQ(lines.at(3), u"1 288.5"_s);
        EXPECT_EQ(lines.at(12), u"A 3106.0"_s);
        EXPECT_EQ(lines.at(17), u"F 930.0"_s);
        EXPECT_EQ(lines.at(18), ReadLanguageFileText("OPTION", 60086) + u"(ms) 70"_s);
    }
}

} // namespace
} // namespace hrx::test
