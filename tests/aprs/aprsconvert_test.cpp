/*
 * Tests the conversions between stored APRS settings and the texts their edit boxes show:
 * positions, altitudes, talk groups, paths and frequencies. Some tests go round, from stored value
 * to text and back; others feed in typed text and compare the result with a literal. The altitude
 * calls also take the stored feet, which is how an unedited text is told from a typed one. Only
 * the frequency test touches shared state, the report sink, and it puts the former one back.
 */
#include "aprs/aprsconvert.h"
#include "core/records/programstate.h"
#include "core/records/tables.h"
#include "core/services/reporter.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace hrx {
namespace {

TEST(AprsConvert, EveryShownPositionStoresItsOwnFields) {
    // Every minute and hundredth of a spread of degrees: shown, then stored.
    int drifted = 0;
    for (int16_t d : {0, 1, 12, 23, 45, 89, 90, 113, 150, 179})
        for (int16_t m = 0; m < 60; ++m)
            for (int16_t h = 0; h < 100; ++h) {
                const AprsCoordinate c{d, m, h};
                // The counter stands behind the comparison, so it rises only on a mismatch; the
                // first four are printed and the rest just counted.
                if (AprsCoordinateFromText(AprsCoordinateText(c)) != c && ++drifted < 5)
                    ADD_FAILURE() << d << " " << m << " " << h << " shown as "
                                  << qPrintable(AprsCoordinateText(c));
            }
    EXPECT_EQ(drifted, 0);
    EXPECT_EQ(AprsCoordinateFromText(AprsCoordinateText({180, 0, 0})), (AprsCoordinate{180, 0, 0}));
}

TEST(AprsConvert, TypedPositions) {
    struct Case {
        QString text;
        AprsCoordinate stored;
    };
    // The part after the point is a fraction of a degree: 0.35 * 60 = 21.00 minutes. For 23.99999
    // that gives 59.9994 minutes, whose hundredths would round to 100. A sign is dropped, and text
    // that is no number stores zeros.
    const Case cases[] = {
        {u"12.35000"_s, {12, 21, 0}}, // 12 degrees 21.00 minutes, as shown
        {u"12.5"_s, {12, 30, 0}},
        {u"23.99999"_s, {23, 59, 99}}, // the hundredths come to 100
                                       // and stay at 99
        {u"0"_s, {0, 0, 0}},
        {u"-12.5"_s, {12, 30, 0}},
        {u"not a number"_s, {0, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AprsCoordinateFromText(c.text), c.stored) << qPrintable(c.text);
    EXPECT_EQ(AprsCoordinateText({23, 0, 0}), u"23.00000"_s);
    EXPECT_EQ(AprsCoordinateText({12, 21, 0}), u"12.35000"_s);
}

TEST(AprsConvert, AltitudeShownInEitherUnitStoresTheSameFeet) {
    for (int32_t feet = 0; feet <= 65535; ++feet)
        for (int unit : {0, 1})
            ASSERT_EQ(AprsAltitudeFeet(AprsAltitudeText(feet, unit), unit, feet), feet)
                << feet << " in unit " << unit;
    // A metre spans more than three feet, so 328 and 329 feet both show as 100. When the text
    // equals what the stored feet would show, the stored value comes back; otherwise 100 m
    // converts to 328.08 and gives 328.
    EXPECT_EQ(AprsAltitudeText(329, 1), u"100"_s);
    EXPECT_EQ(AprsAltitudeFeet(u"100"_s, 1, 329), 329); // unedited
    EXPECT_EQ(AprsAltitudeFeet(u"100"_s, 1, 0), 328);   // typed
    EXPECT_EQ(AprsAltitudeText(328, 1), u"100"_s);
    EXPECT_EQ(AprsAltitudeFeet(u"1234"_s, 0, 0), 1234);
    EXPECT_EQ(AprsAltitudeFeet(u""_s, 1, 50), 0);
}

TEST(AprsConvert, AltitudeUnitSwitch) {
    // The shown altitude changes unit without drifting; a typed one converts.
    EXPECT_EQ(AprsConvertAltitudeText(u"1000"_s, 0, 1, 1000), u"305"_s);
    // 305 m is 1000.66 feet, so only the matching stored 1000 keeps the way back from giving 1001.
    EXPECT_EQ(AprsConvertAltitudeText(u"305"_s, 1, 0, 1000), u"1000"_s);
    EXPECT_EQ(AprsConvertAltitudeText(u"1000"_s, 0, 1, 0), u"305"_s);
    EXPECT_EQ(AprsConvertAltitudeText(u"305"_s, 1, 0, 0), u"1001"_s);
    EXPECT_EQ(AprsAltitudeLeaveText(u"70000"_s, 0), u"65535"_s);
    // 65535 feet is 19975.07 m, hence the limit of 19975 in metres.
    EXPECT_EQ(AprsAltitudeLeaveText(u"20000"_s, 1), u"19975"_s);
    EXPECT_EQ(AprsAltitudeLeaveText(u"-5"_s, 1), u"0"_s);
    EXPECT_EQ(AprsAltitudeLeaveText(u"19975"_s, 1), u"19975"_s);
}

TEST(AprsConvert, LeaveChecksOfTheBoxes) {
    EXPECT_EQ(AprsDegreesLeaveText(u"95.5"_s, 90), u"90.00000"_s);
    EXPECT_EQ(AprsDegreesLeaveText(u"-12.5"_s, 90), u"12.50000"_s);
    EXPECT_EQ(AprsDegreesLeaveText(u"x"_s, 180), u"0.00000"_s);
    EXPECT_EQ(AprsDegreesLeaveText(u"179.9"_s, 180), u"179.90000"_s);
    EXPECT_EQ(AprsTalkGroupLeaveText(u"20000000"_s), u"16777215"_s);
    EXPECT_EQ(AprsTalkGroupLeaveText(u"1e20"_s), u"16777215"_s);
    EXPECT_EQ(AprsTalkGroupLeaveText(u"12.5"_s), u"12"_s);
    EXPECT_EQ(AprsTalkGroupLeaveText(u"abc"_s), QString());
    QString gate, gate1;
    // The cut comes after 20 characters, wherever the commas stand, here inside the third name.
    AprsSplitPath(u"WIDE1-1,WIDE2-1,WIDE3"_s + u"-3XYZ"_s, gate, gate1);
    EXPECT_EQ(gate, u"WIDE1-1,WIDE2-1,WIDE"_s);
    EXPECT_EQ(gate1, u"3-3XYZ"_s);
    AprsSplitPath(u"12345678901234567890"_s, gate, gate1);
    EXPECT_TRUE(gate1.isEmpty());
    EXPECT_EQ(AprsPathText(u"WIDE1-1             "_s, QString(36, QChar(u'\0'))), u"WIDE1-1"_s);
}

TEST(AprsConvert, EveryFrequencyButAnUnusedZeroIsBandChecked) {
    BandLimits band;
    band.ModelBandText = u"UHF{400 - 480 MHz} VHF{136 - 174 MHz}"_s;
    ParseModelBandText(band);
    QStringList messages;
    // The sink writes to a local list, so the former sink must be back before this test returns.
    const ReportSink previous = SetReportSink([&](const QString& t) { messages << t; });
    double last = 145.0;
    EXPECT_EQ(AprsFrequencyLeaveText(u"0"_s, last, band), u"0"_s);
    EXPECT_TRUE(messages.isEmpty());
    // Values that round to 0 or below are outside every band.
    for (const QString& t : {u"0.4"_s, u"-3"_s}) {
        // A refused text falls back to this last good value.
        last = 145.0;
        EXPECT_EQ(AprsFrequencyLeaveText(t, last, band), u"145.00000"_s) << qPrintable(t);
    }
    EXPECT_EQ(messages.size(), 2);
    last = 145.0;
    EXPECT_EQ(AprsFrequencyLeaveText(u"144.6"_s, last, band), u"144.60000"_s);
    EXPECT_DOUBLE_EQ(last, 144.6);
    // Not a number: the APRS frequency, then checked.
    EXPECT_EQ(AprsFrequencyLeaveText(u"abc"_s, last, band), u"144.64000"_s);
    SetReportSink(previous);
}

} // namespace
} // namespace hrx
