// The update exchange against the simulated radio over a pseudo-terminal: the write with and
// without the identify step, the model check, the radio's 15, the page read and the endings.

#include "linktestenv.h"
#include "simradio.h"
#include "simupdate.h"

#include "link/updateexchange.h"
#include "link/updateframes.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

using namespace hrx;
using namespace hrx::test;
using namespace Qt::StringLiterals;

namespace {

// Builds n packets at consecutive 32-byte addresses with running byte values: the second starts at
// 0x40 and holds 0x20 to 0x3F. The values wrap after 8 packets, from where the data repeats.
std::vector<UpdatePacket> Packets(int n, uint32_t first = 0x20) {
    std::vector<UpdatePacket> packets;
    for (int i = 0; i < n; ++i) {
        QByteArray data(32, '\0');
        for (int j = 0; j < 32; ++j)
            data[j] = char(i * 32 + j);
        packets.push_back({first + uint32_t(32 * i), data});
    }
    return packets;
}

// Runs the exchange from its start command to finished(); nullopt when it did not end.
std::optional<bool> RunUpdate(UpdateExchange& ex, int limitMs = 20000) {
    // Stays empty when the time limit quits the loop, so a hang differs from an exchange that
    // ended with false.
    std::optional<bool> result;
    QEventLoop loop;
    QObject::connect(&ex, &UpdateExchange::finished, &loop, [&](bool ok) {
        result = ok;
        loop.quit();
    });
    QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
    // Started from inside the loop: if finished() came while StartUpdate was still running before
    // exec, the quit would be lost and the test would wait for the limit.
    QTimer::singleShot(0, &ex, &UpdateExchange::StartUpdate);
    loop.exec();
    return result;
}

} // namespace

TEST(UpdateFrames, PacketAndPageFrames) {
    UpdatePacket p{0x20, QByteArray(32, '\xFF')};
    const QByteArray f = MakeUpdateDataFrame(p);
    ASSERT_EQ(f.size(), UpdatePacketBytes);
    // The address goes lowest byte first, so 0x20 follows the leading 01 as 20 00 00 00.
    EXPECT_EQ(f.left(5).toHex(), "0120000000");
    EXPECT_EQ(uint8_t(f.at(37)), 0x00); // 0x20 + 32 x 0xFF = 0x2000
    EXPECT_EQ(uint8_t(f.at(38)), 0x20);
    EXPECT_EQ(f.at(39), '\x06');
    // The page number goes high byte first, the opposite of the address in a data packet.
    EXPECT_EQ(MakePageReadFrame(0x0102).toHex(), "02010206");
    const QByteArray reply = MakePageReply(3, QByteArray(32, '\x41'));
    EXPECT_EQ(reply.size(), UpdatePageReplyBytes);
    EXPECT_EQ(CheckPageReply(reply, 0, 3), QByteArray(32, '\x41'));
    // The reply is whole and its sum is right, but it carries page 3, so asking for page 4 must
    // refuse it.
    EXPECT_FALSE(CheckPageReply(reply, 0, 4));
    QByteArray bad = reply;
    // Byte 10 lies in the data; turning 'A' into 'B' raises the sum by one while the stored sum
    // stays.
    bad[10] = 'B';
    EXPECT_FALSE(CheckPageReply(bad, 0, 3));
}

TEST(UpdateExchange, WriteIdentifiesThenSendsEveryPacket) {
    LinkEnv env;
    SimUpdateRadio r;
    UpdateExchange ex(env.link);
    std::vector<int> progress;
    QObject::connect(&ex, &UpdateExchange::progressChanged, [&](int p) { progress.push_back(p); });
    UpdateJob job{UpdateKindWrite, false, u"HRX-5N3"_s, Packets(3), 6};
    ASSERT_TRUE(ex.Open(job, r.radio.slavePath(), u"921600"_s));
    EXPECT_EQ(RunUpdate(ex), true);
    // UPDATE, the identify byte, three packets and the end byte make 6; a late reply can add
    // resends, hence "at least".
    ASSERT_GE(r.radio.frames.size(), 6u);
    EXPECT_EQ(r.radio.frames[0], "UPDATE");
    EXPECT_EQ(r.radio.frames[1], QByteArray(1, '\x02'));
    ASSERT_EQ(r.update.packets.size(), 3u);
    // The data of a packet depends only on its index, so Packets(1)[0] equals the first of the
    // three sent. 3 x 32 = 96 bytes from 0x20 are compared.
    EXPECT_EQ(r.radio.bytes(0x20, 96),
              Packets(1)[0].data + Packets(3)[1].data + Packets(3)[2].data);
    EXPECT_EQ(r.radio.frames.back(), QByteArray(1, '\x18'));
    // With three packets each step is a quarter: 100 x 1 / 4 = 25, then 50 and 75. No 100 is
    // reported.
    EXPECT_EQ(progress, (std::vector<int>{25, 50, 75}));
    EXPECT_EQ(env.reports, QStringList{u"Write Complete!"_s});
    EXPECT_FALSE(UpdateExchange::Busy());
}

TEST(UpdateExchange, EchoModeReadsTheReplyBehindTheEchoedFrame) {
    LinkEnv env;
    SimUpdateRadio r;
    r.radio.echo = true;
    // Has to match the radio's echo setting above: the link must expect its own frame back before
    // the reply.
    env.link.NoEcho = false;
    UpdateExchange ex(env.link);
    ASSERT_TRUE(ex.Open({UpdateKindWrite, false, u"HRX-5N3"_s, Packets(2), 6}, r.radio.slavePath(),
                        u"921600"_s));
    EXPECT_EQ(RunUpdate(ex), true);
    EXPECT_EQ(r.update.packets.size(), 2u);
}

TEST(UpdateExchange, OlderProjectLinksWithProgramAndSkipsTheIdentify) {
    LinkEnv env;
    SimUpdateRadio r;
    // Without this the simulated update set does not recognise PROGRAM and the start would not be
    // taken as an update.
    r.update.loaderMode = true;
    UpdateExchange ex(env.link);
    ASSERT_TRUE(
        ex.Open({UpdateKindWrite, true, {}, Packets(1), 6}, r.radio.slavePath(), u"115200"_s));
    EXPECT_EQ(RunUpdate(ex), true);
    EXPECT_EQ(r.radio.frames[0], "PROGRAM");
    // A full packet straight after PROGRAM shows that no identify byte went out between them.
    EXPECT_EQ(r.radio.frames[1].size(), UpdatePacketBytes);
}

TEST(UpdateExchange, AnotherModelIsRefusedBeforeAnyPacket) {
    LinkEnv env;
    SimUpdateRadio r;
    r.radio.model = "HRX-9Z9";
    UpdateExchange ex(env.link);
    ASSERT_TRUE(ex.Open({UpdateKindWrite, false, u"HRX-5N3"_s, Packets(2), 6}, r.radio.slavePath(),
                        u"921600"_s));
    EXPECT_EQ(RunUpdate(ex), false);
    // The radio's memory must stay untouched, so the model is compared before the first packet is
    // sent.
    EXPECT_TRUE(r.update.packets.empty());
    EXPECT_EQ(env.reports, QStringList{u"Model Error.\nRadio:HRX-9Z9"_s});
}

TEST(UpdateExchange, FifteenResendsTheSamePacketAndIsBounded) {
    LinkEnv env;
    {
        SimUpdateRadio r;
        r.update.naksBeforeAccept = 3;
        UpdateExchange ex(env.link);
        ASSERT_TRUE(
            ex.Open({UpdateKindWrite, false, {}, Packets(1), 6}, r.radio.slavePath(), u"921600"_s));
        EXPECT_EQ(RunUpdate(ex), true);
        std::vector<QByteArray> sent;
        for (const QByteArray& f : r.radio.frames)
            if (f.size() == UpdatePacketBytes) sent.push_back(f);
        // Three refused sends and the one that is taken. They must be equal byte for byte, since a
        // resend repeats the same address and data.
        ASSERT_EQ(sent.size(), 4u);
        for (const QByteArray& f : sent)
            EXPECT_EQ(f, sent[0]);
    }
    // A radio that never takes the packet: after the bounded resends the write asks to link
    // again; without anyone to answer that counts as Cancel, and the exchange ends.
    env.reports.clear();
    SimUpdateRadio r;
    r.update.alwaysNak = true;
    UpdateExchange ex(env.link);
    ASSERT_TRUE(
        ex.Open({UpdateKindWrite, false, {}, Packets(1), 6}, r.radio.slavePath(), u"921600"_s));
    EXPECT_EQ(RunUpdate(ex), false);
    // Ending by Cancel is silent: the result is false, but no message is added.
    EXPECT_TRUE(env.reports.isEmpty());
    EXPECT_FALSE(UpdateExchange::Busy());
}

TEST(UpdateExchange, SilentRadioAsksToLinkAgainAndRetryStartsOver) {
    LinkEnv env;
    SimUpdateRadio r;
    r.radio.silent = true;
    UpdateExchange ex(env.link);
    int asked = 0;
    QObject::connect(&ex, &UpdateExchange::relinkRequired, &ex, [&](const QString& text) {
        ++asked;
        EXPECT_TRUE(text.startsWith(u"Check Link."_s));
        // The radio has to speak again before the retry, or the link would fail a second time and
        // `asked` would pass 1.
        r.radio.silent = false;
        // Answers from the event loop, after the signal handler has returned, as a window would.
        QTimer::singleShot(0, &ex, [&] { ex.ProvideRelink(true); });
    });
    ASSERT_TRUE(
        ex.Open({UpdateKindWrite, false, {}, Packets(2), 6}, r.radio.slavePath(), u"921600"_s));
    EXPECT_EQ(RunUpdate(ex), true);
    EXPECT_EQ(asked, 1);
    // The silence came before any packet was taken, so the full set is counted once, from the
    // second attempt.
    EXPECT_EQ(r.update.packets.size(), 2u);
}

TEST(UpdateExchange, ReadBringsThePagesAndASilentReadReportsTheError) {
    LinkEnv env;
    {
        SimUpdateRadio r;
        // 192 bytes are the 6 pages the job asks for. The values fall from 255 to 64 without
        // repeating, so a page put in the wrong place shows up.
        QByteArray memory(192, '\0');
        for (int i = 0; i < 192; ++i)
            memory[i] = char(255 - i);
        r.radio.setBytes(0, memory);
        UpdateExchange ex(env.link);
        ASSERT_TRUE(ex.Open({UpdateKindRead, false, {}, {}, 6}, r.radio.slavePath(), u"921600"_s));
        EXPECT_EQ(RunUpdate(ex), true);
        EXPECT_EQ(r.update.pageRequests, (std::vector<int>{0, 1, 2, 3, 4, 5}));
        EXPECT_EQ(ex.slotBuffer(), memory);
        EXPECT_EQ(env.reports, QStringList{u"Read Complete!"_s});
    }
    env.reports.clear();
    SimUpdateRadio r;
    r.update.loaderMode = false;
    // A silent read ends with an error, where a silent write asks to link again.
    r.radio.silent = true;
    UpdateExchange ex(env.link);
    bool ended = false;
    QObject::connect(&ex, &UpdateExchange::ending, [&] { ended = true; });
    ASSERT_TRUE(ex.Open({UpdateKindRead, false, {}, {}, 6}, r.radio.slavePath(), u"921600"_s));
    EXPECT_EQ(RunUpdate(ex), false);
    EXPECT_TRUE(ended) << "the progress window closes";
    EXPECT_EQ(env.reports, QStringList{u"Communication Error!"_s});
}

// A radio whose replies trickle in, a byte every 5 r (past the gap of r, never silent): the
// one-byte answer to the start goes through, but the rest of each 38-byte page is late, so
// the page is asked three times, within the pages' time, and the read ends with its message
// and the port closed.
TEST(UpdateExchange, TricklingPagesEndTheReadWithinTheReplyTime) {
    const int r = 10;
    LinkEnv env(r);
    SimUpdateRadio radio;
    radio.radio.trickleMs = 5 * r;
    UpdateExchange ex(env.link);
    ASSERT_TRUE(ex.Open({UpdateKindRead, false, {}, {}, 6}, radio.radio.slavePath(), u"921600"_s));
    QElapsedTimer clock;
    clock.start();
    // The limit lies well above the longest time allowed below. Reaching it would give an empty
    // result, not false.
    EXPECT_EQ(RunUpdate(ex, 8000), false);
    const qint64 ms = clock.elapsed();
    EXPECT_GE(ms, 3 * r);
    // Three requests, each with up to r for every reply byte and one more: 3 x 10 x 39 = 1170 ms,
    // plus 1500 ms of slack for a busy machine.
    EXPECT_LT(ms, 3 * r * (UpdatePageReplyBytes + 1) + 1500);
    // Page 0 is asked three times and page 1 not at all: the read must not go on without the page.
    EXPECT_EQ(radio.update.pageRequests, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(env.reports, QStringList{u"Communication Error!"_s});
    EXPECT_FALSE(UpdateExchange::Busy());
    EXPECT_TRUE(PortIsFree(radio.radio.slavePath()));
}

TEST(UpdateExchange, PortAndSpeedFailures) {
    LinkEnv env;
    UpdateExchange ex(env.link);
    EXPECT_FALSE(ex.Open({UpdateKindWrite, false, {}, Packets(1), 6}, u"/dev/nonexistent-port"_s,
                         u"921600"_s));
    ASSERT_EQ(env.reports.size(), 1);
    // Only the start is compared: the code and the port name.
    EXPECT_TRUE(env.reports[0].startsWith(u"T2002\n/dev/nonexistent-port"_s));
    SimUpdateRadio r;
    env.reports.clear();
    // This port exists, so the failure comes from the speed, which is not a number. The message
    // then has the code without a port name.
    EXPECT_FALSE(
        ex.Open({UpdateKindWrite, false, {}, Packets(1), 6}, r.radio.slavePath(), u"fast"_s));
    EXPECT_EQ(env.reports, QStringList{u"T2002"_s});
}
