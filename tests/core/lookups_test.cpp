/*
 * Tests the lookups that turn codeplug indexes, numbers, names, IDs and display texts into one
 * another, and the checks that a name, an ID or a channel is not taken yet. The tests share one
 * codeplug through a fixture, which empties lists and writes a language file before a test runs,
 * because several expected texts are read from that file. Helpers fill a record in place and hand
 * back a reference to it, so a test can go on changing what the lookups will see. Much of the
 * checking concerns edges: unused records, indexes out of range, trailing blanks, and whether
 * numbering starts at 0 or at 1.
 */
#include "core/lists/lookups.h"
#include "core/services/language.h"

#include "programdirs.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

using namespace hrx;
using namespace Qt::StringLiterals;

namespace {

// One codeplug for the whole suite (each is ~110 MB); every test starts from empty lists
// and a small English language file.
class LookupsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { cp_ = std::make_unique<Codeplug>(); }
    // Frees the codeplug when the suite ends; as a static member it would otherwise stay allocated
    // until the program exits.
    static void TearDownTestSuite() { cp_.reset(); }
    // The directories must exist before the language file can be written into them, so they are
    // created first. RxContacts is not emptied here: TearDown clears the few records of it that
    // tests write.
    void SetUp() override {
        dirs_.emplace();
        test::ProgramDirs::write(dirs_->dataFile(u"language/english.ini"_s),
                                 "[OTHER]\n"
                                 "2430=Selected\n"
                                 "10320=Last Active\n"
                                 "20089=None\n"
                                 "20550=Private Call\n"
                                 "20551=Group Call\n"
                                 "20552=All Call\n"
                                 "30069=P1\n30070=P2\n30071=P3\n30072=P4\n30073=P5\n30074=P6\n"
                                 "30304=Key\n");
        Codeplug& c = *cp_;
        c.ChannelData = {};
        c.SelfCodeData = {};
        c.zones = {};
        c.ScanList = {};
        c.CommunicationUnit = {};
        c.Contacts = {};
        c.RomaZoneList = {};
        c.Amdata = {};
        c.GCall_List = {};
        c.Wander_Channel = {};
        c.NxdnGCall_List = {};
        c.PrivateContacts = {};
        c.AMZoneDatas = {};
        // The settings hold the DTMF, 2-tone and 5-tone entries that ValidSignallingEntries fills.
        c.CodeplugSettings = {};
        // This list is reached through a function that takes no codeplug, so it needs a reset of
        // its own.
        ImportAMChannels() = {};
    }
    // Clears single received contacts instead of the whole list. A test that writes RxContacts at
    // another index must add that index here, or its record leaks into the tests that follow.
    void TearDown() override {
        for (int i : {0, 1, RxContactCount - 1})
            cp_->RxContacts[i] = {};
        dirs_.reset();
    }

    static Codeplug& cp() { return *cp_; }
    // Stores a used channel and returns the record itself, not a copy. Fields without a parameter
    // keep what they held. With dup 1 the transmit frequency is rx plus offset, with 2 it is rx
    // minus offset, and with 0 or 3 the offset plays no part.
    static ChannelData& channel(int i, const QString& name, double rx = 430.0, int16_t dup = 0,
                                double offset = 0.0) {
        ChannelData& c = cp().ChannelData[i];
        c.Valid = 1;
        c.Name.set(name);
        c.RX_Fre = rx;
        c.Dup = dup;
        c.Offset_Fre = offset;
        return c;
    }
    // Stores a used digital contact. The type is 0 for a private call, 1 for a group call and 2
    // for an all call; 3 serves as an unknown type in one test.
    static Contacts& contact(int i, const QString& name, int16_t type, int32_t code) {
        Contacts& c = cp().Contacts[i];
        c.Valid = 1;
        c.Name.set(name);
        c.Call_Type = type;
        c.Code = code;
        return c;
    }
    // Stores a used NXDN contact, which keeps its call type in Attr where a digital contact has
    // Call_Type.
    static PrivateContacts& nxdnContact(int i, const QString& name, uint8_t attr, int32_t code) {
        PrivateContacts& c = cp().PrivateContacts[i];
        c.Valid = 1;
        c.name.set(name);
        c.Attr = attr;
        c.Code = code;
        return c;
    }

private:
    static inline std::unique_ptr<Codeplug> cp_;
    // Optional, so that SetUp and TearDown can build and destroy the directories around each test.
    std::optional<test::ProgramDirs> dirs_;
};

// Puts a name into record i of the list of a kind and marks it used or not.
using NameSetter = std::function<void(Codeplug&, int i, const QString& name, int16_t valid)>;

// Builds a NameSetter from two member pointers, one to the list and one to the name field, because
// the record types call that field differently (Name, ZoneName, CBName and so on). The lambda
// captures both by value and so stays usable after this function has returned.
template <class List, class Field> NameSetter Setter(List Codeplug::*list, Field field) {
    return [=](Codeplug& c, int i, const QString& name, int16_t valid) {
        auto& r = (c.*list)[i];
        r.Valid = valid;
        (r.*field).set(name);
    };
}

// Pairs a kind number, as IsNameUnique takes it, with the setter for the list that this kind is
// checked against.
struct NamedKind {
    int kind;
    NameSetter set;
};

// Two kinds may share a record type and still mean different lists: 5 and 17 both hold Contacts,
// 15 and 21 both hold GCall_List. A kind added to the name check belongs here, and must then not
// be in the list of unchecked kinds in the next test but one kind of answer.
const NamedKind CheckedKinds[] = {
    {0, Setter(&Codeplug::ChannelData, &ChannelData::Name)},
    {1, Setter(&Codeplug::SelfCodeData, &SelfCodeData::Name)},
    {2, Setter(&Codeplug::zones, &zones::ZoneName)},
    {3, Setter(&Codeplug::ScanList, &ScanList::Name)},
    {4, Setter(&Codeplug::CommunicationUnit, &CommunicationUnit::CBName)},
    {5, Setter(&Codeplug::Contacts, &Contacts::Name)},
    {6, Setter(&Codeplug::RomaZoneList, &Cur_RomaZones::Name)},
    {15, Setter(&Codeplug::GCall_List, &GCall_List::G_Name)},
    {17, Setter(&Codeplug::RxContacts, &Contacts::Name)},
    {19, Setter(&Codeplug::Wander_Channel, &Wander_Channel::WCName)},
    {21, Setter(&Codeplug::NxdnGCall_List, &GCall_List::G_Name)},
    {23, Setter(&Codeplug::AMZoneDatas, &AMZoneDatas::ZoneName)},
};

// Record 1 holds the name while the question is asked for record 0, so a hit means that another
// record has it. Asked for record 1 itself, the same name is free, which lets a record be saved
// again unchanged.
TEST_F(LookupsTest, IsNameUniqueChecksEveryNamedList) {
    for (const auto& k : CheckedKinds) {
        k.set(cp(), 1, u"Alpha"_s, 1);
        EXPECT_FALSE(IsNameUnique(cp(), 0, k.kind, u"Alpha"_s)) << "kind " << k.kind;
        // Trailing blanks do not make a name different, whereas case and leading blanks do, as the
        // checks below show.
        EXPECT_FALSE(IsNameUnique(cp(), 0, k.kind, u"Alpha  "_s)) << "kind " << k.kind;
        EXPECT_TRUE(IsNameUnique(cp(), 1, k.kind, u"Alpha"_s)) << "own record, kind " << k.kind;
        EXPECT_TRUE(IsNameUnique(cp(), 0, k.kind, u"alpha"_s)) << "kind " << k.kind;
        EXPECT_TRUE(IsNameUnique(cp(), 0, k.kind, u" Alpha"_s)) << "kind " << k.kind;
        // The name stays stored and only Valid drops to 0, so the check has to skip the record
        // because it is unused, not because its name is gone.
        k.set(cp(), 1, u"Alpha"_s, 0);
        EXPECT_TRUE(IsNameUnique(cp(), 0, k.kind, u"Alpha"_s)) << "not in use, kind " << k.kind;
    }
}

TEST_F(LookupsTest, IsNameUniqueIsTrueForListsWithoutCheck) {
    // Gives the NXDN contacts a matching name, so that a true result below shows that none of
    // these kinds compares with that list.
    nxdnContact(1, u"Alpha"_s, 0, 5);
    for (int kind : {7, 14, 16, 18, 20, 22, 24, -1, 99})
        EXPECT_TRUE(IsNameUnique(cp(), 0, kind, u"Alpha"_s)) << "kind " << kind;
    // An empty name is a name like any other.
    cp().zones[3].Valid = 1;
    // Zone 3 is in use but was never given a name, so the empty name is already taken.
    EXPECT_FALSE(IsNameUnique(cp(), 0, 2, QString()));
}

// Places the name in the very last record, which a search that stops one short would miss. Asked
// for that same index, the name counts as the record's own.
TEST_F(LookupsTest, IsNameUniqueReachesTheLastReceivedContact) {
    Contacts& last = cp().RxContacts[RxContactCount - 1];
    last.Valid = 1;
    last.Name.set(u"Far"_s);
    EXPECT_FALSE(IsNameUnique(cp(), 0, 17, u"Far"_s));
    EXPECT_TRUE(IsNameUnique(cp(), RxContactCount - 1, 17, u"Far"_s));
}

// Blanks around the number are ignored, and a text that is no 32-bit number is reported as not
// unique, so a caller cannot take false to mean that a duplicate exists. The ID 7 is free because
// record 3 was never marked as used.
TEST_F(LookupsTest, IsIdUniqueOfRadioIds) {
    cp().SelfCodeData[2].Valid = 1;
    cp().SelfCodeData[2].Code = 1234567;
    cp().SelfCodeData[3].Code = 7; // not in use
    struct Case {
        int index;
        QString id;
        bool unique;
    } cases[] = {
        {0, u"1234567"_s, false},     {2, u"1234567"_s, true},
        {0, u" 1234567 "_s, false},   {0, u"7"_s, true},
        {0, u"12a"_s, false},         {0, QString(), false},
        {0, u"99999999999"_s, false}, // a number, but not a 32-bit one
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsIdUnique(cp(), c.index, 1, c.id, 0), c.unique) << c.id.toStdString();
}

// The last argument is the call type of the contact being checked. An ID is taken only if a used
// record has both the same code and the same type, so 9 as a private call can stand beside 9 as a
// group call.
TEST_F(LookupsTest, IsIdUniqueOfContactsIsPerCallType) {
    contact(0, u"Group 9"_s, 1, 9);
    EXPECT_TRUE(IsIdUnique(cp(), 1, 5, u"9"_s, 0));  // a private call 9 may join it
    EXPECT_FALSE(IsIdUnique(cp(), 1, 5, u"9"_s, 1)); // a second group call 9 may not
    EXPECT_TRUE(IsIdUnique(cp(), 0, 5, u"9"_s, 1));  // the record itself
    EXPECT_FALSE(IsIdUnique(cp(), 1, 5, u"nine"_s, 0));

    // Received contacts (kind 17) follow the same rule in a list of their own; the last record is
    // used to show that the search reaches the end.
    Contacts& rx = cp().RxContacts[RxContactCount - 1];
    rx.Valid = 1;
    rx.Call_Type = 0;
    rx.Code = 3100;
    EXPECT_FALSE(IsIdUnique(cp(), 0, 17, u"3100"_s, 0));
    EXPECT_TRUE(IsIdUnique(cp(), 0, 17, u"3100"_s, 1));
    EXPECT_TRUE(IsIdUnique(cp(), 0, 5, u"3100"_s, 0)); // the lists are apart
}

// These IDs can be longer than a 32-bit number holds, such as the 14 digits used here, so they are
// compared as texts and not refused for their size.
TEST_F(LookupsTest, IsIdUniqueOfCommunicationUnitsComparesTexts) {
    CommunicationUnit& u = cp().CommunicationUnit[4];
    u.Valid = 1;
    u.CallID.set(u"12345678901234"_s);
    u.Num = 14;
    EXPECT_FALSE(IsIdUnique(cp(), 0, 4, u"12345678901234"_s, 0));
    EXPECT_TRUE(IsIdUnique(cp(), 4, 4, u"12345678901234"_s, 0));
    // Only the first Num characters of the stored ID count.
    u.Num = 3;
    // With Num at 3 the stored 12345678901234 counts as 123, so 123 is taken and the full text has
    // become free.
    EXPECT_FALSE(IsIdUnique(cp(), 0, 4, u"123"_s, 0));
    EXPECT_TRUE(IsIdUnique(cp(), 0, 4, u"12345678901234"_s, 0));
    // Texts that are no number are compared too.
    u.CallID.set(u"A1"_s);
    u.Num = 2;
    EXPECT_FALSE(IsIdUnique(cp(), 0, 4, u"A1"_s, 0));
}

// For these kinds a number is accepted, unlike kinds 1, 4, 5 and 17, which the tests above show
// comparing it with their lists.
TEST_F(LookupsTest, IsIdUniqueOfOtherKindsIsTrueForNumbers) {
    for (int kind : {0, 2, 3, 16, 22, -1})
        EXPECT_TRUE(IsIdUnique(cp(), 0, kind, u"5"_s, 0)) << "kind " << kind;
}

TEST_F(LookupsTest, IsChannelUniqueComparesNameTxTextAndDigitalSettings) {
    ChannelData& other = channel(10, u"Rep"_s, 438.5, 2, 7.6); // transmits on 430.9
    other.Call_ID = 3;
    other.CC = 1;
    other.Slot = 1;
    // This is a copy, while other refers to the record in the codeplug; changes to mine therefore
    // do not alter the list being searched.
    ChannelData mine = other;
    mine.RX_Fre = 430.9; // same transmit text from another receive frequency
    mine.Dup = 0;
    EXPECT_FALSE(IsChannelUnique(cp(), 0, u"Rep"_s, mine));
    EXPECT_TRUE(IsChannelUnique(cp(), 10, u"Rep"_s, mine));
    EXPECT_TRUE(IsChannelUnique(cp(), 0, u"Rep2"_s, mine));

    // Each change alone must be enough to make the channel unique. The frequency change is one
    // step of the fifth decimal, the smallest that still shows in the text.
    struct Change {
        const char* what;
        std::function<void(ChannelData&)> apply;
    } changes[] = {
        {"contact", [](ChannelData& c) { c.Call_ID = 4; }},
        {"colour code", [](ChannelData& c) { c.CC = 2; }},
        {"slot", [](ChannelData& c) { c.Slot = 0; }},
        {"transmit frequency", [](ChannelData& c) { c.RX_Fre = 430.90001; }},
    };
    for (const auto& ch : changes) {
        ChannelData changed = mine;
        ch.apply(changed);
        EXPECT_TRUE(IsChannelUnique(cp(), 0, u"Rep"_s, changed)) << ch.what;
    }
    // Only the stored record is switched off; mine keeps its Valid of 1, so the result depends on
    // the record in the list.
    other.Valid = 0;
    EXPECT_TRUE(IsChannelUnique(cp(), 0, u"Rep"_s, mine));
}

// What stands for "nothing" differs by function: the caller's default, an empty text, the language
// file's None, or -1. Index 0 is in range but unused, -1 lies before the lists, and RxContactCount
// is a large index for lists that are shorter.
TEST_F(LookupsTest, LookupsByIndexGiveNoneForUnusedAndOutOfRange) {
    const QString none = GetLanguageText("OTHER", 20089);
    // Stops the test if the language text is not found; otherwise the comparisons with none could
    // pass on two empty texts.
    ASSERT_EQ(none, u"None"_s);
    for (int i : {-1, 0, 5000, RxContactCount}) {
        EXPECT_EQ(GetChannelName(cp(), i, u"dflt"_s), u"dflt"_s) << i;
        EXPECT_EQ(GetAMChannelName(cp(), i, u"dflt"_s), u"dflt"_s) << i;
        EXPECT_EQ(GetRoamChannelName(cp(), i), QString()) << i;
        EXPECT_EQ(GetContactName(cp(), i), QString()) << i;
        EXPECT_EQ(GetNxdnContactName(cp(), i), QString()) << i;
        EXPECT_EQ(GetNxdnContactLabel(cp(), i), QString()) << i;
        EXPECT_EQ(GetRadioIdName(cp(), i), QString()) << i;
        EXPECT_EQ(GetZoneName(cp(), i), QString()) << i;
        EXPECT_EQ(GetAMZoneName(cp(), i), QString()) << i;
        EXPECT_EQ(GetGroupListName(cp(), i), none) << i;
        EXPECT_EQ(GetScanListName(cp(), i), none) << i;
        EXPECT_EQ(GetContactId(cp(), i), -1) << i;
        EXPECT_EQ(GetNxdnContactId(cp(), i), -1) << i;
        EXPECT_EQ(GetContactCallTypeText(cp(), i), QString()) << i;
        EXPECT_EQ(GetNxdnContactTypeText(cp(), i), QString()) << i;
        EXPECT_EQ(GetChannelRxFre(cp(), i), -1.0) << i;
        EXPECT_EQ(GetChannelTxFre(cp(), i), -1.0) << i;
        EXPECT_EQ(GetChannelRxFreText(cp(), i), QString()) << i;
        EXPECT_EQ(GetChannelTxFreText(cp(), i), QString()) << i;
    }
    EXPECT_EQ(GetScanListName(cp(), 255), none);
}

TEST_F(LookupsTest, LookupsByIndexOfUsedRecords) {
    channel(VfoB, u"VFO B"_s);
    cp().Amdata[AmVfo].Valid = 1;
    cp().Amdata[AmVfo].Name.set(u"Air"_s);
    cp().Wander_Channel[249].Valid = 1;
    cp().Wander_Channel[249].WCName.set(u"Roam"_s);
    contact(9999, u"Last"_s, 2, 16777215);
    // The remark ends in a blank on purpose: the label joins name and remark with a comma and
    // drops that blank, giving "Nx,note".
    nxdnContact(999, u"Nx"_s, 1, 65519).Remarks.set(u"note "_s);
    cp().SelfCodeData[249].Valid = 1;
    cp().SelfCodeData[249].Name.set(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"_s);
    cp().zones[0].Valid = 1;
    cp().zones[0].ZoneName.set(u"Z"_s);
    cp().AMZoneDatas[15].Valid = 1;
    cp().AMZoneDatas[15].ZoneName.set(u"AMZ"_s);
    cp().GCall_List[0].Valid = 1;
    cp().GCall_List[0].G_Name.set(u"G1"_s);
    cp().ScanList[0].Valid = 1;
    cp().ScanList[0].Name.set(u"S1"_s);

    EXPECT_EQ(GetChannelName(cp(), VfoB, u"dflt"_s), u"VFO B"_s);
    EXPECT_EQ(GetAMChannelName(cp(), AmVfo), u"Air"_s);
    EXPECT_EQ(GetRoamChannelName(cp(), 249), u"Roam"_s);
    EXPECT_EQ(GetContactName(cp(), 9999), u"Last"_s);
    EXPECT_EQ(GetContactId(cp(), 9999), 16777215);
    EXPECT_EQ(GetContactCallTypeText(cp(), 9999), u"All Call"_s);
    EXPECT_EQ(GetNxdnContactName(cp(), 999), u"Nx"_s);
    EXPECT_EQ(GetNxdnContactLabel(cp(), 999), u"Nx,note"_s);
    EXPECT_EQ(GetNxdnContactId(cp(), 999), 65519);
    EXPECT_EQ(GetRadioIdName(cp(), 249), u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"_s);
    EXPECT_EQ(GetZoneName(cp(), 0), u"Z"_s);
    EXPECT_EQ(GetAMZoneName(cp(), 15), u"AMZ"_s);
    // Group list 1 is record 0, which leaves 0 free to mean none. Scan lists take the record index
    // directly, so 0 there is a real list.
    EXPECT_EQ(GetGroupListName(cp(), 1), u"G1"_s); // numbers count from 1
    EXPECT_EQ(GetGroupListName(cp(), 0), u"None"_s);
    EXPECT_EQ(GetScanListName(cp(), 0), u"S1"_s); // indexes from 0

    // A call type outside 0-2 has no text.
    cp().Contacts[9999].Call_Type = 3;
    EXPECT_EQ(GetContactCallTypeText(cp(), 9999), QString());
}

// Both lists have a contact at index 4, but with different call types, so reading the wrong list
// would give Private Call. Marking the digital contact unused must change nothing either.
TEST_F(LookupsTest, NxdnTypeTextDoesNotLookAtTheDigitalContact) {
    nxdnContact(4, u"N"_s, 1, 100);
    contact(4, u"D"_s, 0, 100);
    EXPECT_EQ(GetNxdnContactTypeText(cp(), 4), u"Group Call"_s);
    cp().Contacts[4].Valid = 0;
    EXPECT_EQ(GetNxdnContactTypeText(cp(), 4), u"Group Call"_s);
}

// The default text also selects the numbering. With a non-empty default the argument counts from
// 1, so 64 is record 63 and 0 gives the default; with an empty one it is the record index, so 0 is
// the first zone. A caller that changes its default from empty to a text must shift its numbers
// too.
TEST_F(LookupsTest, RoamZoneNameNumbering) {
    cp().RomaZoneList[0].Valid = 1;
    cp().RomaZoneList[0].Name.set(u"First"_s);
    cp().RomaZoneList[63].Valid = 1;
    cp().RomaZoneList[63].Name.set(u"Last"_s);
    EXPECT_EQ(GetRoamZoneName(cp(), 0, u"Off"_s), u"Off"_s); // 1-based: 0 is none
    EXPECT_EQ(GetRoamZoneName(cp(), 1, u"Off"_s), u"First"_s);
    EXPECT_EQ(GetRoamZoneName(cp(), 64, u"Off"_s), u"Last"_s);
    EXPECT_EQ(GetRoamZoneName(cp(), 65, u"Off"_s), u"Off"_s);
    EXPECT_EQ(GetRoamZoneName(cp(), 0, QString()), u"First"_s); // 0-based without a default
    EXPECT_EQ(GetRoamZoneName(cp(), 63, QString()), u"Last"_s);
    EXPECT_EQ(GetRoamZoneName(cp(), 64, QString()), QString());
}

// Texts have five decimals, so 438.123456 shows as 438.12346. The receive value is returned as
// stored, while the transmit value comes out rounded in the same way. A frequency of 0 or below
// has an empty text, yet its number is still returned: 5.0 minus 7.0 gives -2.0.
TEST_F(LookupsTest, ChannelFrequencies) {
    struct Case {
        double rx;
        int16_t dup;
        double offset;
        QString rxText;
        QString txText;
        double tx;
    } cases[] = {
        {438.123456, 0, 5.0, u"438.12346"_s, u"438.12346"_s, 438.12346},
        {438.5, 1, 7.6, u"438.50000"_s, u"446.10000"_s, 446.1},
        {438.5, 2, 7.6, u"438.50000"_s, u"430.90000"_s, 430.9},
        {438.5, 3, 7.6, u"438.50000"_s, u"438.50000"_s, 438.5},
        {0.0, 0, 0.0, QString(), QString(), 0.0},
        {5.0, 2, 7.0, u"5.00000"_s, QString(), -2.0}, // a transmit frequency below 0
    };
    for (const auto& c : cases) {
        channel(7, u"F"_s, c.rx, c.dup, c.offset);
        EXPECT_EQ(GetChannelRxFre(cp(), 7), c.rx);
        EXPECT_EQ(GetChannelRxFreText(cp(), 7), c.rxText) << c.rx;
        EXPECT_EQ(GetChannelTxFreText(cp(), 7), c.txText) << c.rx << " dup " << c.dup;
        // The transmit value is calculated, so it is compared with a small tolerance; the receive
        // value above must match exactly.
        EXPECT_DOUBLE_EQ(GetChannelTxFre(cp(), 7), c.tx) << c.rx << " dup " << c.dup;
    }
}

// The texts come from the language file, and the way back from text to number compares with the
// same entries. Trailing blanks are ignored but case is not; an unknown text gives -1 and an
// unknown number an empty text.
TEST_F(LookupsTest, CallTypeTexts) {
    EXPECT_EQ(CallTypeToText(0), u"Private Call"_s);
    EXPECT_EQ(CallTypeToText(2), u"All Call"_s);
    EXPECT_EQ(CallTypeToText(3), QString());
    EXPECT_EQ(CallTypeToText(-1), QString());
    EXPECT_EQ(GetCallTypeFromText(u"Group Call"_s), 1);
    EXPECT_EQ(GetCallTypeFromText(u"All Call   "_s), 2);
    EXPECT_EQ(GetCallTypeFromText(u"group call"_s), -1);
    EXPECT_EQ(GetCallTypeFromText(QString()), -1);
}

// Values 0 and 1 are the two special choices, and from 2 on the value is a channel index plus 2.
// So 2 is channel 0, and 3 is channel 1, which is unused here and gives the fallback text.
TEST_F(LookupsTest, ScanPriorityChannelText) {
    channel(0, u"Ch1"_s);
    EXPECT_EQ(GetScanPriorityChannelText(cp(), 0, u"-"_s), u"Selected"_s);
    EXPECT_EQ(GetScanPriorityChannelText(cp(), 1, u"-"_s), u"Last Active"_s);
    EXPECT_EQ(GetScanPriorityChannelText(cp(), 2, u"-"_s), u"Ch1"_s);
    EXPECT_EQ(GetScanPriorityChannelText(cp(), 3, u"-"_s), u"-"_s);
}

// Codes 1 to 6 are the P keys. From 7 to 16 the digit is the code minus 7, so 16 gives Key9; 17
// and 18 are * and #. Codes on either side of 1 to 18 have no text.
TEST_F(LookupsTest, KeypadKeyTexts) {
    struct Case {
        int code;
        QString text;
    } cases[] = {
        {0, QString()},  {1, u"P1"_s},    {6, u"P6"_s},    {7, u"Key0"_s},
        {16, u"Key9"_s}, {17, u"Key*"_s}, {18, u"Key#"_s}, {19, QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetKeypadKeyText(c.code), c.text) << c.code;
}

// The part before the first blank is read as the ID and the remainder, without trailing blanks,
// becomes the rest. If that part is no 32-bit number the ID is -1, but the rest is still split
// off: "x9 All Call" leaves "All Call". A single word that is no number is kept whole as the rest.
TEST_F(LookupsTest, ContactTextSplitting) {
    struct Case {
        QString text;
        int32_t id;
        QString rest;
        int callType;
    } cases[] = {
        {u"9 Group Call"_s, 9, u"Group Call"_s, 1},
        {u"3100 Private Call   "_s, 3100, u"Private Call"_s, 0},
        {u"3100"_s, 3100, QString(), -1},
        {u"Alpha"_s, -1, u"Alpha"_s, -1},
        {u"x9 All Call"_s, -1, u"All Call"_s, 2},
        {u"99999999999 All Call"_s, -1, u"All Call"_s, 2},
        {QString(), -1, QString(), -1},
    };
    for (const auto& c : cases) {
        // Starts from values that no case expects, so a path that leaves an output unset is
        // noticed.
        int32_t id = 77;
        QString rest = u"junk"_s;
        SplitContactText(c.text, id, rest);
        EXPECT_EQ(id, c.id) << c.text.toStdString();
        EXPECT_EQ(rest, c.rest) << c.text.toStdString();
        int callType = 77;
        ParseContactText(c.text, id, callType);
        EXPECT_EQ(callType, c.callType) << c.text.toStdString();
    }
}

// Padding reads the text as a number and rounds it to a whole one, with halves going to the even
// neighbour: 2.5 becomes 2 and 3.5 becomes 4. The width counts digits without the minus sign, so
// -5 at width 3 is -005, and a longer number is never cut. Text that is no number gives an empty
// result.
TEST_F(LookupsTest, NumberTexts) {
    EXPECT_EQ(IntText(-42), u"-42"_s);
    EXPECT_EQ(IntText(2147483647), u"2147483647"_s);
    struct Case {
        QString text;
        int width;
        QString result;
    } cases[] = {
        {u"7"_s, 3, u"007"_s},     {u"1234"_s, 3, u"1234"_s}, {u"7"_s, 0, u"7"_s},
        {u"2.5"_s, 2, u"02"_s},    {u"3.5"_s, 0, u"4"_s},     {u"-5"_s, 3, u"-005"_s},
        {u"12ab"_s, 3, QString()}, {QString(), 2, QString()}, {u"42   "_s, 4, u"0042"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZeroPadText(c.text, c.width), c.result) << c.text.toStdString();
    EXPECT_EQ(CutNullLeft(u"Hello  "_s, 3), u"Hel"_s);
    // The literal keeps its full length, so the null character really is inside the string, and
    // the cut has to end there although five characters were allowed.
    EXPECT_EQ(CutNullLeft(u"Hi\0there"_s, 5), u"Hi"_s);
    EXPECT_EQ(CutNullLeft(u"Hi"_s, 0), QString());
    EXPECT_EQ(CutNullLeft(u"Hi"_s, -2), QString());
}

// Each search returns the caller's own fallback when nothing matches, so the fallback should be a
// value that the caller can tell from a hit.
TEST_F(LookupsTest, SearchesByName) {
    cp().ScanList[4].Valid = 1;
    cp().ScanList[4].Name.set(u"S"_s);
    EXPECT_EQ(FindScanListByName(cp(), u"S "_s, -7), 4);
    EXPECT_EQ(FindScanListByName(cp(), u"T"_s, -7), -7);
    cp().zones[6].Valid = 1;
    cp().zones[6].ZoneName.set(u"Z"_s);
    EXPECT_EQ(FindZoneByName(cp(), u"Z"_s, 0), 6);
    EXPECT_EQ(FindZoneByName(cp(), u"Y"_s, 0), 0);
    cp().AMZoneDatas[2].Valid = 1;
    cp().AMZoneDatas[2].ZoneName.set(u"A"_s);
    EXPECT_EQ(FindAMZoneByName(cp(), u"A"_s, -1), 2);
    EXPECT_EQ(FindAMZoneByName(cp(), u"B"_s, -1), -1);
    cp().GCall_List[0].Valid = 1;
    cp().GCall_List[0].G_Name.set(u"G"_s);
    // Group lists are numbered from 1 here as well: record 0 is returned as 1, which fits
    // GetGroupListName and keeps 0 for none.
    EXPECT_EQ(FindGroupListByName(cp(), u"G"_s, 0), 1);
    EXPECT_EQ(FindGroupListByName(cp(), u"H"_s, 0), 0);
}

// Among equal names the highest used index wins, here 40 over 3; record 50 has the name too but is
// unused. The last argument is the number of the first zone, so the same hit is 41 or 40. With
// numbering from 1, no match gives 0.
TEST_F(LookupsTest, FindRoamZoneByNameTakesTheLastMatch) {
    for (int i : {3, 40}) {
        cp().RomaZoneList[i].Valid = 1;
        cp().RomaZoneList[i].Name.set(u"Twin"_s);
    }
    cp().RomaZoneList[50].Name.set(u"Twin"_s); // not in use
    EXPECT_EQ(FindRoamZoneByName(cp(), u"Twin"_s, 1), 41);
    EXPECT_EQ(FindRoamZoneByName(cp(), u"Twin"_s, 0), 40);
    EXPECT_EQ(FindRoamZoneByName(cp(), u"Other"_s, 1), 0);
    EXPECT_EQ(FindRoamZoneByName(cp(), u"   "_s, 1), 0);
}

// The order of the steps matters: the default comes back only while no record is in use. Once
// there is one, an unknown name gives the first used record, 7, and not the default.
TEST_F(LookupsTest, FindRadioIdByNameFallsBackToTheFirstUsed) {
    EXPECT_EQ(FindRadioIdByName(cp(), u"Me"_s, -5), -5);
    cp().SelfCodeData[7].Valid = 1;
    cp().SelfCodeData[7].Name.set(u"Other"_s);
    cp().SelfCodeData[9].Valid = 1;
    cp().SelfCodeData[9].Name.set(u"Me"_s);
    EXPECT_EQ(FindRadioIdByName(cp(), u"Me"_s, -5), 9);
    EXPECT_EQ(FindRadioIdByName(cp(), u"Nobody"_s, -5), 7);
}

// An ID of 0 and a call type of -1 switch those filters off, and the filters in force must hold
// together. Of the two contacts named Team the lower index wins unless a filter excludes it. With
// fallBack set, a failed search gives the first used contact, here 2.
TEST_F(LookupsTest, FindContactByNameFilters) {
    contact(2, u"Base"_s, 0, 100);
    contact(4, u"Team"_s, 1, 200);
    contact(6, u"Team"_s, 0, 300);
    struct Case {
        const char* what;
        QString name;
        bool fallBack;
        int32_t id;
        int callType;
        int expected;
    } cases[] = {
        {"any type, any ID", u"Team"_s, false, 0, -1, 4},
        {"private call", u"Team"_s, false, 0, 0, 6},
        {"by ID", u"Team"_s, false, 300, -1, 6},
        {"type and ID disagree", u"Team"_s, false, 300, 1, -9},
        {"no match, fall back", u"Nobody"_s, true, 0, -1, 2},
        {"no match", u"Nobody"_s, false, 0, -1, -9},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindContactByName(cp(), c.name, -9, c.fallBack, c.id, c.callType), c.expected)
            << c.what;
    // With no contact left in use there is nothing to fall back to, so the default is returned
    // even though fallBack is set.
    cp().Contacts = {};
    EXPECT_EQ(FindContactByName(cp(), u"Nobody"_s, -9, true, 0, -1), -9);
}

// Works like the digital contact search, with Attr as the call type and Code as the ID.
TEST_F(LookupsTest, FindNxdnContactByNameUsesAttrAndCode) {
    nxdnContact(1, u"Unit"_s, 0, 11);
    nxdnContact(3, u"Unit"_s, 1, 22);
    EXPECT_EQ(FindNxdnContactByName(cp(), u"Unit"_s, -1, false, 0, 1), 3);
    EXPECT_EQ(FindNxdnContactByName(cp(), u"Unit"_s, -1, false, 11, -1), 1);
    EXPECT_EQ(FindNxdnContactByName(cp(), u"X"_s, -1, true, 0, -1), 1);
    contact(0, u"X"_s, 0, 5); // the digital contacts play no part
    EXPECT_EQ(FindNxdnContactByName(cp(), u"X"_s, -1, false, 0, -1), -1);
}

// The same ID 9 is stored as a private call, a group call and an NXDN group call at three
// different indexes, so each result shows which record was taken. The group searches must pass
// over the private call, although it comes first.
TEST_F(LookupsTest, SearchesByIdAndText) {
    contact(1, u"P"_s, 0, 9);
    contact(2, u"G"_s, 1, 9);
    nxdnContact(5, u"NG"_s, 1, 9);
    EXPECT_EQ(FindGroupContactById(cp(), 9), 2);
    EXPECT_EQ(FindGroupContactById(cp(), 10), -1);
    EXPECT_EQ(FindNxdnGroupContactById(cp(), 9), 5);
    EXPECT_EQ(FindContactByText(cp(), u"9 Private Call"_s), 1);
    EXPECT_EQ(FindContactByText(cp(), u"9 Group Call"_s), 2);
    EXPECT_EQ(FindContactByText(cp(), u"9 All Call"_s), -1);
    // The search by text needs both ID and call type; an ID alone does not match even where
    // contacts with that ID exist.
    EXPECT_EQ(FindContactByText(cp(), u"9"_s), -1);
    EXPECT_EQ(FindNxdnContactByText(cp(), u"9 Group Call"_s), 5);
    EXPECT_EQ(FindNxdnContactByText(cp(), u"9 Private Call"_s), -1);
}

// Entries are numbered from 1: n is checked in record n - 1, and n itself is returned if that
// entry is usable, otherwise 0. So 16 checks DTMF record 15 and returns 16, while 17 is past the
// end and returns 0.
TEST_F(LookupsTest, ValidSignallingEntries) {
    auto& s = cp().CodeplugSettings;
    s.DTMFData.DTMFEncInfo[0].Length = 1;
    s.DTMFData.DTMFEncInfo[15].Length = 3;
    // A DTMF entry is usable when its Length is above 0; the tone entries have a Valid field for
    // this.
    s.DTMFData.DTMFEncInfo[1].Length = 0;
    s.Tone2Data.tone2inf[23].Valid = 1;
    s.Tone5Data.Tone5Info[99].Valid = 1;
    // A negative Valid does not count as used, so 5-tone number 1 must give 0.
    s.Tone5Data.Tone5Info[0].Valid = -1;
    struct Case {
        std::function<int(const Codeplug&, int)> valid;
        int n;
        int expected;
    } cases[] = {
        {GetValidDtmfIndex, 0, 0},    {GetValidDtmfIndex, 1, 1},  {GetValidDtmfIndex, 2, 0},
        {GetValidDtmfIndex, 16, 16},  {GetValidDtmfIndex, 17, 0}, {GetValid2ToneIndex, 24, 24},
        {GetValid2ToneIndex, 25, 0},  {GetValid2ToneIndex, 1, 0}, {GetValid5ToneIndex, 100, 100},
        {GetValid5ToneIndex, 101, 0}, {GetValid5ToneIndex, 1, 0}, {GetValid5ToneIndex, -1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.valid(cp(), c.n), c.expected) << c.n;
}

} // namespace
