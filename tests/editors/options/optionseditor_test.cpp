// The text boxes of the optional settings dialog: power-on text and password, the frequency
// ranges, the tone tips and the GPS text, and what OK and Cancel write.

#include "optionsfixture.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace hrx {
namespace {

using test::OptionsFixture;
using Key = BoxKeyResult;

// Each filter gets one character code, and the whole result is compared: what to do with the key,
// the character to enter and the third flag. The same code can differ by box: a comma turns into a
// point in a frequency box but is dropped in a digit box. Lower-case letters reach the power-on
// boxes as capitals.
TEST(OptionBoxKeys, EachBoxTakesItsOwnCharacters) {
    struct Case {
        Key (*filter)(int);
        int code;
        Key expected;
    };
    const std::vector<Case> cases = {
        {PowerOnKey, 'a', {Key::Take, QChar(u'A'), true}},
        {PowerOnKey, '7', {Key::Take, QChar(u'7'), true}},
        {PowerOnKey, ' ', {Key::Drop, QChar(), true}}, // skips a box, keeps its character
        {PowerOnKey, '-', {Key::Drop}},
        {PowerOnKey, 8, {Key::Pass}},
        {PowerOnKey, 22, {Key::Drop}},
        {PowerOnKey, 13, {Key::NextControl}},
        {PowerOnKey, 0xE9, {Key::Drop}},
        {DigitKey, '5', {Key::Take, QChar(u'5')}},
        {DigitKey, '.', {Key::Drop}},
        {FrequencyKey, '.', {Key::Take, QChar(u'.')}},
        {FrequencyKey, ',', {Key::Take, QChar(u'.')}},
        {DigitKey, ',', {Key::Drop}},
        {FrequencyKey, 'e', {Key::Drop}},
        {FrequencyKey, 3, {Key::Drop}},
        {AsciiKey, '~', {Key::Take, QChar(u'~')}},
        {AsciiKey, 0x416, {Key::Drop}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.filter(c.code), c.expected) << "code " << c.code;
}

// Typed text passes through three rules: text that is no number gives the fallback 430.125, a
// number outside the band moves to the nearer limit, and the rest is snapped and printed with five
// decimals. The fallback is not clamped: "1.2.3" gives 430.12500 even for band 1, which ends at
// 174.
TEST(OptionRangeText, ClampsSnapsAndFallsBack) {
    BandLimits b;
    // The position in these lists is the band number the cases pass: 0 is 400-480 and 1 is
    // 136-174, while the third band has no limits.
    b.BandRxMin = {400.0, 136.0, BandLimitUnset};
    b.BandRxMax = {480.0, 174.0, BandLimitUnset};
    struct Case {
        const char* text;
        int band;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"390", 0, "400.00000"},
        {"500", 0, "480.00000"},
        {"438.5", 0, "438.50000"},
        {"438.0125", 0, "438.01250"},
        {"145.0125", 1, "145.01250"},
        {"", 0, "430.12500"},
        {"1.2.3", 1, "430.12500"},
        {"100", 1, "136.00000"},
        // The snap sees the fifth decimal of the typed value (145.01234 lies nearer 145.01235
        // than 145.01230); the result then carries single precision, seven digits.
        {"145.01234", 1, "145.01240"},
        {"145.01234567", 1, "145.01240"},
        {"438.01233", 0, "438.01240"},
        {"438.01231", 0, "438.01230"},
    };
    // Example for the snap: 438.01231 lies 0.00001 from 438.01230 and 0.00004 from 438.01235, so
    // it goes down and stays 438.01230. 438.01233 goes to 438.01235, which seven digits turn into
    // 438.01240.
    for (const Case& c : cases)
        EXPECT_EQ(CheckRangeText(QString::fromLatin1(c.text), c.band, 430.125f, b),
                  QString::fromLatin1(c.expected))
            << c.text;
}

// The shift is 10 MHz, down by preference and up when the lower limit is in the way. Each case
// takes a different branch, so the order of the calls matters only for the last one, which needs
// the narrowed band.
TEST(OptionRangeText, SecondRangeShiftStaysInTheBand) {
    BandLimits b;
    b.BandRxMin = {400.0, 136.0, BandLimitUnset};
    b.BandRxMax = {480.0, 174.0, BandLimitUnset};
    EXPECT_EQ(ShiftSecondRangeText(u"136.00000"_s, 1, b),
              u"146.00000"_s); // up from the lower limit
    EXPECT_EQ(ShiftSecondRangeText(u"150.00000"_s, 1, b), u"140.00000"_s); // down otherwise
    EXPECT_EQ(ShiftSecondRangeText(u"140.00000"_s, 1, b), u"150.00000"_s); // down would leave it
    b.BandRxMax[1] = 140.0;                                                // a band of 4 MHz
    // 128 and 148 both lie outside 136-140. The expected 136 is the downward result brought to the
    // lower limit; clamping the upward one would give 140.
    EXPECT_EQ(ShiftSecondRangeText(u"138.00000"_s, 1, b), u"136.00000"_s); // neither fits: clamped
}

// A frequency below 300 becomes 0 and one above 3000 becomes 3000. A time loses its last digit, so
// 57 becomes 50 and 9 becomes 0. Empty text counts as 0 in both.
TEST(OptionToneTipText, FrequencyAndTimeCorrections) {
    const std::vector<std::pair<const char*, const char*>> freq = {
        {"250", "0"}, {"300", "300"}, {"3500", "3000"}, {"", "0"}, {"1000", "1000"}};
    for (const auto& [in, out] : freq)
        EXPECT_EQ(FixToneFreqText(QString::fromLatin1(in)), QString::fromLatin1(out)) << in;
    const std::vector<std::pair<const char*, const char*>> time = {
        {"205", "200"}, {"57", "50"}, {"9", "0"}, {"", "0"}, {"200", "200"}};
    for (const auto& [in, out] : time)
        EXPECT_EQ(FixToneTimeText(QString::fromLatin1(in)), QString::fromLatin1(out)) << in;
}

// Gives these tests a suite of their own, for which GoogleTest runs the fixture's static set-up
// and tear-down once.
class OptionsEditorTest : public OptionsFixture {};

// Boxes 0-13 show Start_Char and boxes 14 onwards show Start_Char2, so box 16 is the blank in "AB
// CD" and box 17 its C. A blank and a NUL both appear as an empty box, and both are written back
// as blanks.
TEST_F(OptionsEditorTest, PowerOnTextShowsCharactersAndStoresBlanksForEmptyBoxes) {
    cp().CodeplugSettings.option.Start_Char.set(QStringLiteral("HELLO") + QString(9, QChar(0)));
    cp().CodeplugSettings.option.Start_Char2.set(QStringLiteral("AB CD"));
    OptionsEditor& ed = Open();
    EXPECT_EQ(ed.powerOnBox(0), u"H"_s);
    EXPECT_EQ(ed.powerOnBox(4), u"O"_s);
    EXPECT_EQ(ed.powerOnBox(5), u""_s);
    EXPECT_EQ(ed.powerOnBox(16), u""_s);
    EXPECT_EQ(ed.powerOnBox(17), u"C"_s);
    // Box 1 turns HELLO into HALLO and clearing box 4 takes off the O, so HALL and ten blanks fill
    // the 14 characters. The second line was not edited, yet OK pads it as well.
    ed.editPowerOnBox(1, QStringLiteral("A"));
    ed.editPowerOnBox(4, QString());
    ed.accept();
    EXPECT_EQ(cp().CodeplugSettings.option.Start_Char.raw(), u"HALL          "_s);
    EXPECT_EQ(cp().CodeplugSettings.option.Start_Char2.raw(), u"AB CD         "_s);
}

// The field holds eight characters. A shorter password is closed by a NUL and filled with blanks,
// so "1234" takes four characters, one NUL and three blanks. Eight characters leave no room for a
// NUL, and reading must then stop at the end of the field.
TEST_F(OptionsEditorTest, PasswordIsStoredWithNulAndBlanksWhenShorter) {
    struct Case {
        QString typed;
        QString stored;
    };
    const std::vector<Case> cases = {
        {QStringLiteral("1234"), QStringLiteral("1234") + QChar(0) + QStringLiteral("   ")},
        {QStringLiteral("12345678"), QStringLiteral("12345678")},
        {QString(), QString(QChar(0)) + QStringLiteral("       ")},
    };
    for (const Case& c : cases) {
        // Every round starts from the same stored password, so the result can't come from the
        // round before.
        cp().CodeplugSettings.option.Password_Char.set(QStringLiteral("99"));
        OptionsEditor& ed = Open();
        EXPECT_EQ(ed.password(), u"99"_s);
        ed.editPassword(c.typed);
        ed.accept();
        EXPECT_EQ(cp().CodeplugSettings.option.Password_Char.raw(), c.stored) << c.typed.size();
        // Reads the stored form back through a new editor: the NUL and the blanks must not show up
        // in the box. Open destroys the previous editor, so ed must not be used after this call.
        EXPECT_EQ(Open().password(), c.typed);
    }
}

// Ten characters, one NUL and 21 blanks make up the 32 of the field. A text of exactly 32 is
// stored without a NUL.
TEST_F(OptionsEditorTest, GpsTextIsStoredWithNulWhenShorter) {
    OptionsEditor& ed = Open();
    ed.editGpsText(QStringLiteral("0123456789"));
    ed.accept();
    EXPECT_EQ(cp().GpsExampleText.raw(),
              QStringLiteral("0123456789") + QChar(0) + QString(21, u' '));
    OptionsEditor& again = Open();
    again.editGpsText(QString(32, u'x'));
    again.accept();
    EXPECT_EQ(cp().GpsExampleText.raw(), QString(32, u'x'));
}

// Boxes 0 and 1 are the two ends of one range. Leaving an edited box first clamps its value and
// then orders the pair: 500 becomes 480, and 480 with 430 is stored as 430 and 480, so the typed
// value ends up in the other box.
TEST_F(OptionsEditorTest, VfoRangeIsClampedAndOrderedWhenLeft) {
    cp().CodeplugSettings.option.VfoScanFreq0 = 470.0f;
    cp().CodeplugSettings.option.VfoScanFreq1 = 430.0f;
    OptionsEditor& ed = Open();
    EXPECT_EQ(ed.rangeBox(0), u"470.00000"_s);
    ed.leaveRangeBox(0); // not edited: the reversed pair stays as stored
    EXPECT_EQ(ed.items().opt.VfoScanFreq0, 470.0f);
    ed.editRangeBox(0, QStringLiteral("500"));
    ed.leaveRangeBox(0);
    EXPECT_EQ(ed.rangeBox(0), u"430.00000"_s);
    EXPECT_EQ(ed.rangeBox(1), u"480.00000"_s);
    EXPECT_EQ(ed.items().opt.VfoScanFreq1, 480.0f);
    ed.editRangeBox(1, QString());
    ed.leaveRangeBox(1); // an empty box falls back to the field's value
    EXPECT_EQ(ed.rangeBox(1), u"480.00000"_s);
}

// Boxes 4-7 edit AutoRepFreq0 to AutoRepFreq3 and boxes 8-11 the second ranges, each four above
// its twin. The first ranges are put in order when left. A box of the second range that equals its
// twin is moved by 10 MHz. The steps build on each other, so their order matters.
TEST_F(OptionsEditorTest, RepeaterRangesOrderTheFirstAndShiftTheSecond) {
    Optional_Ex& x = cp().Optional_Ex;
    x.AutoRepFreq0 = 140.0;
    x.AutoRepFreq1 = 170.0;
    x.AutoRepFreq2 = 430.0;
    x.AutoRepFreq3 = 440.0;
    OptionsEditor& ed = Open();
    ed.editRangeBox(5, QStringLiteral("138.5"));
    ed.leaveRangeBox(5);
    EXPECT_EQ(ed.items().ex.AutoRepFreq0, 138.5);
    EXPECT_EQ(ed.items().ex.AutoRepFreq1, 140.0);
    // Box 4 holds 138.5 after the swap above. Down by 10 gives 128.5, below the VHF limit of 136,
    // so the value goes up to 148.5.
    ed.editRangeBox(8, QStringLiteral("138.50000")); // the twin of box 4
    ed.leaveRangeBox(8);
    EXPECT_EQ(ed.rangeBox(8), u"148.50000"_s);
    EXPECT_EQ(ed.items().ex.AutoRepMinFreqV2, 148.5);
    ed.editRangeBox(10, QStringLiteral("430")); // down by 10 would leave UHF
    ed.leaveRangeBox(10);
    EXPECT_EQ(ed.items().ex.AutoRepMinFreqU2, 420.0);
    ed.editRangeBox(10, QStringLiteral("400"));
    // Box 6 is left before box 10, so that box 10 is compared with a twin that already holds 400.
    ed.editRangeBox(6, QStringLiteral("400"));
    ed.leaveRangeBox(6);
    ed.leaveRangeBox(10); // the band's lower limit: up by 10
    EXPECT_EQ(ed.items().ex.AutoRepMinFreqU2, 410.0);
    ed.editRangeBox(11, QStringLiteral("440"));
    ed.leaveRangeBox(11);
    EXPECT_EQ(ed.items().ex.autoRepMaxFreqU2, 430.0);
    // Box 7 is checked first and keeps 405. Box 11 then equals its twin, 395 would fall below 400,
    // and so it becomes 415.
    ed.editRangeBox(7, QStringLiteral("405"));
    ed.editRangeBox(11, QStringLiteral("405"));
    ed.accept(); // OK checks the boxes typed into but not left, in order
    EXPECT_EQ(cp().Optional_Ex.AutoRepFreq3, 405.0);
    EXPECT_EQ(cp().Optional_Ex.autoRepMaxFreqU2, 415.0);
}

// Box 15 is the first row of ToneTip_A and box 0 the first of ToneTip_S. Play corrects and stores
// the edited boxes in the editor's own tables, which Cancel does not carry to the codeplug.
TEST_F(OptionsEditorTest, ToneTipsPlayCorrectedRowsAndCancelKeepsTheCodeplug) {
    // Had these boxes been edited, 250 would become 0 and 57 would become 50. They come back
    // unchanged because correction applies to typed boxes.
    cp().ToneTip.ToneTip_A[0] = {250, 57}; // unusual values the radio holds
    OptionsEditor& ed = Open();
    EXPECT_EQ(ed.toneFreqBox(15), u"250"_s);
    ed.editToneFreqBox(16, QStringLiteral("3500"));
    ed.editToneTimeBox(16, QStringLiteral("205"));
    ed.editToneFreqBox(0, QStringLiteral("1000"));
    const auto rows = ed.toneTipToPlay(3);
    EXPECT_EQ(rows[0], (ToneTipRow{250, 57})); // untouched: as stored
    EXPECT_EQ(rows[1], (ToneTipRow{3000, 200}));
    EXPECT_EQ(ed.toneTips().ToneTip_S[0].Freq, 1000); // every table is stored by Play
    EXPECT_EQ(ed.toneFreqBox(16), u"3000"_s);
    ed.cancel();
    EXPECT_EQ(cp().ToneTip.ToneTip_A[1], ToneTipRow{});
    EXPECT_EQ(copyTones_.ToneTip_A[1], (ToneTipRow{3000, 200})); // the shell's copy keeps it
}

// Edits of each kind are made and cancelled, then some are repeated and confirmed. Cancel leaves
// the codeplug at its values from before, while the copy handed in by the fixture still receives
// the new frequency.
TEST_F(OptionsEditorTest, CancelWritesNothingAndOkWritesEveryCopy) {
    cp().Optional_Ex.AutoRepFreq0 = 140.0;
    cp().Optional_Ex.AutoRepFreq1 = 170.0;
    OptionsEditor& ed = Open();
    ed.editRangeBox(4, QStringLiteral("150"));
    ed.leaveRangeBox(4);
    ed.editPowerOnBox(0, QStringLiteral("X"));
    ed.editGpsText(QStringLiteral("text"));
    ed.items().aprsFixPosition = 3;
    ed.cancel();
    EXPECT_EQ(cp().Optional_Ex.AutoRepFreq0, 140.0);
    EXPECT_EQ(cp().CodeplugSettings.option.Start_Char, FixedText<14>{});
    EXPECT_EQ(cp().GpsExampleText, FixedText<32>{});
    EXPECT_EQ(cp().APRS_Information.FixPoinsion, 0);
    EXPECT_EQ(copyEx_.AutoRepFreq0, 150.0);

    OptionsEditor& ok = Open();
    // This box is not left before OK, so accept itself has to check and store it.
    ok.editRangeBox(4, QStringLiteral("150"));
    ok.items().aprsFixPosition = 3;
    ok.accept();
    EXPECT_EQ(cp().Optional_Ex.AutoRepFreq0, 150.0);
    EXPECT_EQ(cp().APRS_Information.FixPoinsion, 3);
}

} // namespace
} // namespace hrx
