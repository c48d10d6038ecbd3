// The frames of the codeplug exchange and the checks of the radio's replies.

#include "link/frames.h"

#include <gtest/gtest.h>

using namespace hrx;
using namespace Qt::StringLiterals;

namespace {

QByteArray Hex(const char* hex) {
    return QByteArray::fromHex(hex);
}

// A read reply for `address` with data 00 01 .. 0F.
QByteArray ReadReply(uint32_t address) {
    QByteArray data;
    for (int i = 0; i < 16; ++i)
        data.append(char(i));
    // A read reply has the same layout as a write frame: six head bytes, 16 data bytes, the sum
    // and 06. The write builder can therefore play the radio's part.
    return MakeWriteFrame(address, data);
}

TEST(LinkFrames, FramesAreByteExact) {
    EXPECT_EQ(MakeLinkFrame(), "PROGRAM");
    EXPECT_EQ(MakeIdentFrame(), Hex("02"));
    EXPECT_EQ(MakeEndFrame(), "END");
    // The address follows 52 with its highest byte first, and the closing 10 is the length, 16
    // bytes.
    EXPECT_EQ(MakeReadFrame(0x4F80020), Hex("5204F8002010"));
    const QByteArray w = ReadReply(0x01020304);
    ASSERT_EQ(w.size(), 24);
    // Byte 0, the 57, is not part of the sum checked below, which starts at the address.
    EXPECT_EQ(w.left(6), Hex("570102030410"));
    // 1+2+3+4 + 0x10 + (0+...+15) = 146
    EXPECT_EQ(uint8_t(w.at(22)), 146);
    EXPECT_EQ(w.at(23), '\x06');
}

TEST(LinkFrames, ByteSumRules) {
    const QByteArray b = Hex("0102030405");
    // Both ends are included: 02 + 03 + 04 = 9.
    EXPECT_EQ(GetByteSum(b, 1, 3), 9);
    EXPECT_EQ(GetByteSum(b, 0, 0), 1 + 2 + 3); // 0 = the third-last byte
    // A start behind the end sums nothing.
    EXPECT_EQ(GetByteSum(b, 3, 1), 0);
    EXPECT_EQ(GetByteSum(Hex("FF02"), 0, 1), 1); // modulo 256
    // Bytes 0 to 2 add up to 6, which is compared with byte 3; the AA after it plays no part.
    EXPECT_TRUE(CheckReplySum(Hex("01020306AA"), 0, 2, 3));
    // 0s stand for the third-last (sum end) and the second-last (sum) byte.
    EXPECT_TRUE(CheckReplySum(Hex("0102030606"), 0, 0, 0));
    EXPECT_FALSE(CheckReplySum(Hex("0102030706"), 0, 0, 0));
}

TEST(LinkFrames, AckAndLinkReplyNeedTheExactLength) {
    EXPECT_TRUE(IsReplyAck(Hex("06"), 0));
    EXPECT_FALSE(IsReplyAck(Hex("0606"), 0));
    EXPECT_FALSE(IsReplyAck(Hex("15"), 0));
    // The second argument is the number of echoed bytes in front of the reply, here the three of
    // "END".
    EXPECT_TRUE(IsReplyAck("END" + Hex("06"), 3));
    EXPECT_TRUE(CheckLinkReply("ZR" + Hex("06"), 0));
    EXPECT_FALSE(CheckLinkReply("ZR" + Hex("15"), 0));
    EXPECT_TRUE(CheckLinkReply("PROGRAMZR" + Hex("06"), 7));
    // The echo is compared too, not just skipped: one wrong letter in it rejects a reply that is
    // otherwise good.
    EXPECT_FALSE(CheckLinkReply("PROGRAXZR" + Hex("06"), 7));
    EXPECT_FALSE(CheckLinkReply("ZR" + Hex("06"), 7));
}

TEST(LinkFrames, IdentifyReplyFields) {
    // I, "HRX-5N3", band 2, "V100", NXDN 1, spare, 06
    const QByteArray reply = "IHRX-5N3" + Hex("02") + "V100" + Hex("010006");
    const auto ident = GetRadioIdent(reply, 0);
    ASSERT_TRUE(ident);
    EXPECT_EQ(ident->model, u"HRX-5N3"_s);
    EXPECT_EQ(ident->bandCode, 2);
    EXPECT_EQ(ident->version, u"V100"_s);
    EXPECT_TRUE(ident->nxdn);

    QByteArray gaps = reply;
    gaps[10] = 0; // "V", 0, "0", "0"
    // A zero inside the version is left out and the characters after it are kept, whereas the
    // model ends at an FF byte, as the "HR" below shows.
    EXPECT_EQ(GetRadioIdent(gaps, 0)->version, u"V00"_s);
    QByteArray noModel = reply;
    noModel[1] = 0;
    // A zero in the model's first place gives an empty model, but the reply as a whole is still
    // accepted.
    EXPECT_EQ(GetRadioIdent(noModel, 0)->model, QString());
    QByteArray cut = reply;
    cut[3] = char(0xFF);
    EXPECT_EQ(GetRadioIdent(cut, 0)->model, u"HR"_s);

    EXPECT_FALSE(GetRadioIdent(reply.left(15), 0));
    QByteArray noAck = reply;
    noAck[15] = 0;
    EXPECT_FALSE(GetRadioIdent(noAck, 0));
    // One echoed byte, the 02 of the identify command, precedes the reply.
    EXPECT_TRUE(GetRadioIdent(MakeIdentFrame() + reply, 1));
}

TEST(LinkFrames, ReadReplyChecks) {
    const uint32_t a = 0x4F80020;
    const QByteArray good = ReadReply(a);
    EXPECT_TRUE(CheckReadReply(good, 0, a));
    EXPECT_FALSE(CheckReadReply(good, 0, a + 16)) << "answers another address";
    QByteArray badSum = good;
    // Only the sum is altered; address, length and the closing 06 stay valid, so the rejection can
    // come from the sum check alone.
    badSum[22] = char(badSum.at(22) + 1);
    EXPECT_FALSE(CheckReadReply(badSum, 0, a));
    QByteArray badEnd = good;
    badEnd[23] = 0x15;
    EXPECT_FALSE(CheckReadReply(badEnd, 0, a));
    EXPECT_FALSE(CheckReadReply(good.left(23), 0, a));
    // The echoed read command is six bytes long, hence the offset 6 in the calls below.
    const QByteArray echoed = MakeReadFrame(a) + good;
    EXPECT_TRUE(CheckReadReply(echoed, 6, a));
    EXPECT_EQ(ReplyAddress(echoed, 6), a);
    EXPECT_EQ(ReplyData(echoed, 6), good.mid(6, 16));
}

TEST(LinkFrames, RadioPassword) {
    auto reply = [](const QByteArray& field) {
        QByteArray data(16, '\0');
        // The password field is bytes 8 to 11 of the block. Each field has four bytes, so the data
        // keeps its 16 and the frame its length.
        data.replace(8, 4, field);
        return MakeWriteFrame(0x4F80020, data);
    };
    struct Case {
        QByteArray field;
        QString entered;
        QString password;
        bool ok;
    } cases[] = {
        {Hex("00313233"), u"x"_s, QString(), true}, // starts with 0: none
        {"1234", u"1234"_s, u"1234"_s, true},
        {"1234", u"1234 "_s, u"1234"_s, false},           // the caller strips the entry
        {"abcd", u"ABCD"_s, u"abcd"_s, false},            // case counts
        {"12" + Hex("FF") + "4", u"12"_s, u"12"_s, true}, // ends at a byte above 254
        {"12  ", u"12"_s, u"12"_s, true},                 // trailing blanks go
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field.toHex().toStdString());
        EXPECT_EQ(RadioPasswordFromReply(reply(c.field), 0), c.password);
        // In the first case the field starts with a zero, so there is no password and even the
        // entry "x" passes.
        EXPECT_EQ(CheckRadioPassword(reply(c.field), 0, c.entered), c.ok);
    }
}

} // namespace
