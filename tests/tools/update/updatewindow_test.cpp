// The update window's controller end to end: a project built from a ".bin" file and written
// to the simulated radio, the model refusal, the read with the codeplug's save question, a
// write read back, the radio's run of 15s, a radio that stops answering, sends half a reply
// or a wrong sum, and the tree, the address box and the delete dialog.

#include "updatetestenv.h"

#include "linktestenv.h"
#include "simradio.h"
#include "simupdate.h"

#include "tools/update/updateform.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace hrx;
using namespace hrx::test;
using namespace Qt::StringLiterals;

namespace {

std::optional<bool> RunJob(const UpdateJob& job, SimRadio& radio, UpdateExchange& ex) {
    if (!ex.Open(job, radio.slavePath(), u"921600"_s)) return std::nullopt;
    std::optional<bool> result;
    QEventLoop loop;
    QObject::connect(&ex, &UpdateExchange::finished, &loop, [&](bool ok) {
        result = ok;
        loop.quit();
    });
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    QTimer::singleShot(0, &ex, &UpdateExchange::StartUpdate);
    loop.exec();
    return result;
}

// The frames the radio received that are exactly `frame`.
long Sent(const SimRadio& radio, const QByteArray& frame) {
    return long(std::count(radio.frames.begin(), radio.frames.end(), frame));
}

const QString RelinkQuestion = u"Check Link.Check whether the current serial port settings are "
                               u"correct,Retry or cancel?"_s;

class UpdateWindowTest : public ::testing::Test {
protected:
    // A job run as the update window runs it: each question to link again answered Cancel
    // (its texts kept in `asked`), and after a read that succeeded the pages taken into the
    // project.
    struct WindowRun {
        std::optional<bool> ok;
        QStringList asked;
    };
    WindowRun RunAsTheWindow(const UpdateJob& job, SimRadio& radio) {
        WindowRun run;
        UpdateExchange ex(linkEnv.link);
        QObject::connect(&ex, &UpdateExchange::relinkRequired, &ex, [&](const QString& text) {
            run.asked << text;
            QTimer::singleShot(0, &ex, [&ex] { ex.ProvideRelink(false); });
        });
        run.ok = RunJob(job, radio, ex);
        if (run.ok == true && job.kind == UpdateKindRead) form.TakeRead(ex.slotBuffer());
        return run;
    }

    LinkEnv linkEnv;
    UpdateEnv env; // after the link's: the messages go here
    UpdateProject project;
    QString version;
    UpdateForm form{linkEnv.link, project, version};
};

// The port box starts at the port of the radio exchanges, also one the listing does not show
// beside a built-in UART; opening writes no port, choosing another one in the box does.
TEST(UpdateWindowPorts, BoxStartsAtTheLinksPortAndOnlyAChoiceWritesIt) {
    FakePortListing uart({{u"/dev/ttyS0"_s, {}, {}}});
    LinkEnv linkEnv;
    linkEnv.link.ComPort = u"/dev/pts/77"_s;
    UpdateProject project;
    QString version;
    UpdateForm form(linkEnv.link, project, version);
    form.InitCommList();
    EXPECT_EQ(form.portBox().names(), (QStringList{u"/dev/ttyS0"_s, u"/dev/pts/77"_s}));
    EXPECT_EQ(form.portBox().current(), 1);
    EXPECT_EQ(form.port(), u"/dev/pts/77"_s);
    EXPECT_EQ(linkEnv.storedPort(), u"<none>"_s);
    form.choosePort(0);
    EXPECT_EQ(form.port(), u"/dev/ttyS0"_s);
    EXPECT_EQ(linkEnv.storedPort(), u"/dev/ttyS0"_s);
}

TEST_F(UpdateWindowTest, ProjectFromABinFileIsWrittenToTheRadio) {
    const QByteArray bin = Counting(70, 3);
    ASSERT_TRUE(form.AddBlock(env.write(u"firmware.bin"_s, bin)));
    EXPECT_EQ(form.MakeBinImage(), bin);

    const auto job = form.WriteJob();
    ASSERT_TRUE(job);
    EXPECT_EQ(job->packets.size(), 3u);
    SimUpdateRadio r;
    UpdateExchange ex(linkEnv.link);
    EXPECT_EQ(RunJob(*job, r.radio, ex), true);
    EXPECT_EQ(r.radio.bytes(DefaultBlockAddress, 70), bin);
    EXPECT_EQ(r.radio.bytes(DefaultBlockAddress + 70, 26), QByteArray(26, '\0'))
        << "last page padded";
    EXPECT_EQ(r.update.packets.size(), 3u);
    EXPECT_TRUE(env.reports.contains(u"Write Complete!"_s));
}

TEST_F(UpdateWindowTest, ProjectForAnotherModelIsRefusedByTheRadiosIdentity) {
    ASSERT_TRUE(form.AddBlock(env.write(u"a.bin"_s, Counting(32))));
    project.header.TargetModel.set(u"HRX-7K1"_s);
    const auto job = form.WriteJob();
    ASSERT_TRUE(job);
    SimUpdateRadio r;
    UpdateExchange ex(linkEnv.link);
    EXPECT_EQ(RunJob(*job, r.radio, ex), false);
    EXPECT_TRUE(r.update.packets.empty());
    EXPECT_TRUE(env.reports.contains(u"Model Error.\nRadio:HRX-5N3"_s));
    EXPECT_FALSE(env.reports.contains(u"Write Complete!"_s));
    EXPECT_FALSE(UpdateExchange::Busy());
    EXPECT_TRUE(PortIsFree(r.radio.slavePath()));
}

// A block that ends with the last byte of the sixth page is written and read back into the
// project; one that ends a byte later is beyond the pages a read brings.
TEST_F(UpdateWindowTest, WrittenBlockIsReadBackUpToTheLastPage) {
    const QByteArray bin = Counting(160, 9);
    ASSERT_TRUE(form.AddBlock(env.write(u"a.bin"_s, bin)));
    form.setStartText(u"20"_s); // bytes 0x20 to 0xBF: pages 1 to 5

    SimUpdateRadio r;
    const auto write = form.WriteJob();
    ASSERT_TRUE(write);
    EXPECT_EQ(RunAsTheWindow(*write, r.radio).ok, true);
    EXPECT_EQ(r.update.packets.size(), 5u);
    EXPECT_EQ(r.radio.bytes(0x20, 160), bin);
    EXPECT_TRUE(PortIsFree(r.radio.slavePath()));

    project.data.fill('\0');
    UpdateCodeplugHooks unchanged;
    unchanged.codeplugChanged = [] { return false; };
    const auto read = form.ReadJob(unchanged);
    ASSERT_TRUE(read);
    const WindowRun readRun = RunAsTheWindow(*read, r.radio);
    EXPECT_EQ(readRun.ok, true);
    EXPECT_TRUE(readRun.asked.isEmpty());
    EXPECT_EQ(r.update.pageRequests, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(project.data, bin);
    EXPECT_EQ(env.reports, (QStringList{u"Write Complete!"_s, u"Read Complete!"_s}));
    EXPECT_TRUE(PortIsFree(r.radio.slavePath()));

    form.setStartText(u"21"_s);
    env.reports.clear();
    EXPECT_FALSE(form.ReadJob(unchanged));
    EXPECT_EQ(env.reports, QStringList{BlocksOutsideReadPagesText()});
}

// The radio answers 15 to a packet 20 times: each is resent and the 21st send is taken. A
// 21st 15 gives up: the question to link again, and Cancel ends the write without a message.
TEST_F(UpdateWindowTest, TwentyFifteensAreResentAndTheNextGivesUp) {
    ASSERT_TRUE(form.AddBlock(env.write(u"a.bin"_s, Counting(32))));
    const auto job = form.WriteJob();
    ASSERT_TRUE(job);
    ASSERT_EQ(job->packets.size(), 1u);
    const QByteArray packet = UpdateDataPacket(0x8020000, Counting(32));
    for (const bool taken : {true, false}) {
        SCOPED_TRACE(taken);
        env.reports.clear();
        SimUpdateRadio r;
        r.update.naksBeforeAccept = taken ? 20 : 0;
        r.update.alwaysNak = !taken;
        const WindowRun run = RunAsTheWindow(*job, r.radio);
        EXPECT_EQ(run.ok, taken);
        EXPECT_EQ(Sent(r.radio, packet), 21);
        EXPECT_EQ(r.update.packets.size(), taken ? 1u : 0u);
        EXPECT_EQ(run.asked, taken ? QStringList() : QStringList{RelinkQuestion});
        EXPECT_EQ(env.reports, taken ? QStringList{u"Write Complete!"_s} : QStringList());
        EXPECT_FALSE(UpdateExchange::Busy());
        EXPECT_TRUE(PortIsFree(r.radio.slavePath()));
    }
}

// No answer, half a reply or a page with a wrong sum, three times in a row: a write asks to
// link again (Cancel: no message), a read ends with "Communication Error!" and leaves the
// project as it was; either way the port is closed.
TEST_F(UpdateWindowTest, RadioFaultsEndWithAMessageAndThePortClosed) {
    using Action = SimRadio::Action;
    linkEnv.link.Timeouts.readMs = 10; // every case waits out its time-outs three times
    const QByteArray bin = Counting(64, 1);
    ASSERT_TRUE(form.AddBlock(env.write(u"a.bin"_s, bin)));
    form.setStartText(u"40"_s);
    UpdateCodeplugHooks unchanged;
    unchanged.codeplugChanged = [] { return false; };
    const auto write = form.WriteJob();
    const auto read = form.ReadJob(unchanged);
    ASSERT_TRUE(write && read);
    struct Case {
        const char* what;
        bool reading;
        QByteArray frame;
        Action action;
    };
    const Case cases[] = {
        {"write, no answer to the identify", false, QByteArray(1, '\x02'), Action::Drop},
        {"write, half the identify reply", false, QByteArray(1, '\x02'), Action::Half},
        {"write, no answer to a packet", false, UpdateDataPacket(0x60, bin.mid(32)), Action::Drop},
        {"read, no answer to page 2", true, QByteArray("\x02\0\x02\x06", 4), Action::Drop},
        {"read, half of page 2", true, QByteArray("\x02\0\x02\x06", 4), Action::Half},
        {"read, page 2 with a wrong sum", true, QByteArray("\x02\0\x02\x06", 4),
         Action::CorruptSum},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        env.reports.clear();
        SimUpdateRadio r;
        r.radio.setBytes(0, Counting(192, 100));
        r.radio.filter = [&](const QByteArray& frame) {
            return frame == c.frame ? c.action : Action::Answer;
        };
        const WindowRun run = RunAsTheWindow(c.reading ? *read : *write, r.radio);
        EXPECT_EQ(run.ok, false);
        EXPECT_EQ(Sent(r.radio, c.frame), 3);
        if (c.reading) {
            EXPECT_TRUE(run.asked.isEmpty());
            EXPECT_EQ(env.reports, QStringList{u"Communication Error!"_s});
            EXPECT_FALSE(r.update.ended) << "no end byte after a failed read";
        } else {
            EXPECT_EQ(run.asked, QStringList{RelinkQuestion});
            EXPECT_TRUE(env.reports.isEmpty());
        }
        EXPECT_EQ(project.data, bin);
        EXPECT_FALSE(UpdateExchange::Busy());
        EXPECT_TRUE(PortIsFree(r.radio.slavePath()));
    }
}

TEST_F(UpdateWindowTest, ReadAsksToSaveTheCodeplugAndRefillsTheBlocks) {
    ASSERT_TRUE(form.AddBlock(env.write(u"a.bin"_s, Counting(40))));
    form.setStartText(u"20"_s);

    int codeplugSaves = 0;
    UpdateCodeplugHooks hooks;
    hooks.codeplugChanged = [] { return true; };
    Answer answer = Answer::Cancel;
    hooks.askSave = [&](const QString&) { return answer; };
    hooks.saveCodeplug = [&] {
        ++codeplugSaves;
        return true;
    };
    EXPECT_FALSE(form.ReadJob(hooks)) << "Cancel stops";
    answer = Answer::Yes;
    const auto job = form.ReadJob(hooks);
    ASSERT_TRUE(job);
    EXPECT_EQ(codeplugSaves, 1) << "Yes saves the codeplug the question names";
    EXPECT_FALSE(QFile::exists(env.path(u"New.spi"_s)));

    SimUpdateRadio r;
    r.radio.setBytes(0, Counting(192, 100));
    UpdateExchange ex(linkEnv.link);
    EXPECT_EQ(RunJob(*job, r.radio, ex), true);
    form.TakeRead(ex.slotBuffer());
    EXPECT_EQ(project.data, Counting(40, 100 + 0x20));

    // A block beyond the pages the radio gives back is refused before the port opens.
    form.setStartText(u"08020000"_s);
    env.reports.clear();
    hooks.codeplugChanged = [] { return false; };
    EXPECT_FALSE(form.ReadJob(hooks));
    EXPECT_EQ(env.reports, QStringList{BlocksOutsideReadPagesText()});
}

TEST_F(UpdateWindowTest, TreeAddressBoxAndDeleteDialog) {
    EXPECT_FALSE(form.WriteJob());
    EXPECT_EQ(env.reports, QStringList{u"Please Open Program Update File!"_s});

    EXPECT_EQ(UpdateForm::GetInfoIndex(u"N0"_s), -1);
    EXPECT_EQ(UpdateForm::GetInfoIndex(u"N07"_s), 7);
    EXPECT_EQ(UpdateForm::GetInfoIndex(u"N012"_s), 12);

    QString typed;
    for (QChar c : u"0a1fz"_s)
        if (const auto k = UpdateForm::FilterAddressKey(c)) typed += *k;
    EXPECT_EQ(typed, u"0A1F"_s);

    ASSERT_TRUE(form.AddBlock(env.write(u"a.bin"_s, Counting(4))));
    ASSERT_TRUE(form.AddBlock(env.write(u"b.bin"_s, Counting(4))));
    form.selectNode(u"N01"_s);
    form.setStartText(typed);
    EXPECT_EQ(project.blocks[1].StartAddress, 0xA1F);
    EXPECT_EQ(form.treeNodes()[2].text, u"b.bin--00000A1F"_s);
    EXPECT_EQ(form.treeNodes()[0].text, u"New.spi--000000"_s);
    form.selectNode(u"N0"_s);
    EXPECT_EQ(form.selectedBlock(), 1) << "the root changes nothing";
    env.reports.clear();
    EXPECT_FALSE(form.WriteJob());
    EXPECT_EQ(env.reports,
              QStringList{u"The data block start address is not page-aligned, please check!"_s});

    // Delete: a second a.bin block, then the whole name, then the last block.
    project.blocks.push_back(project.blocks[0]);
    project.blocks[2].StartAddress = 0x8020040;
    DeleteBlockForm del(project);
    ASSERT_EQ(del.nodes().size(), 5u);
    EXPECT_EQ(del.nodes()[0].key, u"N0001"_s);
    EXPECT_EQ(del.nodes()[1].key, u"N00010"_s);
    EXPECT_EQ(del.nodes()[0].text, u"a.bin"_s);
    del.Delete(0);
    ASSERT_EQ(project.blocks.size(), 1u);
    EXPECT_EQ(project.blocks[0].FileName.text(), u"b.bin"_s);
    del.Delete(1);
    EXPECT_TRUE(project.blocks.empty());
    EXPECT_FALSE(form.hasBlocks());
}

} // namespace
