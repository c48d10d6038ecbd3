/*
 * Checks the helpers that turn frequencies, offsets and names into the form the program stores and
 * shows: digit strings, grid snapping, band and FM limits, tens, and byte lengths in a code page.
 * The band and FM checks take the limits that the fixture fills in, and what they report goes to a
 * sink that the fixture puts in place for each test. A test first makes its calls and then asks
 * takeMessages how many reports they caused, which also empties the record for the next case.
 */
#include "core/records/programstate.h"
#include "core/services/frequency.h"
#include "core/services/language.h"
#include "core/services/reporter.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>

using namespace hrx;
using namespace Qt::StringLiterals;

namespace {

// Bands of the common UHF/VHF model; band 3 unset. Messages are recorded.
class FrequencyTest : public ::testing::Test {
protected:
    void SetUp() override {
        BandLimits& p = limits;
        // Receive and transmit limits differ at both ends of both set bands, so a check that uses
        // the wrong pair shows: 480 is accepted for receiving but comes back as 470 for
        // transmitting.
        p.BandRxMin = {400.0, 136.0, BandLimitUnset};
        p.BandRxMax = {480.0, 174.0, BandLimitUnset};
        p.BandTxMin = {410.0, 144.0, BandLimitUnset};
        p.BandTxMax = {470.0, 148.0, BandLimitUnset};
        p.FmFreMin = 76.0;
        p.FmFreMax = 108.0;
        // The sink captures this fixture, so TearDown has to put the previous one back; otherwise
        // a later report would write into a destroyed object.
        previousSink_ = SetReportSink([this](const QString& t, ReportIcon icon) {
            messages.append(t);
            icons.append(icon);
        });
    }
    void TearDown() override { SetReportSink(previousSink_); }
    // Counts the reports since the last call, after checking the text and icon of each. Reports
    // left untaken would be added to the next case's count.
    int takeMessages() {
        for (const QString& m : messages)
            EXPECT_EQ(m, GetLanguageText("OTHER", 2001));
        // The band message is a warning.
        for (const ReportIcon icon : icons)
            EXPECT_EQ(icon, ReportIcon::Warning);
        const int n = int(messages.size());
        messages.clear();
        icons.clear();
        return n;
    }

    QStringList messages;
    QList<ReportIcon> icons;
    BandLimits limits;

private:
    ReportSink previousSink_;
};

TEST_F(FrequencyTest, DigitStrings) {
    // The value is counted in units of 0.00001 and padded with zeros to eight digits: 0.5 is 50000
    // units, hence 00050000.
    EXPECT_EQ(FreToStr8(430.125), u"43012500"_s);
    EXPECT_EQ(FreToStr8(145.5), u"14550000"_s);
    EXPECT_EQ(FreToStr8(438.50005), u"43850005"_s);
    EXPECT_EQ(FreToStr8(0.5), u"00050000"_s);
    EXPECT_EQ(FreToStr8(0.0), u"00000000"_s);
    EXPECT_EQ(FreToStr8(1234.56789), u"123456789"_s) << "more digits when needed";
    // Here the unit is 0.01 and the width six: 88.456 is 8845.6 units, rounded to 8846.
    EXPECT_EQ(FreToStr6(87.5), u"008750"_s);
    EXPECT_EQ(FreToStr6(108.0), u"010800"_s);
    EXPECT_EQ(FreToStr6(88.456), u"008846"_s);
}

TEST_F(FrequencyTest, DigitStringsDoNotDrift) {
    // Every 10 Hz unit across the bands comes back as its own digits, whether the value
    // was built by division or parsed from its decimal text.
    for (int64_t n = 13600000; n <= 48000000; n += 997) {
        // The step of 997 shares no factor with 10, so the last digit runs through all ten values
        // while the loop stays near 34,500 samples.
        const QString want = QString::number(n);
        EXPECT_EQ(FreToStr8(double(n) / 100000.0), want);
        // The fraction needs its leading zeros: 13600997 must be typed as 136.00997, not 136.997.
        const QString typed = QString::number(n / 100000) + u'.' +
                              QString::number(n % 100000).rightJustified(5, u'0');
        ASSERT_EQ(FreToStr8(typed.toDouble()), want) << typed.toStdString();
    }
}

TEST_F(FrequencyTest, GridSnap) {
    struct Case {
        double in;
        double want;
    };
    // The grid is five units of 0.00001: remainders 1 and 2 go down, 3 and 4 go up. In the last
    // case the nearest unit is 43812346, remainder 1, so one unit is taken off and the finer
    // digits stay.
    const Case cases[] = {
        {438.50001, 438.5},         {438.50002, 438.5},
        {438.50003, 438.50005},     {438.50004, 438.50005},
        {438.50005, 438.50005},     {438.5, 438.5},
        {438.50009, 438.5001},      {145.99998, 146.0},
        {438.1234567, 438.1234467}, // the part below 10 Hz remains
    };
    for (const Case& c : cases)
        EXPECT_NEAR(RoundFreStep(c.in), c.want, 1e-9) << c.in;

    // On 10 Hz units the snapped value is exactly the decimal one, with no residue.
    for (int64_t n = 40000000; n <= 40000000 + 2000; ++n) {
        const double f = RoundFreStep(double(n) / 100000.0);
        const int64_t r = n % 5;
        // For example, 40000002 goes down to 40000000 and 40000003 goes up to 40000005.
        const int64_t snapped = r == 0 ? n : r <= 2 ? n - r : n + 5 - r;
        ASSERT_EQ(f, double(snapped) / 100000.0) << n;
        ASSERT_EQ(FreToStr8(f), QString::number(snapped));
    }
}

TEST_F(FrequencyTest, NearestValue) {
    const double values[] = {400.0, 480.0, 136.0, 174.0};
    // 400 is 100 away and 174 is 126 away.
    EXPECT_EQ(GetNearestValue(values, 300.0), 400.0);
    EXPECT_EQ(GetNearestValue(values, 155.0), 136.0) << "on equal distances the earlier wins";
    // 480 is closer to 5000 than 400 is, but at 4520 it is beyond the search distance, so the
    // order of the list decides.
    EXPECT_EQ(GetNearestValue(values, 5000.0), 400.0) << "none nearer than 999: the first";
    EXPECT_EQ(GetNearestValue({}, 7.0), 7.0);
    EXPECT_TRUE(IsFreInRange(400.0, 480.0, 400.0));
    EXPECT_TRUE(IsFreInRange(400.0, 480.0, 480.0));
    EXPECT_FALSE(IsFreInRange(400.0, 480.0, 480.00001));
}

TEST_F(FrequencyTest, BandCheck) {
    struct Case {
        double in;
        double fallback;
        bool receive;
        double want;
        int messages;
    };
    // A fallback of 0 means none: 500 then becomes the nearest limit, 480, while a fallback of 440
    // is returned instead of it. Either way one message is reported.
    const Case cases[] = {
        {480.0, 0, true, 480.0, 0},
        {438.50002, 0, true, 438.5, 0}, // inside: snapped
        {150.00003, 0, true, 150.00005, 0},
        {500.0, 0, true, 480.0, 1},
        {500.0, 440.0, true, 440.0, 1},
        {300.0, 0, true, 400.0, 1},  // nearest limit, band 3 unset
        {10.0, 0, true, 136.0, 1},   // never the unset band's -299
        {480.0, 0, false, 470.0, 1}, // transmit limits
        {146.0, 0, false, 146.0, 0},
        {150.0, 0, false, 148.0, 1},
        {500.00003, 0, true, 480.0, 1}, // the limit comes back unrounded
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(CheckFreInBand(c.in, c.fallback, c.receive, limits), c.want, 1e-9) << c.in;
        EXPECT_EQ(takeMessages(), c.messages) << c.in;
    }
}

TEST_F(FrequencyTest, BandCheckOfTexts) {
    struct Case {
        QString text;
        double fallback;
        bool receive;
        QString want;
        int messages;
    };
    // Text that is no number gives the receive fallback without a message. For transmitting the
    // fallback is passed over, even though 435 lies within 410 to 470.
    const Case cases[] = {
        {u"438.50003"_s, 0, true, u"438.50005"_s, 0},
        {u" 438.5 "_s, 0, true, u"438.50000"_s, 0},
        {u"500"_s, 0, true, u"480.00000"_s, 1},
        {u"abc"_s, 435.0, true, u"435.00000"_s, 0},
        {QString(), 435.0, true, u"435.00000"_s, 0},
        {u"abc"_s, 435.0, false, u"410.00000"_s, 0}, // band 1's lower transmit limit
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheckAndFormatFre(c.text, c.fallback, c.receive, limits), c.want)
            << c.text.toStdString();
        EXPECT_EQ(takeMessages(), c.messages) << c.text.toStdString();
    }
}

TEST_F(FrequencyTest, FmBand) {
    EXPECT_EQ(CheckFMFre(75.9, limits), 76.0);
    EXPECT_EQ(takeMessages(), 1);
    EXPECT_EQ(CheckFMFre(108.1, limits), 108.0);
    EXPECT_EQ(takeMessages(), 1);
    EXPECT_EQ(CheckFMFre(88.123, limits), 88.123) << "no grid in the FM band";
    EXPECT_EQ(CheckFMFre(76.0, limits), 76.0);
    EXPECT_EQ(takeMessages(), 0);

    EXPECT_EQ(FormatFMFre(u"88.456"_s, limits), u"88.46"_s);
    EXPECT_EQ(FormatFMFre(u"88.455"_s, limits), u"88.46"_s);
    // 88.125 is exact in binary, so this is a true tie: it must go up to 88.13, where rounding
    // half to even would give 88.12.
    EXPECT_EQ(FormatFMFre(u"88.125"_s, limits), u"88.13"_s);
    EXPECT_EQ(FormatFMFre(87.5, limits), u"87.50"_s);
    EXPECT_EQ(takeMessages(), 0);
    EXPECT_EQ(FormatFMFre(QString(), limits), QString());
    EXPECT_EQ(FormatFMFre(u"fm"_s, limits), QString());
    EXPECT_EQ(takeMessages(), 0) << "no number, no message";
    EXPECT_EQ(FormatFMFre(u"70"_s, limits), u"76.00"_s);
    EXPECT_EQ(takeMessages(), 1);
}

TEST_F(FrequencyTest, LimitedTens) {
    struct Case {
        QString text;
        double fallback;
        QString want;
    };
    // The number is rounded to a whole one, held within -1250 to 1250 and cut to tens toward zero;
    // a fallback is cut the same way. So 1248.5 becomes 1248, then 1240, and 19.6 becomes 20.
    const Case cases[] = {
        {u"1300"_s, 0, u"1250"_s},   {u"-1300"_s, 0, u"-1250"_s}, {u"-7"_s, 0, u"0"_s},
        {u"abc"_s, 35, u"30"_s},     {QString(), -35, u"-30"_s},  {u"-125"_s, 0, u"-120"_s},
        {u"1249.5"_s, 0, u"1250"_s}, // rounded half to even before the cut
        {u"1248.5"_s, 0, u"1240"_s}, {u"19.6"_s, 0, u"20"_s},     {u"1250"_s, 0, u"1250"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetLimitedTensText(c.text, c.fallback), c.want) << c.text.toStdString();

    EXPECT_EQ(TruncToTens(1249), 1240);
    EXPECT_EQ(TruncToTens(-1249), -1240);
    // Cutting goes toward zero; rounding down would give -20.
    EXPECT_EQ(TruncToTens(-17), -10);
    EXPECT_EQ(TruncToTens(9), 0);
    EXPECT_EQ(TruncToTens(32767), 32760);
}

TEST_F(FrequencyTest, NameBytesInTheSystemCodePage) {
    SetSystemCodePage("CP936");
    const QString letters16 = u"ABCDEFGHIJKLMNOP"_s;
    const QString letters15 = letters16.left(15);
    EXPECT_FALSE(IsStrOverBytes(letters16, 16));
    EXPECT_TRUE(IsStrOverBytes(letters15 + u"中"_s, 16)) << "17 bytes";
    EXPECT_EQ(CutStrToBytes(letters15 + u"中"_s, 16), letters15) << "the split character goes";
    // Fourteen letters and the two-byte character fill the 16 bytes exactly, so only the x is
    // dropped.
    EXPECT_EQ(CutStrToBytes(letters15.left(14) + u"中x"_s, 16), letters15.left(14) + u"中"_s);
    EXPECT_FALSE(IsStrOverBytes(CutStrToBytes(letters15 + u"中"_s, 16), 16));
    // A null text is never too long, even against a negative limit.
    EXPECT_FALSE(IsStrOverBytes(QString(), -1));
    EXPECT_EQ(CutStrToBytes(QString(), 4), QString());

    SetSystemCodePage("CP1252");
    // Each of the five characters is one byte in this code page; in UTF-8 the text would take
    // seven.
    EXPECT_FALSE(IsStrOverBytes(u"Grüße"_s, 5));
    EXPECT_EQ(CutStrToBytes(u"Grüße"_s, 3), u"Grü"_s);
    SetSystemCodePage({});
}

} // namespace
