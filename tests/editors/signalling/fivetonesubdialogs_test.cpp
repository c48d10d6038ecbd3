// The 5Tone dialog's two sub-dialogs (special calls, user tone set) and the key filters of
// the 5Tone boxes.

#include "fivetonefixture.h"

#include "editors/signalling/fivetonecallcode.h"
#include "editors/signalling/fivetoneeditor.h"
#include "editors/signalling/fivetonekeys.h"
#include "editors/signalling/fivetonetoneset.h"

#include "core/services/language.h"

using namespace Qt::StringLiterals;

namespace hrx::test {
namespace {

using Sc = FiveToneCallCode;

// Drives the two small controllers that sit beside FiveToneEditor, and the key filter, without any
// window. FiveToneCallCode is built on an open editor and, on its own ok(), writes a composed code
// into that editor's edit copy; the codeplug sees it after the editor's ok(). FiveToneToneSet
// works straight on the tone array it is given. Failed checks are read from the message list of
// the fixture.
class FiveToneSubDialogsTest : public FiveToneFixture {};

TEST_F(FiveToneSubDialogsTest, SpecialCallsComposeTheirCodesForAnEncodeEntry) {
    tone5().UncodeTones2 = u"54321"_s;
    FiveToneEditor ed(cp());
    {
        Sc sc(ed, Sc::EncodeEntry, 3);
        EXPECT_EQ(sc.entry(), 2);
        sc.chooseKind(Sc::PttId);
        ASSERT_TRUE(sc.ok());
    }
    // Entries are counted from 1 on screen and from 0 in the record, so entry 3 is Tone5Info[2].
    // Until the editor's OK the own ID is held as the text SelfID, and the tone count covers that
    // text: E6 plus six letters gives 8.
    const Tone5Info& three = ed.edit().Tone5Info[2];
    EXPECT_EQ(three.Tones.text(), u"E6SelfID"_s);
    EXPECT_EQ(three.ToneCount, 8);
    EXPECT_EQ(three.Valid, 1);
    EXPECT_EQ(ed.cell(3, FiveToneEditor::LabelColumn), u"PTTID"_s);
    EXPECT_EQ(ed.cell(3, FiveToneEditor::CodeColumn), QString());
    {
        Sc sc(ed, Sc::EncodeEntry, 4);
        sc.chooseKind(Sc::Ani);
        sc.chooseSeparator(1); // "A"
        ASSERT_TRUE(sc.ok());
    }
    // No side ID was typed, so the one the controller opens with, 12345, is used. With the
    // separator and the placeholder the count is 5 + 1 + 6 = 12.
    EXPECT_EQ(ed.edit().Tone5Info[3].Tones.text(), u"12345ASelfID"_s);
    EXPECT_EQ(ed.edit().Tone5Info[3].ToneCount, 12);
    EXPECT_EQ(ed.cell(4, FiveToneEditor::CodeColumn), u"12345A"_s);
    // The separator is stored as a hex digit's value: row 1 is A, hence 10.
    EXPECT_EQ(ed.edit().ANI_InterChar, 10);
    {
        Sc sc(ed, Sc::EncodeEntry, 5);
        sc.setSideId(0, u"11223"_s);
        sc.setData(u"ABC"_s);
        ASSERT_TRUE(sc.ok());
    }
    // The side ID's first digit follows the "1" of "E1"; the message bytes are not coded.
    EXPECT_EQ(ed.edit().Tone5Info[4].Tones.text(), u"E1E12E3E414243"_s);
    // E1, the coded side ID E12E3, a dividing E and the bytes 41 42 43 of "ABC" make 2 + 5 + 1 + 6
    // = 14 tones.
    EXPECT_EQ(ed.edit().Tone5Info[4].ToneCount, 14);
    EXPECT_EQ(ed.cell(5, FiveToneEditor::CodeColumn),
              u"11223 "_s + ReadLanguageFileText("OPTION", 60084) + u"ABC"_s);

    // OK puts the own ID in place of the placeholder.
    ASSERT_TRUE(ed.ok());
    EXPECT_EQ(tone5().Tone5Info[2].Tones.text(), u"E654321"_s);
    EXPECT_EQ(tone5().Tone5Info[3].Tones.text(), u"12345A54321"_s);
    // The five-digit own ID replaces six placeholder letters, so the count must drop from 12 to 11
    // along with the text.
    EXPECT_EQ(tone5().Tone5Info[3].ToneCount, 11);
    // Shown again, the stored message call resolves to the side ID typed.
    EXPECT_TRUE(FiveToneEditor(cp()).cell(5, FiveToneEditor::CodeColumn).startsWith(u"11223 "_s));
}

TEST_F(FiveToneSubDialogsTest, SideIdMustMatchTheOwnIdAndHaveFiveDigits) {
    tone5().UncodeTones2 = u"123"_s;
    tone5().ANI_InterChar = 0;
    FiveToneEditor ed(cp());
    Sc sc(ed, Sc::BeginCode, 0);
    EXPECT_EQ(sc.sideIdMaxLength(), 3);
    // Starts at a value other than the expected 0, so the check below proves that ok() set it.
    int focus = -2;
    EXPECT_FALSE(sc.ok(&focus)); // "12345" against a three-digit own ID
    EXPECT_EQ(focus, 0);
    EXPECT_EQ(messages(), QStringList{u"side id length<>self id length"_s});
    messages().clear();
    // Now the lengths agree at three digits, and the next refusal comes from the five-digit rule
    // instead.
    sc.setSideId(0, u"123"_s);
    sc.chooseSeparator(3);
    EXPECT_FALSE(sc.ok());
    EXPECT_EQ(messages(), QStringList{ReadLanguageFileText("MSG", u"900C"_s)});
    // The separator stays in the edit copy even so; another kind shows it again.
    EXPECT_EQ(ed.edit().ANI_InterChar, 12);
    sc.chooseSeparator(5);
    // Choosing a kind reads the separator again from the edit copy, where 12 means row 3, so the 5
    // chosen just before is dropped.
    sc.chooseKind(Sc::Ani);
    EXPECT_EQ(sc.separator(), 3);
    sc.chooseKind(Sc::PttId);
    ASSERT_TRUE(sc.ok());
    // A begin code receives the own ID's digits at once, E6 and 123, where an encode entry holds
    // the placeholder until OK.
    EXPECT_EQ(ed.code(0), u"E6123"_s);
    EXPECT_EQ(ed.cell(1, FiveToneEditor::LabelColumn), QString());
}

TEST_F(FiveToneSubDialogsTest, ToneSetBoxesKeepTheirRangeAndRoundHalfToEven) {
    std::array<int16_t, 16>& tones = tone5().CurTone5DefineTS;
    tones[15] = 0;
    FiveToneToneSet set(tones);
    // Tones are stored in tenths: 24000 is shown as 2400.0.
    EXPECT_EQ(set.text(0), u"2400.0"_s);
    EXPECT_EQ(set.text(15), u".0"_s);
    const struct {
        QString typed, left;
    } leaves[] = {{u"100"_s, u"288.5"_s},      {u"5000"_s, u"3106.0"_s}, {QString(), u"288.5"_s},
                  {u"."_s, u"288.5"_s},        {u"288.5"_s, u"288.5"_s}, {u"3106.0"_s, u"3106.0"_s},
                  {u"1000.33"_s, u"1000.33"_s}};
    // Leaving a box checks the range, 288.5 to 3106.0, but does not round: 1000.33 stays as typed.
    // An empty box or a lone point ends at the lower limit.
    for (const auto& l : leaves) {
        set.setText(1, l.typed);
        set.leave(1);
        EXPECT_EQ(set.text(1), l.left) << l.typed.toStdString();
    }
    set.setText(1, u"1000.25"_s);
    set.setText(2, u"1000.75"_s);
    set.setText(3, u"5000"_s); // has the focus when OK is pressed
    set.setText(4, u"1000.33"_s);
    set.ok(3);
    // 1000.25 is 10002.5 tenths and goes down to the even 10002, while 1000.75 is 10007.5 and goes
    // up to 10008.
    EXPECT_EQ(tones[1], 10002);
    EXPECT_EQ(tones[2], 10008);
    EXPECT_EQ(tones[3], 31060);
    EXPECT_EQ(tones[4], 10003);
    EXPECT_EQ(tones[15], 0); // never entered: stays as stored
}

TEST_F(FiveToneSubDialogsTest, KeyFiltersLetThroughWhatEachBoxTakes) {
    using B = FiveToneBox;
    const struct {
        B box;
        int typed;
        // The first value is the character passed on, with 0 swallowing the key. The second is
        // true in just one row here, for 13 (carriage return) in the Code box.
        FiveToneKey result;
    } cases[] = {
        {B::Code, 'a', {'A', false}},      {B::Code, 'G', {0, false}},
        {B::Code, '*', {0, false}},        {B::Code, 22, {0, false}},
        {B::Code, 8, {8, false}},          {B::Code, 13, {0, true}},
        {B::OwnId, 'A', {0, false}},       {B::OwnId, '7', {'7', false}},
        {B::InfoName, 22, {22, false}},    {B::InfoName, '~', {'~', false}},
        {B::InfoName, 13, {0, false}},     {B::NameCell, '\\', {0, false}},
        {B::NameCell, '~', {0, false}},    {B::NameCell, '}', {'}', false}},
        {B::SideId, 'a', {'A', false}},    {B::SideId, 'B', {0, false}},
        {B::DataText, 'z', {'Z', false}},  {B::DataText, ' ', {0, false}},
        {B::Frequency, '.', {'.', false}}, {B::Frequency, '-', {0, false}},
        {B::Frequency, ',', {'.', false}}, {B::InfoName, ',', {',', false}},
        {B::Code, 200, {0, false}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FilterFiveToneKey(c.box, c.typed), c.result) << int(c.box) << " " << c.typed;
}

} // namespace
} // namespace hrx::test
