/*
 * Follows the channel template from its built-in values through its 178-byte file to the channels
 * made from it. DefaultChannel() hands out one record shared by the whole program, so a test that
 * reads it first loads, initialises or assigns it. Loading prefers the user's Default.ini, then
 * the shipped copy, then the built-in values, while saving writes only the user's file. Tests that
 * load or save create ProgramDirs first, since it supplies the folders they work in.
 */
#include "core/records/defaultchannel.h"

#include "core/records/codeplug.h"
#include "core/records/defaults.h"
#include "core/records/programstate.h"
#include "programdirs.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using hrx::ChannelData;
using hrx::DefaultChannel;
using hrx::test::ProgramDirs;

namespace {

// Every byte of the file form different, so a field at a wrong offset or of a wrong width
// shows in the round trip. The name bytes stay printable.
QByteArray DistinctBytes() {
    QByteArray bytes(hrx::DefaultIniSize, '\0');
    // Offset i holds i + 1, so the 178 bytes run from 0x01 to 0xB2 without wrapping, and none is
    // zero. The sixteen bytes from 0x5C are the name and hold A to P instead.
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i < 0x5C || i >= 0x6C ? i + 1 : 'A' + i - 0x5C);
    return bytes;
}

// Fields of the file form are packed, some at odd offsets such as 0xA5. Reading through a byte
// pointer needs no alignment and gives the same value on any host.
template <class T> T At(const QByteArray& bytes, int offset) {
    return qFromLittleEndian<T>(bytes.constData() + offset);
}

} // namespace

TEST(DefaultChannelTemplate, BuiltInValuesWithoutAFile) {
    const ProgramDirs dirs;
    // The value differs from the built-in 2, so the load must really replace the record for the
    // check below to pass.
    DefaultChannel().Power = 3; // whatever was there before
    hrx::LoadDefaultChannel(hrx::test::StartupProgram());
    const ChannelData& c = DefaultChannel();
    EXPECT_EQ(c.Name.text(), u"Channel 1");
    EXPECT_DOUBLE_EQ(c.RX_Fre, 440.0);
    EXPECT_EQ(c.Valid, 1);
    EXPECT_EQ(c.ID, 0);
    EXPECT_EQ(c.Type, 1);
    EXPECT_EQ(c.Power, 2);
    EXPECT_EQ(c.CC, 1);
    EXPECT_EQ(c.TXCC, 1);
    EXPECT_EQ(c.Dec_DCS, 17);
    EXPECT_EQ(c.Enc_DCS, 17);
    EXPECT_EQ(c.Define_CTCSS, 2511);
    EXPECT_EQ(c.ScanList, 255);
    for (uint8_t slot : c.ScanList2)
        EXPECT_EQ(slot, 255);
    EXPECT_EQ(c.Call_ID_Index, 0);
    EXPECT_EQ(c.GroupID_Index, 0);
    EXPECT_EQ(c.NxdnIdNum, 0);
}

// The template, channels 1 and 2, the VFOs and roaming channel 1 all start at the middle of a
// band's receive range; the editor and the CSV import fall back to the template's own tone.
TEST(DefaultChannelTemplate, SharedStartValues) {
    hrx::BandLimits band;
    // The three midpoints are all different, (400 + 480) / 2 = 440, then 155 and 370, so a
    // mixed-up band number would show.
    band.BandRxMin = {400.0, 136.0, 350.0};
    band.BandRxMax = {480.0, 174.0, 390.0};
    EXPECT_DOUBLE_EQ(hrx::BandRxMidpoint(band, 0), 440.0);
    EXPECT_DOUBLE_EQ(hrx::BandRxMidpoint(band, 1), 155.0);
    EXPECT_DOUBLE_EQ(hrx::BandRxMidpoint(band, 2), 370.0);
    hrx::InitDefaultChannel(band);
    EXPECT_DOUBLE_EQ(DefaultChannel().RX_Fre, 440.0);
    EXPECT_EQ(DefaultChannel().Define_CTCSS, hrx::BuiltInDefineCtcss);
    EXPECT_EQ(hrx::BuiltInDefineCtcss, 2511);
}

// Only part of the record is reset. Frequency, name and compand survive, so a caller that needs a
// clean channel must start from an empty record, as the tests further down do with ChannelData
// t{}.
TEST(DefaultChannelTemplate, InitChannelRecordLeavesOtherFields) {
    ChannelData c{};
    c.RX_Fre = 145.5;
    c.Name.set(u"Keep"_s);
    c.compand = 1;
    c.Power = 0;
    hrx::InitChannelRecord(c);
    EXPECT_DOUBLE_EQ(c.RX_Fre, 145.5);
    EXPECT_EQ(c.Name.text(), u"Keep");
    EXPECT_EQ(c.compand, 1);
    EXPECT_EQ(c.Power, 2);
    EXPECT_EQ(c.Valid, 0);
}

TEST(DefaultChannelFile, FieldsSitAtTheirOffsets) {
    ChannelData c{};
    c.ID = 0x0102;
    c.RX_Fre = 440.0;
    c.Offset_Fre = 5.0;
    c.Type = 3;
    c.Define_CTCSS = 2511;
    c.Call_ID = 123456;
    c.Own_ID = 7;
    c.EMG_Kind = 1;
    c.Name.set(u"Home"_s);
    // Negative values here and in Offset_Fre_Ex show that the sign survives the field's width.
    c.Call_ID_Index = -1;
    c.R2ToneDecGroup = 9;
    c.link_measure = 1;
    c.Offset_Fre_Ex = -5;
    c.CurRoamZone = 4;
    c.dmr_crc_ignore = 1;
    c.compand = 1;
    c.tx_int = 1;
    c.idle_tx = 1;
    c.nxdn_wn = 1;
    c.NxdnIdNum = 999;
    c.NxdnStateNum = 3;
    c.TXCC = 12;
    c.ScanList2 = {1, 2, 3, 255, 255, 255, 255, 8};

    const QByteArray b = hrx::DefaultChannelToBytes(c);
    ASSERT_EQ(b.size(), 178);
    EXPECT_EQ(At<int16_t>(b, 0x00), 0x0102);
    // Frequencies are compared by bit pattern, so the file must hold the exact eight bytes of the
    // double, not just a close value.
    EXPECT_EQ(At<quint64>(b, 0x04), std::bit_cast<quint64>(440.0));
    EXPECT_EQ(At<quint64>(b, 0x0E), std::bit_cast<quint64>(5.0));
    EXPECT_EQ(At<int16_t>(b, 0x16), 3);
    EXPECT_EQ(At<int16_t>(b, 0x30), 2511);
    EXPECT_EQ(At<int32_t>(b, 0x32), 123456);
    EXPECT_EQ(At<int16_t>(b, 0x36), 7);
    EXPECT_EQ(At<int16_t>(b, 0x5A), 1);
    // The name fills its sixteen bytes with spaces, not with nulls.
    EXPECT_EQ(b.mid(0x5C, 16), QByteArray("Home            "));
    EXPECT_EQ(At<int32_t>(b, 0x6C), -1);
    EXPECT_EQ(At<int16_t>(b, 0x72), 9);
    EXPECT_EQ(b[0x74], 1);
    EXPECT_EQ(At<int16_t>(b, 0x7A), -5);
    EXPECT_EQ(b[0x7C], 4);
    EXPECT_EQ(b[0x91], 1);
    EXPECT_EQ(At<int16_t>(b, 0x92), 1);
    EXPECT_EQ(b[0x98], 1);
    EXPECT_EQ(At<int16_t>(b, 0x9A), 1);
    EXPECT_EQ(b[0x9C], 1);
    EXPECT_EQ(At<int16_t>(b, 0xA5), 999);
    EXPECT_EQ(b[0xA7], 3);
    EXPECT_EQ(At<int16_t>(b, 0xA8), 12);
    // These eight bytes start at 0xAA and end at 0xB1, the last of the 178.
    EXPECT_EQ(b.mid(0xAA, 8), QByteArray("\x01\x02\x03\xff\xff\xff\xff\x08", 8));
}

TEST(DefaultChannelFile, EveryByteRoundTrips) {
    const QByteArray bytes = DistinctBytes();
    const ChannelData c = hrx::DefaultChannelFromBytes(bytes);
    // Since no input byte is zero, a byte that the record failed to keep would most likely come
    // back different here.
    EXPECT_EQ(hrx::DefaultChannelToBytes(c), bytes);
    EXPECT_EQ(c.Name.text(), u"ABCDEFGHIJKLMNOP");
    // TXCC sits at 0xA8, where the bytes are 0xA9 and 0xAA, low byte first. The cast is needed
    // because the value is negative as a signed 16-bit number.
    EXPECT_EQ(uint16_t(c.TXCC), 0xAAA9);
}

TEST(DefaultChannelFile, SaveThenLoadGivesTheSameTemplate) {
    const ProgramDirs dirs;
    ChannelData c = hrx::DefaultChannelFromBytes(DistinctBytes());
    c.Name.set(u"Chan\u00e9 2"_s); // a character of the system code page beyond ASCII
    DefaultChannel() = c;
    ASSERT_TRUE(hrx::SaveDefaultChannel());
    EXPECT_EQ(ProgramDirs::read(dirs.userFile(u"Default.ini"_s)).size(), 178);

    // Clearing the shared record makes sure that what is compared afterwards came from the file
    // and not from memory.
    DefaultChannel() = ChannelData{};
    hrx::LoadDefaultChannel(hrx::test::StartupProgram());
    EXPECT_EQ(DefaultChannel(), c);
}

TEST(DefaultChannelFile, ShortFileReadsMissingFieldsAsZero) {
    const ProgramDirs dirs;
    ChannelData c{};
    c.ID = 5;
    c.Valid = 1;
    c.RX_Fre = 145.5;
    c.Type = 2;
    c.TXCC = 9;
    c.ScanList2.fill(255);
    // The cut at 24 bytes falls right after Type, which takes up 0x16 and 0x17, so the fields
    // checked as present lie before it and TXCC, the name and the scan lists after it.
    ProgramDirs::write(dirs.userFile(u"Default.ini"_s), hrx::DefaultChannelToBytes(c).left(0x18));

    DefaultChannel().TXCC = 4;
    hrx::LoadDefaultChannel(hrx::test::StartupProgram());
    const ChannelData& got = DefaultChannel();
    EXPECT_EQ(got.ID, 5);
    EXPECT_EQ(got.Valid, 1);
    EXPECT_DOUBLE_EQ(got.RX_Fre, 145.5);
    EXPECT_EQ(got.Type, 2);
    // Zero can only come from the missing bytes: the record held 4 before loading, the uncut
    // template had 9, and the built-in value is 1.
    EXPECT_EQ(got.TXCC, 0);
    EXPECT_EQ(got.ScanList2[7], 0);
    EXPECT_TRUE(got.Name.text().isEmpty());
}

TEST(DefaultChannelFile, ShippedCopyIsReadWhenTheUserHasNone) {
    const ProgramDirs dirs;
    ChannelData c{};
    c.Name.set(u"Shipped"_s);
    // Only the data folder gets a file, so the load has to go past the empty user folder.
    ProgramDirs::write(dirs.dataFile(u"Default.ini"_s), hrx::DefaultChannelToBytes(c));
    hrx::LoadDefaultChannel(hrx::test::StartupProgram());
    EXPECT_EQ(DefaultChannel().Name.text(), u"Shipped");

    // Saving writes the user's copy; the shipped one is left alone.
    DefaultChannel().Name.set(u"Mine"_s);
    ASSERT_TRUE(hrx::SaveDefaultChannel());
    DefaultChannel() = ChannelData{};
    hrx::LoadDefaultChannel(hrx::test::StartupProgram());
    EXPECT_EQ(DefaultChannel().Name.text(), u"Mine");
    // The name starts at 0x5C, so its first seven bytes show whether the shipped file was
    // overwritten.
    EXPECT_EQ(ProgramDirs::read(dirs.dataFile(u"Default.ini"_s)).mid(0x5C, 7), "Shipped");
}

TEST(DefaultChannelFile, FailedSaveReportsFalseAndKeepsNoPartialFile) {
    const ProgramDirs dirs;
    // A folder where the file should be: neither writable nor a file afterwards.
    ASSERT_TRUE(QDir().mkpath(dirs.userFile(u"Default.ini"_s)));
    EXPECT_FALSE(hrx::SaveDefaultChannel());
    EXPECT_TRUE(QFileInfo(dirs.userFile(u"Default.ini"_s)).isDir());
    // Loading falls back to the built-in template.
    hrx::LoadDefaultChannel(hrx::test::StartupProgram());
    EXPECT_EQ(DefaultChannel().Name.text(), u"Channel 1");
}

TEST(DefaultChannelUse, SavedTemplateShapesTheChannelsOfANewCodeplug) {
    const ProgramDirs dirs;
    auto cp = std::make_unique<hrx::Codeplug>();
    // The template sets values that a new codeplug must keep, such as Power and CC, and others
    // that it must replace: ID, Valid, Dup, Offset_Fre, TXCC and the name.
    ChannelData t{};
    hrx::InitChannelRecord(t);
    t.Name.set(u"Template"_s);
    t.Power = 0;
    t.CC = 5;
    t.TXCC = 7;
    t.Dup = 2;
    t.Offset_Fre = 0.6;
    t.ID = 77;
    t.Valid = 0;
    t.compand = 1;
    // Zero is set on purpose: the channels filled from the template show 0, whereas an untouched
    // one such as position 2 has -1.
    t.Call_ID_Index = 0;
    DefaultChannel() = t;
    ASSERT_TRUE(hrx::SaveDefaultChannel());

    hrx::InitChannelData(*cp);
    struct Want {
        int position;
        double rx;
        QString name;
    };
    // Four positions are filled: the first two channels and the two VFOs at 4000 and 4001. They
    // alternate between the midpoints of the first two bands, and the ID is one more than the
    // position.
    for (const Want& w :
         {Want{0, 440.0, u"Channel 1"_s}, Want{1, 155.0, u"Channel 2"_s},
          Want{4000, 440.0, u"Channel VFO A"_s}, Want{4001, 155.0, u"Channel VFO B"_s}}) {
        const ChannelData& c = cp->ChannelData[w.position];
        EXPECT_EQ(c.ID, w.position + 1);
        EXPECT_EQ(c.Valid, 1);
        EXPECT_DOUBLE_EQ(c.RX_Fre, w.rx);
        EXPECT_EQ(c.Dup, 0);
        EXPECT_DOUBLE_EQ(c.Offset_Fre, 0.0);
        EXPECT_EQ(c.TXCC, 1);
        EXPECT_EQ(c.Name.text(), w.name);
        EXPECT_EQ(c.Power, 0);
        EXPECT_EQ(c.CC, 5);
        EXPECT_EQ(c.compand, 1);
        EXPECT_EQ(c.Call_ID_Index, 0); // copied from the template
    }
    EXPECT_EQ(cp->ChannelData[2].Call_ID_Index, -1);
    EXPECT_EQ(cp->ChannelData[2].Valid, 0);
}

TEST(DefaultChannelUse, NewChannelTakesTheNextFreeNameOfTheSeries) {
    const ProgramDirs dirs;
    auto cp = std::make_unique<hrx::Codeplug>();
    hrx::InitDefaultChannel(hrx::test::StartupProgram());
    // Power 1 differs from the built-in 2, so the check below shows that the new channel copies
    // the current template.
    DefaultChannel().Power = 1;
    // Both fields are set because a name counts as taken only together with a channel in use,
    // which is how these cases are built.
    auto use = [&](int position, const QString& name) {
        cp->ChannelData[position].Valid = 1;
        cp->ChannelData[position].Name.set(name);
    };
    use(0, u"Channel 1"_s);
    use(1, u"Channel 2"_s);
    // Row 5 is position 4; the channel after it must count as taken.
    use(5, u"Channel 3"_s);

    ChannelData c{};
    // The last argument is a row counted from 1. Names 1 to 3 are taken, the third by a channel
    // after this row, so the search has to cover the whole list before it settles on 4.
    hrx::NewChannelFromDefault(*cp, c, 5);
    EXPECT_EQ(c.ID, 5);
    // The channel comes back not in use although the template's Valid is 1, so putting it into use
    // is left to the caller.
    EXPECT_EQ(c.Valid, 0);
    EXPECT_EQ(c.TXCC, 1);
    EXPECT_EQ(c.Power, 1);
    EXPECT_EQ(c.Name.text(), u"Channel 4");
    // The name takes up characters 0 to 8, and the rest of the field must be null so that nothing
    // of a longer name remains.
    EXPECT_EQ(c.Name.raw().at(9), QChar(u'\0'));

    // The record being named does not block its own name.
    use(4, u"Channel 4"_s);
    hrx::NewChannelFromDefault(*cp, c, 5);
    EXPECT_EQ(c.Name.text(), u"Channel 4");
}
