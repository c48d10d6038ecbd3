/*
 * Checks how ArrangeContactLists packs the used records of the contact lists to the front, and how
 * references in channels, group lists and one-key entries follow the records they name. It also
 * checks the ID key tables built on the way. A test fills scattered positions through the fixture,
 * runs Arrange with a choice of parts, then reads the codeplug and the tables from ContactKeys().
 * Those tables are shared and rebuilt by each run, so counts must be read before the next Arrange.
 */
#include "codec/categories.h"
#include "codec/contactarrange.h"
#include "codec/contacttables.h"

#include "contactfixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace hrx;
using namespace Qt::StringLiterals;

namespace {

// Adds to the contact fixture a short way to run the arranging step, and helpers that cut the
// meaningful part out of the key tables.
class ContactArrangeTest : public test::ContactFixture {
protected:
    // Transfer choice: database, codeplug, NXDN database.
    void Arrange(int16_t database, int16_t codeplug, int16_t nxdnDatabase) {
        // The three flags decide which lists take part, so a test can show that lists of an
        // unchosen part stay where they were.
        st.CommObj = {.RxContacts = database, .OtherData = codeplug, .NxdnRx = nxdnDatabase};
        ArrangeContactLists(cp(), st);
    }
    // Copies the half-open range from..to, since entries past the table's count are not part of
    // the result.
    static std::vector<int64_t> Keys(const std::vector<int64_t>& keys, int from, int to) {
        return {keys.begin() + from, keys.begin() + to};
    }
    static std::vector<int32_t> Records(const std::vector<int32_t>& records, int count) {
        return {records.begin(), records.begin() + count};
    }
};

// Contacts at 0, 5 and 9 move to 0, 1 and 2. References are followed only from channels and lists
// in use and only up to G_Count, and a reference to a free contact is left alone.
TEST_F(ContactArrangeTest, UsedContactsMoveToTheFrontAndReferencesFollow) {
    Contact(0, 100);
    Contact(5, 105);
    Contact(9, 109);
    ChannelData& ch = cp().ChannelData[0];
    ch.Valid = 1;
    ch.Call_ID = 9;
    ChannelData& toFree = cp().ChannelData[1];
    toFree.Valid = 1;
    toFree.Call_ID = 3; // a free contact: left as it is
    ChannelData& unused = cp().ChannelData[2];
    unused.Call_ID = 9; // a channel not in use is not followed
    GCall_List& g = cp().GCall_List[4];
    g.Valid = 1;
    g.G_Count = 2;
    g.G_Call[0] = 5;
    g.G_Call[1] = 0;
    g.G_Call[2] = 5; // beyond the member count
    OneKeys& key = cp().CodeplugSettings.OneKeyData.OneKeys[17];
    key.CallAttr = 2;
    // One-key entries count contacts from 1 where channels count from 0. So 10 means position 9
    // and must become 3, the new position 2 plus one. This applies with CallAttr 2; the entry with
    // CallAttr 1 keeps its 10.
    key.CallList = 10;
    OneKeys& otherKey = cp().CodeplugSettings.OneKeyData.OneKeys[0];
    otherKey.CallAttr = 1;
    otherKey.CallList = 10;

    Arrange(0, 1, 0);

    const auto& c = cp().Contacts;
    EXPECT_EQ(c[0].Code, 100);
    EXPECT_EQ(c[1].Code, 105);
    EXPECT_EQ(c[2].Code, 109);
    EXPECT_EQ(c[1].Name.text(), u"C5"_s) << "the whole record moves";
    for (int p : {0, 1, 2})
        EXPECT_EQ(c[p].ID, p + 1) << p;
    EXPECT_EQ(c[5].ID, 6) << "the free record that moved out gets its new position's ID";
    EXPECT_EQ(c[9].ID, 10);
    EXPECT_EQ(c[5].Valid, 0);
    EXPECT_EQ(c[9].Valid, 0);

    EXPECT_EQ(ch.Call_ID, 2);
    EXPECT_EQ(toFree.Call_ID, 3);
    EXPECT_EQ(unused.Call_ID, 9);
    EXPECT_EQ(g.G_Call[0], 1);
    EXPECT_EQ(g.G_Call[1], 0);
    EXPECT_EQ(g.G_Call[2], 5);
    EXPECT_EQ(key.CallList, 3);
    EXPECT_EQ(otherKey.CallList, 10);

    const ContactKeyTables& t = ContactKeys();
    EXPECT_EQ(t.DigitalIdCount, 3);
    EXPECT_EQ(t.DigitalIdKept, 3) << "no database chosen";
    // A key is the decimal ID reread as hex digits, doubled, plus the call-type bit: 105 gives 2 *
    // 0x105 = 0x20A.
    EXPECT_EQ(Keys(t.DigitalIdKeys, 0, 3), (std::vector<int64_t>{0x200, 0x20A, 0x212}));
    EXPECT_EQ(Records(t.DigitalIdRecords, 3), (std::vector<int32_t>{0, 1, 2}));
}

// Many moves overlap: the contact from 24 lands on 3, which contact 3 has left for 0. A reference
// must therefore be translated once from its old position, since mapping 24 to 3 and then again
// would end at 0.
TEST_F(ContactArrangeTest, EveryReferenceNamesItsRecordAfterManyMoves) {
    // Used contacts scattered over the list; every used channel refers to one position.
    std::vector<int> used;
    for (int p = 3; p < ContactCount; p += 7) {
        // The code equals the starting position, so after the move it still tells where the record
        // came from.
        Contact(p, p);
        used.push_back(p);
    }
    for (int ch = 0; ch < 4000; ++ch) {
        cp().ChannelData[ch].Valid = 1;
        cp().ChannelData[ch].Call_ID = (ch * 13) % ContactCount;
    }

    Arrange(0, 1, 0);

    ASSERT_EQ(ContactKeys().DigitalIdCount, int(used.size()));
    for (int ch = 0; ch < 4000; ++ch) {
        const int before = (ch * 13) % ContactCount;
        const int32_t after = cp().ChannelData[ch].Call_ID;
        // Used contacts start at 3 and step by 7, so this picks out exactly the references that
        // named one.
        if (before % 7 == 3) {
            EXPECT_EQ(cp().Contacts[after].Code, before) << "channel " << ch;
        } else {
            EXPECT_EQ(after, before) << "a reference to a free contact stays, channel " << ch;
        }
    }
}

// NXDN contacts have their own references: NxdnIdNum in channels and the entries of
// NxdnGCall_List. The same numbers in a digital group list belong to another contact list and must
// not change.
TEST_F(ContactArrangeTest, NxdnContactsPackWithTheirReferences) {
    Nxdn(2, 1234, 1);
    Nxdn(7, 99);
    ChannelData& ch = cp().ChannelData[4001]; // a VFO counts as any used channel
    ch.Valid = 1;
    ch.NxdnIdNum = 7;
    GCall_List& g = cp().NxdnGCall_List[0];
    g.Valid = 1;
    g.G_Count = 1;
    g.G_Call[0] = 2;
    GCall_List& unusedList = cp().NxdnGCall_List[1];
    unusedList.G_Count = 1;
    unusedList.G_Call[0] = 2;
    GCall_List& digital = cp().GCall_List[0]; // digital lists do not name NXDN contacts
    digital.Valid = 1;
    digital.G_Count = 1;
    digital.G_Call[0] = 7;

    Arrange(0, 1, 0);

    EXPECT_EQ(cp().PrivateContacts[0].Code, 1234);
    EXPECT_EQ(cp().PrivateContacts[1].Code, 99);
    EXPECT_EQ(cp().PrivateContacts[0].ID, 1);
    EXPECT_EQ(cp().PrivateContacts[2].ID, 3);
    EXPECT_EQ(ch.NxdnIdNum, 1);
    EXPECT_EQ(g.G_Call[0], 0);
    EXPECT_EQ(unusedList.G_Call[0], 2);
    EXPECT_EQ(digital.G_Call[0], 7);
    const ContactKeyTables& t = ContactKeys();
    EXPECT_EQ(t.NxdnContactCount, 2);
    EXPECT_EQ(Keys(t.NxdnIdKeys, 0, 2), (std::vector<int64_t>{2 * 0x1234 + 1, 2 * 0x99}));
}

// A full list has nothing to move, so record 999 stays at 999, and its key has the type bit set
// because 999 is odd. In the received blacklist a single record in the last position must still be
// found and brought to the front.
TEST_F(ContactArrangeTest, CountsOfEmptyAndFullLists) {
    for (int p = 0; p < 1000; ++p)
        Black(p, p, uint8_t(p % 2));
    cp().Relay_Black_Rxcontact[999].Valid = 7; // any non-zero value is in use
    cp().Relay_Black_Rxcontact[999].Code = 42;

    Arrange(0, 1, 0);

    const ContactKeyTables& t = ContactKeys();
    EXPECT_EQ(t.DigitalIdCount, 0);
    EXPECT_EQ(t.NxdnContactCount, 0);
    EXPECT_EQ(t.BlackListCount, 1000);
    EXPECT_EQ(t.BlackIdKeys[999], IdKey(999, 1));
    EXPECT_EQ(t.BlackIdRecords[999], 999);
    EXPECT_EQ(t.RxBlackListCount, 1);
    EXPECT_EQ(cp().Relay_Black_Rxcontact[0].Code, 42);
    EXPECT_EQ(cp().Relay_Black_Rxcontact[0].ID, 1);
    EXPECT_EQ(t.RxBlackIdKeys[0], IdKey(42, 0));
}

// Contact keys come first and database keys follow. A contact is left out when the database has
// the same key, so contacts 1 and 3 go and 0, 2 and 4 stay: 3 kept + 3 from the database = 6.
TEST_F(ContactArrangeTest, DatabaseKeysFollowAndTakeOverDuplicateIds) {
    Contact(0, 10, 0);
    Contact(1, 20, 1); // the database holds 20 with the same call-type bit
    Contact(2, 20, 0); // a private 20 is another key
    Contact(3, 30, 2); // call type 2 has bit 0 clear, like the database's 30 of type 0
    Contact(4, 40, 0);
    RxContact(3, 20, 1);
    RxContact(8, 30, 0);
    RxContact(9, 50, 1);

    Arrange(1, 1, 0);

    const ContactKeyTables& t = ContactKeys();
    EXPECT_EQ(t.DigitalIdKept, 3);
    EXPECT_EQ(t.DigitalIdCount, 6);
    EXPECT_EQ(Keys(t.DigitalIdKeys, 0, 6),
              (std::vector<int64_t>{IdKey(10, 0), IdKey(20, 0), IdKey(40, 0), IdKey(20, 1),
                                    IdKey(30, 0), IdKey(50, 1)}));
    EXPECT_EQ(Records(t.DigitalIdRecords, 3), (std::vector<int32_t>{0, 2, 4}))
        << "the kept entries take their record positions along";
    EXPECT_EQ(cp().Contacts[1].Valid, 1) << "a dropped contact stays in the list";
    EXPECT_EQ(cp().RxContacts[0].Code, 20) << "the database is packed";
    EXPECT_EQ(cp().RxContacts[2].Code, 50);
    EXPECT_EQ(cp().RxContacts[2].ID, 3);
    EXPECT_EQ(cp().RxContacts[9].ID, 10);

    // The second run shows that dropping affects the tables alone, since all five contacts are
    // still there to be counted.
    Arrange(0, 1, 0);
    EXPECT_EQ(ContactKeys().DigitalIdKept, 5) << "without the database nothing is dropped";
    EXPECT_EQ(ContactKeys().DigitalIdCount, 5);
}

// Without the codeplug part the contact list gives no keys, so the database starts at entry 0 and
// the kept count is 0.
TEST_F(ContactArrangeTest, DatabaseAloneFillsTheTableFromEntryZero) {
    Contact(4, 10);
    RxContact(100, 77, 1);

    Arrange(1, 0, 0);

    const ContactKeyTables& t = ContactKeys();
    EXPECT_EQ(t.DigitalIdKept, 0);
    EXPECT_EQ(t.DigitalIdCount, 1);
    EXPECT_EQ(t.DigitalIdKeys[0], IdKey(77, 1));
    EXPECT_EQ(cp().Contacts[4].Valid, 1) << "the contact list is not chosen: not packed";
}

// With nothing chosen the optional lists keep their positions and their counts are 0, even though
// they hold used records.
TEST_F(ContactArrangeTest, ListsOfUnchosenParts) {
    Contact(3, 10);
    Nxdn(3, 10);
    Black(3, 10);
    cp().PrivateRxContacts[5].Valid = 1;
    cp().PrivateRxContacts[5].Code = 65519;
    cp().CommunicationUnit[2].Valid = 1;
    cp().CommunicationUnit[2].CallID.set(u"123"_s);
    cp().CommunicationUnit[127].Valid = 1;
    cp().CommunicationUnit[127].CallID.set(u"127"_s);

    Arrange(0, 0, 0);

    const ContactKeyTables& t = ContactKeys();
    EXPECT_EQ(cp().Contacts[3].Valid, 1);
    EXPECT_EQ(cp().PrivateContacts[3].Valid, 1);
    EXPECT_EQ(cp().Relay_Black_contact[3].Valid, 1);
    EXPECT_EQ(cp().PrivateRxContacts[5].Valid, 1);
    EXPECT_EQ(t.DigitalIdCount, 0);
    EXPECT_EQ(t.DigitalIdKept, 0);
    EXPECT_EQ(t.NxdnContactCount, 0);
    EXPECT_EQ(t.NxdnRxContactCount, 0);
    EXPECT_EQ(t.BlackListCount, 0);
    // The communication units are packed whatever was chosen, the last position too.
    EXPECT_EQ(cp().CommunicationUnit[0].CallID.text(), u"123"_s);
    // The unit from the last position, 127, moves to 1, and the free record left at 127 carries
    // that position's ID, 128.
    EXPECT_EQ(cp().CommunicationUnit[1].CallID.text(), u"127"_s);
    EXPECT_EQ(cp().CommunicationUnit[1].ID, 2);
    EXPECT_EQ(cp().CommunicationUnit[127].Valid, 0);
    EXPECT_EQ(cp().CommunicationUnit[127].ID, 128);

    // Choosing the NXDN database alone packs that list, moving its record from 5 to 0, and still
    // leaves the ordinary contacts unpacked.
    Arrange(0, 0, 1);
    EXPECT_EQ(cp().PrivateRxContacts[0].Code, 65519);
    EXPECT_EQ(ContactKeys().NxdnRxContactCount, 1);
    EXPECT_EQ(ContactKeys().NxdnRxIdKeys[0], IdKey(65519, 0));
    EXPECT_EQ(cp().Contacts[3].Valid, 1);
}

} // namespace
