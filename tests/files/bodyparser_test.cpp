// Reading a codeplug file body: what a damaged or unusual body gives.

#include "bodycodeplugs.h"
#include "bodyfixture.h"
#include "filestesthelpers.h"

#include "files/bodydefaults.h"
#include "files/bodyparser.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>

using namespace Qt::StringLiterals;

namespace hrx {
namespace {

using test::Unuse;

class FilesBodyParser : public test::BodyTest {
protected:
    // The body of cur() with its section starts.
    QByteArray body(bool english = true) { return Body(cur(), 1321, english, &starts); }
    BodyError read(QByteArrayView b, BodyExtras* extras = nullptr, int level = 2) {
        return ReadInto(pre(), b, 1321, extras, level);
    }
    static void put16(QByteArray& b, qsizetype at, int v) {
        b[at] = char(v & 0xFF);
        b[at + 1] = char((v >> 8) & 0xFF);
    }
    static bool names(const BodyError& e, int section) {
        const std::string prefix = "section " + std::to_string(section) + ",";
        return std::strncmp(e.where, prefix.c_str(), prefix.size()) == 0;
    }

    BodySectionStarts starts{};
};

TEST_F(FilesBodyParser, ABodyCutAtAnySectionIsRefusedAtThatSection) {
    test::FillCodeplug(cur(), test::FillSize::Few);
    const QByteArray whole = body();
    ASSERT_TRUE(read(whole).ok());
    // Cut where each section starts, and one byte into it: the section that has not all its
    // bytes fails at the end of the body.
    for (int n = 1; n < BodySectionCount; ++n) {
        for (qsizetype into : {0, 1}) {
            const qsizetype cut = starts[n] + into;
            if (cut >= starts[n + 1]) continue;
            // A refused body leaves the image to be dropped: no need for a fresh one each time.
            BodyExtras extras;
            extras.heightUnit = 77;
            const BodyError e = ReadBody(whole.first(cut), 1321, 2, CodePage, pre(), extras);
            // Past the end, or a count of records that the bytes left cannot hold.
            EXPECT_TRUE(e.kind == BodyErrorKind::PastEnd || e.kind == BodyErrorKind::BadCount)
                << "cut at section " << n << " + " << into << ": "
                << DescribeBodyError(e).toStdString();
            EXPECT_TRUE(names(e, n)) << "cut at section " << n << " + " << into << ": " << e.where;
            EXPECT_LE(e.offset, cut) << n;
            EXPECT_EQ(extras.heightUnit, 77) << "a failed read changes nothing beside the image";
        }
    }
    // One byte short of the end, and one byte more.
    const BodyError shorter = read(whole.first(whole.size() - 1));
    EXPECT_TRUE(shorter.kind == BodyErrorKind::PastEnd || shorter.kind == BodyErrorKind::BadCount);
    const BodyError longer = read(whole + '\0');
    EXPECT_EQ(longer.kind, BodyErrorKind::TrailingBytes);
    EXPECT_EQ(longer.offset, whole.size());
}

TEST_F(FilesBodyParser, LevelZeroReadsTheSettingsOnly) {
    test::FillCodeplug(cur(), test::FillSize::Few);
    const QByteArray whole = body();
    const QByteArray settings = whole.first(starts[13]) + QByteArray("\xFF\xFF\xFF", 3);
    BuildDefaultCodeplug(pre());
    pre().ChannelData[7].Valid = 5;
    BodyExtras extras;
    const BodyError e = ReadBody(settings, 1321, 0, CodePage, pre(), extras);
    ASSERT_TRUE(e.ok()) << DescribeBodyError(e).toStdString();
    BodySectionStarts again{};
    EXPECT_TRUE(Body(pre(), 1321, true, &again).first(again[13]) == whole.first(starts[13]));
    EXPECT_EQ(pre().ChannelData[7].Valid, 5); // sections from 13 on are neither read nor reset
    // The whole body: FF FF counts more channels than the list holds.
    EXPECT_EQ(read(settings).kind, BodyErrorKind::BadCount);
}

TEST_F(FilesBodyParser, BadIndexesCountsAndMembersAreRefusedWhereTheyStand) {
    Unuse(cur().ChannelData);
    cur().ChannelData[0].Valid = 1;
    cur().zones[0].Valid = 1;
    cur().zones[0].CH_Count = 1;
    auto& codes = cur().CodeplugSettings.Tone5Data.Tone5Info;
    Unuse(codes);
    codes[0].Valid = 1;
    Unuse(cur().SelfCodeData);
    const QByteArray good = body();

    struct Case {
        const char* what;
        int section;
        qsizetype at; // offset from the section's start
        int value;
        int width;
        BodyErrorKind kind;
        const char* field; // the field the failure names (none in hand-read sections)
    };
    const Case cases[] = {
        {"channel index 4002", 13, 2, 4002, 2, BodyErrorKind::BadIndex, "index"},
        {"channel index 32768", 13, 2, 32768, 2, BodyErrorKind::Overflow, "index"},
        {"5Tone code index 0", 4, 1, 0, 1, BodyErrorKind::BadIndex, "index"},
        {"5Tone code index 101", 4, 1, 101, 1, BodyErrorKind::BadIndex, "index"},
        {"a zone of 251 members", 15, 2, 251, 1, BodyErrorKind::BadCount, "CH_Index[k]"},
        {"more radio IDs than the list holds", 14, 0, 251, 1, BodyErrorKind::BadCount, "count"},
        {"more channels than the rest of the body can hold", 13, 0, 4002, 2,
         BodyErrorKind::BadCount, "count"},
        {"a database friend beyond 499,999", 22, 2, 0, 0, BodyErrorKind::BadIndex, ""},
        {"more NXDN received contacts than the rest of the body can hold", 51, 0, 65535, 2,
         BodyErrorKind::BadCount, "count"},
        {"more black-list entries than the list holds", 52, 0, 1001, 2, BodyErrorKind::BadCount,
         "count"},
    };
    for (const Case& c : cases) {
        QByteArray b = good;
        const qsizetype at = starts[c.section] + c.at;
        if (c.section == 15) {
            // One zone whose count names one member more than a zone holds.
            QByteArray members;
            for (int k = 0; k < ZoneMemberCount; ++k)
                members += QByteArray("\x01\x00", 2);
            b = good.first(starts[15]) + test::FromHex("01 00 FB") + members;
        } else if (c.section == 22) {
            // Count 1, then the index 500000 in 3 bytes.
            b = good.first(starts[22]) + test::FromHex("01 00 20 A1 07") + good.mid(starts[23]);
        } else if (c.width == 1) {
            b[at] = char(c.value);
        } else {
            put16(b, at, c.value);
        }
        const BodyError e = read(b);
        EXPECT_EQ(e.kind, c.kind) << c.what << ": " << DescribeBodyError(e).toStdString();
        EXPECT_TRUE(names(e, c.section)) << c.what << ": " << e.where;
        EXPECT_STREQ(e.field, c.field) << c.what;
        // An index is refused where it stands, a count where it stands.
        const qsizetype where = c.section == 15 ? at + 1 + 2 * ZoneMemberCount : at;
        if (c.kind != BodyErrorKind::Overflow) {
            EXPECT_EQ(e.offset, where) << c.what;
        }
    }
}

TEST_F(FilesBodyParser, ALaterRecordOfTheSameIndexWins) {
    Unuse(cur().ChannelData);
    for (int p : {0, 1}) {
        cur().ChannelData[p].Valid = 1;
        cur().ChannelData[p].Name.set(p == 0 ? u"AAAA"_s : u"BBBB"_s);
    }
    QByteArray b = body();
    const qsizetype record = (starts[14] - starts[13] - 2 - 4) / 2;
    put16(b, starts[13] + 2 + 2 + record, 0); // the second record claims index 0
    ASSERT_TRUE(read(b).ok());
    EXPECT_EQ(pre().ChannelData[0].Name.text(), u"BBBB"_s);
    EXPECT_EQ(pre().ChannelData[1].Valid, 0);
}

TEST_F(FilesBodyParser, RecordsTheBodyDoesNotCarryAreEmptyAndReadOnesInUse) {
    test::FillCodeplug(cur(), test::FillSize::Few);
    cur().ChannelData[0].DigiAprsUpDate = 2;
    cur().ChannelData[1].Valid = 7;
    const QByteArray b = body();
    // The image read into is not a fresh one here: nothing of it may remain in the lists.
    BuildDefaultCodeplug(pre());
    for (ChannelData& ch : pre().ChannelData)
        ch.Valid = 1;
    for (zones& z : pre().zones) {
        z.Valid = 1;
        z.ZoneName.set(u"left over"_s);
    }
    BodyExtras extras;
    ASSERT_TRUE(ReadBody(b, 1321, 2, CodePage, pre(), extras).ok());
    EXPECT_EQ(pre().ChannelData[0].DigiAprsUpDate, 1);
    EXPECT_EQ(pre().ChannelData[1].Valid, 1);
    EXPECT_EQ(pre().ChannelData[2].Valid, 0);
    EXPECT_EQ(pre().ChannelData[2].ID, 3);
    EXPECT_EQ(pre().ChannelData[2].Call_ID_Index, -1);
    EXPECT_EQ(pre().zones[5].Valid, 0);
    EXPECT_TRUE(pre().zones[5].ZoneName.isEmpty());
    EXPECT_EQ(pre().zones[5].CurWorkCH_Sub, 1);
}

TEST_F(FilesBodyParser, OneTouchKeysNotInTheBodyAreAtTheirDefaults) {
    Set_Default_OneKeys(cur());
    cur().CodeplugSettings.OneKeyData.OneKeys[2].Kind = 4;
    const QByteArray b = body();
    BuildDefaultCodeplug(pre());
    auto& keys = pre().CodeplugSettings.OneKeyData.OneKeys;
    for (OneKeys& k : keys)
        k.MenuType = 99;
    BodyExtras extras;
    ASSERT_TRUE(ReadBody(b, 1321, 2, CodePage, pre(), extras).ok());
    EXPECT_EQ(keys[2].Kind, 4);
    EXPECT_EQ(keys[12].MenuType, 13);
    EXPECT_EQ(keys[13].MenuType, 1);
}

TEST_F(FilesBodyParser, FriendsComeOnlyFromTheFriendsSection) {
    Unuse(cur().RxContacts);
    for (int p : {5, 70000, 6}) {
        cur().RxContacts[p].Valid = 1;
        cur().RxContacts[p].MyFriend = 1;
    }
    cur().RxContacts[6].Call_Type = 1;
    const QByteArray b = body();
    BuildDefaultCodeplug(pre());
    pre().RxContacts[9].MyFriend = 1;
    BodyExtras extras;
    ASSERT_TRUE(ReadBody(b, 1321, 2, CodePage, pre(), extras).ok());
    int friends = 0;
    for (const Contacts& c : pre().RxContacts)
        friends += c.MyFriend;
    EXPECT_EQ(friends, 2);
    EXPECT_EQ(pre().RxContacts[5].MyFriend, 1);
    EXPECT_EQ(pre().RxContacts[70000].MyFriend, 1);
}

// The packed contact lists are reset without a pass over them: every record the file does
// not name must still read as a new codeplug's, whatever the image held before.
TEST_F(FilesBodyParser, ContactsTheFileDoesNotNameAreDefaultAfterAnOpen) {
    Unuse(cur().RxContacts);
    Unuse(cur().Contacts);
    for (int p : {2, 400, 499999}) {
        cur().RxContacts[p].Valid = 1;
        cur().RxContacts[p].Name.set(u"Kept"_s);
        cur().Contacts[p % 10000].Valid = 1;
    }
    const QByteArray b = body();
    // An image full of other records.
    BuildDefaultCodeplug(pre());
    for (int p = 0; p < RxContactCount; p += 3) {
        Contacts& c = pre().RxContacts[p];
        c.Valid = 1;
        c.Code = 7;
        c.MyFriend = 1;
        c.Name.set(u"Old"_s);
        if (p < 10000) pre().Contacts[p] = c;
    }
    BodyExtras extras;
    ASSERT_TRUE(ReadBody(b, 1321, 2, CodePage, pre(), extras).ok());

    auto fresh = std::make_unique<Codeplug>();
    BuildDefaultCodeplug(*fresh);
    const auto expect = [](const auto& list, const auto& defaults, std::set<int> named) {
        for (int p = 0; p < list.size(); ++p) {
            if (named.count(p)) {
                EXPECT_EQ(list[p].Valid, 1) << p;
                continue;
            }
            ASSERT_EQ(list[p], defaults[p]) << p;
        }
    };
    expect(pre().RxContacts, fresh->RxContacts, {2, 400, 499999});
    EXPECT_EQ(pre().RxContacts[400].Name.text(), u"Kept"_s);
    Contacts unused = fresh->Contacts[1];
    unused.ID = 1;
    unused.Code = 1;
    fresh->Contacts[0] = unused; // contact 1 is not in the file
    expect(pre().Contacts, fresh->Contacts, {2, 400, 9999});
}

TEST_F(FilesBodyParser, MoreThan1000NxdnContactsAreReadAndDropped) {
    Unuse(cur().PrivateContacts);
    for (int p = 0; p < 1000; ++p) {
        // Records of one size, so that one more can be cut out of the body.
        PrivateContacts& c = cur().PrivateContacts[p];
        c = PrivateContacts{};
        c.Valid = 1;
        c.Code = p + 1;
        c.ID = p + 1;
        c.name.set(u"NX"_s);
        c.City.set(u"C"_s);
    }
    cur().MasterCodeData.Code = 4242;
    const QByteArray b = body();
    const qsizetype first = (starts[48] - starts[47] - 2) / 1000;
    const qsizetype second = (starts[49] - starts[48]) / 1000;
    // One more record in both passes, and a count of 1001.
    QByteArray more = b.first(starts[48]) + b.mid(starts[47] + 2, first) +
                      b.mid(starts[48], starts[49] - starts[48]) + b.mid(starts[48], second) +
                      b.mid(starts[49]);
    put16(more, starts[47], 1001);
    BuildDefaultCodeplug(pre());
    const auto before = std::make_unique<FixedList<PrivateContacts, 1000>>(pre().PrivateContacts);
    BodyExtras extras;
    const BodyError e = ReadBody(more, 1321, 2, CodePage, pre(), extras);
    ASSERT_TRUE(e.ok()) << DescribeBodyError(e).toStdString();
    EXPECT_TRUE(pre().PrivateContacts == *before);
    EXPECT_EQ(pre().MasterCodeData.Code, 4242); // the sections after them are read as usual
}

TEST_F(FilesBodyParser, TheNxdnSwitchAndTheHeightUnitComeWithTheBody) {
    cur().APRS_Information.highunit = 1;
    struct Case {
        int isNXDN;
        bool enabled;
    };
    for (const Case c : {Case{1, true}, Case{2, false}, Case{0, false}}) {
        cur().Optional_Ex.isNXDN = uint8_t(c.isNXDN);
        BodyExtras extras;
        ASSERT_TRUE(read(body(), &extras).ok());
        EXPECT_EQ(extras.nxdnEnabled, std::optional<bool>(c.enabled)) << c.isNXDN;
        EXPECT_EQ(extras.heightUnit, 1);
    }
}

TEST_F(FilesBodyParser, AUnitWithoutACallIdWidthTakesOneByteBothWays) {
    test::ReportRecorder messages;
    Unuse(cur().CommunicationUnit);
    cur().CommunicationUnit[0].Valid = 1;
    cur().CommunicationUnit[0].Num = 0;
    cur().CommunicationUnit[0].CallID.set(u"99"_s);
    cur().CommunicationUnit[0].CBName.set(u"Unit"_s);
    const QByteArray b = body();
    EXPECT_EQ(test::Hex(b.mid(starts[19], starts[20] - starts[19])),
              u"01 00 00 39 55 6E 69 74 00"_s);
    ASSERT_TRUE(read(b).ok());
    EXPECT_EQ(pre().CommunicationUnit[0].CallID.text(), u"9"_s);
    EXPECT_EQ(pre().CommunicationUnit[0].CBName.text(), u"Unit"_s);
    EXPECT_EQ(messages.messages,
              QStringList({u"File_Set_Byte_Data_Str Error"_s, u"File_Get_Byte_Data_Str Error"_s}));
}

TEST_F(FilesBodyParser, TagsOutsideTheAcceptedOnesAreNotRead) {
    const QByteArray b = body();
    for (int tag : {1230, 1322}) {
        BodyExtras extras;
        EXPECT_EQ(UnpackFileData(b, tag, 2, CodePage, pre(), extras).kind,
                  BodyErrorKind::Unsupported);
    }
}

} // namespace
} // namespace hrx
