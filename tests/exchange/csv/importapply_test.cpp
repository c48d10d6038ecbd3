// The after-import pass: imported lists replace the working ones, references follow their
// records by name, and only the references of the imported kinds are looked up again.

#include "csvfixture.h"

#include "core/records/programstate.h"
#include "exchange/csv/importapply.h"
#include "exchange/csv/importfields.h"
#include "importcolumn.h"

using namespace Qt::StringLiterals;

namespace hrx::test {
namespace {

class ImportApply : public CsvFixture {
protected:
    void SetUp() override {
        CsvFixture::SetUp();
        cur = populated();
        InitImportBuffers(buffers, cur);
    }
    // A file of the kind read: its header accepted, then its cells by caption.
    void file(ListKind kind) { buffers.imported[size_t(KindNumber(kind))] = true; }
    void cell(ListKind kind, int row, const QString& caption, const QString& text) {
        const int id = ImportId(kind, caption);
        ASSERT_GE(id, 0) << caption.toStdString();
        ASSERT_EQ(StoreListField(buffers, texts, kind, row, id, text), QString());
    }
    void apply() { ApplyImportedLists(cur, buffers, texts); }

    Codeplug cur;
    ImportBuffers buffers;
    ListTexts texts;
};

TEST_F(ImportApply, ARunWithoutFilesChangesNothing) {
    cur.zones[0].CH_Index[1] = 0; // a repeated member, which only an import cleans
    const Codeplug before = cur;
    apply();
    EXPECT_TRUE(cur == before);
}

TEST_F(ImportApply, SettingsFilesLeaveTheFieldsTheyDoNotCarry) {
    cur.CodeplugSettings.option.option_key[3].pf = 17;
    cur.CodeplugSettings.option.DigiMoniSlot = 2;
    cur.nxdxSetting.TxAliasName1.set(u"Alias1"_s);
    cur.NXDN_EMG_Codes.EmgType = 3;
    cur.APRS_Information.AprsUpDate = 2;
    cur.ARC4s[4].key_id = 9;
    cur.ARC4s[4].emg_key.set(u"0123456789"_s);
    InitImportBuffers(buffers, cur);
    file(ListKind::OptionalSettings);
    cell(ListKind::OptionalSettings, 1, u"Beep"_s, u"3"_s);
    file(ListKind::NxdnSettings);
    cell(ListKind::NxdnSettings, 1, u"OwnId"_s, u"77"_s);
    file(ListKind::NxdnEncryptionCodes);
    cell(ListKind::NxdnEncryptionCodes, 1, u"EMGCode"_s, u"5"_s);
    file(ListKind::AprsSettings);
    cell(ListKind::AprsSettings, 1, u"K29935"_s, u"60"_s);
    file(ListKind::AesKeys); // the list-set files of the keys hold a header only
    file(ListKind::Arc4Keys);
    Codeplug expected = cur;
    expected.CodeplugSettings.option.Beep = 3;
    expected.nxdxSetting.OwnId = 77;
    expected.NXDN_EMG_Codes.Codes[0].EMGCode = 5;
    expected.APRS_Information.AprsTxSpace = 60;
    apply();
    EXPECT_TRUE(cur.CodeplugSettings == expected.CodeplugSettings);
    EXPECT_TRUE(cur.nxdxSetting == expected.nxdxSetting);
    EXPECT_TRUE(cur.NXDN_EMG_Codes == expected.NXDN_EMG_Codes);
    EXPECT_TRUE(cur.APRS_Information == expected.APRS_Information);
    EXPECT_TRUE(cur.EMG_Code32s == expected.EMG_Code32s);
    EXPECT_TRUE(cur.ARC4s == expected.ARC4s);
}

TEST_F(ImportApply, ALaterRunStartsFromTheCodeplugNotFromAnEarlierRun) {
    file(ListKind::OptionalSettings);
    cell(ListKind::OptionalSettings, 1, u"Beep"_s, u"3"_s);
    apply();
    cur.CodeplugSettings.option.Beep = 5; // edited after the first import
    ImportBuffers second;
    InitImportBuffers(second, cur);
    second.imported[size_t(KindNumber(ListKind::OptionalSettings))] = true;
    ASSERT_EQ(StoreListField(second, texts, ListKind::OptionalSettings, 1,
                             ImportId(ListKind::OptionalSettings, u"DSP"_s), u"1"_s),
              QString());
    ApplyImportedLists(cur, second, texts);
    EXPECT_EQ(cur.CodeplugSettings.option.Beep, 5);
    EXPECT_EQ(cur.CodeplugSettings.option.DSP, 1);
}

TEST_F(ImportApply, AnUnrelatedListLeavesEveryReferenceAlone) {
    // Channel 3 points at a contact and a radio ID not in use, zone 1 repeats a member.
    cur.ChannelData[2].Call_ID = 50;
    cur.ChannelData[2].Own_ID = 40;
    cur.zones[0].CH_Index[1] = 0;
    const Codeplug before = cur;
    file(ListKind::FmChannels);
    cell(ListKind::FmChannels, 1, u"K11301"_s, u"88.0"_s);
    apply();
    EXPECT_TRUE(cur.ChannelData == before.ChannelData);
    EXPECT_TRUE(cur.zones == before.zones);
    EXPECT_TRUE(cur.CodeplugSettings.OneKeyData == before.CodeplugSettings.OneKeyData);
    EXPECT_EQ(cur.Fmdata[0].Valid, 1);
    EXPECT_DOUBLE_EQ(cur.Fmdata[0].RxFre, 88.0);
}

TEST_F(ImportApply, ReferencesIntoAnImportedListFollowTheirRecordsByName) {
    // The contact file puts "World, wide" first and "Contact 1" fifth.
    cur.ChannelData[0].Call_ID = 0;                                        // Contact 1
    cur.ChannelData[4].Call_ID = 1;                                        // World, wide
    cur.CodeplugSettings.OneKeyData.OneKeys[3] = {1, 2, 2, 2, 0, 0, 0, 0}; // contact 2
    file(ListKind::Contacts);
    cell(ListKind::Contacts, 1, u"Radio ID"_s, u"91"_s);
    cell(ListKind::Contacts, 1, u"Name"_s, u"World, wide"_s);
    cell(ListKind::Contacts, 1, u"K10505"_s, u"K20551"_s);
    cell(ListKind::Contacts, 5, u"Radio ID"_s, u"1"_s);
    cell(ListKind::Contacts, 5, u"Name"_s, u"Contact 1"_s);
    cell(ListKind::Contacts, 5, u"K10505"_s, u"K20551"_s);
    const int16_t ownId = cur.ChannelData[0].Own_ID;
    apply();
    EXPECT_EQ(cur.ChannelData[0].Call_ID, 4);
    EXPECT_EQ(cur.ChannelData[4].Call_ID, 0);
    EXPECT_EQ(cur.ChannelData[0].Own_ID, ownId); // radio IDs were not imported
    EXPECT_EQ(cur.CodeplugSettings.OneKeyData.OneKeys[3].CallList, 1);
    // A key on a quick call is none of the contacts' business, even on one not in use.
    EXPECT_EQ(cur.CodeplugSettings.OneKeyData.OneKeys[0].CallList,
              populated().CodeplugSettings.OneKeyData.OneKeys[0].CallList);
    // The group list keeps its talk groups that are still there, at their new places.
    const GCall_List& g = cur.GCall_List[0];
    EXPECT_EQ(g.Valid, 1);
    ASSERT_EQ(g.G_Count, 2);
    EXPECT_EQ(g.G_Call[0], 4);
    EXPECT_EQ(g.G_Call[1], 0);
}

TEST_F(ImportApply, ZonesAndScanListsFollowRenamedAndMovedChannels) {
    useProgramTexts();
    // The channel file: channel 1 moves to row 7, channel 3 is renamed, the others go.
    file(ListKind::Channels);
    cell(ListKind::Channels, 7, u"K20001"_s, u"Channel 1"_s);
    cell(ListKind::Channels, 3, u"K20001"_s, u"Renamed"_s);
    cell(ListKind::Channels, 8, u"K20001"_s, u"Digital"_s);
    apply();
    const zones& z = cur.zones[0];
    ASSERT_EQ(z.Valid, 1);
    ASSERT_EQ(z.CH_Count, 1); // channel 2 was never a used member; "A\"B" is gone
    EXPECT_EQ(z.CH_Index[0], 6);
    EXPECT_EQ(z.CurWorkCH, 6);        // the work channel's name is gone: the zone's first member
    EXPECT_EQ(cur.zones[1].Valid, 0); // a zone left without members is no longer in use
    const ScanList& s = cur.ScanList[0];
    ASSERT_EQ(s.CH_Count, 1);
    EXPECT_EQ(s.CH_Index[0], 7);
    EXPECT_EQ(cur.ChannelData[VfoA].Valid, 1); // no VFO rows in the file: they stay
    // Each member that names no channel now is a line of the report.
    EXPECT_EQ(buffers.unresolved,
              (QStringList{u"zone Zone: member \"Channel 2\" names no channel"_s,
                           u"zone Zone: member \"A\"B\" names no channel"_s,
                           u"scan list Scan: member \"A\"B\" names no channel"_s}));
}

TEST_F(ImportApply, ImportedVfoRowsReplaceTheCodeplugsAndFillTheirScanSlots) {
    file(ListKind::Channels);
    cell(ListKind::Channels, VfoB + 1, u"K20001"_s, u"VFO B"_s);
    apply();
    EXPECT_EQ(cur.ChannelData[VfoB].Name.text(), u"VFO B"_s);
    EXPECT_EQ(cur.ChannelData[VfoA].Name.text(), populated().ChannelData[VfoA].Name.text());
    for (size_t slot = 1; slot < 8; ++slot)
        EXPECT_EQ(cur.ChannelData[VfoB].ScanList2[slot], 255);
}

TEST_F(ImportApply, QuickCallsAndAutoRepeaterOffsetsKeepTheirEntriesByValue) {
    OneKeyData& keys = cur.CodeplugSettings.OneKeyData;
    keys.OneKeys[0] = {1, 1, 1, 2, 0, 0, 0, 0}; // quick call 2
    keys.OneKeys[1] = {1, 1, 1, 3, 0, 0, 0, 0}; // quick call 3, not in use
    cur.CodeplugSettings.option.UhfAutoRep = 2; // 5 MHz
    file(ListKind::QuickCalls);
    cell(ListKind::QuickCalls, 2, u"K30311"_s, u"K30352"_s);
    cell(ListKind::QuickCalls, 2, u"K30312"_s, u"1"_s);
    file(ListKind::AutoRepeaterOffsets);
    cell(ListKind::AutoRepeaterOffsets, 1, u"K11801"_s, u"5.00000 MHz"_s);
    apply();
    EXPECT_EQ(keys.OneKeys[0].CallList, 2);
    EXPECT_EQ(keys.OneKeys[1].CallList, 0);
    EXPECT_EQ(cur.CodeplugSettings.option.UhfAutoRep, 1);
}

TEST_F(ImportApply, ReceivedContactsKeepTheirFriendsWhereverTheFilePutsThem) {
    Contacts& friendly = cur.RxContacts[0];
    friendly = cur.Contacts[0];
    friendly.Call_Type = 0;
    friendly.MyFriend = 1;
    file(ListKind::RxContacts);
    cell(ListKind::RxContacts, 3, u"Radio ID"_s, QString::number(friendly.Code));
    cell(ListKind::RxContacts, 3, u"Name"_s, friendly.Name.text());
    cell(ListKind::RxContacts, 4, u"Radio ID"_s, u"4711"_s);
    apply();
    EXPECT_EQ(cur.RxContacts[2].MyFriend, 1);
    EXPECT_EQ(cur.RxContacts[3].MyFriend, 0);
    EXPECT_EQ(cur.RxContacts[0].Valid, 0);
}

TEST_F(ImportApply, WithoutFriendsBeforeTheImportTheNewListHasNone) {
    cur.RxContacts[0].MyFriend = 0; // the fixture's one friend
    // A buffer left from an earlier run whose contact carried a friend mark.
    buffers.lists.RxContacts[2].MyFriend = 1;
    InitImportBuffers(buffers, cur);
    file(ListKind::RxContacts);
    cell(ListKind::RxContacts, 3, u"Radio ID"_s, u"4711"_s);
    apply();
    EXPECT_EQ(cur.RxContacts[2].Valid, 1);
    EXPECT_EQ(cur.RxContacts[2].MyFriend, 0);
}

// Records a file does not give are those of a new codeplug: the encryption codes not in use
// (65535 in both fields), the MDC contacts numbered from 1.
TEST_F(ImportApply, RecordsTheFileDoesNotGiveAreNewOnes) {
    file(ListKind::EncryptionCodes);
    cell(ListKind::EncryptionCodes, 2, u"Encryption Key"_s, u"7"_s);
    file(ListKind::MdcContacts);
    cell(ListKind::MdcContacts, 1, u"ID"_s, u"5"_s);
    cell(ListKind::MdcContacts, 1, u"Name"_s, u"Five"_s);
    apply();
    for (int i = 0; i < int(cur.EMG_Codes.size()); ++i) {
        if (i == 1) continue;
        EXPECT_EQ(cur.EMG_Codes[size_t(i)].Code_N, 65535) << i;
        EXPECT_EQ(cur.EMG_Codes[size_t(i)].Code_E, 65535) << i;
    }
    EXPECT_EQ(cur.EMG_Codes[1].Code_E, 7);
    for (int i = 0; i < int(cur.Mdc_Contacts.size()); ++i) {
        EXPECT_EQ(cur.Mdc_Contacts[size_t(i)].ID, i + 1);
        EXPECT_EQ(cur.Mdc_Contacts[size_t(i)].Valid, i == 4 ? 1 : 0) << i;
    }
    EXPECT_EQ(cur.Mdc_Contacts[4].name.text(), u"Five"_s);
}

TEST_F(ImportApply, AmZonesFollowTheirChannelsToTheirNewPlaces) {
    // The AM-channel file moves "Tower" from record 1 to record 4.
    file(ListKind::AmChannels);
    cell(ListKind::AmChannels, 1, u"K10900"_s, u"4"_s);
    cell(ListKind::AmChannels, 1, u"K10901"_s, u"118.1"_s);
    cell(ListKind::AmChannels, 1, u"K10902"_s, u"Tower"_s);
    apply();
    EXPECT_EQ(cur.Amdata[3].Name.text(), u"Tower"_s);
    const AMZoneDatas& z = cur.AMZoneDatas[0];
    ASSERT_EQ(z.count, 1); // its other member is no AM channel in use
    EXPECT_EQ(z.CH_Index[0], 3);
    EXPECT_EQ(z.CurWorkCH, 3);
}

TEST_F(ImportApply, AnAmZoneFileAloneNamesTheCodeplugsAmChannels) {
    file(ListKind::AmZones);
    cell(ListKind::AmZones, 2, u"K20211"_s, u"Air2"_s);
    cell(ListKind::AmZones, 2, u"K20202"_s, u"|Tower|Nowhere"_s);
    apply();
    const AMZoneDatas& z = cur.AMZoneDatas[1];
    EXPECT_EQ(z.Valid, 1);
    EXPECT_EQ(z.count, 2);
    EXPECT_EQ(z.CH_Index[1], 0);  // each piece keeps its place
    EXPECT_EQ(z.CH_Index[2], -1); // no AM channel of that name
}

TEST_F(ImportApply, NxdnGroupListMembersAreFoundByName) {
    file(ListKind::NxdnGroupLists);
    cell(ListKind::NxdnGroupLists, 2, u"K11501"_s, u"Team"_s);
    cell(ListKind::NxdnGroupLists, 2, u"K11503"_s, u"Bob,Smith|Nobody,"_s);
    apply();
    const GCall_List& g = cur.NxdnGCall_List[1];
    EXPECT_EQ(g.Valid, 1);
    ASSERT_EQ(g.G_Count, 1);
    EXPECT_EQ(g.G_Call[0], 0);
}

// A channel names its NXDN contact by its "name,remarks" text: the contact is found where the
// NXDN contacts now are, whether the channels came in (the text from the file) or only the
// contacts did (the text kept from the codeplug); a number stands as the position it gives.
TEST_F(ImportApply, ChannelsFollowTheirNxdnContactsByName) {
    cur.PrivateContacts[2].Remarks.set(u"Jones"_s);
    cur.ChannelData[0].NxdnIdNum = 0; // Bob,Smith
    cur.ChannelData[4].NxdnIdNum = 2; // Bob,Jones
    cur.ChannelData[2].NxdnIdNum = 1; // no contact in use: stays
    file(ListKind::NxdnContacts);
    cell(ListKind::NxdnContacts, 1, u"RADIO_ID"_s, u"102"_s);
    cell(ListKind::NxdnContacts, 1, u"FIRST_NAME"_s, u"Bob"_s);
    cell(ListKind::NxdnContacts, 1, u"LAST_NAME"_s, u"Jones"_s);
    cell(ListKind::NxdnContacts, 2, u"RADIO_ID"_s, u"100"_s);
    cell(ListKind::NxdnContacts, 2, u"FIRST_NAME"_s, u"Bob"_s);
    cell(ListKind::NxdnContacts, 2, u"LAST_NAME"_s, u"Smith"_s);
    apply();
    EXPECT_EQ(cur.ChannelData[0].NxdnIdNum, 1);
    EXPECT_EQ(cur.ChannelData[4].NxdnIdNum, 0);
    EXPECT_EQ(cur.ChannelData[2].NxdnIdNum, 1);

    InitImportBuffers(buffers, cur);
    file(ListKind::Channels);
    for (int row : {1, 2, 3})
        cell(ListKind::Channels, row, u"K20001"_s, u"Ch"_s);
    cell(ListKind::Channels, 1, u"NxdnIdNum"_s, u"Bob,Smith"_s);
    cell(ListKind::Channels, 2, u"NxdnIdNum"_s, u"Nobody,"_s);
    cell(ListKind::Channels, 3, u"NxdnIdNum"_s, u"7"_s);
    apply();
    EXPECT_EQ(cur.ChannelData[0].NxdnIdNum, 1);
    EXPECT_EQ(cur.ChannelData[1].NxdnIdNum, 0);
    EXPECT_EQ(cur.ChannelData[2].NxdnIdNum, 7);
}

} // namespace
} // namespace hrx::test
