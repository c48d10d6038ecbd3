/*
 * Exercises the search for a free record name: the per-list patterns, the general MakeUniqueName
 * and GetNewItemName, and ListNamer, which remembers results between searches. A test puts names
 * into records of the shared codeplug through the fixture's helpers, asks for a name for one
 * position and compares the text. The position matters, because the record being named does not
 * compete with itself; -1 stands for no record at all. Expected results follow from the counter,
 * which starts at 1, takes the place of the ending of the base and goes up until the candidate is
 * free.
 */
#include "core/lists/defaultnames.h"
#include "core/lists/views.h"
#include "core/records/programstate.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace hrx;
using namespace Qt::StringLiterals;

namespace {

// One codeplug for the whole suite (each is ~110 MB); every test starts from empty lists.
class DefaultNamesTest : public ::testing::Test {
protected:
    // Static, so that the allocation and release happen once around the suite; tests therefore
    // share state, and SetUp and TearDown have to undo what they wrote.
    static void SetUpTestSuite() { cp_ = std::make_unique<Codeplug>(); }
    static void TearDownTestSuite() { cp_.reset(); }
    // Assigning an empty value resets a whole list, names included, so a name left by the previous
    // test cannot make a candidate look taken. RxContacts and PrivateRxContacts are absent here;
    // TearDown handles them.
    void SetUp() override {
        Codeplug& c = *cp_;
        c.ChannelData = {};
        c.SelfCodeData = {};
        c.zones = {};
        c.ScanList = {};
        c.Contacts = {};
        c.RomaZoneList = {};
        c.GCall_List = {};
        c.Wander_Channel = {};
        c.NxdnGCall_List = {};
        c.PrivateContacts = {};
        c.AMZoneDatas = {};
        c.CommunicationUnit = {};
    }
    // A test that fills any other position of these two lists has to add it here, or its record
    // stays in use for the tests that follow.
    void TearDown() override {
        // The two large lists are cleared record by record where a test used them.
        for (int i : {0, 1, RxContactCount - 1})
            cp_->RxContacts[i] = {};
        cp_->PrivateRxContacts[0] = {};
    }

    static Codeplug& cp() { return *cp_; }
    // The name is stored whatever `valid` is, so 0 or a negative value gives a record that carries
    // a name without being in use.
    static void zone(int i, const QString& name, int16_t valid = 1) {
        cp().zones[i].Valid = valid;
        cp().zones[i].ZoneName.set(name);
    }
    static void channel(int i, const QString& name) {
        cp().ChannelData[i].Valid = 1;
        cp().ChannelData[i].Name.set(name);
    }

private:
    static inline std::unique_ptr<Codeplug> cp_;
};

// `newName` takes the codeplug and the position to be named. `base` has to end in the digit 1,
// since one test derives the second name by replacing the last character.
struct Pattern {
    const char* what;
    std::function<QString(const Codeplug&, int)> newName;
    QString base;
};

// The contact entry needs a lambda because GetNewContactName takes a view number as a third
// argument, while the other functions fit the common signature directly.
const Pattern Patterns[] = {
    {"channel", GetNewChannelName, u"Channel 1"_s},
    {"radio ID", GetNewRadioIDName, u"Radio 1"_s},
    {"zone", GetNewZoneName, u"Zone 1"_s},
    {"scan list", GetNewScanListName, u"Scan List 1"_s},
    {"contact",
     [](const Codeplug& cp, int i) { return GetNewContactName(cp, i, ViewNumber(View::Contacts)); },
     u"Contact 1"_s},
    {"roaming zone", GetNewRoamZoneName, u"Roam Zone 1"_s},
    {"group list", GetNewGroupListName, u"Group List 1"_s},
    {"roaming channel", GetNewRoamChannelName, u"Roaming CH 1"_s},
    {"NXDN group list", GetNewNxdnGroupListName, u"Group List 1"_s},
    {"AM zone", GetNewAMZoneName, u"AM Zone 1"_s},
};

TEST_F(DefaultNamesTest, EmptyListsGiveTheBasePattern) {
    for (const auto& p : Patterns)
        EXPECT_EQ(p.newName(cp(), 0), p.base) << p.what;
}

TEST_F(DefaultNamesTest, EachPatternSkipsNamesTakenInItsOwnList) {
    // The names go to position 1, so that below position 0 can ask as a competitor and position 1
    // as the owner.
    cp().ChannelData[1].Valid = 1, cp().ChannelData[1].Name.set(u"Channel 1"_s);
    cp().SelfCodeData[1].Valid = 1, cp().SelfCodeData[1].Name.set(u"Radio 1"_s);
    cp().zones[1].Valid = 1, cp().zones[1].ZoneName.set(u"Zone 1"_s);
    cp().ScanList[1].Valid = 1, cp().ScanList[1].Name.set(u"Scan List 1"_s);
    cp().Contacts[1].Valid = 1, cp().Contacts[1].Name.set(u"Contact 1"_s);
    cp().RomaZoneList[1].Valid = 1, cp().RomaZoneList[1].Name.set(u"Roam Zone 1"_s);
    cp().GCall_List[1].Valid = 1, cp().GCall_List[1].G_Name.set(u"Group List 1"_s);
    cp().Wander_Channel[1].Valid = 1, cp().Wander_Channel[1].WCName.set(u"Roaming CH 1"_s);
    cp().NxdnGCall_List[1].Valid = 1, cp().NxdnGCall_List[1].G_Name.set(u"Group List 1"_s);
    cp().AMZoneDatas[1].Valid = 1, cp().AMZoneDatas[1].ZoneName.set(u"AM Zone 1"_s);
    for (const auto& p : Patterns) {
        // Only the last character changes, for example "Scan List 1" to "Scan List 2".
        QString expected = p.base;
        expected.back() = u'2';
        EXPECT_EQ(p.newName(cp(), 0), expected) << p.what;
        // The record carrying the name is the one being named: the base stays.
        EXPECT_EQ(p.newName(cp(), 1), p.base) << p.what;
    }
}

// A record counts as in use only with a positive Valid, so neither 0 nor -1 blocks a name, and
// "Zone 1" stays free although position 3 carries it.
TEST_F(DefaultNamesTest, RecordsNotInUseDoNotCount) {
    zone(3, u"Zone 1"_s, 0);
    zone(4, u"Zone 2"_s, -1);
    EXPECT_EQ(GetNewZoneName(cp(), 0), u"Zone 1"_s);
}

TEST_F(DefaultNamesTest, TenthNameReplacesTheBlank) {
    // Takes "Channel 1" to "Channel 9". The tenth candidate keeps the length of nine characters,
    // so its second digit pushes out the blank.
    for (int i = 0; i < 9; ++i)
        channel(i, u"Channel "_s + QString::number(i + 1));
    EXPECT_EQ(GetNewChannelName(cp(), 20), u"Channel10"_s);
}

TEST_F(DefaultNamesTest, HundredthNameReplacesALetter) {
    // The taken names must be spelt as the search spells them: with a blank up to 9, without one
    // from 10 on. A stored "Zone 10" would leave "Zone10" free and end the search early. At 100
    // the six characters leave room for just "Zon".
    for (int i = 0; i < 9; ++i)
        zone(i, u"Zone "_s + QString::number(i + 1));
    for (int i = 10; i < 100; ++i)
        zone(i, u"Zone"_s + QString::number(i));
    EXPECT_EQ(GetNewZoneName(cp(), 200), u"Zon100"_s);
}

TEST_F(DefaultNamesTest, CounterRestartsAtOneWhateverTheBaseCarries) {
    // The 7 in the base is a place for the counter, not its starting value: "Zone 7" is taken, so
    // the search tries "Zone 1" next, not "Zone 8".
    zone(0, u"Zone 7"_s);
    EXPECT_EQ(MakeUniqueName(cp(), ViewNumber(View::Zones), -1, u"Zone 7"_s, 16, "CP1252"),
              u"Zone 1"_s);
    zone(1, u"Zone 1"_s);
    zone(2, u"Zone 2"_s);
    EXPECT_EQ(MakeUniqueName(cp(), ViewNumber(View::Zones), -1, u"Zone 7"_s, 16, "CP1252"),
              u"Zone 3"_s);
}

TEST_F(DefaultNamesTest, BaseWithoutDigitGetsOneAppended) {
    // With no digit to replace, the first number lengthens the name from five characters to six.
    // That length then holds, so 10 costs the last letter: "Alph10".
    zone(0, u"Alpha"_s);
    EXPECT_EQ(MakeUniqueName(cp(), ViewNumber(View::Zones), -1, u"Alpha"_s, 16, "CP1252"),
              u"Alpha1"_s);
    for (int i = 1; i <= 9; ++i)
        zone(i, u"Alpha"_s + QString::number(i));
    EXPECT_EQ(MakeUniqueName(cp(), ViewNumber(View::Zones), -1, u"Alpha"_s, 16, "CP1252"),
              u"Alph10"_s);
}

TEST_F(DefaultNamesTest, NameComparisonRules) {
    // Each case overwrites position 0, so one stored name is in play at a time. The _s literal
    // keeps its full length, so the text handed over in the last case does contain the NUL and
    // "xyz".
    struct Case {
        const char* what;
        QString stored;
        QString expected; // the new name while `stored` is in use
    } cases[] = {
        {"letter case counts", u"zone 1"_s, u"Zone 1"_s},
        {"a leading blank counts", u" Zone 1"_s, u"Zone 1"_s},
        {"trailing blanks do not count", u"Zone 1    "_s, u"Zone 2"_s},
        {"a NUL ends the stored name", u"Zone 1\0xyz"_s, u"Zone 2"_s},
    };
    for (const auto& c : cases) {
        zone(0, c.stored);
        EXPECT_EQ(GetNewZoneName(cp(), 9), c.expected) << c.what;
    }
}

TEST_F(DefaultNamesTest, LongTakenNameLosesItsFirstCharacter) {
    // The base fills the 16 bytes exactly. Appending 1 would make 17, so a character goes from the
    // front and the result is 16 long again.
    zone(0, u"ABCDEFGHIJKLMNOP"_s);
    EXPECT_EQ(
        MakeUniqueName(cp(), ViewNumber(View::Zones), -1, u"ABCDEFGHIJKLMNOP"_s, 16, "CP1252"),
        u"BCDEFGHIJKLMNOP1"_s);
}

TEST_F(DefaultNamesTest, ByteLimitAppliesOnlyWhileSearching) {
    // The 30 characters are well over the limit of 16 passed below. A pass of the search drops one
    // leading character rather than cutting down to the limit, so the first result is 29 + 1 = 30
    // characters and the second 28 + 1 = 29.
    const QString name30 = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcd"_s;
    // A free candidate is returned whatever its length.
    EXPECT_EQ(MakeUniqueName(cp(), ViewNumber(View::GroupLists), -1, name30, 16, "CP1252"), name30);

    cp().GCall_List[0].Valid = 1;
    cp().GCall_List[0].G_Name.set(name30);
    const QString second = name30.mid(1) + u'1';
    EXPECT_EQ(MakeUniqueName(cp(), ViewNumber(View::GroupLists), -1, name30, 16, "CP1252"), second);
    EXPECT_EQ(second.size(), 30);

    // One more leading character goes on each further pass.
    cp().GCall_List[1].Valid = 1;
    cp().GCall_List[1].G_Name.set(second);
    EXPECT_EQ(MakeUniqueName(cp(), ViewNumber(View::GroupLists), -1, name30, 16, "CP1252"),
              name30.mid(2) + u'2');
}

TEST_F(DefaultNamesTest, DoubleByteCharactersCountTwice) {
    const QString base = u"频道频道频道频道"_s; // 8 characters, 16 bytes in code page 936
    zone(0, base);
    // The base with a 1 would need 17 bytes. Dropping one character frees two, leaving 7 * 2 + 1 =
    // 15.
    EXPECT_EQ(MakeUniqueName(cp(), ViewNumber(View::Zones), -1, base, 16, "CP936"),
              base.mid(1) + u'1');
    // One byte per character in a code page without them: nothing is dropped.
    EXPECT_EQ(MakeUniqueName(cp(), ViewNumber(View::Zones), -1, base, 16, "CP1252"), base + u'1');
}

TEST_F(DefaultNamesTest, OneCharacterBaseOutgrownByTheNumber) {
    // The names "1" to "9" are taken, so the two digits of 10 replace the whole base and the
    // result is longer than the base was.
    for (int i = 1; i <= 9; ++i)
        zone(i, QString::number(i));
    EXPECT_EQ(MakeUniqueName(cp(), ViewNumber(View::Zones), -1, u"1"_s, 16, "CP1252"), u"10"_s);
}

TEST_F(DefaultNamesTest, ContactNamesFollowTheCurrentView) {
    cp().Contacts[0].Valid = 1;
    cp().Contacts[0].Name.set(u"Contact 1"_s);
    cp().PrivateContacts[0].Valid = 1;
    cp().PrivateContacts[0].name.set(u"Contact 2"_s);
    // The last record is used to prove that the search runs to the end of this list.
    cp().RxContacts[RxContactCount - 1].Valid = 1;
    cp().RxContacts[RxContactCount - 1].Name.set(u"Contact 1"_s);
    cp().PrivateRxContacts[0].Valid = 1;
    cp().PrivateRxContacts[0].name.set(u"Contact 1"_s);

    struct Case {
        int view;
        QString expected;
    } cases[] = {
        {5, u"Contact 2"_s},  // digital contacts
        {17, u"Contact 2"_s}, // the received contacts, up to their last record
        {22, u"Contact 1"_s}, // NXDN contacts: only "Contact 2" is taken there
        {24, u"Contact 1"_s}, // NXDN received contacts: no name test
        {30, u"Contact 1"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetNewContactName(cp(), 9, c.view), c.expected) << "view " << c.view;
    // Renaming the record shows that "Contact 1" came out free for this list above because of its
    // content, not because the list goes untested.
    cp().PrivateContacts[0].name.set(u"Contact 1"_s);
    EXPECT_EQ(GetNewContactName(cp(), 9, ViewNumber(View::NxdnContacts)), u"Contact 2"_s);
}

TEST_F(DefaultNamesTest, VfoRecordsTakePartLikeChannels) {
    // The VFO record blocks its name for ordinary channels, yet keeps it when it is itself the one
    // being named.
    channel(VfoB, u"Channel 1"_s);
    EXPECT_EQ(GetNewChannelName(cp(), 0), u"Channel 2"_s);
    EXPECT_EQ(GetNewChannelName(cp(), VfoB), u"Channel 1"_s);
}

TEST_F(DefaultNamesTest, KindsWithoutNameTestTakeAnyName) {
    // The name is in use at position 0 and asked for at 5, which would be a clash in a list with a
    // name test. Here, and for the unknown view -1, it counts as free, so MakeUniqueName returns
    // it unchanged.
    cp().CommunicationUnit[0].Valid = 1;
    cp().CommunicationUnit[0].CBName.set(u"Unit 1"_s);
    EXPECT_TRUE(IsNewNameFree(cp(), ViewNumber(View::Units), u"Unit 1"_s, 5));
    EXPECT_TRUE(IsNewNameFree(cp(), -1, u"Unit 1"_s, 5));
    EXPECT_EQ(MakeUniqueName(cp(), ViewNumber(View::Units), 5, u"Unit 1"_s, 16, "CP1252"),
              u"Unit 1"_s);
}

TEST_F(DefaultNamesTest, PastedNameIsMadeUnique) {
    zone(0, u"Base"_s);
    // `name` is changed in place. Its trailing blanks do not count, so it clashes with "Base", and
    // the number follows the text directly instead of coming after the blanks.
    QString name = u"Base   "_s;
    GetNewItemName(cp(), ViewNumber(View::Zones), name, 7, 16, "CP1252");
    EXPECT_EQ(name, u"Base1"_s);
    name = u"Base"_s;
    GetNewItemName(cp(), ViewNumber(View::Zones), name, 0, 16, "CP1252"); // its own record
    EXPECT_EQ(name, u"Base"_s);
}

TEST_F(DefaultNamesTest, NamerGivesWhatEachSearchOfItsOwnGives) {
    // The namer keeps what it learns between searches; a search of its own (MakeUniqueName)
    // starts afresh from the list. Whatever happens to the records between two names, in
    // whatever order they are named, the two must agree: records are named, take fixed
    // names, and leave use (which frees a name the namer may have passed over).
    zone(3, u"Zone 1"_s);
    zone(4, u"Zone 2"_s);
    zone(9, u"Alpha"_s);
    ListNamer namer(cp(), ViewNumber(View::Zones));
    // A fixed seed gives the same sequence in each run, so a failing step number can be
    // reproduced. The unsigned arithmetic wraps around by definition, and the upper bits are taken
    // because the low bits of such a generator repeat quickly.
    uint32_t seed = 12345;
    const auto random = [&seed](uint32_t n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    const QString bases[] = {u"Zone 1"_s, u"Alpha"_s, u"Zone 7"_s};
    for (int step = 0; step < 3000; ++step) {
        const int r = int(random(uint32_t(cp().zones.size())));
        // Values 2 to 5 reach the default branch, so about two thirds of the steps name a record
        // and the rest disturb the list.
        switch (random(6)) {
        case 0:
            zone(r, u"Zone 1"_s, 0); // leaves use
            break;
        case 1:
            zone(r, u"Zone "_s + QString::number(random(40)));
            break;
        default: {
            const QString& base = bases[random(3)];
            // Both searches must see the same list, so the result is written to the record only
            // after they have been compared.
            const QString expected =
                MakeUniqueName(cp(), ViewNumber(View::Zones), r, base, 16, "CP1252");
            // Stops at the first difference, as later steps would build on a list the two no
            // longer agree about.
            ASSERT_EQ(namer.unique(r, base, 16, "CP1252"), expected) << "step " << step;
            zone(r, expected);
        }
        }
        // The namer has to be told after each change of a record, its own names included;
        // otherwise it would go on from what it learnt before the change.
        namer.refresh(r);
    }
    // The default pattern of the list.
    EXPECT_EQ(namer.newName(0), GetNewZoneName(cp(), 0));
}

} // namespace
