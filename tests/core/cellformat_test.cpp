// Field texts: frequencies, tones, codes and offsets, including the values at their edges.

#include "programdirs.h"

#include "core/records/codeplug.h"
#include "core/services/cellformat.h"
#include "core/services/language.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace hrx::test {
namespace {

// The texts come from the shipped English file.
class CellFormat : public ::testing::Test {
protected:
    // The variable is set before the language choice, so the lookup that follows already finds the
    // folder given by the build and not one from the user's environment.
    void SetUp() override {
        qputenv("HRX_DATA_DIR", HRX_DATA_DIR);
        SetLanguageChoice({});
    }
    // Expected words are fetched by key instead of being spelled out, so the tests fix which entry
    // a function picks and still pass when the wording changes.
    static QString T(int key) { return GetLanguageText("OTHER", key); }

private:
    // A member is built with the fixture, so this is in place before SetUp overwrites the
    // variable.
    SavedEnv savedData_{"HRX_DATA_DIR"};
};

TEST_F(CellFormat, Frequencies) {
    EXPECT_EQ(FormatFre5Dec(430.125), u"430.12500"_s);
    EXPECT_EQ(FormatFre5Dec(0.5), u"0.50000"_s);
    EXPECT_EQ(FormatFre(136.0), u"136.00000"_s);
    EXPECT_EQ(FormatFre2Dec(87.5), u"87.50"_s);

    // Receive 430 and offset 5 keep the three results apart: 430 for simplex, 435 for the sum, 425
    // for the difference.
    ChannelData ch;
    ch.RX_Fre = 430.0;
    ch.Offset_Fre = 5.0;
    struct Case {
        int16_t dup;
        QString byRecord, byDup;
    };
    // An unknown direction: the record text gives 0, the three-argument form the receive one.
    const Case cases[] = {{0, u"430.00000"_s, u"430.00000"_s},
                          {1, u"435.00000"_s, u"435.00000"_s},
                          {2, u"425.00000"_s, u"425.00000"_s},
                          {3, u"0.00000"_s, u"430.00000"_s}};
    for (const Case& c : cases) {
        ch.Dup = c.dup;
        EXPECT_EQ(GetTxFreText(ch), c.byRecord) << c.dup;
        EXPECT_EQ(GetTxFreTextByDup(ch.RX_Fre, ch.Dup, ch.Offset_Fre), c.byDup) << c.dup;
    }
}

TEST_F(CellFormat, Tones) {
    struct Case {
        int type, ctcss, dcs, own;
        QString text;
    };
    const Case cases[] = {
        {0, 9, 19, 885, T(10050)},    {1, 9, 0, 0, u"88.5"_s},    {1, 0, 0, 0, u"62.5"_s},
        {1, 50, 0, 0, u"254.1"_s},    {1, 51, 0, 885, u"88.5"_s}, {1, 51, 0, 0, u"0.0"_s},
        {1, 60, 0, 2511, u"251.1"_s}, {1, -1, 0, 885, {}},        {2, 0, 19, 0, u"D023N"_s},
        {2, 0, 531, 0, u"D023I"_s},   {2, 0, 0, 0, u"D000N"_s},   {2, 0, 511, 0, u"D777N"_s},
        {2, 0, -1, 0, u"D777N"_s},    {3, 9, 19, 885, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetToneText(c.type, c.ctcss, c.dcs, c.own), c.text)
            << c.type << "/" << c.ctcss << "/" << c.dcs;
}

TEST_F(CellFormat, CodesSlotsAndLines) {
    EXPECT_EQ(GetCCText(0), u"0"_s);
    EXPECT_EQ(GetCCText(15), u"15"_s);
    EXPECT_EQ(GetCCText(16), T(11912));
    EXPECT_EQ(GetSlotText(0), T(11910));
    EXPECT_EQ(GetSlotText(1), T(11911));
    EXPECT_EQ(GetSlotText(2), T(11912));
    EXPECT_EQ(GetSlotText(7), T(11912));
    EXPECT_EQ(GetCodeNameText(4), T(10067));
    // Only a full CR LF pair turns into a bar, even at the end of the text, and trailing null
    // characters are dropped. A lone line feed stays as it is.
    EXPECT_EQ(GetOneLineText(u"A\r\nB"_s + QString(3, QChar(u'\0'))), u"A|B"_s);
    EXPECT_EQ(GetOneLineText(u"one\r\ntwo\r\n"_s), u"one|two|"_s);
    EXPECT_EQ(GetOneLineText(u"bare\nline"_s), u"bare\nline"_s);
}

TEST_F(CellFormat, TensOfAText) {
    struct Case {
        QString text;
        int16_t div10;
    };
    // Division cuts toward zero, so -125 gives -12 and -9 gives 0. The number is held to 32767
    // before it is divided: 99999 gives 3276, not 9999.
    const Case cases[] = {{u"125"_s, 12}, {u"-125"_s, -12}, {u"9"_s, 0},
                          {u"-9"_s, 0},   {u"1250"_s, 125}, {u""_s, 0},
                          {u"abc"_s, 0},  {u" 40 "_s, 4},   {u"99999"_s, 3276}};
    for (const Case& c : cases)
        EXPECT_EQ(GetTextDiv10(c.text), c.div10) << c.text.toStdString();
    EXPECT_EQ(GetTextMul10(-1250), u"-12500"_s);
    // The product no longer fits 16 bits, so it must be worked out in a wider type.
    EXPECT_EQ(GetTextMul10(32767), u"327670"_s);
}

TEST_F(CellFormat, OffsetsWithTheirUnit) {
    struct Case {
        double mhz;
        QString text;
    };
    // Anything under 0.001 MHz, negative values included, gives an empty text. Below 1 MHz the
    // value is shown times 1000 with two decimals, from there on as it is with five.
    const Case cases[] = {{0.0005, {}},
                          {-1.0, {}},
                          {0.0, {}},
                          {0.001, u"1.00 KHz"_s},
                          {0.6, u"600.00 KHz"_s},
                          {0.99999, u"999.99 KHz"_s},
                          {1.0, u"1.00000 MHz"_s},
                          {5.0, u"5.00000 MHz"_s}};
    for (const Case& c : cases)
        EXPECT_EQ(FormatFreUnit(c.mhz), c.text) << c.mhz;

    const auto cp = std::make_unique<Codeplug>();
    // The position passed in is one higher than the array index: 1 reads entry 0 and 250 reads
    // entry 249. Position 0 has a text of its own, and 251 is past the end and gives an empty one.
    cp->AutoRepFreqs[0] = 0.6;
    cp->AutoRepFreqs[249] = 5.0;
    EXPECT_EQ(GetAutoRepFreText(*cp, 0), T(39006));
    EXPECT_EQ(GetAutoRepFreText(*cp, 1), u"600.00 KHz"_s);
    EXPECT_EQ(GetAutoRepFreText(*cp, 250), u"5.00000 MHz"_s);
    EXPECT_EQ(GetAutoRepFreText(*cp, 251), QString());
}

} // namespace
} // namespace hrx::test
