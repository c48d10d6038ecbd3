/*
 * Tests the codec for the list of MDC contacts, which the image keeps as records plus two tables
 * with one byte per list position. The record table names the record a position uses, and the use
 * table holds 00 for a position in use and FF for a free one. The encoder first packs the used
 * contacts to the front of the codeplug's own list, then writes tables and records; the decoder
 * goes from position through both tables to the record. Tests cover each direction alone, values
 * too large for their field, and a full round trip.
 */
#include "codec/mdccontactcodec.h"

#include "codeplugsuite.h"
#include "expectedhex.h"
#include "markedranges.h"

using namespace hrx;
using namespace Qt::StringLiterals;
using namespace hrx::test;

namespace {

class MdcContactCodec : public hrx::test::CodeplugSuite {
protected:
    void SetUp() override {
        CodeplugSuite::SetUp();
        // Numbers the contacts from 1 and leaves them all unused, so a test can tell by the ID
        // where a contact was before packing.
        for (int i = 0; i < cp().Mdc_Contacts.size(); ++i)
            cp().Mdc_Contacts[i] = Mdc_Contacts{int16_t(i + 1), 0, 0, 0, 0, 0, 0, {}};
    }
    // Type, attribute and acknowledge are derived from the position, so contact 2 gets 3, 4 and 5
    // and a swapped field or slot shows. The ID is left as SetUp gave it.
    static Mdc_Contacts& Used(int i, int32_t group, int32_t own, const QString& name) {
        Mdc_Contacts& c = cp().Mdc_Contacts[i];
        c.Valid = 1;
        c.Type = int16_t(i + 1);
        c.Attr = int16_t(i + 2);
        c.Ack = int16_t(i + 3);
        c.GROUP_ID = group;
        c.PRI_ID = own;
        c.name.set(name);
        return c;
    }
};

TEST_F(MdcContactCodec, PacksTheListAndWritesTablesAndRecords) {
    Used(2, 0xDEEE, 0x1234, u"ABCDEFGHIJKLMNOP"_s);
    Used(5, 0, 0xFFFE, u"Ops"_s);

    // Encoding changes the codeplug as well as the image: contacts 2 and 5 move to positions 0 and
    // 1, and the unused contact with ID 1 follows them at position 2.
    SetCommDataByVrxContact(cp(), st);

    ASSERT_TRUE(st.CommDataReady);
    EXPECT_EQ(cp().Mdc_Contacts[0].ID, 3) << "the record moves with its ID";
    EXPECT_EQ(cp().Mdc_Contacts[0].name.text(), u"ABCDEFGHIJKLMNOP"_s);
    EXPECT_EQ(cp().Mdc_Contacts[1].ID, 6);
    EXPECT_EQ(cp().Mdc_Contacts[2].Valid, 0);
    EXPECT_EQ(cp().Mdc_Contacts[2].ID, 1);

    // After packing, position and record number agree, so the table begins 00 01; FF fills the
    // positions without a contact.
    EXPECT_EQ(ImageHex(st.CommData, MdcRecordTable, 128), u"00 01 "_s + RepeatHex("FF", 126));
    EXPECT_EQ(ImageHex(st.CommData, MdcUseTable, 128), u"00 00 "_s + RepeatHex("FF", 126));
    // 16 characters fill the 32 name bytes without a terminator.
    EXPECT_EQ(ImageHex(st.CommData, area::MdcContacts.recordAddress(0), 42),
              u"03 04 05 00 EE DE 34 12 41 00 42 00 43 00 44 00 45 00 46 00 47 00 48 00 "
              "49 00 4A 00 4B 00 4C 00 4D 00 4E 00 4F 00 50 00 00 00"_s);
    EXPECT_EQ(ImageHex(st.CommData, area::MdcContacts.recordAddress(1), 16),
              u"06 07 08 00 00 00 FE FF 4F 00 70 00 73 00 00 00"_s);
    EXPECT_EQ(ImageHex(st.CommData, area::MdcContacts.recordAddress(2), 8), RepeatHex("00", 8));
    // A record has 8 bytes of fields and 32 of name; those 40 bytes touch three 16-byte lines,
    // hence 48.
    EXPECT_EQ(MarkedLines(st.LineMapA), LinesOfRanges({{MdcRecordTable, 128},
                                                       {MdcUseTable, 128},
                                                       {area::MdcContacts.recordAddress(0), 48},
                                                       {area::MdcContacts.recordAddress(1), 48}}));
}

TEST_F(MdcContactCodec, EmptyListWritesOnlyTheTables) {
    // The tables are written and marked even with no contacts, so that entries left from an
    // earlier list are overwritten with FF.
    SetCommDataByVrxContact(cp(), st);
    EXPECT_EQ(ImageHex(st.CommData, MdcRecordTable, 128), RepeatHex("FF", 128));
    EXPECT_EQ(ImageHex(st.CommData, MdcUseTable, 128), RepeatHex("FF", 128));
    EXPECT_EQ(MarkedLines(st.LineMapA), LinesOfRanges({{MdcRecordTable, 128}, {MdcUseTable, 128}}));
}

TEST_F(MdcContactCodec, ValueThatDoesNotFitFailsTheWrite) {
    struct Case {
        const char* what;
        void (*spoil)(Mdc_Contacts&);
    };
    // Type, attribute and acknowledge each have one byte in the record and the IDs two, so 256 and
    // 65536 are the first values too large.
    const Case cases[] = {
        {"type 256", [](Mdc_Contacts& c) { c.Type = 256; }},
        {"attribute -1", [](Mdc_Contacts& c) { c.Attr = -1; }},
        {"acknowledge 300", [](Mdc_Contacts& c) { c.Ack = 300; }},
        {"group ID 65536", [](Mdc_Contacts& c) { c.GROUP_ID = 65536; }},
        {"private ID -1", [](Mdc_Contacts& c) { c.PRI_ID = -1; }},
    };
    for (const Case& c : cases) {
        SetUp();
        hrx::test::ReportRecorder recorder;
        CodecState fresh;
        // Set beforehand, so that finding it false afterwards can only be the encoder's doing.
        fresh.CommDataReady = true;
        c.spoil(Used(0, 1, 2, u"X"_s));
        SetCommDataByVrxContact(cp(), fresh);
        EXPECT_FALSE(fresh.CommDataReady) << c.what;
        EXPECT_EQ(recorder.messages, QStringList{u"SetCommDataByCBError"_s}) << c.what;
    }
}

TEST_F(MdcContactCodec, DecoderReadsTheRecordTheTableNames) {
    // Both tables need the erased value first: an unwritten image reads as 00, which in the use
    // table would put every position in use.
    st.CommData.fill(MdcRecordTable, MdcTableBytes, 0xFF);
    st.CommData.fill(MdcUseTable, MdcTableBytes, 0xFF);
    // Position 3 is pointed at record 7, so a decoder that took the position for the record number
    // would read the wrong record.
    PutHex(st.CommData, MdcRecordTable + 3, "07");
    PutHex(st.CommData, MdcUseTable + 3, "00");
    PutHex(st.CommData, area::MdcContacts.recordAddress(7), "09 01 02 00 FF FF EE DE 5A 00");
    // In use, but the record number names no record.
    PutHex(st.CommData, MdcUseTable + 4, "00");
    // Not in use: fields other than the IDs stay.
    Used(1, 44, 55, u"Kept"_s);
    // Position 4 is marked in use but its record number is still FF, so it must end up idle like
    // position 1, with its IDs cleared.
    Used(4, 66, 77, u"Gone"_s);

    GetVrxContactFromCommData(cp(), st);

    const Mdc_Contacts& c = cp().Mdc_Contacts[3];
    EXPECT_EQ(c.Valid, 1);
    EXPECT_EQ(c.Type, 9);
    EXPECT_EQ(c.Attr, 1);
    EXPECT_EQ(c.Ack, 2);
    EXPECT_EQ(c.GROUP_ID, 0) << "FF FF is none";
    EXPECT_EQ(c.PRI_ID, 0xDEEE);
    EXPECT_EQ(c.name.text(), u"Z"_s);
    for (int i : {1, 4}) {
        const Mdc_Contacts& idle = cp().Mdc_Contacts[i];
        EXPECT_EQ(idle.Valid, 0) << i;
        EXPECT_EQ(idle.GROUP_ID, 0) << i;
        EXPECT_EQ(idle.PRI_ID, 0) << i;
        // The type given by Used is still there, which shows that an idle position loses its IDs
        // and its in-use state but not its other fields.
        EXPECT_EQ(idle.Type, i + 1) << i;
    }
    EXPECT_EQ(cp().Mdc_Contacts[1].name.text(), u"Kept"_s);
    EXPECT_TRUE(st.IsCommDecode);
    EXPECT_TRUE(reports.messages.isEmpty());
}

TEST_F(MdcContactCodec, EveryContactComesBack) {
    for (int i = 0; i < cp().Mdc_Contacts.size(); ++i) {
        // The remainder keeps the group ID below 0xFFFF, which would read back as 0. Private IDs
        // start at 0xFFFE and fall for the same reason.
        Mdc_Contacts& c = Used(i, i * 511 % 0xFFFF, 0xFFFE - i, {});
        c.Type = int16_t(i * 2 % 256), c.Attr = int16_t(255 - i), c.Ack = int16_t(i % 3);
        // Even contacts take the first i % 17 characters, so names run from empty to the full 16,
        // which leaves no room for a terminator.
        c.name.set(i % 2 ? u"联系人"_s + QString::number(i) : u"Contact-ABCDEFGH"_s.left(i % 17));
    }
    // Every contact is in use, so packing moves none of them and this copy still matches position
    // by position.
    const auto written = cp().Mdc_Contacts;
    SetCommDataByVrxContact(cp(), st);
    // Only the ID is carried over, as the comparison includes it. The other fields get values that
    // the read has to replace.
    for (Mdc_Contacts& c : cp().Mdc_Contacts)
        c = Mdc_Contacts{c.ID, 0, 1, 1, 1, 1, 1, {}};
    GetVrxContactFromCommData(cp(), st);
    EXPECT_EQ(cp().Mdc_Contacts, written);
}

} // namespace
