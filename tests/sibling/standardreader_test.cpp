// The Standard reader: sections, items, member lists, settings, and what ends the reading.
#include "sibling/standard/standardreader.h"

#include "core/records/codeplug.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace hrx {
namespace {

using R = StandardTree::Relation;

// A tree built node by node and the codeplug it is read into.
struct StandardReader : ::testing::Test {
    // The tree keeps its nodes after a read, so nodes added later join the earlier ones and the
    // next read() goes over the whole tree again. Tests that need fresh input call t.clear(),
    // which leaves what was already stored in cp.
    StandardTree t;
    std::unique_ptr<Codeplug> cp = std::make_unique<Codeplug>();

    // Starts a section and returns its node, which add() takes as the parent. The value stays
    // empty for most sections; GpsExampleText carries its text here instead of in a child.
    int32_t root(const QString& name, const QString& value = {}) {
        return t.AddStandardNode(name, value, R::Root);
    }
    // Returns the new child, so calls nest from the outside in: add(add(root(section), item,
    // index), field, value) builds the path to one field.
    int32_t add(int32_t parent, const QString& name, const QString& value = {}) {
        return t.AddStandardNode(name, value, R::Child, parent);
    }
    StandardReadResult read() { return K512TR_DataFromStandard(t, u"HRX-5N3"_s, *cp); }
};

TEST_F(StandardReader, OtherModelsAndEmptyTreesReadNothing) {
    cp->ChannelData[3].Valid = 1;
    EXPECT_TRUE(read().ok); // empty tree
    root(u"Channel"_s);
    // The model name is compared with case: this call succeeds but leaves channel 3 in use. An ok
    // result therefore does not tell that a section was read.
    EXPECT_TRUE(K512TR_DataFromStandard(t, u"hrx-5n3"_s, *cp).ok);
    EXPECT_EQ(cp->ChannelData[3].Valid, 1);
    EXPECT_TRUE(read().ok);
    EXPECT_EQ(cp->ChannelData[3].Valid, 0) << "the section clears its list";
}

// A list section read in parts: only the first takes the list out of use, and once a part
// fails the later ones read nothing.
TEST_F(StandardReader, PartsOfASectionReadAsTheWholeSection) {
    const QString model = u"HRX-5N3"_s;
    cp->RxContacts[9].Valid = 1;
    StandardPartReader parts(model, *cp);
    // Clearing the tree restarts the node numbers, so in each part the section is node 0, the item
    // 1 and the Valid field 2. The check of the failed node below relies on this order.
    const auto part = [&](const QString& index, const QString& valid) {
        t.clear();
        const int32_t s = root(u"RX_Contacts"_s);
        const int32_t item = add(s, u"RX_Contact"_s, index);
        add(item, u"Valid"_s, valid);
    };
    part(u"4"_s, u"1"_s);
    // The flag tells whether the part continues a section already begun. With false the list is
    // cleared first, which drops contact 9; with true contact 4 from this part survives the next
    // one.
    parts.read(t, false);
    part(u"6"_s, u"1"_s);
    parts.read(t, true);
    ASSERT_TRUE(parts.result().ok);
    EXPECT_EQ(cp->RxContacts[4].Valid, 1);
    EXPECT_EQ(cp->RxContacts[6].Valid, 1) << "a later part adds to the list";
    EXPECT_EQ(cp->RxContacts[9].Valid, 0) << "the first part cleared it";

    part(u"7"_s, u"x"_s);
    parts.read(t, true);
    // This part would read without error by itself, so contact 8 staying unused can only come from
    // the failure before it.
    part(u"8"_s, u"1"_s);
    parts.read(t, true);
    EXPECT_FALSE(parts.result().ok);
    EXPECT_EQ(parts.result().node, 2) << "the node of the failed part";
    EXPECT_EQ(cp->RxContacts[8].Valid, 0) << "nothing is read after a failure";
}

TEST_F(StandardReader, ChannelItemsByIndex) {
    cp->ChannelData[5].Valid = 1;
    cp->ChannelData[5].Name.set(u"Old"_s);
    const int32_t s = root(u"Channel"_s);
    // The item's value, not its position in the section, picks the channel. 4001 is the highest
    // index taken, as the 4002 below is passed over.
    const int32_t vfoB = add(s, u"CH"_s, u"4001"_s);
    add(vfoB, u"Valid"_s, u"1"_s);
    // The text has 20 characters and the field holds 16, so it is cut after "twenty" and the read
    // still succeeds.
    add(vfoB, u"Name"_s, u"A name of twenty chr"_s);
    add(vfoB, u"Call_ID"_s, u"-1"_s);
    add(vfoB, u"Dup"_s, u"2.5"_s);
    add(vfoB, u"roam_forbid"_s, u"not read"_s);
    // These indexes lie just outside 0 to 4001. Their Valid text is no number and would end the
    // reading if it were converted, so a successful read shows that the index is checked before
    // the fields.
    for (const QString& index : {u"4002"_s, u"-1"_s}) {
        const int32_t out = add(s, u"CH"_s, index);
        add(out, u"Valid"_s, u"x"_s); // passed over with its item
    }
    const int32_t wrongName = add(s, u"Channel"_s, u"0"_s);
    add(wrongName, u"Valid"_s, u"1"_s);
    // Without a Valid field the name is still stored, but the channel stays out of use, because
    // the section cleared Valid and nothing set it again.
    const int32_t noValid = add(s, u"CH"_s, u"7"_s);
    add(noValid, u"Name"_s, u"abc"_s);
    ASSERT_TRUE(read().ok);
    const ChannelData& c = cp->ChannelData[4001];
    EXPECT_EQ(c.Valid, 1);
    EXPECT_EQ(c.Name.raw(), u"A name of twenty"_s);
    EXPECT_EQ(c.Call_ID, -1);
    EXPECT_EQ(c.Dup, 2) << "a half goes to the even neighbour";
    EXPECT_EQ(cp->ChannelData[0].Valid, 0);
    EXPECT_EQ(cp->ChannelData[5].Valid, 0);
    EXPECT_EQ(cp->ChannelData[5].Name.text(), u"Old"_s) << "clearing touches only Valid";
    EXPECT_EQ(cp->ChannelData[7].Valid, 0);
    // raw() includes the spaces that pad a short name to the full field width; text() gives the
    // name without them.
    EXPECT_EQ(cp->ChannelData[7].Name.raw(), u"abc             "_s);
}

TEST_F(StandardReader, ValuesThatDoNotConvertEndTheReading) {
    struct Case {
        const char* section;
        const char* item; // empty: a field of the section
        const char* field;
        const char* value;
    };
    // The rows cover a number too large for its field (40000 for a signed 16-bit one, 256 for a
    // byte), an empty value and plain words. WorkBackPic refuses 2 although a byte could hold it,
    // so its range is narrower than its storage could be.
    const Case cases[] = {
        {"Channel", "CH", "Call_ID", "40000"},
        {"Channel", "CH", "Dup", ""},
        {"Channel", "CH", "Dup", "two"},
        {"Channel", "CH", "simplex", "256"},
        {"Option", "", "DigiMoni", "300"},
        {"Option", "", "WorkBackPic", "2"},
        {"Option", "", "Beep", ""},
        {"Opt_ToneTip", "", "X", "no number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + " " + c.field + "=" + c.value);
        t.clear();
        const int32_t s = root(QString::fromLatin1(c.section));
        // An empty item name hangs the field directly on the section, as Option and Opt_ToneTip
        // expect here; otherwise the field goes under item 0.
        const int32_t parent = *c.item ? add(s, QString::fromLatin1(c.item), u"0"_s) : s;
        const int32_t bad = add(parent, QString::fromLatin1(c.field), QString::fromLatin1(c.value));
        const StandardReadResult r = read();
        EXPECT_FALSE(r.ok);
        // The result must name the node of the value itself, not its item or section.
        EXPECT_EQ(r.node, bad);
    }
    // A contact's code is 32-bit, so 40000 is stored; an item index that is no number fails.
    t.clear();
    const int32_t s = root(u"Contacts"_s);
    add(add(s, u"Contact"_s, u"0"_s), u"Code"_s, u"40000"_s);
    ASSERT_TRUE(read().ok);
    EXPECT_EQ(cp->Contacts[0].Code, 40000);
    // The earlier contact is read again without error, then this index ends the reading. A channel
    // index that is a number out of range is only passed over.
    add(s, u"Contact"_s, u"first"_s);
    EXPECT_FALSE(read().ok);
}

TEST_F(StandardReader, MemberLists) {
    // The filler shows which slots the read leaves alone: three members overwrite slots 0 to 2 and
    // slot 3 keeps 77.
    cp->zones[0].CH_Index.fill(77);
    const int32_t zonesRoot = root(u"Zones"_s);
    const int32_t z = add(zonesRoot, u"Zone"_s, u"0"_s);
    add(z, u"Valid"_s, u"1"_s);
    const int32_t chs = add(z, u"CHs"_s, u"3"_s);
    for (const QString& m : {u"4"_s, u"5"_s, u"6"_s})
        add(chs, u"CH_Index"_s, m);
    add(chs, u"Other"_s, u"x"_s); // takes no slot

    const int32_t scans = root(u"Scans"_s);
    const int32_t sc = add(scans, u"Scan"_s, u"1"_s);
    // The list offers 60 pairs for 50 slots. CH_Count becomes 60 because it comes from this node's
    // value, not from the members stored.
    const int32_t members = add(sc, u"CHs"_s, u"60"_s);
    for (int k = 0; k < 60; ++k) {
        add(members, u"CH_Index"_s, QString::number(k));
        // From the 51st pair on the zone value is no number and would fail if it were reached. The
        // walk stops at channel 49, which comes before its own zone entry, so the last zone stored
        // is 100 + 48 = 148 in slot 48.
        add(members, u"Zone_Index"_s, k < 50 ? QString::number(100 + k) : u"x"_s);
    }
    cp->ScanList[1].Zone_Index[49] = 7;
    const int32_t groups = root(u"GCall_List"_s);
    const int32_t g = add(groups, u"GCall"_s, u"150"_s);
    add(add(g, u"G_Count"_s, u"1"_s), u"ContactID"_s, u"70000"_s);
    ASSERT_TRUE(read().ok);
    EXPECT_EQ(cp->zones[0].CH_Count, 3);
    EXPECT_EQ(cp->zones[0].CH_Index[2], 6);
    EXPECT_EQ(cp->zones[0].CH_Index[3], 77) << "slots after the members keep their content";
    EXPECT_EQ(cp->ScanList[1].CH_Count, 60);
    EXPECT_EQ(cp->ScanList[1].CH_Index[49], 49);
    EXPECT_EQ(cp->ScanList[1].Zone_Index[48], 148);
    EXPECT_EQ(cp->ScanList[1].Zone_Index[49], 7) << "the walk ends at the 50th channel";
    EXPECT_EQ(cp->GCall_List[150].G_Call[0], 70000);

    // A 251st zone member ends the reading.
    for (int k = 3; k < 251; ++k)
        add(chs, u"CH_Index"_s, u"1"_s);
    // The loop adds 248 members to the 3 already there, which makes 251. Surplus members are an
    // error here, while a scan list simply stops at its 50th channel.
    EXPECT_FALSE(read().ok);

    // So does a 51st zone entry of a scan list that comes before its 50th channel.
    t.clear();
    const int32_t zones = add(add(root(u"Scans"_s), u"Scan"_s, u"0"_s), u"CHs"_s, u"1"_s);
    // Ends up holding the 51st zone entry, the node the failure must name. No channel comes before
    // it, so the walk has not yet ended when the slots run out.
    int32_t extra = StandardTree::None;
    for (int k = 0; k < 51; ++k)
        extra = add(zones, u"Zone_Index"_s, u"1"_s);
    add(zones, u"CH_Index"_s, u"1"_s);
    const StandardReadResult r = read();
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.node, extra);
}

TEST_F(StandardReader, EncryptionCodesAreKeptAndRoamingListsCleared) {
    // Marks an entry the file does not mention. It must come through unchanged, as this section
    // only overwrites the entries it names.
    cp->EMG_Codes[1] = {5, 6};
    cp->Wander_Channel[0].Valid = 1;
    cp->RomaZoneList[5].Valid = 1;
    const int32_t codes = root(u"EMG_Codes"_s);
    add(add(codes, u"EMG_Code"_s, u"0"_s), u"Code_N"_s, u"9"_s);
    add(add(codes, u"EMG_Code"_s, u"40"_s), u"Code_N"_s, u"9"_s);
    const int32_t w = add(root(u"Wander_CHs"_s), u"Wander_CH"_s, u"3"_s);
    add(w, u"Valid"_s, u"1"_s);
    add(w, u"RX_Freq"_s, u"438.5"_s);
    add(add(root(u"RX_Contacts"_s), u"RX_Contact"_s, u"499999"_s), u"Valid"_s, u"1"_s);
    // A section without items is enough to clear its list, which takes roaming zone 5 out of use.
    root(u"RomaZones"_s);
    const int32_t autoRep = root(u"AutoRepFreqs"_s);
    add(autoRep, u"0"_s, u"not read"_s);
    ASSERT_TRUE(read().ok);
    EXPECT_EQ(cp->EMG_Codes[0].Code_N, 9);
    EXPECT_EQ(cp->EMG_Codes[1], (EMG_Codes{5, 6}));
    // The roaming lists are cleared: an import holds only the roaming records of its file.
    EXPECT_EQ(cp->Wander_Channel[0].Valid, 0);
    EXPECT_EQ(cp->RomaZoneList[5].Valid, 0);
    EXPECT_DOUBLE_EQ(cp->Wander_Channel[3].RX_Freq, 438.5);
    EXPECT_EQ(cp->RxContacts[499999].Valid, 1);
    EXPECT_EQ(cp->AutoRepFreqs[0], 0.0);
}

TEST_F(StandardReader, OptionFieldsKeysAndBits) {
    option& o = cp->CodeplugSettings.option;
    // Bits set before the read must survive it: 0x04 becomes 0x07 and 0x05 becomes 0x35, so
    // options are merged into these bytes and do not replace them.
    o.Ext_Opt1 = 0x04;
    o.Ext_Opt2 = 0x05;
    o.PowerSave = 4;
    const int32_t s = root(u"Option"_s);
    add(s, u"PF1_L"_s, u"12"_s);
    add(s, u"PA_S"_s, u"3"_s);
    add(s, u"Knob_Lock"_s, u"1"_s);
    add(s, u"ForcedLock"_s, u"1"_s);
    add(s, u"Knob_Lock"_s, u"0"_s);
    add(s, u"CallSignRedDis"_s, u"3"_s); // only its own bit
    add(s, u"KeyVoiceSet"_s, u"3"_s);
    add(s, u"VfoScanFreq0"_s, u"145.5"_s);
    add(s, u"Password_Char"_s, u"123456789"_s);
    add(s, u"PowerSave"_s, u"1"_s);
    add(s, u"Beep"_s, u"1"_s);
    add(s, u"Beep"_s, u"2"_s);
    ASSERT_TRUE(read().ok);
    // The key's name selects the slot in option_key; the value becomes its pf.
    EXPECT_EQ(o.option_key[5].pf, 12);
    EXPECT_EQ(o.Ext_Opt1, 0x07);
    EXPECT_EQ(o.Ext_Opt2, 0x35);
    // 145.5 has an exact binary form, so comparing for equality holds.
    EXPECT_EQ(o.VfoScanFreq0, 145.5f);
    EXPECT_EQ(o.Password_Char.raw(), u"12345678"_s);
    EXPECT_EQ(o.PowerSave, 4) << "recognised and not stored";
    EXPECT_EQ(o.Beep, 2) << "the later value stays";
}

TEST_F(StandardReader, SettingsItemsAndGroups) {
    const int32_t tone2 = root(u"2Tone"_s);
    add(add(tone2, u"Inf"_s, u"0"_s), u"ID"_s, u"9"_s);
    // Item numbers start at 1 in this list, so item 1 fills tone2inf[0] and item 0 is passed over.
    // The Info items of 5Tone count the same way (100 fills slot 99), but OneKeys counts from 0
    // and 17 stays 17.
    add(add(tone2, u"Inf"_s, u"1"_s), u"ToneShow"_s, u"First"_s);
    const int32_t tone5 = root(u"5Tone"_s);
    add(add(tone5, u"Info"_s, u"100"_s), u"Tones"_s, u"123"_s);
    // Lies outside its list: the ToneCount text would not convert, yet the read succeeds.
    add(add(tone5, u"InfoCode"_s, u"17"_s), u"ToneCount"_s, u"x"_s);
    // Of the 17 codes the first 16 are stored and the last is dropped without an error, unlike a
    // surplus zone member.
    const int32_t ts = add(tone5, u"DefineTS"_s);
    for (int k = 0; k < 17; ++k)
        add(ts, u"Code"_s, QString::number(k + 1));
    const int32_t alert = root(u"Alert"_s);
    add(alert, u"Set"_s, u"3"_s);
    add(alert, u"CallCode"_s, u"9000000"_s);
    add(add(root(u"OneKey"_s), u"OneKeys"_s, u"17"_s), u"CallList"_s, u"-2"_s);
    const int32_t tips = root(u"Opt_ToneTip"_s);
    const int32_t row = add(tips, u"S"_s, u"2"_s);
    add(row, u"Freq"_s, u"1000"_s);
    add(row, u"Time"_s, u"200"_s);
    root(u"GpsExampleText"_s, QString(40, u'g'));
    ASSERT_TRUE(read().ok);
    const CodeplugSettings& s = cp->CodeplugSettings;
    EXPECT_EQ(s.Tone2Data.tone2inf[0].ToneShow.text(), u"First"_s);
    EXPECT_EQ(s.Tone5Data.Tone5Info[99].Tones.text(), u"123"_s);
    EXPECT_EQ(s.Tone5Data.CurTone5DefineTS[15], 16);
    EXPECT_EQ(s.alert_Information.Set1, 3);
    EXPECT_EQ(s.alert_Information.alert_Information_contact.Code, 9000000);
    EXPECT_EQ(s.OneKeyData.OneKeys[17].CallList, -2);
    EXPECT_EQ(cp->ToneTip.ToneTip_S[2], (ToneTipRow{1000, 200}));
    EXPECT_EQ(cp->GpsExampleText.raw(), QString(32, u'g'));

    // A row number out of range ends the reading here, whereas a channel item with such an index
    // is skipped.
    add(tips, u"S"_s, u"5"_s);
    EXPECT_FALSE(read().ok) << "a tone-tip row outside 0-4";
}

} // namespace
} // namespace hrx
