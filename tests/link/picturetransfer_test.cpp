// Picture read and write (exchange kinds 7 and 8) against the simulated radio.

#include "linktestenv.h"
#include "simradio.h"

#include "link/codeplugexchange.h"
#include "link/picturetransfer.h"

#include "codec/codecstate.h"
#include "core/records/codeplug.h"

#include <gtest/gtest.h>

#include <memory>

using namespace hrx;
using namespace hrx::test;

namespace {

// Fills a picture area with bytes that depend on position and seed, so frames put in the wrong
// order or taken from another picture show up. With seed 1 the first three bytes are 1 >> 3 = 0,
// 32 >> 3 = 4 and 63 >> 3 = 7.
QByteArray Pattern(int seed) {
    QByteArray b(PicAreaBytes, '\0');
    for (int i = 0; i < b.size(); ++i)
        b[i] = char((i * 31 + seed) >> 3);
    return b;
}

} // namespace

TEST(PictureTransfer, FramesProgressAndAgain) {
    PictureTransfer t;
    t.Reset(2, Pattern(1));
    const auto first = t.Next(true);
    ASSERT_TRUE(first);
    // 57 is the letter W, 04080000 the address with its high byte first, and 10 the count of data
    // bytes, 16.
    EXPECT_EQ(first->bytes.left(6).toHex(), "570408000010");
    EXPECT_EQ(first->bytes.mid(6, 16), Pattern(1).left(16));
    EXPECT_EQ(t.Progress(), 0);
    EXPECT_FALSE(t.Progress()) << "each value once";
    t.Again();
    EXPECT_EQ(t.Next(true)->address, 0x4080000u) << "the frame without an answer goes again";
    // Starts at 1 for the first frame; its repetition is not counted. 2560 frames of 16 bytes
    // cover 40960 bytes.
    int frames = 1;
    std::optional<int> last;
    while (const auto f = t.Next(false)) {
        ++frames;
        // Progress() is empty while the percentage has not changed, so the last value seen is
        // kept.
        if (const auto p = t.Progress()) last = p;
    }
    EXPECT_EQ(frames, 2560);
    EXPECT_EQ(last, 100);
}

TEST(PictureTransfer, ReadAndWriteOverTheRadio) {
    LinkEnv env;
    SimRadio radio;
    auto cp = std::make_unique<Codeplug>();
    CodecState st;

    // Read the boot picture.
    radio.setBytes(0x3F80000, Pattern(7));
    {
        CodeplugExchange ex(*cp, st, env.link);
        ex.SetPicture(0);
        ASSERT_TRUE(ex.Start(ExchangeKind::PictureRead, radio.slavePath()));
        EXPECT_EQ(RunExchange(ex), true);
    }
    EXPECT_EQ(GetPicFromCommData(st.CommData, 0), Pattern(7));
    ASSERT_EQ(radio.readAddresses.size(), 2560u);
    EXPECT_EQ(radio.readAddresses.front(), 0x3F80000u);
    // The last of 2560 reads starts 2559 * 16 = 0x9FF0 bytes after the first.
    EXPECT_EQ(radio.readAddresses.back(), 0x3F89FF0u);
    EXPECT_EQ(radio.frames.back(), "END");
    EXPECT_TRUE(env.reports.isEmpty());

    // Write the second standby picture.
    {
        CodeplugExchange ex(*cp, st, env.link);
        ex.SetPicture(2, Pattern(9));
        ASSERT_TRUE(ex.Start(ExchangeKind::PictureWrite, radio.slavePath()));
        EXPECT_EQ(RunExchange(ex), true);
    }
    EXPECT_EQ(radio.bytes(0x4080000, PicAreaBytes), Pattern(9));
    EXPECT_EQ(WithoutResends(radio.written).size(), 2560u);

    // A radio that stops answering: the read fails with the read failure text.
    radio.silent = true;
    // The environment is shared by all three exchanges; clearing leaves just what the failing read
    // reports.
    env.reports.clear();
    {
        CodeplugExchange ex(*cp, st, env.link);
        ex.SetPicture(1);
        ASSERT_TRUE(ex.Start(ExchangeKind::PictureRead, radio.slavePath()));
        EXPECT_EQ(RunExchange(ex), false);
    }
    EXPECT_EQ(env.reports, QStringList{QStringLiteral("T2006")});
}
