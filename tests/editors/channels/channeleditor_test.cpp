/*
 * Drives a ChannelEditor through the calls its dialog would make and checks the working copy, the
 * state of the controls and the channel list after each step. Open loads one row into ed.edit();
 * chooseItem, setChecked and the text-box calls change that copy, and the box, combo and button
 * getters tell what the user would then see. The codeplug behind cp() changes at the save:
 * pressOk, pressPrevious or pressNext starts a delayed one, and runSave carries it out at once.
 * Messages to the user collect in reports, while program holds settings that the editor reads, so
 * a test sets them before the step that depends on them.
 */
#include "channeleditorfixture.h"

#include "editors/channels/channelscanlist.h"
#include "editors/frame/editorframe.h"

#include "core/lists/views.h"
#include "core/records/defaultchannel.h"
#include "core/services/cellformat.h"
#include "shell/viewrows.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <functional>
#include <utility>

using namespace hrx;
using namespace Qt::StringLiterals;

namespace {

// Adds nothing to the fixture but gives the suite its name. gtest builds a new fixture object for
// each test, yet a test that changes the system code page still puts it back itself.
class ChannelEditorTest : public test::ChannelEditorFixture {};

// ---- Interlocks of the check boxes ----

TEST_F(ChannelEditorTest, ReverseAndTalkAroundExcludeEachOtherAndMuteNeedsDigitalAprs) {
    // Channel takes an index into ChannelData and Open a row that counts from 1, so index 0 is row
    // 1 and, further down, index 4000 is row 4001, VFO A.
    Channel(0, u"A"_s);
    ChannelEditor ed(cp(), editChannel, scanWork);
    Open(ed, 1);

    // Talk Around is ticked first so that ticking Reverse has something to push out: the box
    // ticked last wins, and the loser is cleared both in the record and on display.
    ed.setChecked(ChannelCheck::TalkAround, true);
    ed.setChecked(ChannelCheck::Reverse, true);
    EXPECT_EQ(ed.edit().Invert, 1);
    EXPECT_EQ(ed.edit().TalkAround, 0);
    EXPECT_FALSE(ed.check(ChannelCheck::TalkAround).checked);

    // The same exclusion in the other direction; each box has to clear its partner.
    ed.setChecked(ChannelCheck::TalkAround, true);
    EXPECT_EQ(ed.edit().Invert, 0) << "unticking Reverse from Talk Around stores it";
    EXPECT_FALSE(ed.check(ChannelCheck::Reverse).checked);

    // Mute depends on digital APRS reception, stored in BS_Mode. Ticking the dependent box
    // switches on what it needs, and unticking the needed box takes the dependent one down with
    // it.
    ed.setChecked(ChannelCheck::AnalogAprsMute, true);
    EXPECT_TRUE(ed.check(ChannelCheck::DigitalAprsRx).checked);
    EXPECT_EQ(ed.edit().BS_Mode, 1);
    ed.setChecked(ChannelCheck::DigitalAprsRx, false);
    EXPECT_FALSE(ed.check(ChannelCheck::AnalogAprsMute).checked);
    EXPECT_EQ(ed.edit().ana_aprs_mute, 0);

    // The compander has no partner; it just has to reach the record in both directions.
    ed.setChecked(ChannelCheck::Compander, true);
    EXPECT_EQ(ed.edit().compand, 1);
    ed.setChecked(ChannelCheck::Compander, false);
    EXPECT_EQ(ed.edit().compand, 0);
}

// The record breaks two rules at once: Invert and TalkAround are both 1, and the mute is set while
// BS_Mode is 0. Loading settles this by clearing: Invert stays and TalkAround goes, and the mute
// is dropped. That differs from a click on the mute box, which would switch BS_Mode on instead.
TEST_F(ChannelEditorTest, ShowingARecordThatBreaksAnInterlockKeepsTheLowerBox) {
    ChannelData& ch = Channel(0, u"A"_s);
    ch.Invert = 1;
    ch.TalkAround = 1;
    ch.ana_aprs_mute = 1;
    ch.BS_Mode = 0;
    ChannelEditor ed(cp(), editChannel, scanWork);
    Open(ed, 1);
    EXPECT_EQ(ed.edit().Invert, 1);
    EXPECT_EQ(ed.edit().TalkAround, 0);
    EXPECT_EQ(ed.edit().ana_aprs_mute, 0);
    EXPECT_FALSE(ed.check(ChannelCheck::AnalogAprsMute).checked);
}

// ---- DMR mode and colour codes ----

TEST_F(ChannelEditorTest, DmrModeSetsSimplexAndTdmaAndTheColourCodeLists) {
    ChannelData& ch = Channel(0, u"A"_s);
    ch.Type = 1;
    ch.CC = 15;
    ch.TXCC = 15;
    ChannelEditor ed(cp(), editChannel, scanWork);
    Open(ed, 1);
    // Codes 0 to 15 make 16 items, so 15 is the last one and the first to go when the list
    // shrinks.
    ASSERT_EQ(ed.combo(ChannelCombo::ColourCode).items.size(), 16);
    EXPECT_EQ(ed.combo(ChannelCombo::ColourCode).text(), u"15"_s);

    // The chosen position is stored as it is in set_tdma_item_en, and simplex and TDMA are derived
    // from it: mode 1 is the one with simplex 0, and modes 2 and 3 give TDMA 1 and 2 with a list
    // one item shorter.
    struct Case {
        int mode, simplex, tdma, ccItems;
    };
    // The order matters. Modes 0 and 1 keep 16 items and with them code 15; mode 2 is the first to
    // cut the list to 15, which is where both codes fall to 0.
    for (const Case c :
         {Case{0, 1, 0, 16}, Case{1, 0, 0, 16}, Case{2, 1, 1, 15}, Case{3, 1, 2, 15}}) {
        ed.chooseItem(ChannelCombo::DmrMode, c.mode);
        EXPECT_EQ(ed.edit().set_tdma_item_en, c.mode);
        EXPECT_EQ(ed.edit().simplex, c.simplex) << c.mode;
        EXPECT_EQ(ed.edit().TDMA, c.tdma) << c.mode;
        EXPECT_EQ(ed.combo(ChannelCombo::ColourCode).items.size(), c.ccItems) << c.mode;
        EXPECT_EQ(ed.combo(ChannelCombo::TxColourCode).items.size(), c.ccItems) << c.mode;
    }
    // Colour code 15 is gone with TDMA: both codes became 0 and stay so.
    EXPECT_EQ(ed.edit().CC, 0);
    EXPECT_EQ(ed.edit().TXCC, 0);
    // Mode 1 offers 16 items again, but the lost code must not come back with them.
    ed.chooseItem(ChannelCombo::DmrMode, 1);
    EXPECT_EQ(ed.combo(ChannelCombo::ColourCode).text(), u"0"_s);

    ed.chooseItem(ChannelCombo::ColourCode, 7);
    ed.chooseItem(ChannelCombo::DmrMode, 2);
    EXPECT_EQ(ed.edit().CC, 7) << "a code below 15 survives the rebuild";
}

// ---- Optional-signal ID lists ----

// Each optional signal enables its own ID list alone; the KTC1200 list stays enabled on an
// analog channel whatever is chosen.
TEST_F(ChannelEditorTest, OptionalSignalEnablesItsOwnIdList) {
    ChannelData& ch = Channel(0, u"A"_s);
    ch.Type = 0;
    ChannelEditor ed(cp(), editChannel, scanWork);
    Open(ed, 1);
    struct Case {
        int rpga;
        bool dtmf, twoTone, fiveTone;
    };
    // Signals 0 and 4 enable none of the three lists. Signal 1 comes again at the end to show that
    // a list switched off by another signal can be switched on once more.
    const Case cases[] = {{0, false, false, false}, {1, true, false, false},
                          {2, false, true, false},  {3, false, false, true},
                          {4, false, false, false}, {1, true, false, false}};
    for (const Case& c : cases) {
        ed.chooseItem(ChannelCombo::Signalling, c.rpga);
        EXPECT_EQ(ed.combo(ChannelCombo::DtmfId).enabled, c.dtmf) << c.rpga;
        EXPECT_EQ(ed.combo(ChannelCombo::TwoToneId).enabled, c.twoTone) << c.rpga;
        EXPECT_EQ(ed.combo(ChannelCombo::FiveToneId).enabled, c.fiveTone) << c.rpga;
        EXPECT_TRUE(ed.combo(ChannelCombo::MdcId).enabled) << c.rpga;
    }
}

// ---- Squelch modes ----

TEST_F(ChannelEditorTest, SquelchChoicesFollowTheGoverningToneKindAndTheOptionalSignal) {
    ChannelData& ch = Channel(0, u"A"_s);
    ch.Type = 0;
    // With neither tone nor signal the list offers one item, so a stored 3 cannot be shown.
    // Opening the channel must still leave it in the record; the list writes its value back when
    // the user changes something.
    ch.SQLCON = 3;
    ChannelEditor ed(cp(), editChannel, scanWork);
    Open(ed, 1);
    EXPECT_EQ(ed.combo(ChannelCombo::Squelch).items.size(), 1) << "no tone, no signal";
    EXPECT_EQ(ed.combo(ChannelCombo::Squelch).index, 0);
    EXPECT_EQ(ed.edit().SQLCON, 3) << "the load itself stores nothing of the list";

    // The four inputs of the rule: the positions of the decode and encode tone lists, the Reverse
    // box and the optional signal. offered is the list they should lead to.
    struct Case {
        int rxKind, txKind;
        bool reverse;
        int rpga;
        QStringList offered;
    };
    // The master list, in which SQLCON is a position. The combo shows a selection from it, so
    // expected lists are written as picks from these items.
    const QStringList all = ed.fullList(ChannelEditor::Squelch).items;
    // A tone on the governing side adds item 1, and an optional signal adds item 2. In the fourth
    // row the receive side has a tone, but Reverse makes the empty transmit side govern, so only
    // the signal's item joins item 0. In the fifth the transmit tone governs and there is no
    // signal, which leaves items 0 and 1.
    const Case cases[] = {
        {1, 0, false, 0, {all[0], all[1]}},
        {0, 0, false, 2, {all[0], all[2]}},
        {2, 0, false, 1, all},
        {1, 0, true, 1, {all[0], all[2]}}, // Reverse: the transmit side governs
        {0, 1, true, 0, {all[0], all[1]}},
    };
    for (const Case& c : cases) {
        // All four inputs are set in every round, so no row depends on what the one before it left
        // behind.
        ed.setChecked(ChannelCheck::Reverse, c.reverse);
        ed.chooseItem(ChannelCombo::DecodeType, c.rxKind);
        ed.chooseItem(ChannelCombo::EncodeType, c.txKind);
        ed.chooseItem(ChannelCombo::Signalling, c.rpga);
        EXPECT_EQ(ed.combo(ChannelCombo::Squelch).items, c.offered)
            << c.rxKind << c.txKind << c.reverse << c.rpga;
    }
    ed.setChecked(ChannelCheck::Reverse, false);
    ed.chooseItem(ChannelCombo::DecodeType, 0);
    ed.chooseItem(ChannelCombo::Signalling, 2);
    // Signal 2 without a tone offers master items 0 and 2. Storing the combo position unchanged
    // would write 1, which is a different squelch mode.
    ed.chooseItem(ChannelCombo::Squelch, 1);
    EXPECT_EQ(ed.edit().SQLCON, 2) << "position 1 of the offered list is master item 2";
    // A decode tone changes the offered list, so the position of the chosen item may move. The
    // choice has to be followed by its master item, not by where it stood in the combo.
    ed.chooseItem(ChannelCombo::DecodeType, 1);
    EXPECT_EQ(ed.combo(ChannelCombo::Squelch).text(), all[2])
        << "the choice stays while it is offered";
    EXPECT_EQ(ed.edit().SQLCON, 2);
    // Without the signal the tone leaves items 0 and 1. Item 2 is gone, and here the fallback is
    // stored, because a user's change caused it.
    ed.chooseItem(ChannelCombo::Signalling, 0);
    EXPECT_EQ(ed.edit().SQLCON, 0) << "a choice no longer offered falls back to the first";
}

// ---- Enable rules ----

TEST_F(ChannelEditorTest, EnableTableByTypeAndEncryptionKind) {
    Channel(0, u"A"_s);
    ChannelEditor ed(cp(), editChannel, scanWork);
    Open(ed, 1);
    // One line of the table: a channel type and the codeplug's encryption setting, followed by the
    // enabled state expected for each control. multiKeys stands for two lists, MultiKey and
    // RandomKey, which go on and off together.
    struct Row {
        int type;
        int digiEmgKind;
        // Expected enabled states.
        bool wideNarrow, optionalSignal, toneKinds, contact, nxdn, encryption, encryptionKind,
            aesKey, arc4Key, multiKeys, reverse;
    };
    // With digiEmgKind 0 the digital types use the Encryption list; with 1 that list is off and
    // the kind and AES key lists take its place. The other columns depend on the type alone:
    // Reverse is on for 0 and 2, the tone kinds are off for type 1 only, and contact and NXDN are
    // off for type 0 only.
    const Row rows[] = {
        {0, 0, true, true, true, false, false, false, false, false, false, false, true},
        {1, 0, false, false, false, true, true, true, false, false, false, true, false},
        {2, 0, false, false, true, true, true, true, false, false, false, true, true},
        {3, 0, false, false, true, true, true, true, false, false, false, true, false},
        // No AES key chosen: the multi-key and random-key lists wait for one.
        {1, 1, false, false, false, true, true, false, true, true, false, false, false},
        {3, 1, false, false, true, true, true, false, true, true, false, false, false},
    };
    for (const Row& r : rows) {
        // The setting is written straight into the codeplug, which tells the editor nothing. It
        // has to come before the type is chosen, so that the enabled states worked out for that
        // choice take it into account.
        cp().Optional_Ex.DigiEmgKind = uint8_t(r.digiEmgKind);
        ed.chooseItem(ChannelCombo::Type, r.type);
        const auto msg = testing::Message() << "type " << r.type << " kind " << r.digiEmgKind;
        EXPECT_EQ(ed.combo(ChannelCombo::Bandwidth).enabled, r.wideNarrow) << msg;
        EXPECT_EQ(ed.combo(ChannelCombo::Signalling).enabled, r.optionalSignal) << msg;
        EXPECT_EQ(ed.combo(ChannelCombo::DecodeType).enabled, r.toneKinds) << msg;
        EXPECT_EQ(ed.contactButton().enabled, r.contact) << msg;
        EXPECT_EQ(ed.nxdnFrameEnabled(), r.nxdn) << msg;
        EXPECT_EQ(ed.combo(ChannelCombo::Encryption).enabled, r.encryption) << msg;
        EXPECT_EQ(ed.combo(ChannelCombo::EncryptionKind).enabled, r.encryptionKind) << msg;
        EXPECT_EQ(ed.combo(ChannelCombo::AesKey).enabled, r.aesKey) << msg;
        EXPECT_EQ(ed.combo(ChannelCombo::Arc4Key).enabled, r.arc4Key) << msg;
        EXPECT_EQ(ed.combo(ChannelCombo::MultiKey).enabled, r.multiKeys) << msg;
        EXPECT_EQ(ed.combo(ChannelCombo::RandomKey).enabled, r.multiKeys) << msg;
        EXPECT_EQ(ed.check(ChannelCheck::Reverse).enabled, r.reverse) << msg;
    }
    // ARC4 turns the AES key and the multi/random key lists off.
    ed.chooseItem(ChannelCombo::EncryptionKind, 1);
    // Carries on from the last row, type 3 with digiEmgKind 1, where the kind list is enabled and
    // the AES key list is on. The multi and random key lists were already off there for want of an
    // AES key.
    EXPECT_FALSE(ed.combo(ChannelCombo::AesKey).enabled);
    EXPECT_TRUE(ed.combo(ChannelCombo::Arc4Key).enabled);
    EXPECT_FALSE(ed.combo(ChannelCombo::MultiKey).enabled);
    EXPECT_FALSE(ed.combo(ChannelCombo::RandomKey).enabled);
}

// The two lists need a digital type and, with DigiEmgKind 1, also AES as the kind and a chosen
// key. The test takes these conditions away one at a time and gives them back.
TEST_F(ChannelEditorTest, MultiAndRandomKeyFollowTheChosenAesKey) {
    cp().Optional_Ex.DigiEmgKind = 1;
    // Fills the first key slot. EMG_Key counts from 1, with 0 for no key, so EMG_Key 1 below means
    // slot 0, which the list shows by its ID, 7.
    cp().EMG_Code32s[0].key_id = 7;
    ChannelData& ch = Channel(0, u"A"_s);
    ch.Type = 1;
    ch.EMG_Key = 1;
    ChannelEditor ed(cp(), editChannel, scanWork);
    Open(ed, 1);
    // Checks that both lists agree and returns their common state, so each expectation below
    // covers the two of them.
    const auto keyOptions = [&] {
        EXPECT_EQ(ed.combo(ChannelCombo::MultiKey).enabled,
                  ed.combo(ChannelCombo::RandomKey).enabled);
        return ed.combo(ChannelCombo::MultiKey).enabled;
    };
    EXPECT_TRUE(keyOptions()) << "shown with an AES key";
    ed.chooseItem(ChannelCombo::AesKey, 0);
    EXPECT_EQ(ed.edit().EMG_Key, 0);
    EXPECT_FALSE(keyOptions()) << "no AES key";
    // The item is looked up by its text because its place in the combo need not be the value
    // stored. The ID is 7, but what goes into the record is 1.
    ed.chooseItem(ChannelCombo::AesKey, IndexOf(ed.combo(ChannelCombo::AesKey), u"7"_s));
    EXPECT_EQ(ed.edit().EMG_Key, 1) << "the key's position in the full list";
    EXPECT_TRUE(keyOptions());
    // Switching to ARC4 disables the lists without forgetting the AES key. That is why going back
    // to AES enables them again with no new choice.
    ed.chooseItem(ChannelCombo::EncryptionKind, 1);
    EXPECT_FALSE(keyOptions()) << "ARC4";
    ed.chooseItem(ChannelCombo::EncryptionKind, 0);
    EXPECT_TRUE(keyOptions()) << "back to AES with the key still chosen";
    // The same key with the basic codes in use: the lists stay usable whatever the key.
    cp().Optional_Ex.DigiEmgKind = 0;
    // Choosing a type makes the editor take up the changed DigiEmgKind. The AES key list goes off,
    // while the multi and random key lists no longer ask for a key.
    ed.chooseItem(ChannelCombo::Type, 3);
    EXPECT_FALSE(ed.combo(ChannelCombo::AesKey).enabled);
    EXPECT_TRUE(keyOptions());
    ed.chooseItem(ChannelCombo::Type, 0);
    EXPECT_FALSE(keyOptions()) << "analog";
}

TEST_F(ChannelEditorTest, ForcedFirstItemsAreStoredAndSignalCodeCombosFollowTheSignal) {
    ChannelData& ch = Channel(0, u"A"_s);
    // Type 2 allows neither a bandwidth choice nor an optional signal, yet the record holds 1 and
    // 2. Both are forced to the first item and stored at loading, unlike the squelch list, which
    // leaves the record alone when a channel is opened.
    ch.Type = 2;
    ch.WN = 1;
    ch.RPGA = 2;
    ChannelEditor ed(cp(), editChannel, scanWork);
    Open(ed, 1);
    EXPECT_EQ(ed.edit().WN, 0);
    EXPECT_EQ(ed.edit().RPGA, 0);

    // Back to analog, where the signal can be chosen again; the ID lists depend on it.
    ed.chooseItem(ChannelCombo::Type, 0);
    struct Case {
        int rpga;
        bool dtmf, twoTone, fiveTone;
    };
    for (const Case c : {Case{1, true, false, false}, Case{2, false, true, false},
                         Case{3, false, false, true}, Case{4, false, false, false}}) {
        ed.chooseItem(ChannelCombo::Signalling, c.rpga);
        EXPECT_EQ(ed.combo(ChannelCombo::DtmfId).enabled, c.dtmf) << c.rpga;
        EXPECT_EQ(ed.combo(ChannelCombo::TwoToneId).enabled, c.twoTone) << c.rpga;
        EXPECT_EQ(ed.combo(ChannelCombo::FiveToneId).enabled, c.fiveTone) << c.rpga;
        EXPECT_TRUE(ed.combo(ChannelCombo::MdcId).enabled) << "type 0 keeps the KTC1200 list on";
        // The Bot list goes with the five-tone ID list: signal 3 is the one that enables it.
        EXPECT_EQ(ed.combo(ChannelCombo::FiveToneBot).enabled, c.rpga == 3) << c.rpga;
    }
}

TEST_F(ChannelEditorTest, AprsReportTypeAndScramblerEnableTheirDependents) {
    Channel(0, u"A"_s);
    ChannelEditor ed(cp(), editChannel, scanWork);
    Open(ed, 1);
    struct Case {
        int kind;
        bool analogPtt, digitalPtt, reportChannel, txPath;
    };
    // Kind 1 enables the analog PTT mode and the transmit path, kind 2 the digital PTT mode and
    // the report channel. Kind 0 comes last to show that lists once enabled are switched off
    // again.
    for (const Case c : {Case{1, true, false, false, true}, Case{2, false, true, true, false},
                         Case{0, false, false, false, false}}) {
        ed.chooseItem(ChannelCombo::AprsReportType, c.kind);
        EXPECT_EQ(ed.combo(ChannelCombo::AprsPttMode).enabled, c.analogPtt) << c.kind;
        EXPECT_EQ(ed.combo(ChannelCombo::DigitalAprsPttMode).enabled, c.digitalPtt) << c.kind;
        EXPECT_EQ(ed.combo(ChannelCombo::AprsReportChannel).enabled, c.reportChannel) << c.kind;
        EXPECT_EQ(ed.combo(ChannelCombo::AprsTxPath).enabled, c.txPath) << c.kind;
    }
    // The scrambler part runs on an analog channel. The frequency list belongs to the last
    // scrambler entry, whose position is taken from the list's size so that added entries do not
    // upset the test.
    ed.chooseItem(ChannelCombo::Type, 0);
    const int last = int(ed.combo(ChannelCombo::Scrambler).items.size()) - 1;
    ed.chooseItem(ChannelCombo::Scrambler, last);
    EXPECT_TRUE(ed.combo(ChannelCombo::ScramblerFrequency).enabled);
    ed.chooseItem(ChannelCombo::Scrambler, 1);
    EXPECT_FALSE(ed.combo(ChannelCombo::ScramblerFrequency).enabled);
}

TEST_F(ChannelEditorTest, TransmitPermitListFollowsTheTypeParity) {
    ChannelData& ch = Channel(0, u"A"_s);
    ch.Type = 0;
    // Position 2 is the last of the three analog choices and also exists among the four digital
    // ones, so the first change of type can keep it.
    ch.RepLock = 2;
    ChannelEditor ed(cp(), editChannel, scanWork);
    Open(ed, 1);
    EXPECT_EQ(ed.combo(ChannelCombo::TxPermit).items.size(), 3);
    EXPECT_EQ(ed.combo(ChannelCombo::TxPermit).caption, T(20027));
    ed.chooseItem(ChannelCombo::Type, 1);
    EXPECT_EQ(ed.combo(ChannelCombo::TxPermit).items.size(), 4);
    EXPECT_EQ(ed.combo(ChannelCombo::TxPermit).caption, T(20081));
    EXPECT_EQ(ed.combo(ChannelCombo::TxPermit).index, 2) << "the position is kept";
    EXPECT_EQ(ed.edit().RepLock, 2);
    // Position 3 exists only in the longer list. Back on type 0 it would point past the end, so
    // both the display and RepLock go to 0.
    ed.chooseItem(ChannelCombo::TxPermit, 3);
    ed.chooseItem(ChannelCombo::Type, 0);
    EXPECT_EQ(ed.combo(ChannelCombo::TxPermit).index, 0)
        << "a position beyond the shorter list becomes the first";
    EXPECT_EQ(ed.edit().RepLock, 0);
}

// ---- Text boxes ----

TEST_F(ChannelEditorTest, CorrectionAndUserToneBoxes) {
    Channel(0, u"A"_s);
    ChannelEditor ed(cp(), editChannel, scanWork);
    Open(ed, 1);
    struct Correction {
        QString typed, shown;
        int stored;
    };
    // The correction is stored in steps of 10 and cut towards zero: 1234 gives 123 and shows 1230,
    // -17 gives -1 and shows -10, and 5 gives 0. 2000 is held to the limit of 1250 and stored as
    // 125; text that is no number counts as 0.
    for (const Correction& c :
         {Correction{u"1234"_s, u"1230"_s, 123}, Correction{u"-17"_s, u"-10"_s, -1},
          Correction{u"2000"_s, u"1250"_s, 125}, Correction{u"5"_s, u"0"_s, 0},
          Correction{u"abc"_s, u"0"_s, 0}}) {
        // Typing and leaving are separate calls, as in the dialog: the text is brought into its
        // final form once the box is left.
        ed.editFrequencyText(ChannelFrequency::Correction, c.typed);
        ed.leaveFrequencyBox(ChannelFrequency::Correction);
        EXPECT_EQ(ed.frequencyBox(ChannelFrequency::Correction).text, c.shown)
            << c.typed.toStdString();
        EXPECT_EQ(ed.edit().Offset_Fre_Ex, c.stored) << c.typed.toStdString();
    }
    struct Tone {
        QString typed, shown;
        int stored;
    };
    // The tone is stored in tenths, so 88.5 becomes 885. Entries are held between 50.0 and 260.0,
    // while an empty box gives 251.1, a default of its own and not the lower limit.
    for (const Tone& c : {Tone{u"49"_s, u"50.0"_s, 500}, Tone{u"300"_s, u"260.0"_s, 2600},
                          Tone{QString(), u"251.1"_s, 2511}, Tone{u"88.5"_s, u"88.5"_s, 885}}) {
        ed.editUserToneText(c.typed);
        ed.leaveUserToneBox();
        EXPECT_EQ(ed.userToneBox().text, c.shown) << c.typed.toStdString();
        EXPECT_EQ(ed.edit().Define_CTCSS, c.stored) << c.typed.toStdString();
    }
}

TEST_F(ChannelEditorTest, FrequencyBoxesSetDuplexAndOffset) {
    Channel(0, u"A"_s);
    ChannelEditor ed(cp(), editChannel, scanWork);
    Open(ed, 1);
    // Ticked beforehand so that the new transmit frequency has something to clear: a changed split
    // must end Talk Around.
    ed.setChecked(ChannelCheck::TalkAround, true);
    ed.editFrequencyText(ChannelFrequency::Tx, u"145.6"_s);
    ed.leaveFrequencyBox(ChannelFrequency::Tx);
    EXPECT_EQ(ed.edit().Dup, 1);
    // The expected value is written as the same subtraction, not as 0.6. 145.6 has no exact binary
    // form, so the difference is not the double nearest to 0.6 and an exact comparison with that
    // literal would fail.
    EXPECT_EQ(ed.edit().Offset_Fre, 145.6 - 145.0);
    EXPECT_EQ(ed.frequencyBox(ChannelFrequency::Tx).text, u"145.60000"_s);
    EXPECT_EQ(ed.edit().TalkAround, 0);
    EXPECT_FALSE(ed.check(ChannelCheck::TalkAround).checked);

    ed.editFrequencyText(ChannelFrequency::Tx, u"144.4"_s);
    ed.leaveFrequencyBox(ChannelFrequency::Tx);
    // Dup holds the direction, 1 for transmitting above the receive frequency and 2 for below, and
    // Offset_Fre the distance. The offset therefore stays positive here: 145.0 - 144.4.
    EXPECT_EQ(ed.edit().Dup, 2);
    EXPECT_EQ(ed.edit().Offset_Fre, 145.0 - 144.4);

    ed.editFrequencyText(ChannelFrequency::Tx, u"145.00000"_s);
    // The transmit text was edited, but the receive box is the one left. Leaving either box has to
    // take both texts into account. Equal frequencies give Dup 0 and no offset.
    ed.leaveFrequencyBox(ChannelFrequency::Rx);
    EXPECT_EQ(ed.edit().Dup, 0);
    EXPECT_EQ(ed.edit().Offset_Fre, 0.0);

    // Not a number: the receive side keeps its frequency, the transmit side takes band 0's
    // lower transmit limit.
    ed.editFrequencyText(ChannelFrequency::Rx, u"abc"_s);
    ed.editFrequencyText(ChannelFrequency::Tx, u"abc"_s);
    ed.leaveFrequencyBox(ChannelFrequency::Rx);
    EXPECT_EQ(ed.edit().RX_Fre, 145.0);
    EXPECT_EQ(ed.frequencyBox(ChannelFrequency::Rx).text, u"145.00000"_s);
    EXPECT_EQ(ed.frequencyBox(ChannelFrequency::Tx).text, FormatFre5Dec(program.BandTxMin[0]));
    // Dup 1 with this difference means that band 0's lower transmit limit lies above 145.0 in the
    // fixture's settings. Settings with a lower limit would turn the direction round and need
    // other expectations.
    EXPECT_EQ(ed.edit().Dup, 1);
    EXPECT_EQ(ed.edit().Offset_Fre, program.BandTxMin[0] - 145.0);
    EXPECT_TRUE(reports.isEmpty());

    // 300 is a valid number, unlike the text above, so it gets as far as the band check and the
    // user is told. Unreadable text was replaced without a message.
    ed.editFrequencyText(ChannelFrequency::Rx, u"300"_s);
    ed.leaveFrequencyBox(ChannelFrequency::Rx);
    EXPECT_EQ(reports.value(0), T(2001)) << "out of every band";
    EXPECT_EQ(ed.edit().RX_Fre, 145.0) << "the previous frequency is the default";
}

TEST_F(ChannelEditorTest, NameBoxLimitAndKeyFilters) {
    // The name limit counts bytes in the system code page, not characters. In CP936 each of these
    // characters takes two bytes, so nine need 18 and eight fill the 16 exactly.
    SetSystemCodePage("CP936");
    Channel(0, u"A"_s);
    ChannelEditor ed(cp(), editChannel, scanWork);
    Open(ed, 1);
    ed.editNameText(u"一二三四五六七八九"_s);
    EXPECT_EQ(ed.nameBox().text, u"一二三四五六七八"_s) << "16 bytes";
    ed.editNameText(QString());
    EXPECT_FALSE(ed.settingsEnabled()) << "no name: every setting is off";
    // Entering an empty name box proposes a name, and with a name present the settings come back
    // on.
    ed.enterNameBox();
    EXPECT_EQ(ed.nameBox().text, u"Channel 1"_s);
    EXPECT_TRUE(ed.settingsEnabled());

    // code is a character code as a key press delivers it. The first half of the decision says
    // whether the key is let through to the box; the second is set for Enter in the number boxes.
    struct Key {
        KeyFilter filter;
        int code;
        KeyDecision decision;
    };
    // Among the control codes, 8 is Backspace, 13 Enter and 22 Ctrl+V. The number filters keep 13
    // from the box and flag it instead, while the name filter lets it through. A comma passes for
    // a frequency but not for a correction or plain digits, and a minus sign passes for a
    // correction but not for a frequency.
    const Key keys[] = {
        {KeyFilter::Frequency, '5', {true, false}},  {KeyFilter::Frequency, '.', {true, false}},
        {KeyFilter::Frequency, '-', {false, false}}, {KeyFilter::Frequency, 'a', {false, false}},
        {KeyFilter::Frequency, 13, {false, true}},   {KeyFilter::Frequency, 22, {false, false}},
        {KeyFilter::Frequency, 8, {true, false}},    {KeyFilter::Frequency, 200, {false, false}},
        {KeyFilter::Correction, '-', {true, false}}, {KeyFilter::Correction, '.', {false, false}},
        {KeyFilter::Correction, 13, {false, true}},  {KeyFilter::Name, '|', {false, false}},
        {KeyFilter::Frequency, ',', {true, false}},  {KeyFilter::Correction, ',', {false, false}},
        {KeyFilter::Digits, ',', {false, false}},    {KeyFilter::Name, ',', {true, false}},
        {KeyFilter::Name, 13, {true, false}},        {KeyFilter::Name, 22, {true, false}},
    };
    for (const Key& k : keys)
        EXPECT_EQ(FilterKey(k.filter, k.code), k.decision) << int(k.filter) << " " << k.code;
    // Puts the code page back, so that later name conversions do not run under CP936.
    SetSystemCodePage({});
}

// ---- Showing records ----

TEST_F(ChannelEditorTest, UnusedRowsVfoRowsAndTypeMapping) {
    Channel(0, u"Channel 1"_s);
    ChannelEditor ed(cp(), editChannel, scanWork);
    // Row 6 has no channel in use, so the editor shows the default template under this row's ID
    // and leaves Valid at 0. Row 1 already has the name Channel 1, so the proposal is Channel 2
    // and not Channel 6.
    Open(ed, 6);
    EXPECT_EQ(ed.edit().ID, 6);
    EXPECT_EQ(ed.edit().Valid, 0);
    EXPECT_EQ(ed.edit().TXCC, 1);
    EXPECT_EQ(ed.edit().Dec_DCS, DefaultChannel().Dec_DCS);
    EXPECT_EQ(ed.nameBox().text, u"Channel 2"_s) << "the next free name of the template's";
    // DCS codes are written in octal and the list runs through them in order, so position 17 is
    // octal 021.
    EXPECT_EQ(ed.toneCombo(ChannelTone::RxDcs).items.value(17), u"D021N"_s);

    // A VFO has a fixed name: it is shown, but the box is disabled.
    Open(ed, 4001);
    EXPECT_EQ(ed.nameBox().text, u"VFO A"_s);
    EXPECT_FALSE(ed.nameBox().enabled);
    EXPECT_TRUE(ed.windowTitle().endsWith(u"---VFO A"_s));

    // With this setting the type list offers two items instead of four. A stored type 3 has no
    // place in it and is shown, and held in the working copy, as 1. The setting and the record are
    // prepared before Open, which reads them.
    cp().Optional_Ex.DigiProtocal = 1;
    ChannelData& ch = Channel(2, u"Mixed"_s);
    ch.Type = 3;
    ch.DTMFCode = 0;
    // A length above 0 puts a DTMF code in use. The list names codes from 1, so entries 0 and 2
    // appear as "1" and "3".
    cp().CodeplugSettings.DTMFData.DTMFEncInfo[0].Length = 1;
    cp().CodeplugSettings.DTMFData.DTMFEncInfo[2].Length = 1;
    Open(ed, 3);
    EXPECT_EQ(ed.combo(ChannelCombo::Type).items.size(), 2);
    EXPECT_EQ(ed.fullList(ChannelEditor::ChannelTypes).items.size(), 4);
    EXPECT_EQ(ed.edit().Type, 1);
    EXPECT_EQ(ed.combo(ChannelCombo::Type).index, 1);
    EXPECT_EQ(ed.combo(ChannelCombo::DtmfId).text(), u"1"_s);
    // What is stored is the entry's index in the codeplug: "3" has to give 2, wherever the item
    // stands in the combo.
    ed.chooseItem(ChannelCombo::DtmfId, IndexOf(ed.combo(ChannelCombo::DtmfId), u"3"_s));
    EXPECT_EQ(ed.edit().DTMFCode, 2);
    EXPECT_EQ(ed.contactButton().caption, QString());
    EXPECT_EQ(ed.contactButton().toolTip, u"-1 "_s) << "no contact in use";
    // Both lengths go back to 0, so that the two codes do not stay in use after this test.
    cp().CodeplugSettings.DTMFData.DTMFEncInfo[0].Length = 0;
    cp().CodeplugSettings.DTMFData.DTMFEncInfo[2].Length = 0;
}

// The grid and the editor name a bandwidth alike: 0 is narrow (the only choice of the digital
// types and of the narrow-band radios), 1 wide.
TEST_F(ChannelEditorTest, GridAndEditorShowTheSameBandwidth) {
    ChannelEditor ed(cp(), editChannel, scanWork);
    for (const auto& [wn, text] : {std::pair{0, u"Narrow"_s}, std::pair{1, u"Wide"_s}}) {
        ChannelData& ch = Channel(0, u"A"_s);
        ch.Type = 0;
        ch.WN = int16_t(wn);
        Open(ed, 1);
        EXPECT_EQ(ed.combo(ChannelCombo::Bandwidth).text(), text) << wn;
        // Cell 5 of a channel row in the grid is the bandwidth. The grid formats the stored record
        // and the editor its working copy, so the two texts could drift apart if either side
        // changed its mapping.
        EXPECT_EQ(FormatViewRow(cp(), ViewNumber(View::Channels), 1, 0).cells.value(5), text) << wn;
    }
}

TEST_F(ChannelEditorTest, ScanListSlotsArePackedAndEditedThroughTheWorkList) {
    for (const int s : {3, 5, 6}) {
        cp().ScanList[s].Valid = 1;
        cp().ScanList[s].Name.set(u"Scan %1"_s.arg(s));
    }
    ChannelData& ch = Channel(0, u"A"_s);
    // 255 marks an empty slot. The second 3 is a duplicate and 9 names a scan list that is not in
    // use, so packing leaves 3 and 5, moves them to the front and fills the rest with 255.
    ch.ScanList2 = {3, 255, 3, 5, 255, 9, 255, 255};
    ChannelEditor ed(cp(), editChannel, scanWork);
    bool cancel = true;
    ChannelEditorHooks hooks;
    // Stands in for the scan-list dialog: it appends list 6 to the work list and reports through
    // dialogResult whether the user accepted. The entry is added even when cancelling, so the test
    // shows that the result decides, not the contents of the work list.
    hooks.editScanLists = [&](ChannelScanWork& work) {
        work.entries[work.count++] = 6;
        work.dialogResult = !cancel;
    };
    ed.setHooks(hooks);
    Open(ed, 1);
    const std::array<uint8_t, 8> packed{3, 5, 255, 255, 255, 255, 255, 255};
    EXPECT_EQ(ed.edit().ScanList2, packed);
    EXPECT_EQ(ed.scanListNames(), (QStringList{u"Scan 3"_s, u"Scan 5"_s}));

    ed.editScanLists();
    EXPECT_EQ(ed.edit().ScanList2, packed) << "a cancelled dialog changes nothing";
    cancel = false;
    // The cancelled round left its extra entry counted. Going back to 2 lets the hook put list 6
    // at index 2 again, right behind 3 and 5.
    scanWork.count = 2;
    ed.editScanLists();
    EXPECT_EQ(ed.edit().ScanList2[2], 6);
    EXPECT_EQ(ed.scanListNames().value(2), u"Scan 6"_s);
}

// ---- Save ----

TEST_F(ChannelEditorTest, EmptyNameDeletesAChannelButNeverAVfo) {
    ChannelData& ch = Channel(4, u"Five"_s);
    ch.RX_Fre = 440.0;
    ChannelEditor ed(cp(), editChannel, scanWork);
    Open(ed, 5);
    ed.editNameText(QString());
    // A second change besides the empty name, to show that deleting a channel throws the other
    // edits away: the record keeps 440.0.
    ed.editFrequencyText(ChannelFrequency::Rx, u"441"_s);
    ed.leaveFrequencyBox(ChannelFrequency::Rx);
    ed.pressOk();
    EXPECT_TRUE(ed.runSave());
    EXPECT_EQ(cp().ChannelData[4].Valid, 0);
    EXPECT_EQ(cp().ChannelData[4].RX_Fre, 440.0) << "only the in-use mark changes";
    EXPECT_EQ(cp().ChannelData[4].Name.text(), u"Five"_s);

    // A copy of the whole record, so the comparison below would show a change in any field it
    // covers, not just in the name or the in-use mark.
    const ChannelData vfoBefore = cp().ChannelData[4000];
    Open(ed, 4001);
    ed.editNameText(QString());
    ed.pressOk();
    EXPECT_TRUE(ed.runSave());
    EXPECT_EQ(cp().ChannelData[4000], vfoBefore);
}

TEST_F(ChannelEditorTest, NameChecksBySameNameMode) {
    ChannelData& other = Channel(1, u"Twin"_s);
    // The colour code of the channel already in the list. The edited channel is given either the
    // same code or 2.
    other.CC = 1;
    Channel(0, u"One"_s);
    ChannelEditor ed(cp(), editChannel, scanWork);
    bool finished = false;
    // One connection serves all rounds, so finished is set back before each of them; a leftover
    // true would hide a save that sent no signal.
    QObject::connect(&ed, &ChannelEditor::finished, [&](bool saved) { finished = saved; });

    struct Case {
        int sameName;
        int cc;
        bool saved;
        int message;
    };
    // Mode 0 refuses a name that is already taken, whatever the colour code. Mode 1 refuses it
    // when the colour code matches too, with a message of its own, so Twin with code 2 may stand
    // beside Twin with code 1.
    for (const Case c : {Case{0, 1, false, 99000}, Case{0, 2, false, 99000},
                         Case{1, 1, false, 99013}, Case{1, 2, true, 0}}) {
        Channel(0, u"One"_s);
        program.SameName = c.sameName;
        reports.clear();
        finished = false;
        Open(ed, 1);
        ed.editNameText(u"Twin"_s);
        ed.chooseItem(ChannelCombo::ColourCode, c.cc);
        ed.pressOk();
        EXPECT_EQ(ed.runSave(), c.saved) << c.sameName << " cc " << c.cc;
        EXPECT_EQ(finished, c.saved);
        EXPECT_EQ(cp().ChannelData[0].Name.text(), c.saved ? u"Twin"_s : u"One"_s);
        EXPECT_EQ(reports, c.message ? QStringList{T(c.message)} : QStringList());
        if (!c.saved) {
            EXPECT_EQ(ed.edit().CC, c.cc) << "the dialog keeps its data";
        }
    }
    const ChannelData& saved = cp().ChannelData[0];
    EXPECT_EQ(saved.Valid, 1);
    // The stored name fills 16 characters: the four of the text, one null as terminator and 11
    // spaces.
    EXPECT_EQ(saved.Name.raw(), u"Twin"_s + QChar(u'\0') + QString(11, u' '));
}

TEST_F(ChannelEditorTest, ContactFromTheButtonTexts) {
    Contact(0, u"First"_s, 0, 100);
    // These two contacts share name and ID and differ in call type alone, so a search that stops
    // at the first match by name or ID would return index 1 instead of 2.
    Contact(1, u"Club"_s, 1, 9);
    Contact(2, u"Club"_s, 0, 9);
    ChannelData& ch = Channel(0, u"A"_s);
    ch.Type = 1;
    ch.Call_ID = 0;
    ChannelEditor ed(cp(), editChannel, scanWork);
    ContactSelection offered;
    bool pick = false;
    ChannelEditorHooks hooks;
    // Stands in for the contact picker. It first keeps what the editor handed over, then either
    // returns with picked untouched, which counts as no choice, or fills in texts and an ID. No
    // contact index is passed back, so the editor has to find the contact itself.
    hooks.pickContact = [&](ContactSelection& sel) {
        offered = sel;
        if (!pick) return;
        sel.picked = true;
        sel.caption = u"Club"_s;
        sel.callTypeText = T(20550);
        sel.id = 9;
    };
    ed.setHooks(hooks);
    Open(ed, 1);
    EXPECT_EQ(ed.contactButton().caption, u"First"_s);
    EXPECT_EQ(ed.contactButton().toolTip, u"100 "_s + T(20550));

    ed.pickContact();
    EXPECT_EQ(offered.caption, u"First"_s);
    EXPECT_EQ(offered.id, 100);
    EXPECT_EQ(ed.edit().Call_ID, 0) << "nothing picked";
    EXPECT_TRUE(ed.focusTipsSuppressed()) << "a digital channel after a picker";

    pick = true;
    ed.pickContact();
    EXPECT_EQ(ed.edit().Call_ID, 2) << "name, ID and call type: the private call";
    ed.pressOk();
    ASSERT_TRUE(ed.runSave());
    EXPECT_EQ(cp().ChannelData[0].Call_ID, 2);
    EXPECT_TRUE(reports.isEmpty());

    // A caption that no used contact carries any more keeps the contact; the user is told.
    Open(ed, 1);
    // The rename comes after Open, so the button still carries the old caption. The save looks the
    // contact up by the button's texts, finds none and keeps index 2. Renaming before Open would
    // just show the new name.
    cp().Contacts[2].Name.set(u"Renamed"_s);
    ed.pressOk();
    ASSERT_TRUE(ed.runSave());
    EXPECT_EQ(cp().ChannelData[0].Call_ID, 2);
    EXPECT_EQ(reports, QStringList{T(99016) + u" Club"_s});
}

// ---- Navigation and the deferred save ----

TEST_F(ChannelEditorTest, PreviousAndNextSaveMoveAndStopAtTheEnds) {
    Channel(0, u"One"_s);
    Channel(3999, u"Last"_s);
    ChannelEditor ed(cp(), editChannel, scanWork);
    QList<int> redrawn;
    ChannelEditorHooks hooks;
    // Notes the row alone; the hook's first argument plays no part here.
    hooks.redrawRow = [&](int, int row) { redrawn << row; };
    ed.setHooks(hooks);
    Open(ed, 1);
    EXPECT_FALSE(ed.previousButton().enabled);
    EXPECT_TRUE(ed.nextButton().enabled);

    // Row 4000 is the last ordinary channel. Next leads on from it into the two VFO rows, so the
    // list ends at row 4002.
    Open(ed, 4000);
    ed.pressNext();
    ASSERT_TRUE(ed.runSave());
    EXPECT_EQ(ed.row(), 4001);
    EXPECT_EQ(ed.nameBox().text, u"VFO A"_s);
    EXPECT_EQ(redrawn, QList<int>{4000});
    ed.pressNext();
    ASSERT_TRUE(ed.runSave());
    EXPECT_FALSE(ed.nextButton().enabled);
    ed.pressNext();
    EXPECT_FALSE(ed.savePending()) << "a disabled button starts nothing";

    // A refused save stays on its record.
    Channel(4, u"One"_s);
    // Row 6 is unused and gets a name that other channels already carry, so its save is refused.
    // Moving on regardless would lose what the user typed.
    Open(ed, 6);
    ed.editNameText(u"One"_s);
    ed.pressPrevious();
    EXPECT_FALSE(ed.runSave());
    EXPECT_EQ(ed.row(), 6);
}

// Paging through the list writes nothing the user did not change: not the name an unused
// channel proposes, nor the packing of the scan-list slots that showing a channel does. A
// change is saved, and so is whatever OK closes on.
TEST_F(ChannelEditorTest, PreviousAndNextSaveOnlyAChangedChannel) {
    // List 3 has to be in use, or packing would drop it from the slots altogether.
    cp().ScanList[3].Valid = 1;
    cp().ScanList[3].Name.set(u"Scan 3"_s);
    // One round: the row opened, what the user does to it, the button pressed and whether the
    // channel list should differ afterwards. press is a pointer to a member function, so one loop
    // can serve all three buttons.
    struct Case {
        const char* what;
        int row;
        void (ChannelEditor::*press)();
        std::function<void(ChannelEditor&)> input;
        bool written;
    };
    const auto none = [](ChannelEditor&) {};
    const Case cases[] = {
        {"used, untouched", 2, &ChannelEditor::pressPrevious, none, false},
        {"unused, untouched", 5, &ChannelEditor::pressNext, none, false},
        {"used, power chosen", 2, &ChannelEditor::pressNext,
         [](ChannelEditor& ed) { ed.chooseItem(ChannelCombo::Power, 0); }, true},
        {"unused, named", 5, &ChannelEditor::pressPrevious,
         [](ChannelEditor& ed) { ed.editNameText(u"Five"_s); }, true},
        {"unused, OK", 5, &ChannelEditor::pressOk, none, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Some rounds write channels, so each starts from an empty list with row 2 as the one
        // channel in use.
        Clear(cp().ChannelData);
        // The gap and the repeated 3 make the working copy differ from the record as soon as it is
        // shown. Comparing the two at save time would take that for a change by the user.
        Channel(1, u"Two"_s).ScanList2 = {3, 255, 3, 255, 255, 255, 255, 255};
        const auto before = cp().ChannelData;
        ChannelEditor ed(cp(), editChannel, scanWork);
        QList<int> redrawn;
        ChannelEditorHooks hooks;
        hooks.redrawRow = [&](int, int row) { redrawn << row; };
        ed.setHooks(hooks);
        Open(ed, c.row);
        c.input(ed);
        (ed.*c.press)();
        // The save counts as successful even when there was nothing to write; otherwise paging
        // past an untouched channel would stop.
        ASSERT_TRUE(ed.runSave());
        EXPECT_EQ(cp().ChannelData != before, c.written);
        if (c.press != &ChannelEditor::pressOk) {
            EXPECT_EQ(ed.row(), c.row + (c.press == &ChannelEditor::pressNext ? 1 : -1));
            EXPECT_EQ(redrawn, QList<int>{c.row}) << "the row left is redrawn either way";
        }
    }
    // Looks at what the last round left behind: OK on the untouched, unused row 5 took it into
    // use. This holds only while that case stays last, since the next round would clear the list.
    EXPECT_EQ(cp().ChannelData[4].Valid, 1);
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(ChannelEditorTest, OkSavesAfterTheDelay) {
    Channel(0, u"One"_s);
    ChannelEditor ed(cp(), editChannel, scanWork);
    Open(ed, 1);
    ed.chooseItem(ChannelCombo::Power, 3);
    QEventLoop loop;
    bool saved = false;
    QObject::connect(&ed, &ChannelEditor::finished, [&](bool s) {
        saved = s;
        loop.quit();
    });
    // Ends the wait after five seconds if the signal does not come. saved is then still false, so
    // the test fails instead of hanging.
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    ed.pressOk();
    EXPECT_TRUE(ed.savePending());
    EXPECT_EQ(cp().ChannelData[0].Power, 2) << "nothing is written before the timer";
    loop.exec();
    EXPECT_TRUE(saved);
    EXPECT_EQ(cp().ChannelData[0].Power, 3);
}

TEST_F(ChannelEditorTest, CancelLeavesTheListAlone) {
    Channel(0, u"One"_s);
    const ChannelData before = cp().ChannelData[0];
    ChannelEditor ed(cp(), editChannel, scanWork);
    // savedFlag starts as true, so a false at the end can only have come from the signal.
    bool closed = false, savedFlag = true;
    QObject::connect(&ed, &ChannelEditor::finished, [&](bool s) {
        closed = true;
        savedFlag = s;
    });
    Open(ed, 1);
    ed.setChecked(ChannelCheck::TxProhibit, true);
    // OK first, so that a save is already waiting when Cancel arrives. Cancel has to withdraw it,
    // which is why runSave returns false and the record stays as it was.
    ed.pressOk();
    ed.pressCancel();
    EXPECT_FALSE(ed.runSave());
    EXPECT_TRUE(closed);
    EXPECT_FALSE(savedFlag);
    EXPECT_EQ(cp().ChannelData[0], before);
}

// ---- Default-channel mode ----

TEST_F(ChannelEditorTest, DefaultChannelTemplateRoundTripsThroughDefaultIni) {
    // In this mode the editor works on the default-channel template instead of a row of the list,
    // so there is nothing to page through and both navigation buttons are hidden.
    program.IsDefaultChannelMode = true;
    ChannelEditor ed(cp(), editChannel, scanWork);
    Open(ed, 1);
    EXPECT_FALSE(ed.previousButton().visible);
    EXPECT_FALSE(ed.nextButton().visible);
    // The title comes from a text in which & marks the shortcut letter, as Qt does for menus; a
    // window title would show the character itself.
    EXPECT_EQ(ed.windowTitle(), T(29008).remove(u'&'));
    EXPECT_EQ(ed.nameBox().text, u"Channel 1"_s);

    ed.editNameText(u"Base"_s);
    ed.chooseItem(ChannelCombo::Power, 0);
    ed.setChecked(ChannelCheck::AutoScan, true);
    ed.pressOk();
    ASSERT_TRUE(ed.runSave());
    EXPECT_EQ(DefaultChannel().Name.text(), u"Base"_s);
    EXPECT_EQ(DefaultChannel().auto_scan, 1);
    EXPECT_EQ(DefaultChannel().Power, 0);

    QFile file(QDir(userDir()).filePath(u"Default.ini"_s));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file has a fixed size, whatever the template holds.
    EXPECT_EQ(file.size(), DefaultIniSize);
    file.close();
    // A copy, because the next two calls replace the template. Resetting it before loading makes
    // sure that the values compared come from the file and not from memory.
    const ChannelData written = DefaultChannel();
    InitDefaultChannel(program);
    LoadDefaultChannel(program);
    EXPECT_EQ(DefaultChannel(), written);

    // An empty name is accepted: the template keeps no name.
    Open(ed, 1);
    // For a channel of the list an empty name means deletion; the template has no in-use state to
    // give up, so it is saved without a name and without a message.
    ed.editNameText(QString());
    ed.pressOk();
    ASSERT_TRUE(ed.runSave());
    EXPECT_EQ(DefaultChannel().Name.text(), QString());
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(ChannelEditorTest, LanguageKeysHaveEnglishTexts) {
    // The editor lists the text keys it uses, so a key added there without an English text fails
    // here, with its number in the output.
    for (const int key : ChannelEditor::LanguageKeys())
        EXPECT_FALSE(T(key).isEmpty()) << key;
}

} // namespace
