/*
 * Runs the same checks on the digital and the NXDN group call lists, which share a record form but
 * differ in address, contact count and marked length. A table supplies each family's list,
 * encoder, decoder and layout, and most tests loop over it, resetting the records and the state
 * for each family. A record is 64 member slots of 4 bytes followed by the name, and a bitmap tells
 * which lists are in use. Encoding also changes the working records: counts are corrected and
 * lists without members are taken out of use.
 */
#include "codec/groupcallcodec.h"
#include "codec/imagefields.h"

#include "codeplugsuite.h"
#include "expectedhex.h"
#include "markedranges.h"

#include <algorithm>
#include <initializer_list>

using namespace hrx;
using namespace Qt::StringLiterals;
using namespace hrx::test;

namespace {

// The two families: one design at two places.
struct Family {
    const char* name;
    // A pointer to member, so cp().*f.list reaches the family's list in the shared codeplug.
    FixedList<GCall_List, 250> Codeplug::*list;
    void (*encode)(Codeplug&, CodecState&);
    void (*decode)(Codeplug&, CodecState&);
    GroupListLayout layout;
    // As a slot this is the first index beyond the contacts: 10 27 00 00 is 10000, E8 03 00 00 is
    // 1000.
    const char* listSizeSlot; // the size of the contact list the members refer to
};
const Family Families[] = {
    {"digital", &Codeplug::GCall_List, SetCommDataByGCall, GetGCallFromCommData,
     DigitalGroupListLayout, "10 27 00 00"},
    {"NXDN", &Codeplug::NxdnGCall_List, SetCommDataByNxdnGCall, GetNxdnGCallFromCommData,
     NxdnGroupListLayout, "E8 03 00 00"},
};

class GroupCallCodecTest : public hrx::test::CodeplugSuite {
protected:
    void SetUp() override { Reset(); }
    // The loops over the families need this as well, because the framework calls SetUp only once
    // per test.
    void Reset() {
        for (const Family& f : Families)
            for (GCall_List& g : cp().*f.list) {
                g = {};
                // Slots without a member must be negative, since 0 is a valid contact index.
                g.G_Call.fill(-1);
            }
        // Drops the image and the marks of the previous family; the base setup then runs on the
        // new state.
        st = {};
        CodeplugSuite::SetUp();
    }
    static GCall_List& list(const Family& f, int i) { return (cp().*f.list)[i]; }
    static void Use(const Family& f, int i, std::initializer_list<int32_t> members,
                    const QString& name = u"G"_s) {
        GCall_List& g = list(f, i);
        g.Valid = 1;
        // Counts every entry passed in, negative ones included, so a test can give a count that is
        // too high.
        g.G_Count = int16_t(members.size());
        int j = 0;
        for (int32_t m : members)
            g.G_Call[std::size_t(j++)] = m;
        g.G_Name.set(name);
    }
    uint32_t record(const Family& f, int i) const { return f.layout.recordAddress(i); }
};

TEST_F(GroupCallCodecTest, EncodesMembersUpToTheFirstNegativeOne) {
    for (const Family& f : Families) {
        Reset();
        Use(f, 9, {0x0102, 7, -1, 5, 6}, u"Ab"_s);
        f.encode(cp(), st);
        ASSERT_TRUE(st.CommDataReady) << f.name;
        EXPECT_EQ(list(f, 9).G_Count, 2) << f.name << ": the working list follows";
        EXPECT_EQ(list(f, 9).Valid, 1) << f.name;
        // The negative third entry ends the list: two members are written, and the other 62 slots
        // are filled with FF although 5 and 6 follow it.
        EXPECT_EQ(ImageHex(st.CommData, record(f, 9), 256),
                  JoinHex({u"02 01 00 00 07 00 00 00"_s, RepeatHex("FF", 62 * 4)}))
            << f.name;
        EXPECT_EQ(ImageHex(st.CommData, record(f, 9) + 256, 36),
                  JoinHex({u"41 00 62 00"_s, RepeatHex("00", 32)}))
            << f.name;
        EXPECT_EQ(ImageHex(st.CommData, f.layout.bitmap, 2), u"00 02"_s) << f.name;
        // A digital record goes out as far as the first 32 name bytes, an NXDN one whole.
        EXPECT_EQ(
            MarkedLines(st.LineMapA),
            LinesOfRanges({{record(f, 9), f.layout.markedRecordBytes}, {f.layout.bitmap, 32}}))
            << f.name;
    }
    // Marks cover lines of 16 bytes. 0x111 is 273 bytes, which reaches into the 18th line, and 18
    // * 16 = 288 is the 256 member bytes plus 32 name bytes.
    EXPECT_EQ(DigitalGroupListLayout.markedRecordBytes, 0x111);
}

TEST_F(GroupCallCodecTest, ListWithoutMembersIsWrittenAsNotInUse) {
    const struct {
        const char* what;
        std::initializer_list<int32_t> members;
        int16_t count;
    } cases[] = {
        {"all members negative", {-1, -5}, 2},
        {"count 0", {4, 5}, 0},
        {"negative count", {4}, -1},
    };
    for (const Family& f : Families)
        for (const auto& c : cases) {
            Reset();
            Use(f, 3, c.members);
            // Must follow Use, which sets the count from the number of members.
            list(f, 3).G_Count = c.count;
            f.encode(cp(), st);
            EXPECT_TRUE(st.CommDataReady);
            EXPECT_EQ(list(f, 3).Valid, 0) << f.name << ", " << c.what;
            EXPECT_EQ(ImageHex(st.CommData, f.layout.bitmap, 1), u"00"_s) << c.what;
            EXPECT_EQ(ImageHex(st.CommData, record(f, 3), 4), u"00 00 00 00"_s) << c.what;
            // Only the bitmap is marked, so the record itself is not sent.
            EXPECT_EQ(MarkedLines(st.LineMapA), LinesOfRanges({{f.layout.bitmap, 32}}))
                << f.name << ", " << c.what;
        }
}

TEST_F(GroupCallCodecTest, SixtyFourMembersFillEverySlotAndReadBack) {
    for (const Family& f : Families) {
        Reset();
        GCall_List& g = list(f, 0);
        g.Valid = 1;
        g.G_Count = 64;
        g.G_Name.set(u"Full"_s);
        // Counts down from the highest valid index, 9999 or 999, so every slot differs and the
        // upper limit is covered.
        for (int j = 0; j < 64; ++j)
            g.G_Call[std::size_t(j)] = f.layout.contactCount - 1 - j;
        const GCall_List encoded = g;
        f.encode(cp(), st);
        EXPECT_FALSE(ImageHex(st.CommData, record(f, 0), 256).contains(u"FF FF FF FF"_s));
        // Clears the members and the count so that both have to come back from the image.
        g.G_Call.fill(-1);
        g.G_Count = 0;
        f.decode(cp(), st);
        EXPECT_TRUE(list(f, 0) == encoded) << f.name;
    }
}

TEST_F(GroupCallCodecTest, CountBeyondTheSlotsIsCutToThem) {
    for (const Family& f : Families) {
        Reset();
        Use(f, 0, {1, 2});
        list(f, 0).G_Count = 80;
        for (int j = 0; j < 64; ++j)
            list(f, 0).G_Call[std::size_t(j)] = j;
        f.encode(cp(), st);
        EXPECT_EQ(list(f, 0).G_Count, 64) << f.name;
        // Slot 63 lies at 63 * 4 = 252 and holds member 63 = 0x3F; the name G follows at 256, so
        // the count of 80 did not write into it.
        EXPECT_EQ(ImageHex(st.CommData, record(f, 0) + 252, 8), u"3F 00 00 00 47 00 00 00"_s)
            << f.name << ": the name follows the last slot";
    }
}

TEST_F(GroupCallCodecTest, LongerNameIsCutToSeventeenUnits) {
    const QString name20 = u"一二三四五六七八九十ABCDEFGHIJ"_s;
    for (const Family& f : Families) {
        Reset();
        Use(f, 0, {1}, name20);
        f.encode(cp(), st);
        // 17 units take 34 bytes, and the two bytes after them must stay zero.
        EXPECT_EQ(ImageHex(st.CommData, record(f, 0) + 256, 36),
                  JoinHex({Utf16Hex(name20.left(17)), u"00 00"_s}))
            << f.name;
    }
}

TEST_F(GroupCallCodecTest, DigitalListSendsSixteenNameUnits) {
    Use(Families[0], 0, {1}, u"ABCDEFGHIJKLMNOPQ"_s);
    SetCommDataByGCall(cp(), st);
    const auto marked = MarkedLines(st.LineMapA);
    const uint32_t seventeenth = record(Families[0], 0) + 256 + 32;
    // The 16th unit ends at byte 287 and its line is marked; the 17th starts at 288, on the next
    // line, which is not.
    EXPECT_EQ(std::count(marked.begin(), marked.end(), (seventeenth - 1) / 16), 1);
    EXPECT_EQ(std::count(marked.begin(), marked.end(), seventeenth / 16), 0);
}

TEST_F(GroupCallCodecTest, MemberListEndsAtTheFirstSlotThatIsNoContact) {
    for (const Family& f : Families) {
        const struct {
            const char* what;
            // The third slot, which has to stop the reading; 00 00 00 80 is the lowest 32-bit
            // number.
            QString end;
        } ends[] = {
            {"erased slot", u"FF FF FF FF"_s},
            {"negative slot", u"00 00 00 80"_s},
            {"index of the list size", QString::fromLatin1(f.listSizeSlot)},
        };
        for (const auto& e : ends) {
            Reset();
            GCall_List& g = list(f, 5);
            g.G_Call[2] = 77;
            g.G_Name.set(u"old"_s);
            SetBitmapBit(st.CommData, f.layout.bitmap, 5);
            // Two members, the ending slot, then a valid member 1 that must not be picked up.
            PutHex(st.CommData, record(f, 5),
                   JoinHex({u"03 00 00 00 09 00 00 00"_s, e.end, u"01 00 00 00"_s})
                       .toLatin1()
                       .constData());
            f.decode(cp(), st);
            EXPECT_TRUE(st.IsCommDecode);
            EXPECT_EQ(g.Valid, 1) << f.name << ", " << e.what;
            EXPECT_EQ(g.G_Count, 2) << f.name << ", " << e.what;
            EXPECT_EQ(g.G_Call[0], 3);
            EXPECT_EQ(g.G_Call[1], 9);
            EXPECT_EQ(g.G_Call[2], 77) << "entries behind the count keep their content";
            EXPECT_TRUE(g.G_Name.isEmpty()) << "an empty name in the image reads as empty";
        }
    }
}

TEST_F(GroupCallCodecTest, UsedListWithoutMembersBecomesFreeOnTheNextWrite) {
    for (const Family& f : Families) {
        Reset();
        SetBitmapBit(st.CommData, f.layout.bitmap, 1);
        // Erases the 256 member bytes only; the name behind them is written next.
        st.CommData.fill(record(f, 1), 256, 0xFF);
        PutHex(st.CommData, record(f, 1) + 256, "4E 00");
        f.decode(cp(), st);
        EXPECT_EQ(list(f, 1).Valid, 1) << f.name;
        EXPECT_EQ(list(f, 1).G_Count, 0) << f.name;
        EXPECT_EQ(list(f, 1).G_Name.text(), u"N"_s) << f.name;

        // A separate state, so the bitmap checked below holds only what the encoder wrote and not
        // the bit set above. CommDataReady has to be set by hand on it.
        CodecState out;
        out.CommDataReady = true;
        f.encode(cp(), out);
        EXPECT_EQ(list(f, 1).Valid, 0) << f.name;
        EXPECT_EQ(ImageHex(out.CommData, f.layout.bitmap, 1), u"00"_s) << f.name;
    }
}

TEST_F(GroupCallCodecTest, ListNotInUseKeepsItsContent) {
    for (const Family& f : Families) {
        Reset();
        Use(f, 2, {4, 5}, u"Kept"_s);
        const GCall_List before = list(f, 2);
        // The record holds a member but its bitmap bit is clear, so the decoder may change nothing
        // except Valid.
        PutHex(st.CommData, record(f, 2), "01 00 00 00");
        f.decode(cp(), st);
        GCall_List expected = before;
        expected.Valid = 0;
        EXPECT_TRUE(list(f, 2) == expected) << f.name;
    }
}

TEST_F(GroupCallCodecTest, BitsBeyondTheLastListAreNeitherSetNorRead) {
    for (const Family& f : Families) {
        Reset();
        for (int i = 0; i < 250; ++i)
            Use(f, i, {i});
        f.encode(cp(), st);
        // Lists 240 to 247 fill byte 30, and lists 248 and 249 are the two low bits of byte 31,
        // giving FF 03.
        EXPECT_EQ(ImageHex(st.CommData, f.layout.bitmap + 30, 2), u"FF 03"_s) << f.name;

        Reset();
        // FC sets bits 2 to 7 of the last byte, which would belong to lists 250 to 255.
        PutHex(st.CommData, f.layout.bitmap + 31, "FC");
        f.decode(cp(), st);
        EXPECT_EQ(list(f, 248).Valid, 0) << f.name;
        EXPECT_EQ(list(f, 249).Valid, 0) << f.name;
    }
}

TEST_F(GroupCallCodecTest, NothingHappensWhileDecodingIsOff) {
    for (const Family& f : Families) {
        Reset();
        st.IsCommDecode = false;
        SetBitmapBit(st.CommData, f.layout.bitmap, 0);
        f.decode(cp(), st);
        EXPECT_EQ(list(f, 0).Valid, 0) << f.name;
    }
}

TEST_F(GroupCallCodecTest, PopulatedListsRoundTrip) {
    // The normalisations on the way: members behind the first negative one are dropped and
    // G_Count follows; a list left without members is no longer in use; a name is cut to 17
    // units (16 for a digital list, whose 17th unit is not sent but stays in the image).
    // Memory-only: ID, and the members and names of lists not in use.
    for (const Family& f : Families) {
        Reset();
        for (int i = 0; i < 250; ++i) {
            GCall_List& g = list(f, i);
            g.ID = int16_t(i + 1);
            // Every seventh list, starting with 0, is not in use, so the comparison also covers
            // lists that keep their content.
            g.Valid = i % 7 ? 1 : 0;
            g.G_Count = int16_t(1 + i % 64);
            // The modulo keeps the indices valid for both families: list 249 starts at 15936,
            // which becomes 5936 or 936.
            for (int j = 0; j < g.G_Count; ++j)
                g.G_Call[std::size_t(j)] = (i * 64 + j) % f.layout.contactCount;
            g.G_Name.set(i % 2 ? u"组"_s + QString::number(i) : u"Group "_s + QString::number(i));
        }
        // Copied before encoding, because the encoder may correct the working list.
        const auto encoded = cp().*f.list;
        f.encode(cp(), st);
        ASSERT_TRUE(st.CommDataReady);
        // Only lists in use are overwritten. The others are not in the image, so the decoder could
        // not bring their content back.
        for (int i = 0; i < 250; ++i)
            if (list(f, i).Valid) {
                list(f, i).G_Call.fill(-1);
                list(f, i).G_Name.set(u"other"_s);
                list(f, i).Valid = 0;
            }
        f.decode(cp(), st);
        EXPECT_TRUE(cp().*f.list == encoded) << f.name;
    }
}

} // namespace
