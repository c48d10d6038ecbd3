// Saving a file image as a codeplug file body: what the packer repairs in the image, and what
// it refuses to write because the format could not state it.

#include "bodyfixture.h"
#include "filestesthelpers.h"

#include "files/bodypacker.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace Qt::StringLiterals;

namespace hrx {
namespace {

using test::Unuse;

class FilesBodyPacker : public test::BodyTest {
protected:
    BodyError pack(bool english = true, bool nxdn = false) {
        return PackFileData(
            cur(), {.englishEdition = english, .nxdnEnabled = nxdn, .codePage = CodePage}, packed);
    }
    QByteArray packed;
};

TEST_F(FilesBodyPacker, TheEditionSelectsTheFormOfTheDigitalContacts) {
    Unuse(cur().Contacts);
    cur().Contacts[0].Valid = 1;
    for (bool english : {true, false}) {
        ASSERT_TRUE(pack(english).ok());
        EXPECT_EQ(packed.at(14), english ? 1 : 0);
        EXPECT_EQ(packed, Body(cur(), 1321, english)) << "the packer writes the V1321 body";
    }
}

TEST_F(FilesBodyPacker, GroupListsAreCutAtTheirFirstEmptyMember) {
    for (auto* lists : {&cur().GCall_List, &cur().NxdnGCall_List}) {
        GCall_List& g = (*lists)[3];
        g.Valid = 1;
        g.G_Count = 5;
        g.G_Call = {};
        for (int k = 0; k < 5; ++k)
            g.G_Call[k] = std::array{10, 11, -1, 12, 13}[k];
        GCall_List& empty = (*lists)[4];
        empty.Valid = 1;
        empty.G_Count = 0;
        GCall_List& blank = (*lists)[5];
        blank.Valid = 1;
        blank.G_Count = 2;
        blank.G_Call[0] = -1;
    }
    ASSERT_TRUE(pack().ok());
    for (auto* lists : {&cur().GCall_List, &cur().NxdnGCall_List}) {
        EXPECT_EQ((*lists)[3].G_Count, 2);
        EXPECT_EQ((*lists)[3].Valid, 1);
        EXPECT_EQ((*lists)[4].Valid, 0);
        EXPECT_EQ((*lists)[5].Valid, 0);
    }
    ASSERT_TRUE(ReadInto(pre(), packed).ok());
    EXPECT_EQ(pre().GCall_List[3].G_Count, 2);
    EXPECT_EQ(pre().GCall_List[3].G_Call[1], 11);
    EXPECT_EQ(pre().GCall_List[3].G_Call[2], -1);
    EXPECT_EQ(pre().NxdnGCall_List[4].Valid, 0);
}

TEST_F(FilesBodyPacker, EmptyInformationCodesAreStrippedAndLeftOut) {
    auto& codes = cur().CodeplugSettings.Tone5Data.Tone5Infomation2;
    for (Tone5Infomation2& c : codes) {
        c = {};
        c.Tones.set(u"  "_s);
        c.ToneShow.set(u"   "_s);
    }
    codes[2].Tones.set(u"123  "_s);
    ASSERT_TRUE(pack().ok());
    BodySectionStarts starts{};
    Body(cur(), 1321, true, &starts);
    EXPECT_EQ(starts[3] - starts[2], 1 + 1 + 3 + 4 + 1);
    EXPECT_EQ(codes[0].Tones.raw(), QString(QChar(u'\0')) + QString(12, u' '));
    EXPECT_EQ(codes[2].Tones.text(), u"123"_s);
}

TEST_F(FilesBodyPacker, TheSavedNxdnSwitchIsTheProgramsOne) {
    for (bool nxdn : {true, false}) {
        cur().Optional_Ex.isNXDN = nxdn ? 0 : 1;
        ASSERT_TRUE(pack(true, nxdn).ok());
        EXPECT_EQ(cur().Optional_Ex.isNXDN, nxdn ? 1 : 0);
        BodyExtras extras;
        ASSERT_TRUE(ReadInto(pre(), packed, 1321, &extras).ok());
        EXPECT_EQ(extras.nxdnEnabled, std::optional<bool>(nxdn));
    }
}

// Lists with more records than the body can state are refused, naming the list, so that no
// file is written that would read back other records than it was saved with.
TEST_F(FilesBodyPacker, RefusesListsTheFormatCannotState) {
    struct Case {
        const char* what;
        void (*fill)(Codeplug& cp);
        void (*undo)(Codeplug& cp);
        BodyErrorKind kind;
        int section;
    };
    const Case cases[] = {
        {"65,536 NXDN received contacts: a 2-byte count",
         [](Codeplug& cp) {
             for (int p = 0; p <= 65535; ++p)
                 cp.PrivateRxContacts[p].Valid = 1;
         },
         [](Codeplug& cp) { Unuse(cp.PrivateRxContacts); }, BodyErrorKind::TooLarge, 51},
        {"65,536 friends: a 2-byte count",
         [](Codeplug& cp) {
             for (int p = 0; p <= 65535; ++p) {
                 cp.RxContacts[p].Valid = 1;
                 cp.RxContacts[p].Call_Type = 0;
                 cp.RxContacts[p].MyFriend = 1;
             }
         },
         [](Codeplug& cp) { Unuse(cp.RxContacts); }, BodyErrorKind::TooLarge, 22},
        {"500,000 received contacts with every text full: a 3-byte block length",
         [](Codeplug& cp) {
             for (Contacts& c : cp.RxContacts) {
                 c.Valid = 1;
                 for (auto* t : {&c.Name, &c.Prov, &c.Country, &c.Remarks})
                     t->set(u"ABCDEFGHIJKLMNOP"_s);
                 c.City.set(u"ABCDEFGHIJKLMNO"_s);
                 c.CallSign.set(u"ABCDEFGH"_s);
             }
         },
         [](Codeplug& cp) { Unuse(cp.RxContacts); }, BodyErrorKind::TooLarge, 21},
        {"a zone of 251 members",
         [](Codeplug& cp) {
             cp.zones[0].Valid = 1;
             cp.zones[0].CH_Count = 251;
         },
         [](Codeplug& cp) { cp.zones[0].CH_Count = 0; }, BodyErrorKind::BadCount, 15},
        {"a group list of 65 members",
         [](Codeplug& cp) {
             cp.GCall_List[0].Valid = 1;
             cp.GCall_List[0].G_Count = 65;
             cp.GCall_List[0].G_Call.fill(1);
         },
         [](Codeplug& cp) { cp.GCall_List[0].Valid = 0; }, BodyErrorKind::BadCount, 25},
        {"a negative altitude in a 4-byte field",
         [](Codeplug& cp) { cp.APRS_Information.AprsHighData = -1; },
         [](Codeplug& cp) { cp.APRS_Information.AprsHighData = 0; }, BodyErrorKind::Overflow, 34},
    };
    for (const Case& c : cases) {
        c.fill(cur());
        const BodyError e = pack();
        EXPECT_EQ(e.kind, c.kind) << c.what << ": " << DescribeBodyError(e).toStdString();
        const std::string prefix = "section " + std::to_string(c.section) + ",";
        EXPECT_EQ(std::strncmp(e.where, prefix.c_str(), prefix.size()), 0)
            << c.what << ": " << e.where;
        EXPECT_TRUE(packed.isEmpty()) << c.what;
        c.undo(cur());
    }
    // Right at the limits, all is saved.
    for (int p = 0; p < 65535; ++p)
        cur().PrivateRxContacts[p].Valid = 1;
    ASSERT_TRUE(pack().ok());
    ASSERT_TRUE(ReadInto(pre(), packed).ok());
    EXPECT_EQ(pre().PrivateRxContacts[65534].Valid, 1);
    EXPECT_EQ(pre().PrivateRxContacts[65535].Valid, 0);
}

} // namespace
} // namespace hrx

namespace hrx {
namespace {

class FilesBodyLargeLists : public test::BodyTest {
protected:
    // Records 0 .. n-1 of the NXDN received contacts in use, each with its own numbers and
    // every text empty: 13 bytes each (Code 2, Attr, TxForbid, name, ID 2, Ring, five texts).
    void fill(int n) {
        for (int p = 0; p < n; ++p) {
            PrivateContacts& c = cur().PrivateRxContacts[p];
            c = PrivateContacts{};
            c.Valid = 1;
            c.Code = 1 + p % 65000;
            c.Attr = uint8_t(p % 3);
            c.TxForbid = uint8_t(p % 2);
            c.ID = p + 1;
            c.Ring = uint8_t(p % 5);
        }
    }
    static QByteArray recordBytes(int p) {
        const int code = 1 + p % 65000;
        const int id = p + 1;
        const char bytes[] = {char(code & 0xFF),
                              char(code >> 8),
                              char(p % 3),
                              char(p % 2),
                              0,
                              char(id & 0xFF),
                              char(id >> 8),
                              char(p % 5),
                              0,
                              0,
                              0,
                              0,
                              0};
        return QByteArray(bytes, sizeof bytes);
    }
    static constexpr int NxdnReceived = 51;
};

// A long list's section holds the records in their order, and a failure far into it carries
// the offset of the failing field.
TEST_F(FilesBodyLargeLists, ALongListIsWrittenInOrderAndFailsWhereItsFieldIs) {
    constexpr int n = 40000;
    fill(n);
    QByteArray expected;
    expected.append(char(n & 0xFF)).append(char(n >> 8));
    for (int p = 0; p < n; ++p)
        expected.append(recordBytes(p));
    QByteArray body;
    BodySectionStarts starts{};
    ASSERT_TRUE(WriteBody(cur(), 1321, true, CodePage, body, &starts).ok());
    const qsizetype at = starts[NxdnReceived];
    EXPECT_EQ(body.mid(at, starts[NxdnReceived + 1] - at), expected);

    cur().PrivateRxContacts[37001].ID = -1; // a 2-byte field cannot hold it
    QByteArray failed;
    const BodyError e = WriteBody(cur(), 1321, true, CodePage, failed, &starts);
    EXPECT_EQ(e.kind, BodyErrorKind::Overflow);
    EXPECT_EQ(e.offset, at + 2 + 37001 * 13 + 5);
    EXPECT_EQ(std::strncmp(e.where, "section 51,", 11), 0) << e.where;
    EXPECT_TRUE(failed.isEmpty());
}

// Sections are packed side by side: of several failures the body's is the first in body
// order, at its offset in the whole body, whichever was found first.
TEST_F(FilesBodyLargeLists, TheFirstFailureInBodyOrderIsTheBodys) {
    fill(40000);
    cur().SelfCodeData[0].Valid = 1;
    cur().SelfCodeData[0].Code = 1;
    BodySectionStarts starts{};
    Body(cur(), 1321, true, &starts);

    // None of these fields can hold a negative value.
    cur().SelfCodeData[0].Code = -1;
    cur().PrivateRxContacts[39999].ID = -1;
    cur().Relay_Black_contact[0].Valid = 1;
    cur().Relay_Black_contact[0].Code = -1;
    QByteArray failed;
    BodyError e = WriteBody(cur(), 1321, true, CodePage, failed);
    EXPECT_EQ(e.kind, BodyErrorKind::Overflow);
    EXPECT_EQ(std::strncmp(e.where, "section 14,", 11), 0) << e.where;
    EXPECT_EQ(e.offset, starts[14] + 2); // after the count and the record's index
    EXPECT_TRUE(failed.isEmpty());

    // The section's records are packed in parts too: its first failure is the one kept.
    cur().SelfCodeData[0].Code = 1;
    cur().PrivateRxContacts[100].ID = -1;
    e = WriteBody(cur(), 1321, true, CodePage, failed);
    EXPECT_EQ(std::strncmp(e.where, "section 51,", 11), 0) << e.where;
    EXPECT_EQ(e.offset, starts[NxdnReceived] + 2 + 100 * 13 + 5);
    EXPECT_TRUE(failed.isEmpty());
}

} // namespace
} // namespace hrx
