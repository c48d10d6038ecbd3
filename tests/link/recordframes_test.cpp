// The frames of the tool windows' list reads, the voice data and the playback mode, and the
// tests of the radio's replies to them.

#include "link/frames.h"
#include "link/recordframes.h"

#include <gtest/gtest.h>

using namespace hrx;

namespace {

constexpr auto First = RecordList::First;
constexpr auto Second = RecordList::Second;

TEST(RecordFrames, RequestsAreByteExact) {
    struct Case {
        QByteArray frame;
        const char* hex;
    };
    // Numbers travel top byte first, and the second list sets 80 in the byte after the letter:
    // entry 300 is 0000012c in one list and 8000012c in the other. The play/stop frames end in a
    // sum that counts the leading 5a too: 5a+00+01+11+70+01 = dd, and dc when the flag byte is 00.
    const Case cases[] = {
        {MakeAprsLinkFrame(), "6b61707273"},
        {MakeKindRecordFrame(), "6b696e647265636f7264"},
        {MakePlayModeFrame(), "7265636f7264696e67"},
        {MakeRecordCountFrame(First), "580000000006"},
        {MakeRecordCountFrame(Second), "588000000006"},
        {MakeRecordInfoFrame(), "6806"},
        {MakeRecordEntryFrame(First, 300), "560000012c06"},
        {MakeRecordEntryFrame(Second, 300), "568000012c06"},
        {MakeRecordChunkFrame(First, 2, 0), "4d000000020000000020"},
        {MakeRecordChunkFrame(First, 2, 0xE0), "4d00000002000000e020"},
        {MakeRecordChunkFrame(Second, 2, 0x20), "4d800000020000002020"},
        // Entry 258 from unit 20.
        {MakeVoiceBlockFrame(258, 20), "4d000001020000001414"},
        {MakePlayStopFrame(70000, true), "5a0001117001dd06"},
        {MakePlayStopFrame(70000, false), "5a0001117000dc06"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.frame.toHex(), QByteArray(c.hex)) << c.hex;
}

// The second argument of a check is the position where the reply starts, so an echoed request is
// skipped by its length: 2 for the info frame, 5 for the link frame. From there the reply must
// fill the rest exactly, which is why 0606 is no acknowledgement.
TEST(RecordFrames, SingleByteAnswersAndTheKindReply) {
    EXPECT_TRUE(CheckRecordAck0A(QByteArray::fromHex("0a"), 0));
    EXPECT_TRUE(CheckRecordAck0B(QByteArray::fromHex("0b"), 0));
    EXPECT_TRUE(CheckRecordAck06(QByteArray::fromHex("06"), 0));
    EXPECT_FALSE(CheckRecordAck06(QByteArray::fromHex("0606"), 0));
    EXPECT_TRUE(
        CheckRecordAck0A(MakeRecordInfoFrame() + QByteArray::fromHex("0a"), 2)); // behind an echo
    EXPECT_TRUE(CheckRecordLinkReply(MakeAprsLinkFrame() + "ZR\x06", 5));
    EXPECT_TRUE(CheckRecordLinkReply("ZR\x06", 0));
    EXPECT_FALSE(CheckRecordLinkReply("ZR\x15", 0));

    // The middle byte is the value, and only 00 and 01 are taken. A 02, a wrong end byte and a
    // byte too many each give nullopt, which has to be kept apart from the valid answer 0.
    EXPECT_EQ(CheckRecordReply_r(QByteArray::fromHex("720106"), 0), 1);
    EXPECT_EQ(CheckRecordReply_r(QByteArray::fromHex("720006"), 0), 0);
    EXPECT_EQ(CheckRecordReply_r(QByteArray::fromHex("720206"), 0), std::nullopt);
    EXPECT_EQ(CheckRecordReply_r(QByteArray::fromHex("720105"), 0), std::nullopt);
    EXPECT_EQ(CheckRecordReply_r(QByteArray::fromHex("72010600"), 0), std::nullopt);
}

TEST(RecordFrames, CountRepliesOfBothLists) {
    // The count leaves out the mark: 0000012c is 300, and 80000100 from the second list is 256.
    EXPECT_EQ(CheckRecordReply_X(QByteArray::fromHex("580000012c06"), 0, First), 300);
    EXPECT_EQ(CheckRecordReply_X(QByteArray::fromHex("588000010006"), 0, Second), 256);
    // The mark tells the lists apart; a list 1 count keeps its top byte below 80.
    EXPECT_EQ(CheckRecordReply_X(QByteArray::fromHex("588000010006"), 0, First), std::nullopt);
    EXPECT_EQ(CheckRecordReply_X(QByteArray::fromHex("580000012c06"), 0, Second), std::nullopt);
    EXPECT_EQ(CheckRecordReply_X(QByteArray::fromHex("580000012c07"), 0, First), std::nullopt);
    EXPECT_EQ(CheckRecordReply_X(QByteArray::fromHex("5800000006"), 0, First), std::nullopt);
}

TEST(RecordFrames, InfoReplyGivesItsSixteenBytes) {
    const QByteArray reply = "H" + QByteArray("AB12CD34EF56GH78") + QByteArray::fromHex("06");
    EXPECT_EQ(CheckRecordReply_H(reply, 0), QByteArray("AB12CD34EF56GH78"));
    EXPECT_EQ(CheckRecordReply_H(reply.left(17), 0), std::nullopt);
}

// head holds the letter and the marked entry number, five bytes in hex; with 32 content bytes and
// the 06 the reply is 38 long. The content starts at 0x40, so its first byte shows whether the
// head was skipped correctly.
QByteArray EntryReply(const char* head) {
    QByteArray raw;
    for (int i = 0; i < 32; ++i)
        raw.append(char(0x40 + i));
    return QByteArray::fromHex(head) + raw + QByteArray::fromHex("06");
}

TEST(RecordFrames, EntryRepliesMustAnswerTheEntryAskedFor) {
    const QByteArray five = EntryReply("5600000005");
    // The last two arguments are the list's count and the entry asked for. Entries count from
    // zero, so entry 5 fits a list of 10 but not one of 5, and 300 is the last of 301.
    EXPECT_TRUE(CheckRecordReply_V(five, 0, First, 10, 5));
    EXPECT_FALSE(CheckRecordReply_V(five, 0, First, 10, 4)); // asked for entry 4
    EXPECT_FALSE(CheckRecordReply_V(five, 0, First, 5, 5));  // beyond the list
    EXPECT_FALSE(CheckRecordReply_V(five, 0, Second, 10, 5));
    EXPECT_EQ(RecordEntryRaw(five, 0).size(), 32);
    EXPECT_EQ(RecordEntryRaw(five, 0).at(0), 0x40);

    const QByteArray second = EntryReply("568000012c");
    EXPECT_TRUE(CheckRecordReply_V(second, 0, Second, 301, 300));
    EXPECT_FALSE(CheckRecordReply_V(second, 0, First, 0x7FFFFFFF, 300));
    EXPECT_FALSE(CheckRecordReply_V(second.left(37), 0, Second, 301, 300));
}

TEST(RecordFrames, ChunkRepliesBelongToTheListOfTheirMark) {
    QByteArray chunk = QByteArray::fromHex("4d00000002000000e020");
    for (int i = 0; i < 32; ++i)
        chunk.append(char(i));
    chunk.append('\x55'); // not tested
    chunk.append('\x06');
    ASSERT_EQ(chunk.size(), RecordChunkReplyLength);
    EXPECT_TRUE(CheckRecordReply_M3(chunk, 0, First));
    EXPECT_FALSE(CheckRecordReply_M3(chunk, 0, Second));
    EXPECT_EQ(RecordChunkData(chunk, 0).at(31), 31);
    // Only the mark byte changes, and the same content now belongs to the second list.
    chunk[1] = char(0x80);
    EXPECT_TRUE(CheckRecordReply_M3(chunk, 0, Second));
    EXPECT_FALSE(CheckRecordReply_M2(chunk, 0));
}

QByteArray VoiceBlock(char mark) {
    QByteArray block = MakeVoiceBlockFrame(258, 20);
    block[1] = mark;
    for (int i = 0; i < VoiceBlockBytes; ++i)
        block.append(char(i * 7));
    // The mark is set before the sum is taken, so a block with mark 80 carries a matching sum and
    // is refused for its mark alone.
    block.append(char(GetByteSum(block, 1, 329)));
    block.append('\x06');
    return block;
}

TEST(RecordFrames, VoiceBlocksAreSummed) {
    const QByteArray block = VoiceBlock('\0');
    ASSERT_EQ(block.size(), VoiceBlockReplyLength);
    EXPECT_TRUE(CheckRecordReply_M2(block, 0));
    EXPECT_EQ(VoiceBlockData(block, 0).size(), VoiceBlockBytes);
    QByteArray wrong = block;
    wrong[200] = char(wrong.at(200) + 1);
    EXPECT_FALSE(CheckRecordReply_M2(wrong, 0));
    EXPECT_FALSE(CheckRecordReply_M2(VoiceBlock(char(0x80)), 0)); // the APRS log's form
    EXPECT_FALSE(CheckRecordReply_M2(block.left(331), 0));
}

TEST(RecordFrames, ShortVoiceChunkOfTheCodeplugExchange) {
    QByteArray chunk = QByteArray::fromHex("4d000000010000000010");
    for (int i = 0; i < 16; ++i)
        chunk.append(char(i));
    // The sum covers bytes 1 to 25, leaving out the 4d, and lands at index 26, with 06 at 27.
    // Raising byte 26 therefore spoils the sum itself, and left(27) drops only the 06.
    chunk.append(char(GetByteSum(chunk, 1, 25)));
    chunk.append('\x06');
    ASSERT_EQ(chunk.size(), 28);
    EXPECT_TRUE(CheckRecordReply_M(chunk, 0));
    QByteArray bad = chunk;
    bad[26] = char(bad.at(26) + 1);
    EXPECT_FALSE(CheckRecordReply_M(bad, 0));
    EXPECT_FALSE(CheckRecordReply_M(chunk.left(27), 0));
}

} // namespace
