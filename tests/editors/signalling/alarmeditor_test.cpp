// The alarm settings dialog's controller: lists shown and stored by position, the encode-ID
// list of the tone type, the enable rules, channels, KTC1200 IDs, the NXDN alarm ID, OK and
// Cancel.

#include "tonesettingsfixture.h"

#include "editors/signalling/alarmeditor.h"

#include "core/services/language.h"

using namespace Qt::StringLiterals;

namespace hrx::test {
namespace {

using Ed = AlarmEditor;

// Checks the alarm controller in both directions: raw record fields into list positions and texts,
// and the user's choices back into the record. A test writes fields through alarm() or cp(), then
// builds an Ed, acts on it, and calls ok() before it looks at the record again. Fields therefore
// have to be set before the editor is built, and changed data is looked at through a new Ed, which
// is why several tests use inner scopes. Leaving a scope without ok() plays the part of Cancel.
class AlarmEditorTest : public ToneSettingsFixture {};

// With position -1, value() gives an empty string, so a list without a choice compares as empty
// text instead of failing on the index.
QString Shown(const Ed& ed, int list) {
    return ed.items(list).value(ed.position(list));
}

TEST_F(AlarmEditorTest, ListsShowTheStoredItemAndOkStoresTheShownOne) {
    // Time 0 has no entry, as that list begins at "1", so the first entry shows and OK writes 1.
    // Cycle 0 has an entry with a text of its own and must come back as 0.
    alarm().Time = 0;
    alarm().Cycle = 0;
    alarm().Digi_Cycle = 3;
    alarm().AloneTime = 300; // beyond the list
    alarm().alert_Information_contact.Call_Type = 1;
    alarm().alert_Information_contact.Ring = 2;
    alarm().alert_Information_contact.Code = 1234;
    cp().CodeplugSettings.option.ManDownWait = 30;
    Ed ed(cp());
    EXPECT_EQ(Shown(ed, Ed::AnaTimes), u"1"_s);
    EXPECT_EQ(Shown(ed, Ed::AnaCycle), GetLanguageText("OTHER", 2636));
    EXPECT_EQ(Shown(ed, Ed::DigiCycle), u"3"_s);
    EXPECT_EQ(Shown(ed, Ed::AnaTxTime), u"31"_s);
    EXPECT_EQ(ed.position(Ed::AloneTime), 0);
    EXPECT_EQ(ed.position(Ed::Ring), 0); // a group call rings never
    EXPECT_FALSE(ed.enabled(Ed::Ring));
    EXPECT_EQ(Shown(ed, Ed::ManDownDelay), u"30"_s);
    EXPECT_EQ(ed.text(0), u"1234"_s);
    // The text is not a number as a whole, so OK stores 0, neither the leading 12 nor the former
    // 1234.
    ed.setText(0, u"12x"_s);
    // This list starts at 0, so position and stored value are equal: 30 shows "30" and position
    // 255 is stored as 255.
    ed.choose(Ed::ManDownDelay, 255);
    ed.setManDown(true);
    ASSERT_TRUE(ed.ok());
    const alert_Information& a = alarm();
    EXPECT_EQ(a.Time, 1);
    EXPECT_EQ(a.Tx_Time, 31);
    EXPECT_EQ(a.Cycle, 0);
    EXPECT_EQ(a.Digi_Cycle, 3);
    EXPECT_EQ(a.AloneTime, 0);
    EXPECT_EQ(a.alert_Information_contact.Ring, 0);
    EXPECT_EQ(a.alert_Information_contact.Code, 0);
    EXPECT_EQ(cp().CodeplugSettings.option.ManDownWait, 255);
    EXPECT_EQ(cp().CodeplugSettings.option.FailAlarm, 1);
}

TEST_F(AlarmEditorTest, EncodeIdsAreTheEntriesInUseOfTheToneType) {
    // Indexes count from 0 and the list's texts from 1: codes 1 and 4 show as "2" and "5". Tone_ID
    // holds the index, so 4 selects "5".
    SetDtmfCode(1, u"12"_s);
    SetDtmfCode(4, u"345"_s);
    cp().CodeplugSettings.Tone5Data.Tone5Info[6].Valid = 1;
    alarm().AnaKind = 1;
    alarm().ToneType = Ed::DtmfTone;
    alarm().Tone_ID = 4;
    {
        Ed ed(cp());
        EXPECT_EQ(ed.items(Ed::ToneId), (QStringList{u"2"_s, u"5"_s}));
        EXPECT_EQ(Shown(ed, Ed::ToneId), u"5"_s);
        ed.choose(Ed::ToneType, Ed::FiveTone);
        EXPECT_EQ(ed.items(Ed::ToneId), QStringList{u"7"_s}); // 5 is not listed: the first
        EXPECT_EQ(ed.position(Ed::ToneId), 0);
    }
    // Entry 0 has no code, so the first listed entry, "2", takes its place and OK stores its
    // index, 1.
    alarm().Tone_ID = 0;
    {
        Ed ed(cp());
        EXPECT_EQ(Shown(ed, Ed::ToneId), u"2"_s);
        ASSERT_TRUE(ed.ok());
        EXPECT_EQ(alarm().Tone_ID, 1);
    }
    // With all codes gone the list is empty. Position -1 must not reach the record, so OK stores
    // 0.
    InitDTMFData(cp());
    Ed ed(cp());
    EXPECT_TRUE(ed.items(Ed::ToneId).isEmpty());
    EXPECT_EQ(ed.position(Ed::ToneId), -1);
    ASSERT_TRUE(ed.ok());
    EXPECT_EQ(alarm().Tone_ID, 0);
}

TEST_F(AlarmEditorTest, EnableRulesFollowKindToneTypeCallKindAndMode) {
    alarm().AnaKind = 0;
    alarm().ToneType = Ed::KtcTone;
    alarm().AlarmExByte2 = 1; // group call
    alarm().Set1 = 1;
    Ed ed(cp());
    // The KTC1200 fields are enabled by the tone type even while kind 0 disables the tone type
    // list itself.
    EXPECT_TRUE(ed.ktcEnabled());
    for (const int list : {Ed::ToneType, Ed::ToneId, Ed::AnaTxTime, Ed::AnaRxTime})
        EXPECT_FALSE(ed.enabled(list)) << list;
    EXPECT_TRUE(ed.enabled(Ed::AnaTimes));
    EXPECT_FALSE(ed.enabled(Ed::AnaChannel));
    // A group call uses just the first ID; call kind 2, chosen below, disables both.
    EXPECT_TRUE(ed.hexIdEnabled(0));
    EXPECT_FALSE(ed.hexIdEnabled(1));
    ed.choose(Ed::AnaKind, 2);
    EXPECT_TRUE(ed.enabled(Ed::ToneType));
    EXPECT_FALSE(ed.enabled(Ed::ToneId)); // KTC1200 has no encode entry
    EXPECT_FALSE(ed.enabled(Ed::AnaTimes));
    ed.choose(Ed::ToneType, Ed::DtmfTone);
    EXPECT_FALSE(ed.ktcEnabled());
    EXPECT_TRUE(ed.enabled(Ed::ToneId));
    ed.choose(Ed::CallKind, 2);
    EXPECT_FALSE(ed.hexIdEnabled(0));
    EXPECT_FALSE(ed.hexIdEnabled(1));
    ed.choose(Ed::AnaMode, 0);
    EXPECT_TRUE(ed.enabled(Ed::AnaChannel));
}

TEST_F(AlarmEditorTest, ChannelsMatchByNumberAndNameElseTheFirstListed) {
    // Channels given 0 or 2 as second argument belong to the analog list, the one given 1 to the
    // digital list. The order is that of the index, not of these calls.
    SetChannel(2, 0, u"Ana 3"_s);
    SetChannel(5, 2, u"Ana 6"_s);
    SetChannel(4, 1, u"Digi 5"_s);
    alarm().AnaChan = 5;
    alarm().DigiChan = 9; // not in use
    {
        Ed ed(cp());
        EXPECT_EQ(ed.items(Ed::AnaChannel), (QStringList{u"Ana 3"_s, u"Ana 6"_s}));
        EXPECT_EQ(Shown(ed, Ed::AnaChannel), u"Ana 6"_s);
        EXPECT_EQ(Shown(ed, Ed::DigiChannel), u"Digi 5"_s);
        ASSERT_TRUE(ed.ok());
        EXPECT_EQ(alarm().AnaChan, 5);
        EXPECT_EQ(alarm().DigiChan, 4);
    }
    // With its one channel out of use the digital list is empty, and OK stores 0 for the missing
    // choice.
    cp().ChannelData[4].Valid = 0;
    Ed ed(cp());
    EXPECT_EQ(ed.position(Ed::DigiChannel), -1);
    ASSERT_TRUE(ed.ok());
    EXPECT_EQ(alarm().DigiChan, 0);
}

TEST_F(AlarmEditorTest, KtcIdsShowAsHexadecimalAndAreCompletedWhenLeft) {
    // The fields hold plain numbers: 18 is hexadecimal 12, filled with zeros to four digits, while
    // the first ID has three.
    alarm().AlarmExLong1 = 5;
    alarm().AlarmExLong2 = 18;
    Ed ed(cp());
    EXPECT_EQ(ed.hexId(0), u"005"_s);
    EXPECT_EQ(ed.hexId(1), u"0012"_s);
    // E0F1 is greater than DEEE, so leaving the box brings it down to DEEE.
    ed.setHexId(1, u"E0F1"_s);
    ed.leaveHexId(1);
    EXPECT_EQ(ed.hexId(1), u"DEEE"_s);
    ed.setHexId(0, QString());
    ed.leaveHexId(0);
    EXPECT_EQ(ed.hexId(0), u"000"_s);
    // The box is not left here, so ok() has to take the text as it stands.
    ed.setHexId(0, u"ABC"_s);
    ASSERT_TRUE(ed.ok());
    EXPECT_EQ(alarm().AlarmExLong1, 0xABC);
    EXPECT_EQ(alarm().AlarmExLong2, 0xDEEE);
}

TEST_F(AlarmEditorTest, NxdnIdMustNameAnItemBeforeOkStores) {
    alarm().AlarmExLong3 = 65520;
    {
        Ed ed(cp());
        EXPECT_EQ(ed.nxdnId(), 65520);
        EXPECT_EQ(Ed::NxdnIdText(ed.nxdnId()), GetLanguageText("OTHER", 30096));
    }
    alarm().AlarmExLong3 = 40000;
    const alert_Information before = alarm();
    Ed ed(cp());
    EXPECT_EQ(ed.nxdnId(), 40000);
    // Typed text counts only if it equals an item's text. 65520 and 0 are shown as words, so their
    // digits are refused, as is "040" with its leading zero. Each refused OK reports one message,
    // hence five.
    for (const QString& typed : {u"65520"_s, u"0"_s, u"040"_s, u"abc"_s, QString()}) {
        ed.typeNxdnId(typed);
        EXPECT_EQ(ed.nxdnId(), -1) << typed.toStdString();
        EXPECT_FALSE(ed.ok());
    }
    EXPECT_EQ(messages().size(), 5);
    EXPECT_EQ(messages().value(0), GetLanguageText("OTHER", 2637));
    EXPECT_EQ(alarm(), before);
    ed.typeNxdnId(u"123"_s);
    ASSERT_TRUE(ed.ok());
    EXPECT_EQ(alarm().AlarmExLong3, 123);
    // The item's text, not the digit 0, is what selects the value 0.
    ed.typeNxdnId(GetLanguageText("OTHER", 30095));
    ASSERT_TRUE(ed.ok());
    EXPECT_EQ(alarm().AlarmExLong3, 0);
}

TEST_F(AlarmEditorTest, CancelLeavesAlarmAndManDownSettingsUnchanged) {
    // OK would turn Time 0 into 1, so the comparison also catches a value corrected as early as
    // opening.
    alarm().Time = 0;
    alarm().AlarmExLong3 = 70000;
    cp().CodeplugSettings.option.FailAlarm = 3;
    const CodeplugSettings before = cp().CodeplugSettings;
    {
        Ed ed(cp());
        ed.choose(Ed::AnaKind, 3);
        ed.setManDown(false);
        ed.chooseNxdnId(9);
    }
    EXPECT_EQ(cp().CodeplugSettings, before);
}

} // namespace
} // namespace hrx::test
