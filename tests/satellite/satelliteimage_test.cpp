// The satellite table's texts and the 25-slot radio image built from it.

#include "link/satellitesend.h"
#include "satellite/satelliteimage.h"
#include "satellite/satellitetable.h"

#include "codec/pagedimage.h"

#include <gtest/gtest.h>

using namespace hrx;
using namespace Qt::StringLiterals;

namespace {

SatelliteInfo Marked(const QString& name, const QString& line1 = u"24001.50000000  .00000123"_s) {
    SatelliteInfo row = ClearedSatelliteRow();
    row.isOk = 1;
    row.TLE_Name.set(name);
    row.TLE_Line1.set(line1);
    row.TLE_Line2.set(u" 51.6416 247.4627 0006703 130.5360 325.0288 15.7212539156353"_s);
    return row;
}

// Slots count from 0 and are 512 bytes each, so slot 1 starts at byte 512.
QByteArray Slot(const QByteArray& image, int k) {
    return image.mid(k * SatelliteSlotBytes, SatelliteSlotBytes);
}

TEST(SatelliteTable, ClearedRowsAndTexts) {
    SatelliteTable table;
    ClearSatelliteTable(table);
    const SatelliteInfo& row = table[199];
    // A cleared frequency is the text "0", not an empty text. The two differ in the radio image:
    // "0" becomes zero bytes, an empty text four ff bytes.
    EXPECT_EQ(row.rxFreq1.text(), u"0"_s);
    EXPECT_EQ(row.AprsTxFreq.text(), u"0"_s);
    EXPECT_TRUE(row.TLE_Name.isEmpty());
    EXPECT_EQ(row.isOk, 0);

    // The digits are the low nine bits in octal, and the letter tells the halves apart: 19 is 2 *
    // 8 + 3, hence D023N, and 531 is 512 + 19, hence D023I.
    EXPECT_EQ(DcsText(0), u"D000N"_s);
    EXPECT_EQ(DcsText(19), u"D023N"_s);
    EXPECT_EQ(DcsText(531), u"D023I"_s);
    EXPECT_EQ(DcsText(1023), u"D777I"_s);
    EXPECT_EQ(DcsText(1024), QString());
    // Checks the way back at both ends of each half, where an error in the 512 offset would show.
    for (int i : {0, 19, 511, 512, 531, 1023})
        EXPECT_EQ(DcsIndexOf(DcsText(i)), i);
    EXPECT_FALSE(DcsIndexOf(u"D080N"_s)); // 8 is no octal digit
    EXPECT_FALSE(DcsIndexOf(u"d023N"_s));
    EXPECT_EQ(CtcssText(1), u"67.0"_s);
    EXPECT_EQ(CtcssIndexOf(u"254.1"_s), 50);
    // The text is compared as it stands, without trimming, so a leading blank makes it unknown.
    EXPECT_FALSE(CtcssIndexOf(u" 67.0"_s));

    // Flags and types outside their lists show item 0.
    EXPECT_EQ(WriteFlagText(2), u"No"_s);
    EXPECT_EQ(WriteFlagText(-1), u"No"_s);
    EXPECT_EQ(ToneTypeText(3), u"Off"_s);
    EXPECT_EQ(ToneTypeText(2), u"Dcs"_s);

    // Widths: a 51st character of a name is dropped, full element lines are kept whole.
    SatelliteInfo r;
    r.TLE_Name.set(QString(51, u'N'));
    r.TLE_Line1.set(QString(25, u'1'));
    r.TLE_Line2.set(QString(60, u'2'));
    EXPECT_EQ(r.TLE_Name.text().size(), 50);
    EXPECT_EQ(r.TLE_Line1.text().size(), 25);
    EXPECT_EQ(r.TLE_Line2.text().size(), 60);
}

TEST(SatelliteImage, FrequencyBytes) {
    // The number is stored as 32 bits with the lowest byte first: 14588000 is 0xDE9860, hence 60
    // 98 de 00.
    EXPECT_EQ(SatelliteFrequencyBytes(u"14588000"_s), QByteArray::fromHex("6098de00"));
    EXPECT_EQ(SatelliteFrequencyBytes(u"0"_s), QByteArray::fromHex("00000000"));
    EXPECT_EQ(SatelliteFrequencyBytes(QString()), QByteArray::fromHex("ffffffff"));
    // A fraction is rounded to a whole number, and a half goes to the even neighbour: 145.5 rises
    // to 146 (0x92), while 144.5 falls to 144 (0x90).
    EXPECT_EQ(SatelliteFrequencyBytes(u"145.5"_s), QByteArray::fromHex("92000000")); // 146
    EXPECT_EQ(SatelliteFrequencyBytes(u"144.5"_s), QByteArray::fromHex("90000000")); // 144
    EXPECT_EQ(SatelliteFrequencyBytes(u"-1"_s), QByteArray::fromHex("ffffffff"));
    // Only a hand-made file holds these: no number, no frequency.
    EXPECT_EQ(SatelliteFrequencyBytes(u"abc"_s), QByteArray::fromHex("ffffffff"));
    // This reads as a number in exponent form, but one far beyond 32 bits, so it is treated like
    // text that is no number.
    EXPECT_EQ(SatelliteFrequencyBytes(u"9e99"_s), QByteArray::fromHex("ffffffff"));
}

TEST(SatelliteImage, SlotLayout) {
    SatelliteTable table;
    ClearSatelliteTable(table);
    // The reference is to the row inside the table, so the settings below go straight into what
    // the image is built from.
    SatelliteInfo& row = table[0] = Marked(u"SAUDISAT 1C"_s);
    row.rxFreq1.set(QString());
    row.txFreq1.set(u"14585000"_s);
    row.TxCdt = 2;
    row.RxCdt = 1;
    row.EnCtc = 23;
    row.DeCtc = 9;
    row.EnDcs = 531;
    row.DeDcs = 19;
    row.AprsTxFreq.set(u"14582500"_s);
    row.ArmTxCdt = 1;
    row.ArmCtc = 50;
    row.ArmDcs = 1023;

    const QByteArray image = BuildSatelliteImage(table);
    ASSERT_EQ(image.size(), 12800);
    const QByteArray slot = Slot(image, 0);
    EXPECT_EQ(slot.left(8), "SAUDISAT"); // 11 characters, the first 8 written
    EXPECT_EQ(slot.mid(8, 25), "24001.50000000  .00000123");
    EXPECT_EQ(slot.mid(33, 60), " 51.6416 247.4627 0006703 130.5360 325.0288 15.7212539156353");
    // The texts end at 8 + 25 + 60 = 93; three zero bytes bring the frequencies to offset 96, a
    // multiple of four.
    EXPECT_EQ(slot.mid(93, 3), QByteArray(3, '\0'));
    EXPECT_EQ(slot.mid(96, 4), QByteArray::fromHex("ffffffff"));
    EXPECT_EQ(slot.mid(100, 4), SatelliteFrequencyBytes(u"14585000"_s));
    // One byte each for TxCdt, RxCdt, EnCtc and DeCtc: 2, 1, 23 (0x17) and 9.
    EXPECT_EQ(slot.mid(104, 4), QByteArray::fromHex("02011709"));
    // The DCS indexes take two bytes, low byte first: 531 is 0x0213, so 13 02, and 19 is 0x0013,
    // so 13 00.
    EXPECT_EQ(slot.mid(108, 4), QByteArray::fromHex("13021300")); // D023I, D023N
    EXPECT_EQ(slot.mid(112, 4), SatelliteFrequencyBytes(u"14582500"_s));
    // ArmTxCdt 1 and ArmCtc 50 (0x32) take a byte each, then ArmDcs 1023 (0x03ff) follows as ff
    // 03.
    EXPECT_EQ(slot.mid(116, 4), QByteArray::fromHex("0132ff03"));
    EXPECT_EQ(slot.mid(120), QByteArray(392, '\0'));
    EXPECT_EQ(image.mid(512), QByteArray(12800 - 512, '\0'));

    // A short name is followed by zero bytes.
    table[0].TLE_Name.set(u"ISS"_s);
    // The length is given because the text holds zero bytes, at the first of which a plain literal
    // would end.
    EXPECT_EQ(Slot(BuildSatelliteImage(table), 0).left(8), QByteArray("ISS\0\0\0\0\0", 8));
}

TEST(SatelliteImage, WhichRowsTakeSlots) {
    SatelliteTable table;
    ClearSatelliteTable(table);
    EXPECT_EQ(BuildSatelliteImage(table), QByteArray(12800, '\0')); // nothing marked: all zero

    table[0] = Marked(u"A"_s);
    table[3] = Marked(u"NOLINE"_s, QString()); // marked, no element line 1: no slot
    table[5] = Marked(u"B"_s);
    table[6] = Marked(u"C"_s);
    table[6].isOk = 2; // only 1 marks
    table[7] = Marked(u"D"_s);
    QByteArray image = BuildSatelliteImage(table);
    // Slots are filled without gaps: rows 0, 5 and 7 take slots 0, 1 and 2, and the skipped rows
    // leave no empty slot between them.
    EXPECT_EQ(Slot(image, 0).at(0), 'A');
    EXPECT_EQ(Slot(image, 1).at(0), 'B');
    EXPECT_EQ(Slot(image, 2).at(0), 'D');
    EXPECT_EQ(image.mid(3 * 512), QByteArray(22 * 512, '\0'));

    // More than 25 writable rows: the first 25 in index order.
    for (int i = 0; i < 30; ++i)
        table[size_t(10 + i)] = Marked(u"S%1"_s.arg(i));
    // 33 rows now qualify: the three from before and S0 to S29. 22 slots remain for the new ones,
    // so S22 to S29 are left out.
    image = BuildSatelliteImage(table);
    EXPECT_EQ(image.size(), 12800);
    EXPECT_EQ(Slot(image, 24).left(3), "S21"); // slots 3 to 24 take S0 to S21
}

TEST(SatelliteSend, BlocksAndProgress) {
    PagedImage image(0, 0x53C0000);
    image.setBytes(SatelliteAreaBegin, QByteArray(12800, '\x5A'));
    SatelliteSend send;
    // Puts the sender at the first block; each Next() then moves it on by one.
    send.Restart();
    std::vector<int> shown;
    int frames = 0;
    for (;;) {
        const SatelliteSend::Step step = send.Next(image);
        // The percentage is read before the frame is tested, because the closing step has no frame
        // but may still carry one.
        if (step.percent) shown.push_back(*step.percent);
        if (!step.frame) break;
        const QByteArray& f = *step.frame;
        ASSERT_EQ(f.size(), 24);
        // Bytes 1 to 4 hold the block's address, highest byte first, and it rises by 16 with each
        // frame.
        EXPECT_EQ(uint32_t(uint8_t(f[1])) << 24 | uint32_t(uint8_t(f[2])) << 16 |
                      uint32_t(uint8_t(f[3])) << 8 | uint8_t(f[4]),
                  SatelliteAreaBegin + 16u * uint32_t(frames));
        ++frames;
    }
    // 12800 bytes in blocks of 16 make 800 frames.
    EXPECT_EQ(frames, 800);
    // 0 was already shown; every whole percentage once, 100 at the last block and the end.
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), 1);
    EXPECT_EQ(shown.back(), 100);
    EXPECT_EQ(SatelliteWritePercent(0x4A80010), 0); // 0.125
    // The last block starts 12784 bytes into the area. One percent is 128 bytes, so this is
    // 99.875, which rounds to 100.
    EXPECT_EQ(SatelliteWritePercent(0x4A831F0), 100);
    EXPECT_EQ(SatelliteWritePercent(0x4A80000 + 64), 0);  // 0.5 to even
    EXPECT_EQ(SatelliteWritePercent(0x4A80000 + 192), 2); // 1.5 to even
}

} // namespace
