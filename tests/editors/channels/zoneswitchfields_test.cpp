/*
 * Table-driven checks of free functions that turn typed coordinates, minutes and radii into the
 * text a box shows and into the numbers that are stored. The corrections take text and return
 * text, so their cases pin clamping and formatting together; the conversions are checked between
 * degrees, minutes and stored pairs. No fixture or shared state is involved, so the tests do not
 * depend on their order.
 */
#include "editors/channels/zoneswitchfields.h"

#include <gtest/gtest.h>

#include <QString>

namespace hrx::test {
namespace {

using namespace Qt::StringLiterals;

TEST(ZoneSwitchFields, CoordinateCorrections) {
    struct Case {
        QString typed;
        int maximum;
        QString shown;
    } cases[] = {
        {u"12.5"_s, 90, u"12.50000"_s},  {u"95"_s, 90, u"90.00000"_s},
        {u"200"_s, 180, u"180.00000"_s}, {u"abc"_s, 90, u"0.00000"_s},
        {QString(), 180, u"0.00000"_s},  {u"-12.5"_s, 90, u"0.00000"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CorrectDecimalDegrees(c.typed, c.maximum), c.shown) << c.typed.toStdString();

    // 59.995 is held to 59.99 like 60 and 75, since rounding it to two places could show 60.00.
    struct MinutesCase {
        QString typed;
        bool atMaximum;
        QString shown;
    } minutes[] = {
        {u"5.3"_s, false, u"05.30"_s},  {u"75"_s, false, u"59.99"_s},
        {u"60"_s, false, u"59.99"_s},   {u"59.995"_s, false, u"59.99"_s},
        {u"x"_s, false, u"00.00"_s},    {u"-3"_s, false, u"00.00"_s},
        {u"30.25"_s, true, u"00.00"_s},
    };
    for (const MinutesCase& c : minutes)
        EXPECT_EQ(CorrectMinutes(c.typed, c.atMaximum), c.shown) << c.typed.toStdString();
}

TEST(ZoneSwitchFields, BothFormsConvert) {
    // 0.999999 of a degree is 59.99994 minutes, which rounds to 60.00, so the carry has to reach
    // the degrees: 13 and 00.00, not 12 and 60.00.
    EXPECT_EQ(SplitDecimalDegrees(12.999999), (DegreesMinutes{13, u"00.00"_s}));
    EXPECT_EQ(SplitDecimalDegrees(12.5), (DegreesMinutes{12, u"30.00"_s}));
    EXPECT_EQ(SplitDecimalDegrees(90), (DegreesMinutes{90, u"00.00"_s}));
    EXPECT_EQ(DecimalDegreesText(JoinDegrees(12, 30.0)), u"12.50000"_s);

    EXPECT_EQ(StoreMinutes(5.30), (StoredMinutes{5, 30}));
    EXPECT_EQ(StoreMinutes(59.99), (StoredMinutes{59, 99}));
    EXPECT_EQ(StoreMinutes(-1), (StoredMinutes{0, 0}));
    EXPECT_EQ(MinutesText(StoredMinutesValue(5, 30)), u"05.30"_s);
}

TEST(ZoneSwitchFields, RadiusLimitsInBothUnits) {
    // Limits are 10 and 100000 metres. In feet 10 m is 32.8, shown as 33, so 31 is raised to 33;
    // the held radius of 250 m shows as 820.
    struct Case {
        QString typed;
        bool feet;
        QString shown;
    } cases[] = {
        {u"5"_s, false, u"10"_s},
        {u"9"_s, false, u"10"_s},
        {u"10"_s, false, u"10"_s},
        {u"200000"_s, false, u"100000"_s},
        {u"20"_s, true, u"33"_s},
        {u"31"_s, true, u"33"_s},
        {u"33"_s, true, u"33"_s},
        {u"400000"_s, true, u"328084"_s},
        // An emptied box shows the radius it held before.
        {QString(), false, u"250"_s},
        {QString(), true, u"820"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CorrectRadius(c.typed, c.feet, 250), c.shown)
            << c.typed.toStdString() << (c.feet ? " ft" : " m");

    EXPECT_EQ(RadiusText(10, true), u"33"_s);
    EXPECT_EQ(RadiusMetres(u"33"_s, true, 0), 10);
    EXPECT_EQ(RadiusMetres(u"0"_s, false, 70), 0); // a new codeplug's radius stays 0
    EXPECT_EQ(RadiusMetres(QString(), false, 70), 70);
}

TEST(ZoneSwitchFields, RadiusKeys) {
    EXPECT_EQ(FilterRadiusKey('7'), (RadiusKey{true, false}));
    EXPECT_EQ(FilterRadiusKey(8), (RadiusKey{true, false}));
    EXPECT_EQ(FilterRadiusKey(13), (RadiusKey{false, true}));
    for (int code : {3, 22, 24, int('.'), int('-'), int('a'), 200})
        EXPECT_EQ(FilterRadiusKey(code), (RadiusKey{false, false})) << code;
}

} // namespace
} // namespace hrx::test
