// Row texts of the list views: for each view a record and the cells it must show.

#include "viewsfixture.h"

#include "core/lists/gridheaders.h"
#include "core/lists/views.h"
#include "shell/gridcolumns.h"
#include "shell/listcommands.h"
#include "shell/viewrows.h"

#include <QMap>

#include <functional>

using namespace Qt::StringLiterals;

namespace hrx::test {
namespace {

// Writes records straight into the suite's codeplug, formats one grid row with FormatViewRow and
// compares its cells with the expected texts. Rows count from 1, so on page 0 row 3 shows the
// record at index 2, and cell 0 is the row label. The codeplug lives as long as the suite: SetUp
// clears just the lists named in ResetLists, so records of other lists, such as the ARC4 keys,
// keep what an earlier test wrote. Later tests cover grey cells, stored values past their text
// lists, paging and rows outside the grid.
class ViewsRowTexts : public ViewsFixture {
protected:
    // The row's cells after the label, with every cell not named expected empty.
    static void ExpectCells(int view, int row, int page, const QMap<int, QString>& expected,
                            const std::string& what) {
        const ViewRowTexts r = FormatViewRow(cp(), view, row, page);
        // A failed ASSERT returns from this helper alone, so a row of the wrong length ends its
        // own case and the caller's loop goes on with the next one.
        ASSERT_EQ(r.cells.size(), GridColumnCount(view)) << what;
        // QMap::value gives an empty string for a column missing in the map, which is how a stray
        // text in an unnamed column is caught.
        for (int c = 1; c < r.cells.size(); ++c)
            EXPECT_EQ(r.cells[c], expected.value(c)) << what << ", column " << c;
    }
};

// The cases run in order on one codeplug with no reset in between, so a later setup meets the
// records of earlier ones. A case that needs an unused record must pick an index no earlier case
// writes, as contact 9 and contact 1 are here.
TEST_F(ViewsRowTexts, EveryViewShowsItsRecord) {
    struct Case {
        const char* what;
        View view;
        int row;
        // Runs just before the row is formatted, not when the table is built. The fixture's
        // Channel and Contact write to the same codeplug that is passed in.
        std::function<void(Codeplug&)> setup;
        // Keyed by grid column, from 1 on, because column 0 holds the label.
        QMap<int, QString> cells;
    };
    // The T() texts are looked up while this array is built, which works because SetUp has already
    // set the data directory.
    const Case cases[] = {
        {"channel",
         View::Channels,
         3,
         [](Codeplug& c) {
             ChannelData& ch = Channel(2, u"Base"_s, 0);
             // Dup 2 subtracts the offset: 430.125 - 5 = 425.125, the text expected in column 2.
             ch.RX_Fre = 430.125;
             ch.Dup = 2;
             ch.Offset_Fre = 5;
             ch.Power = 1;
             ch.WN = 1;
             // The type chooses which code field is shown. Type 1 shows the CTCSS entry, where
             // index 9 reads 88.5; type 2 shows the DCS entry, where 531 reads D023I (531 - 512 =
             // 19, which is 23 in octal).
             ch.Dec_Type = 1;
             ch.Dec_CTCSS = 9;
             ch.Enc_Type = 2;
             ch.Enc_DCS = 531;
             // Call_ID and Own_ID are zero-based indexes, not radio numbers: 4 finds Contacts[4]
             // and 1 finds SelfCodeData[1], both filled in below.
             ch.Call_ID = 4;
             ch.Own_ID = 1;
             ch.RPGA = 1;
             Contact(4, u"Dispatch"_s);
             c.SelfCodeData[1].Valid = 1;
             c.SelfCodeData[1].Name.set(u"Me"_s);
         },
         {{1, u"430.12500"_s},
          {2, u"425.12500"_s},
          {3, T(10053)},
          {4, T(10058)},
          {5, T(10062)},
          {6, u"88.5"_s},
          {7, u"D023I"_s},
          {8, u"Base"_s},
          {9, u"Dispatch"_s},
          {10, u"Me"_s},
          {11, T(10064)}}},
        {"channel naming a contact and radio ID not in use",
         View::Channels,
         1,
         [](Codeplug&) {
             // Neither index leads to a record in use, so columns 9 and 10 are left out of the map
             // and must stay empty. The frequencies are zero because Channel starts from a fresh
             // record.
             ChannelData& ch = Channel(0, u"Lone"_s, 1);
             ch.Call_ID = 9;
             ch.Own_ID = 300;
         },
         {{1, u"0.00000"_s},
          {2, u"0.00000"_s},
          {3, T(10054)},
          {4, T(10057)},
          {5, T(10061)},
          {6, T(10050)},
          {7, T(10050)},
          {8, u"Lone"_s},
          {11, T(10063)}}},
        {"radio ID",
         View::RadioIds,
         2,
         [](Codeplug& c) {
             // Column 2 is missing from the expected cells, so it has to be empty for a radio ID.
             c.SelfCodeData[1].Valid = 1;
             c.SelfCodeData[1].Code = 2620001;
             c.SelfCodeData[1].Name.set(u"Home"_s);
         },
         {{1, u"2620001"_s}, {3, u"Home"_s}}},
        {"zone without members keeps its work channels empty",
         View::Zones,
         1,
         [](Codeplug& c) {
             // Channel 0 is in use and CurWorkCH names it, so column 5 would read "A" if the
             // zone's member count of 0 did not suppress it.
             Channel(0, u"A"_s);
             c.zones[0].Valid = 1;
             c.zones[0].ZoneName.set(u"Town"_s);
             c.zones[0].CurWorkCH = 0;
         },
         {{3, u"Town"_s}, {4, u"0"_s}}},
        {"zone with work channels",
         View::Zones,
         2,
         [](Codeplug& c) {
             Channel(0, u"A"_s);
             Channel(1, u"B"_s);
             // CH_Index stays at the fixture's -1 here. The work channels are therefore read as
             // channel indexes, not as places in the member list: 1 gives "B" and 0 gives "A".
             zones& z = c.zones[1];
             z.Valid = 1;
             z.ZoneName.set(u"Hills"_s);
             z.CH_Count = 2;
             z.CurWorkCH = 1;
             z.CurWorkCH_Sub = 0;
         },
         {{3, u"Hills"_s}, {4, u"2"_s}, {5, u"B"_s}, {6, u"A"_s}}},
        {"scan list",
         View::ScanLists,
         1,
         [](Codeplug& c) {
             // The second priority channel is stored as 8 and shows channel 6, so channel indexes
             // are shifted by two (8 - 2 = 6). The stored 1 of the first one shows a fixed text
             // instead.
             Channel(6, u"Prio"_s);
             ScanList& s = c.ScanList[0];
             s.Valid = 1;
             s.Name.set(u"All"_s);
             s.CH_Count = 3;
             s.Scn_Mode = 1;
             s.Scn_PriorityCH1 = 1;
             s.Scn_PriorityCH2 = 8;
             // Times are stored in tenths and shown with one decimal: 15 gives 1.5, 31 gives 3.1
             // and 100 gives 10.0.
             s.Scn_LookBackTimeA = 15;
             s.Scn_LookBackTimeB = 0;
             s.Scn_DropoutDelay = 31;
             s.Scn_DwellTime = 100;
         },
         {{1, u"All"_s},
          {2, u"3"_s},
          {3, T(2431)},
          {4, T(10320)},
          {5, u"Prio"_s},
          {6, u"1.5"_s},
          {7, u"0.0"_s},
          {8, u"3.1"_s},
          {9, u"10.0"_s}}},
        {"communication unit: the call ID cut to its digit count",
         View::Units,
         1,
         [](Codeplug& c) {
             // CallID holds six digits but Num is 4, so the cell shows "1234" and drops the rest.
             CommunicationUnit& u = c.CommunicationUnit[0];
             u.Valid = 1;
             u.CallID.set(u"123456"_s);
             u.Num = 4;
             u.CBName.set(u"Depot"_s);
         },
         {{1, u"1234"_s}, {2, u"Depot"_s}}},
        {"digital contact, friend alert",
         View::Contacts,
         1,
         [](Codeplug&) {
             Contacts& k = Contact(0, u"Ann"_s, 0);
             k.Code = 2620002;
             k.Ring = 2;
             k.MyFriend = 1;
             k.City.set(u"Bonn"_s);
             k.CallSign.set(u"DL1AB"_s);
             k.Prov.set(u"NRW"_s);
             k.Country.set(u"DE"_s);
             k.Remarks.set(u"ok"_s);
         },
         {{1, u"2620002"_s},
          {2, T(20558)},
          {3, u"Ann"_s},
          {4, u"Bonn"_s},
          {5, T(10550)},
          {6, u"DL1AB"_s},
          {7, u"NRW"_s},
          {8, u"DE"_s},
          {9, u"ok"_s}}},
        {"roaming zone",
         View::RoamZones,
         1,
         [](Codeplug& c) {
             // The count cell comes from the stored RomaCH_Count; the setup adds no members.
             c.RomaZoneList[0].Valid = 1;
             c.RomaZoneList[0].Name.set(u"Roam"_s);
             c.RomaZoneList[0].RomaCH_Count = 5;
         },
         {{1, u"Roam"_s}, {2, u"5"_s}}},
        {"zone switch off, with the radius in metres",
         View::ZoneSwitches,
         1,
         [](Codeplug& c) {
             // Zone 255 reads "Off", while the 250 of the next case gives an empty cell. The
             // radius stays 1000 because the fixture has put the settings back to their defaults.
             STR_ZONE_BARS& b = c.STR_ZONE_BARS[0];
             b.OnOff = 1;
             b.Zone = 255;
             b.LatiDegree = 50;
             b.LatiMinInt = 7;
             b.LatiMinMark = 1234;
             b.LatiKind = 1;
             b.LongtiDegree = 7;
             b.LongtiMinInt = 5;
             b.LongtiMinMark = 99;
             b.LongtiKind = 0;
             b.Radius = 1000;
         },
         {{1, T(299979)},
          {2, u"Off"_s},
          {3, u"50"_s},
          {4, u"7"_s},
          {5, u"1234"_s},
          {6, T(22041)},
          {7, u"7"_s},
          {8, u"5"_s},
          {9, u"99"_s},
          {10, T(22042)},
          {11, u"1000"_s}}},
        {"zone switch naming no zone",
         View::ZoneSwitches,
         2,
         [](Codeplug& c) { c.STR_ZONE_BARS[1].Zone = 250; },
         {{1, T(299978)},
          {3, u"0"_s},
          {4, u"0"_s},
          {5, u"0"_s},
          {6, T(22040)},
          {7, u"0"_s},
          {8, u"0"_s},
          {9, u"0"_s},
          {10, T(22042)},
          {11, u"0"_s}}},
        {"ARC4 key typed in the editor stays hidden",
         View::Arc4Keys,
         1,
         [](Codeplug& c) {
             // The key stays masked although isshowdata is 1. The next case sets the flag to 0 and
             // expects the same mask, so the flag has no effect on this cell.
             c.ARC4s[0].key_id = 3;
             c.ARC4s[0].isshowdata = 1;
             c.ARC4s[0].emg_key.set(u"0123456789"_s);
         },
         {{1, u"3"_s}, {2, u"xxxxxxxx"_s}}},
        {"ARC4 key hidden",
         View::Arc4Keys,
         2,
         [](Codeplug& c) {
             c.ARC4s[1].key_id = 4;
             c.ARC4s[1].isshowdata = 0;
             c.ARC4s[1].emg_key.set(u"0123456789"_s);
         },
         {{1, u"4"_s}, {2, u"xxxxxxxx"_s}}},
        {"ARC4 entry without key number",
         View::Arc4Keys,
         3,
         [](Codeplug& c) {
             // The fixture does not clear the ARC4 list, so the entry is reset here before its
             // default key number is shown as a text. Column 2 is then empty, without the mask.
             c.ARC4s[2] = ARC4s{};
             c.ARC4s[2].isshowdata = 1;
         },
         {{1, T(39006)}}},
        {"AM VFO",
         View::AmChannels,
         257,
         [](Codeplug& c) {
             // Index 256 is row 257, which RowLabels below expects to be labelled "VFO".
             c.Amdata[256].Valid = 1;
             c.Amdata[256].RxFre = 118.1;
             c.Amdata[256].Name.set(u"Tower"_s);
         },
         {{1, u"118.10000"_s}, {2, u"Tower"_s}}},
        {"NXDN encryption code",
         View::NxdnCodes,
         1,
         [](Codeplug& c) {
             // The last value, 7, fills the first column and the middle one, 4660, the second. It
             // is shown in decimal, unlike the encryption codes further down, which are in
             // hexadecimal.
             c.NXDN_EMG_Codes.Codes[0] = {1, 4660, 7};
         },
         {{1, u"7"_s}, {2, u"4660"_s}}},
        {"NXDN status message",
         View::NxdnStatus,
         1,
         [](Codeplug& c) {
             nxdnStatus& s = c.nxdnStatus[0];
             s.Valid = 1;
             s.StateNum = 0;
             s.TxForbid = 1;
             s.name.set(u"Busy"_s);
             s.Beep = 9;
         },
         {{1, u"Null"_s}, {2, u"On"_s}, {3, u"Busy"_s}, {4, T(302023)}}},
        {"short message on one line",
         View::Messages,
         1,
         [](Codeplug& c) {
             // The line break of two characters turns into a single bar and the closing NUL is
             // dropped, so the five stored characters show as "A|B".
             SMSData& m = c.SMSData[0];
             m.Valid = 1;
             m.Code = 5;
             m.Attr = 1;
             m.Context.set(u"A\r\nB"_s + QChar(u'\0'));
         },
         {{1, u"5"_s}, {3, T(11251)}, {4, u"A|B"_s}}},
        {"FM channel",
         View::FmChannels,
         2,
         [](Codeplug& c) {
             c.Fmdata[1].Valid = 1;
             // FM frequencies show two decimals (87.50), AM ones five (118.10000).
             c.Fmdata[1].RxFre = 87.5;
             c.Fmdata[1].Scan = 1;
             c.Fmdata[1].Name.set(u"News"_s);
         },
         {{1, u"87.50"_s}, {2, T(11351)}, {3, u"News"_s}}},
        {"MDC contact, individual",
         View::MdcContacts,
         1,
         [](Codeplug& c) {
             // With Attr 0 the individual ID shows as four hexadecimal digits, 0x1A giving 001A,
             // and the group column stays empty although GROUP_ID is set. The blanks after "Car"
             // belong to the expected text.
             Mdc_Contacts& m = c.Mdc_Contacts[0];
             m.Valid = 1;
             m.Attr = 0;
             m.PRI_ID = 0x1A;
             m.GROUP_ID = 5;
             m.Type = 2;
             m.Ack = 1;
             m.name.set(u"Car"_s);
         },
         {{1, T(23050)}, {2, u"001A"_s}, {4, T(23072)}, {5, T(23061)}, {6, u"Car             "_s}}},
        {"MDC contact, group",
         View::MdcContacts,
         2,
         [](Codeplug& c) {
             // With Attr 1 the two ID columns swap roles: PRI_ID is set but not shown, and
             // GROUP_ID 5 shows as 005. The null string for column 6 means the same as leaving the
             // column out.
             Mdc_Contacts& m = c.Mdc_Contacts[1];
             m.Valid = 1;
             m.Attr = 1;
             m.PRI_ID = 0x1A;
             m.GROUP_ID = 5;
         },
         {{1, T(23051)}, {3, u"005"_s}, {4, T(23070)}, {5, T(23060)}, {6, QString()}}},
        {"receive group list: member names, one not in use",
         View::GroupLists,
         1,
         [](Codeplug& c) {
             // Contact 1 is skipped on purpose. A member that is not in use keeps its place as an
             // empty name, hence the two bars in "A||C".
             Contact(0, u"A"_s, 1);
             Contact(2, u"C"_s, 1);
             GCall_List& g = c.GCall_List[0];
             g.Valid = 1;
             g.G_Name.set(u"Ops"_s);
             g.G_Count = 3;
             g.G_Call = {};
             g.G_Call[0] = 0;
             g.G_Call[1] = 1;
             g.G_Call[2] = 2;
         },
         {{1, u"Ops"_s}, {2, u"3"_s}, {3, u"A||C"_s}}},
        {"256-bit key hidden",
         View::Keys256,
         1,
         [](Codeplug& c) {
             // 64 hexadecimal digits of four bits make the 256 bits. The mask has eight characters
             // whatever the key's length.
             c.EMG_Code32s[0].key_id = 2;
             c.EMG_Code32s[0].EMG_Key.set(QString(64, u'F'));
         },
         {{1, u"2"_s}, {2, u"xxxxxxxx"_s}}},
        {"received contact on page 1",
         View::RxContacts,
         1,
         [](Codeplug& c) {
             // Row 1 of page 1 is the record at index ListPageRows: page times rows per page, plus
             // row, minus 1.
             c.RxContacts[ListPageRows].Valid = 1;
             c.RxContacts[ListPageRows].Code = 77;
             c.RxContacts[ListPageRows].Ring = 7;
             c.RxContacts[ListPageRows].Call_Type = 1;
         },
         {{1, u"77"_s}, {2, T(10553)}, {5, T(10551)}}},
        {"auto-repeater offsets",
         View::RepeaterOffsets,
         1,
         [](Codeplug& c) { c.AutoRepFreqs[0] = 0.6; },
         {{1, u"600.00 KHz"_s}}},
        {"auto-repeater offset too small",
         View::RepeaterOffsets,
         2,
         [](Codeplug& c) { c.AutoRepFreqs[1] = 0.0005; },
         {}},
        {"roaming channel",
         View::RoamChannels,
         1,
         [](Codeplug& c) {
             // CC 16 and Slot 7 lead to the same text in columns 3 and 4.
             Wander_Channel& w = c.Wander_Channel[0];
             w.Valid = 1;
             w.RX_Freq = 439.1;
             w.TX_Freq = 431.5;
             w.CC = 16;
             w.Slot = 7;
             w.WCName.set(u"Relay"_s);
         },
         {{1, u"439.10000"_s}, {2, u"431.50000"_s}, {3, T(11912)}, {4, T(11912)}, {5, u"Relay"_s}}},
        {"encryption codes",
         View::EncryptionCodes,
         1,
         [](Codeplug& c) {
             // The cell keeps the low four hexadecimal digits, so 0x12345 shows 2345, and shorter
             // codes are filled with zeros, 0xAB giving 00AB.
             c.EMG_Codes[0] = {0x12345, 0xAB};
         },
         {{1, u"2345"_s}, {2, u"00AB"_s}}},
        {"NXDN group list",
         View::NxdnGroupLists,
         1,
         [](Codeplug& c) {
             // Members of an NXDN group list are indexes into PrivateContacts, not into Contacts.
             c.PrivateContacts[3].Valid = 1;
             c.PrivateContacts[3].name.set(u"N4"_s);
             GCall_List& g = c.NxdnGCall_List[0];
             g.Valid = 1;
             g.G_Name.set(u"Nx"_s);
             g.G_Count = 1;
             g.G_Call[0] = 3;
         },
         {{1, u"Nx"_s}, {2, u"1"_s}, {3, u"N4"_s}}},
        {"NXDN contact with both alerts",
         View::NxdnContacts,
         1,
         [](Codeplug& c) {
             // Ring 3 stands for two alerts at once; their texts are joined with a plus sign.
             PrivateContacts& p = c.PrivateContacts[0];
             p.Valid = 1;
             p.Code = 100;
             p.name.set(u"Unit"_s);
             p.Remarks.set(u"r"_s);
             p.TxForbid = 1;
             p.Attr = 2;
             p.Ring = 3;
             p.CallSign.set(u"CS"_s);
             p.City.set(u"Ci"_s);
             p.Prov.set(u"Pr"_s);
             p.Country.set(u"Co"_s);
         },
         {{1, u"100"_s},
          {2, u"Unit"_s},
          {3, u"r"_s},
          {4, T(39007)},
          {5, T(20956)},
          {6, T(20554) + u'+' + T(20557)},
          {7, u"CS"_s},
          {8, u"Ci"_s},
          {9, u"Pr"_s},
          {10, u"Co"_s}}},
        {"AM zone",
         View::AmZones,
         1,
         [](Codeplug& c) {
             // The zone's work channel indexes Amdata directly, and the setup writes nothing but
             // that channel's name.
             c.Amdata[4].Name.set(u"Ground"_s);
             AMZoneDatas& z = c.AMZoneDatas[0];
             z.Valid = 1;
             z.ZoneName.set(u"Air"_s);
             z.count = 2;
             z.CurWorkCH = 4;
         },
         {{3, u"Air"_s}, {4, u"2"_s}, {5, u"Ground"_s}}},
        {"white list: talk groups",
         View::BlackList,
         1,
         [](Codeplug& c) {
             // The third value marks the entry as in use; RecordsNotInUseShowOnlyTheirLabel writes
             // the same entry with a 0 there.
             c.Relay_Black_contact[0] = {1, 9, 1, 1};
         },
         {{1, u"9"_s}, {2, T(20551)}}},
        {"white list: digital contacts show no call type",
         View::RxBlackList,
         1,
         [](Codeplug& c) {
             // The same four values as in the case before, yet here column 2 must be empty.
             c.Relay_Black_Rxcontact[0] = {1, 9, 1, 1};
         },
         {{1, u"9"_s}}},
    };
    for (const Case& c : cases) {
        c.setup(cp());
        // Just the received contacts need page 1, since their record was written one page into the
        // list.
        ExpectCells(ViewNumber(c.view), c.row, c.view == View::RxContacts ? 1 : 0, c.cells, c.what);
    }
}

// A table one column short or long shifts every cell after the slip into its neighbour's
// column, under the neighbour's header.
TEST(GridColumns, EveryViewHasOneColumnPerDataColumnOfItsGrid) {
    for (int view = 0; view < ViewCount; ++view)
        EXPECT_EQ(int(GetViewGridTable(view).columns.size()), GridColumnCount(view) - 2) << view;
    // ViewCount is the first number past the last view; both it and -1 must give a table without
    // columns.
    EXPECT_TRUE(GetViewGridTable(ViewCount).columns.empty());
    EXPECT_TRUE(GetViewGridTable(-1).columns.empty());
}

TEST_F(ViewsRowTexts, RecordsNotInUseShowOnlyTheirLabel) {
    // The name is filled in although the record is not in use, so a formatter that ignored Valid
    // would show "Old".
    cp().ChannelData[9].Valid = 0;
    cp().ChannelData[9].Name.set(u"Old"_s);
    cp().nxdnStatus[0].Valid = 0;
    cp().Relay_Black_contact[0] = {1, 9, 0, 1};
    // Pairs of view number and row. Contact 0, read for view 5, needs no setup because the fixture
    // has cleared it.
    for (const auto& [view, row] : {std::pair{0, 10}, {11, 1}, {25, 1}, {5, 1}}) {
        const ViewRowTexts r = FormatViewRow(cp(), view, row, 0);
        ASSERT_EQ(r.cells.size(), GridColumnCount(view));
        EXPECT_EQ(r.cells[0], QString::number(row));
        for (int c = 1; c < r.cells.size(); ++c)
            EXPECT_TRUE(r.cells[c].isEmpty()) << view << ": " << c;
        // No column may be marked grey either, as there is no channel type to judge by.
        EXPECT_EQ(r.greyColumns, 0u);
    }
}

// Types 0 and 2 grey the contact and the radio ID; types 1 and 3 grey the bandwidth, both tones
// and the optional signal. Grey cells keep their text: the type 0 channel in the first test still
// shows its contact.
TEST_F(ViewsRowTexts, ChannelCellsThatDoNotApplyAreGrey) {
    struct Case {
        int16_t type;
        QList<int> grey;
    };
    const Case cases[] = {{0, {9, 10}}, {1, {5, 6, 7, 11}}, {2, {9, 10}}, {3, {5, 6, 7, 11}}};
    for (const Case& c : cases) {
        Channel(0, u"T"_s, c.type);
        const ViewRowTexts r = FormatViewRow(cp(), ViewNumber(View::Channels), 1, 0);
        // Comparing both ways also catches a column that is grey but should not be.
        for (int col = 1; col < 12; ++col)
            EXPECT_EQ(r.isGrey(col), c.grey.contains(col)) << "type " << c.type << " col " << col;
    }
}

TEST_F(ViewsRowTexts, DigitalProtocolShowsTypeOneWithoutChangingTheChannel) {
    cp().Optional_Ex.DigiProtocal = 1;
    Channel(0, u"Mixed"_s, 3);
    const ViewRowTexts r = FormatViewRow(cp(), ViewNumber(View::Channels), 1, 0);
    EXPECT_EQ(r.cells[3], T(10054));
    // Column 5 is grey for type 1 and for the stored type 3 alike, so it is the text in column 3
    // that proves the switch.
    EXPECT_TRUE(r.isGrey(5));
    EXPECT_EQ(cp().ChannelData[0].Type, 3) << "showing a row must not change the codeplug";
}

// A stored value beyond its list of texts shows as its number, never as the text of a key
// that follows the list (another list's first item).
TEST_F(ViewsRowTexts, ValuesOutsideTheirListShowTheirNumber) {
    struct Case {
        const char* what;
        View view;
        int column;
        std::function<void(Codeplug&)> setup;
        QString text;
    };
    // Channel and Contact rebuild record 0 in the cases that use them, so one value out of range
    // does not carry over into the next case.
    const Case cases[] = {
        {"channel type", View::Channels, 3, [](Codeplug&) { Channel(0, u"A"_s, 4); }, u"4"_s},
        {"power", View::Channels, 4, [](Codeplug&) { Channel(0, u"A"_s).Power = 4; }, u"4"_s},
        {"bandwidth", View::Channels, 5, [](Codeplug&) { Channel(0, u"A"_s).WN = 2; }, u"2"_s},
        {"negative bandwidth", View::Channels, 5, [](Codeplug&) { Channel(0, u"A"_s).WN = -1; },
         u"-1"_s},
        {"optional signal", View::Channels, 11, [](Codeplug&) { Channel(0, u"A"_s, 0).RPGA = 5; },
         u"5"_s},
        {"contact call type", View::Contacts, 5, [](Codeplug&) { Contact(0, u"C"_s, 3); }, u"3"_s},
        {"scan mode", View::ScanLists, 3,
         [](Codeplug& c) {
             c.ScanList[0].Valid = 1;
             c.ScanList[0].Scn_Mode = 2;
         },
         u"2"_s},
        {"zone switch", View::ZoneSwitches, 1, [](Codeplug& c) { c.STR_ZONE_BARS[0].OnOff = 2; },
         u"2"_s},
        {"MDC function", View::MdcContacts, 4,
         [](Codeplug& c) {
             c.Mdc_Contacts[0].Valid = 1;
             c.Mdc_Contacts[0].Type = 7;
         },
         u"7"_s},
    };
    for (const Case& c : cases) {
        c.setup(cp());
        // QList::value gives an empty string when the row is too short, so that shows up as a
        // mismatch rather than a bad access.
        EXPECT_EQ(FormatViewRow(cp(), ViewNumber(c.view), 1, 0).cells.value(c.column), c.text)
            << c.what;
    }
    // The other side of the boundary: WN 2 shows its number above, WN 1 must still find its text.
    Channel(0, u"A"_s).WN = 1;
    EXPECT_EQ(FormatViewRow(cp(), ViewNumber(View::Channels), 1, 0).cells.value(5), T(10062))
        << "the last item still shows";
}

TEST_F(ViewsRowTexts, RadiusInFeetFollowsTheWorkingSettings) {
    cp().STR_ZONE_BARS[0].Radius = 1000;
    EXPECT_EQ(FormatViewRow(cp(), ViewNumber(View::ZoneSwitches), 1, 0).cells[11], u"1000"_s);
    // The stored radius stays in metres and just the display changes: 1000 / 0.3048 = 3280.8,
    // shown as 3281.
    cp().CodeplugSettings.option.Ext_Opt1 = 4;
    EXPECT_EQ(FormatViewRow(cp(), ViewNumber(View::ZoneSwitches), 1, 0).cells[11], u"3281"_s);
}

TEST_F(ViewsRowTexts, RowLabels) {
    struct Case {
        View view;
        int row, page;
        QString label;
    };
    // On the paged views the label is page times 20000 plus row: 2 * 20000 + 1 = 40001 and 3 *
    // 20000 + 6000 = 66000. RxBlackList has no pages, so page 3 leaves its row 7 as it is.
    const Case cases[] = {
        {View::Channels, 4000, 0, u"4000"_s},       {View::Channels, 4001, 0, u"VFO A"_s},
        {View::Channels, 4002, 0, u"VFO B"_s},      {View::AmChannels, 257, 0, u"VFO"_s},
        {View::FmChannels, 101, 0, u"VFO"_s},       {View::RxContacts, 1, 2, u"40001"_s},
        {View::RxContacts, 20000, 24, u"500000"_s}, {View::NxdnRxContacts, 6000, 3, u"66000"_s},
        {View::RxBlackList, 7, 3, u"7"_s},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ViewRowLabel(ViewNumber(c.view), c.row, c.page), c.label)
            << ViewNumber(c.view) << "/" << c.row;
        // Cell 0 must carry the same label even where the record itself is not in use.
        EXPECT_EQ(FormatViewRow(cp(), ViewNumber(c.view), c.row, c.page).cells.value(0), c.label);
    }
}

TEST_F(ViewsRowTexts, RowsOutsideTheGridGiveNothing) {
    // 65999 is the last NXDN record: 3 * 20000 + 6000 - 1. It shows that the final row is still
    // inside the grid.
    cp().PrivateRxContacts[65999].Valid = 1;
    cp().PrivateRxContacts[65999].Code = 65519;
    EXPECT_EQ(FormatViewRow(cp(), ViewNumber(View::NxdnRxContacts), 6000, 3).cells.value(1),
              u"65519"_s);
    // Rows 6001 and 20000 would fit a full page, but the last page of view 24 ends at 6000. Such
    // rows give no cells at all, not even the label an unused record keeps.
    for (const auto& [view, row, page] :
         {std::tuple{24, 6001, 3}, {24, 20000, 3}, {0, 0, 0}, {0, 4003, 0}, {27, 1, 0}, {-1, 1, 0}})
        EXPECT_TRUE(FormatViewRow(cp(), view, row, page).cells.isEmpty()) << view << "/" << row;
}

TEST_F(ViewsRowTexts, EveryComputedKeyHasAnEnglishText) {
    // These keys are put together at run time, so a missing text would otherwise show as an empty
    // cell or caption.
    QList<int> keys = ViewRowTextKeys();
    keys << ListEditCaptionKeys();
    for (int key : keys)
        EXPECT_FALSE(T(key).isEmpty()) << key;
}

} // namespace
} // namespace hrx::test
