// The simulated radio itself, where the other link tests lean on it: wire pacing and its
// traffic counts, the memory dump, and the standalone hrx_simradio program.

#include "linktestenv.h"
#include "simradio.h"

#include "link/codeplugexchange.h"

#include "codec/codecstate.h"
#include "core/lists/writerefusal.h"
#include "core/records/codeplug.h"
#include "core/records/defaults.h"
#include "core/records/programstate.h"
#include "files/container.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

using namespace hrx;
using namespace hrx::test;
using namespace Qt::StringLiterals;
using namespace std::chrono;

namespace {

// The length of the radio's answer to a frame.
uint64_t ReplyLength(const QByteArray& frame) {
    if (frame == "PROGRAM") return 3;
    if (frame.startsWith('\x02')) return 16;
    if (frame.startsWith('R')) return 24;
    return 1;
}

TEST(LinkSimRadio, PacedRepliesWaitForTheWireAndTheTurnaround) {
    LinkEnv env(2000);
    SimRadio radio;
    ASSERT_TRUE(radio.isOpen());
    radio.paced = true;
    radio.baud = 9600; // about a millisecond a byte, so the wire time shows beside the noise
    radio.turnaround = milliseconds(5);
    auto working = std::make_unique<Codeplug>();
    CodecState st;
    CodeplugExchange ex(*working, st, env.link);
    ASSERT_TRUE(ex.Start(ExchangeKind::RadioInfo, radio.slavePath()));
    const auto start = steady_clock::now();
    ASSERT_EQ(RunExchange(ex), std::optional<bool>(true)) << env.reports.join(u"|"_s).toStdString();
    const auto wall = steady_clock::now() - start;

    // Link, identify, the password block, the information block's lines, END.
    ASSERT_GE(radio.frames.size(), 5u);
    EXPECT_EQ(radio.frameCount, radio.frames.size());
    uint64_t in = 0;
    uint64_t out = 0;
    for (const QByteArray& f : radio.frames) {
        in += uint64_t(f.size());
        out += ReplyLength(f);
    }
    EXPECT_EQ(radio.bytesIn, in);
    EXPECT_EQ(radio.bytesOut, out);
    const nanoseconds best = radio.wireTime(in + out) + radio.frames.size() * radio.turnaround;
    EXPECT_EQ(duration_cast<milliseconds>(radio.wireTime(96)).count(), 100); // 10 bits a byte
    EXPECT_GE(wall, best);
    EXPECT_LT(wall, best + seconds(2)) << "paced far slower than the wire";
}

TEST(LinkSimRadio, MemoryDumpKeepsTheLinesInUse) {
    SimRadio radio;
    radio.setBytes(0x10, QByteArray("\x01\x02", 2));
    radio.setBytes(0x7000000, QByteArray(16, '\xFF'));
    radio.setBytes(0x18280000 + 15, QByteArray("\x7F", 1));
    radio.setBytes(0x4000, QByteArray(16, '\0')); // written, but all zero: not kept
    const QByteArray dump = radio.saveImage();

    SimRadio copy;
    copy.setBytes(0x20, QByteArray("old", 3)); // replaced, not merged
    ASSERT_TRUE(copy.loadImage(dump));
    EXPECT_EQ(copy.lines().size(), 3u);
    for (const uint32_t a : {0x10u, 0x7000000u, 0x18280000u})
        EXPECT_EQ(copy.bytes(a, 16), radio.bytes(a, 16)) << std::hex << a;
    EXPECT_EQ(copy.bytes(0x20, 3), QByteArray(3, '\0'));

    const QByteArray bad[] = {QByteArray(), "not a dump", dump.left(dump.size() - 1)};
    for (const QByteArray& b : bad) {
        EXPECT_FALSE(copy.loadImage(b)) << b.size();
        EXPECT_EQ(copy.lines().size(), 3u) << "a refused dump leaves the memory";
    }
}

// The program of its own: it serves the dump it was given, prints its pseudo-terminal, and
// keeps its memory in the dump it was told to when it is stopped.
TEST(LinkSimRadio, StandaloneToolServesAndSavesItsMemory) {
    LinkEnv env;
    QByteArray block;
    for (int i = 0; i < 256; ++i)
        block.append(char(i));
    block.replace(0x28, 4, QByteArray(4, '\0')); // no password
    SimRadio source;
    source.setBytes(0x4F80000, block);
    QTemporaryDir dir;
    const QString in = dir.filePath(u"in.img"_s);
    const QString out = dir.filePath(u"out.img"_s);
    {
        QFile file(in);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(source.saveImage());
    }

    QProcess tool;
    tool.start(QStringLiteral(HRX_SIMRADIO_TOOL), {u"--image"_s, in, u"--save"_s, out});
    ASSERT_TRUE(tool.waitForStarted());
    ASSERT_TRUE(tool.waitForReadyRead(10000)) << tool.readAllStandardError().toStdString();
    const QString path = QString::fromLocal8Bit(tool.readLine().trimmed());
    ASSERT_TRUE(path.startsWith(u"/dev/"_s)) << path.toStdString();

    auto working = std::make_unique<Codeplug>();
    CodecState st;
    {
        CodeplugExchange ex(*working, st, env.link);
        ASSERT_TRUE(ex.Start(ExchangeKind::RadioInfo, path));
        ASSERT_EQ(RunExchange(ex), std::optional<bool>(true))
            << env.reports.join(u"|"_s).toStdString();
    }
    EXPECT_EQ(st.CommData.bytesAt(0x4F80000, 256), block);

    tool.terminate();
    ASSERT_TRUE(tool.waitForFinished(10000));
    EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    QFile saved(out);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    SimRadio back;
    ASSERT_TRUE(back.loadImage(saved.readAll()));
    EXPECT_EQ(back.bytes(0x4F80000, 256), block);
}

// Started on a codeplug file, the tool holds what a write of that codeplug would leave.
TEST(LinkSimRadio, StandaloneToolHoldsACodeplugFile) {
    LinkEnv env;
    QTemporaryDir dir;
    const QString path = dir.filePath(u"radio.rdt"_s);
    auto cur = std::make_unique<Codeplug>();
    InitCodeplugDefaults(*cur);
    cur->ChannelData[7].Valid = 1;
    cur->ChannelData[7].RX_Fre = 438.5;
    cur->ChannelData[7].Name.set(u"From file"_s);
    {
        auto pre = std::make_unique<Codeplug>(*cur);
        ASSERT_TRUE(SaveFileData(path, *cur, *pre, PackOptions{}))
            << env.reports.join(u"|"_s).toStdString();
    }

    QProcess tool;
    tool.start(QStringLiteral(HRX_SIMRADIO_TOOL), {u"--codeplug"_s, path});
    ASSERT_TRUE(tool.waitForStarted());
    ASSERT_TRUE(tool.waitForReadyRead(30000)) << tool.readAllStandardError().toStdString();
    const QString device = QString::fromLocal8Bit(tool.readLine().trimmed());

    auto read = std::make_unique<Codeplug>();
    InitCodeplugDefaults(*read);
    CodecState st;
    st.CommObj = {.RxContacts = 0, .OtherData = 1, .NxdnRx = 0};
    {
        CodeplugExchange ex(*read, st, env.link);
        ASSERT_TRUE(ex.Start(ExchangeKind::Read, device)) << device.toStdString();
        ASSERT_EQ(RunExchange(ex), std::optional<bool>(true))
            << env.reports.join(u"|"_s).toStdString();
    }
    tool.terminate();
    EXPECT_TRUE(tool.waitForFinished(10000));
    EXPECT_EQ(read->ChannelData[7].Valid, 1);
    EXPECT_EQ(read->ChannelData[7].Name.text(), u"From file"_s);
    EXPECT_DOUBLE_EQ(read->ChannelData[7].RX_Fre, 438.5);
    EXPECT_EQ(read->ChannelData[8].Valid, cur->ChannelData[8].Valid);
}

// The codeplug scripts/simradio starts the radio with: it opens, the radio takes it, and a
// write of what is read back from it passes the write's list checks.
TEST(LinkSimRadio, ShippedSampleCodeplugHoldsWhatAWriteNeeds) {
    LinkEnv env;
    QFile file(QStringLiteral(HRX_DATA_DIR "/sample.rdt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    OpenedFile opened = ReadCodeplugFile(file.readAll(), "CP1252", BandLimits{});
    ASSERT_TRUE(opened.ok) << opened.message.toStdString();
    Codeplug& cp = *opened.image;
    EXPECT_EQ(WriteRefusalText(cp), QString());
    EXPECT_GT(cp.SelfCodeData[0].Valid, 0);
    EXPECT_GT(cp.Contacts[0].Valid, 0);
    EXPECT_GT(cp.zones[0].Valid, 0);
    ASSERT_GT(cp.zones[0].CH_Count, 0);
    EXPECT_GT(cp.ChannelData[cp.zones[0].CH_Index[0]].Valid, 0) << "the zone's channel is used";
    SimRadio radio;
    EXPECT_TRUE(radio.loadCodeplug(cp));
}

} // namespace
