// The voice-record window's exchanges against the simulated radio over a pseudo-terminal:
// the list read, the download of a record's audio, the playback commands and the END at the
// window's close.

#include "linktestenv.h"
#include "simradio.h"
#include "simrecords.h"

#include "link/frames.h"
#include "link/playqueue.h"
#include "link/recordexchange.h"
#include "link/recordframes.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

using namespace hrx;
using namespace hrx::test;
using namespace Qt::StringLiterals;

namespace {

// Runs the event loop until `signal` of `ex` fires (true) or `limitMs` pass (false).
template <typename Signal>
bool WaitFor(VoiceRecordExchange& ex, Signal signal, int limitMs = 20000) {
    bool fired = false;
    QEventLoop loop;
    // Only signals emitted after this point count. The exchanges therefore have to report their
    // end from the event loop, not from within the call that starts them.
    auto c = QObject::connect(&ex, signal, &loop, [&] {
        fired = true;
        loop.quit();
    });
    // The loop is the timer's receiver, so a timer still pending when the signal came first dies
    // with the loop.
    QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
    loop.exec();
    // The lambda refers to two local variables, so the connection must not outlive this call.
    QObject::disconnect(c);
    return fired;
}

struct RecordFixture {
    RecordFixture() : records(radio) {
        for (uint32_t i = 0; i < 3; ++i)
            records.records.push_back(
                VoiceEntryFormat0(10 + i, 21, 30, 2024, 5, 14, 9, int(i), 1, 1, 0x00123456));
        // Short time-outs keep the cases with a silent radio from taking as long as they would
        // with a real one.
        ex.setTimeouts(FastToolTimeouts);
        QObject::connect(&ex, &VoiceRecordExchange::listReadFinished,
                         [this](bool ok) { listOk = ok; });
        QObject::connect(&ex, &VoiceRecordExchange::playModeChanged,
                         [this](bool on) { playMode.push_back(on); });
    }
    // The read's messages come in the language `lang`.
    bool readList(int lang = 1) {
        const ScopedLanguage language(lang);
        // If the start fails, no signal follows, and waiting for one would just run into the
        // limit.
        if (!ex.StartListRead(radio.slavePath())) return false;
        // The start does not send the link frame; this call does. Posting it lets WaitFor()
        // connect first, so a quick end is not missed.
        QTimer::singleShot(0, &ex, &VoiceRecordExchange::SendLinkCmd);
        return WaitFor(ex, &VoiceRecordExchange::listReadFinished);
    }
    // The order of the members matters: records is built on radio and ex on env.link, so each has
    // to come after what it refers to.
    LinkEnv env;
    SimRadio radio;
    SimRecords records;
    VoiceRecordExchange ex{env.link};
    // Stays empty until the signal arrives, which tells a read that never ended from one that
    // ended as failed.
    std::optional<bool> listOk;
    std::vector<bool> playMode;
};

// The frames a complete list read sends, in order: link, record kind, entry count, the information
// frame if there is a key, then one request per entry. The playback mode frame is left to the
// caller, because not all reads reach it.
std::vector<QByteArray> ListFrames(int entries, bool key) {
    std::vector<QByteArray> frames = {MakeLinkFrame(), MakeKindRecordFrame(),
                                      MakeRecordCountFrame(RecordList::First)};
    if (key) frames.push_back(MakeRecordInfoFrame());
    for (int i = 0; i < entries; ++i)
        frames.push_back(MakeRecordEntryFrame(RecordList::First, i));
    return frames;
}

TEST(VoiceRecordExchange, ListReadEntersThePlaybackMode) {
    // Format 1 differs from format 0 by one more request, which fetches the drive key ahead of the
    // entries; format 0 leaves the key empty.
    for (const int format : {0, 1}) {
        RecordFixture f;
        f.records.listKind = format;
        ASSERT_TRUE(f.readList()) << format;
        EXPECT_EQ(f.listOk, true);
        EXPECT_EQ(f.env.reports, QStringList{u"Read Completed."_s});
        const VoiceRecordListDownload& list = f.ex.list();
        EXPECT_EQ(list.format, format);
        ASSERT_EQ(list.entries.size(), 3u);
        EXPECT_EQ(list.entries[2].number, 2);
        EXPECT_EQ(list.entries[2].raw, f.records.records[2]);
        EXPECT_EQ(list.driveKey, format == 1 ? QByteArray("AB12CD34EF56GH78") : QByteArray());
        std::vector<QByteArray> expected = ListFrames(3, format == 1);
        // The playback mode is asked for only after the last entry has arrived.
        expected.push_back(MakePlayModeFrame());
        EXPECT_EQ(WithoutRepeats(f.radio.frames), expected);
        EXPECT_EQ(f.playMode, std::vector<bool>{true});
        EXPECT_TRUE(f.records.playMode);
        EXPECT_FALSE(f.ex.running());
    }
}

// No entry, or no entry that the caller keeps: the read ends there, without the playback mode.
TEST(VoiceRecordExchange, EmptyListEndsWithoutThePlaybackMode) {
    {
        RecordFixture f;
        f.records.records.clear();
        ASSERT_TRUE(f.readList(2));
        EXPECT_EQ(f.listOk, true);
        EXPECT_EQ(f.env.reports, QStringList{u"读取完成。"_s});
        // With a count of zero the read stops right after the count frame.
        EXPECT_EQ(WithoutRepeats(f.radio.frames), ListFrames(0, false));
    }
    {
        RecordFixture f;
        int offered = -1;
        // The callback gets the complete list and returns how many entries it keeps. Returning 0
        // makes a list of three end like an empty one.
        f.ex.makeRecordList = [&](const VoiceRecordListDownload& list) {
            offered = int(list.entries.size());
            return 0;
        };
        ASSERT_TRUE(f.readList());
        EXPECT_EQ(offered, 3);
        EXPECT_EQ(WithoutRepeats(f.radio.frames), ListFrames(3, false));
        EXPECT_TRUE(f.playMode.empty());
    }
}

TEST(VoiceRecordExchange, SilenceEndsTheListReadByItsStep) {
    struct Case {
        // The first frame the radio leaves unanswered; it stays silent for everything after it as
        // well.
        QByteArray silentFrom;
        bool ok;
        QString text;
    };
    const Case cases[] = {
        {MakeLinkFrame(), false, u"Read Failed."_s},
        {MakeRecordCountFrame(RecordList::First), false, u"Read Failed."_s},
        // Where the read used to stop with the port closed and the window locked, it ends.
        {MakeKindRecordFrame(), false, u"Communication failed!"_s},
        {MakeRecordEntryFrame(RecordList::First, 1), false, u"Communication failed!"_s},
        // The list is in; a radio that does not take the playback mode still read it.
        {MakePlayModeFrame(), true, u"Read Completed."_s},
    };
    for (const Case& c : cases) {
        RecordFixture f;
        bool silent = false;
        f.radio.filter = [&](const QByteArray& frame) {
            // Once set, the flag stays set, so the repeats of the frame go unanswered too.
            silent = silent || frame == c.silentFrom;
            return silent ? SimRadio::Action::Drop : SimRadio::Action::Answer;
        };
        ASSERT_TRUE(f.readList()) << c.silentFrom.toStdString();
        EXPECT_EQ(f.listOk, c.ok) << c.silentFrom.toStdString();
        EXPECT_EQ(f.env.reports, QStringList{c.text}) << c.silentFrom.toStdString();
        ASSERT_GE(f.radio.frames.size(), 3u);
        EXPECT_EQ(f.radio.frames.back(), c.silentFrom);
        // The same frame is last and third from last: it was sent three times, and the read gave
        // up without trying a later step.
        EXPECT_EQ(f.radio.frames.end()[-3], c.silentFrom);
        EXPECT_FALSE(f.ex.running());
    }
}

// A line that is never silent: the radio answers every frame with 15s, one every 20 ms, for
// ever. Each reply read is dropped and the read goes on, but no longer than the long time-out
// x (3 + 1) from the link frame; after two resends the list read ends as failed, the port
// closed.
TEST(VoiceRecordExchange, EndlessBytesEndTheListReadWithinTheReplyTime) {
    RecordFixture f;
    f.radio.filter = [](const QByteArray&) { return SimRadio::Action::Nak; };
    f.radio.trickleMs = 20;
    f.radio.trickleForever = true;
    ASSERT_TRUE(f.ex.StartListRead(f.radio.slavePath()));
    QElapsedTimer clock;
    clock.start();
    QTimer::singleShot(0, &f.ex, &VoiceRecordExchange::SendLinkCmd);
    ASSERT_TRUE(WaitFor(f.ex, &VoiceRecordExchange::listReadFinished, 8000));
    const qint64 ms = clock.elapsed();
    // Three tries, each lasting one long time-out for every byte of the reply plus one more. With
    // a reply of 3 bytes that makes 3 * 4 = 12 long time-outs.
    const int bound = 3 * FastToolTimeouts.longMs * (LinkReplyLength + 1);
    EXPECT_GE(ms, bound);
    // The extra 1500 ms allow for delays of the machine; the lower bound shows that no try was cut
    // short.
    EXPECT_LT(ms, bound + 1500);
    EXPECT_EQ(f.listOk, false);
    EXPECT_EQ(f.env.reports, QStringList{u"Read Failed."_s});
    // The first link frame and its two resends, with nothing sent after them.
    EXPECT_EQ(f.radio.frames, std::vector<QByteArray>(3, MakeLinkFrame()));
    EXPECT_FALSE(f.ex.running());
    EXPECT_TRUE(PortIsFree(f.radio.slavePath()));
}

TEST(VoiceRecordExchange, ListReadAcrossAnEchoAndSplitReplies) {
    RecordFixture f;
    f.radio.echo = true;
    // The setting has to agree with the line: the radio sends back what it receives, and the
    // exchange must drop that echo before it looks for the reply.
    f.env.link.NoEcho = false;
    f.radio.filter = [](const QByteArray&) { return SimRadio::Action::Split; };
    ASSERT_TRUE(f.readList());
    EXPECT_EQ(f.listOk, true);
    ASSERT_EQ(f.ex.list().entries.size(), 3u);
    EXPECT_EQ(f.ex.list().entries[1].raw, f.records.records[1]);
}

// 16-bit samples as the radio sends them, counting up.
QByteArray Audio(int bytes) {
    // i * 13 alone would repeat every 256 bytes; adding i / 256 changes the pattern from one
    // stretch to the next, so a block stored in the wrong place is noticed.
    QByteArray a;
    for (int i = 0; i < bytes; ++i)
        a.append(char(i * 13 + i / 256));
    return a;
}

TEST(VoiceRecordExchange, DownloadAsksTwentyUnitsABlock) {
    RecordFixture f;
    // One unit is 16 bytes. 21 units are one more than a block holds, so a second request is
    // needed. Record 258 is 0x0102, whose two bytes differ, so swapped bytes in the frame would
    // show.
    f.records.audio[258] = Audio(21 * 16);
    ASSERT_TRUE(f.ex.StartDownload(f.radio.slavePath(), 258, 21));
    bool ok = false;
    QObject::connect(&f.ex, &VoiceRecordExchange::downloadFinished, [&](bool r) { ok = r; });
    ASSERT_TRUE(WaitFor(f.ex, &VoiceRecordExchange::downloadFinished));
    EXPECT_TRUE(ok);
    const std::vector<QByteArray> expected = {MakeVoiceBlockFrame(258, 0),
                                              MakeVoiceBlockFrame(258, 20)};
    EXPECT_EQ(WithoutRepeats(f.radio.frames), expected);
    const QByteArray& audio = f.ex.audio();
    // The 21 * 16 = 336 bytes of sound are followed by 321 zero bytes, 657 in all.
    ASSERT_EQ(audio.size(), 21 * 16 + 321);
    EXPECT_EQ(audio.left(21 * 16), Audio(21 * 16));
    EXPECT_EQ(audio.mid(21 * 16), QByteArray(321, '\0'));
    EXPECT_TRUE(f.env.reports.isEmpty());
}

TEST(VoiceRecordExchange, EmptyRecordEndsAtOnce) {
    RecordFixture f;
    bool ok = false;
    QObject::connect(&f.ex, &VoiceRecordExchange::downloadFinished, [&](bool r) { ok = r; });
    ASSERT_TRUE(f.ex.StartDownload(f.radio.slavePath(), 0, 0));
    // The end must be reported from the event loop even though there is nothing to fetch; a signal
    // sent during StartDownload() would come before this wait and be missed.
    ASSERT_TRUE(WaitFor(f.ex, &VoiceRecordExchange::downloadFinished));
    EXPECT_TRUE(ok);
    EXPECT_TRUE(f.radio.frames.empty());
    // Even an empty record gets the zero bytes that follow the sound.
    EXPECT_EQ(f.ex.audio(), QByteArray(321, '\0'));
    EXPECT_FALSE(f.ex.running());
}

// A block with a wrong sum is not taken, and a radio that keeps sending such blocks, or
// stops answering, ends the download as failed instead of holding the port for ever.
TEST(VoiceRecordExchange, DownloadFailsOnBadSumsAndSilence) {
    // The two failures strike at different points: wrong sums stop the download at its first
    // block, silence only at the second, after one good block.
    for (const bool silent : {false, true}) {
        RecordFixture f;
        f.records.audio[7] = Audio(40 * 16);
        f.records.badVoiceSum = !silent;
        f.radio.filter = [&](const QByteArray& frame) {
            // Only the request for unit 20 is dropped, so the block at unit 0 is answered as
            // usual.
            return silent && frame == MakeVoiceBlockFrame(7, 20) ? SimRadio::Action::Drop
                                                                 : SimRadio::Action::Answer;
        };
        std::optional<bool> ok;
        QObject::connect(&f.ex, &VoiceRecordExchange::downloadFinished, [&](bool r) { ok = r; });
        const ScopedLanguage chinese(2);
        ASSERT_TRUE(f.ex.StartDownload(f.radio.slavePath(), 7, 40));
        ASSERT_TRUE(WaitFor(f.ex, &VoiceRecordExchange::downloadFinished)) << silent;
        EXPECT_EQ(ok, false);
        EXPECT_EQ(f.env.reports, QStringList{u"通信失败！"_s});
        // In the silent case a good first block had already come in; a failed download must not
        // leave that part behind.
        EXPECT_TRUE(f.ex.audio().isEmpty());
        // Three tries of the block that got no good answer, and nothing after it.
        const QByteArray stuck = MakeVoiceBlockFrame(7, silent ? 20 : 0);
        EXPECT_EQ(std::count(f.radio.frames.begin(), f.radio.frames.end(), stuck), 3);
        EXPECT_EQ(f.radio.frames.back(), stuck);
    }
}

TEST(VoiceRecordExchange, PlaybackCommandsGoOutOneAfterAnother) {
    RecordFixture f;
    // Puts the simulated radio straight into the playback mode, which saves the list read that
    // would normally lead there.
    f.records.playMode = true;
    std::vector<std::pair<bool, int>> confirmed;
    QObject::connect(&f.ex, &VoiceRecordExchange::playConfirmed,
                     [&](bool playing, int seconds) { confirmed.emplace_back(playing, seconds); });
    std::optional<std::pair<bool, bool>> finished;
    QObject::connect(&f.ex, &VoiceRecordExchange::playCommandsFinished, [&](bool ok, bool left) {
        finished = {ok, left};
    });
    ASSERT_TRUE(f.ex.queue().add(PlayCommand::Play));
    ASSERT_TRUE(f.ex.queue().add(PlayCommand::Stop));
    ASSERT_TRUE(f.ex.queue().add(PlayCommand::End));
    // All three commands are queued before the start. The record number 70000 does not fit into 16
    // bits, so a frame that cut it short would differ from the expected one.
    ASSERT_TRUE(f.ex.StartPlayCommands(f.radio.slavePath(), 70000, 30));
    ASSERT_TRUE(WaitFor(f.ex, &VoiceRecordExchange::playCommandsFinished));
    const std::vector<QByteArray> expected = {MakePlayStopFrame(70000, true),
                                              MakePlayStopFrame(70000, false), MakeEndFrame()};
    EXPECT_EQ(WithoutRepeats(f.radio.frames), expected);
    // Play is confirmed with the 30 seconds given at the start, Stop with 0.
    EXPECT_EQ(confirmed, (std::vector<std::pair<bool, int>>{{true, 30}, {false, 0}}));
    EXPECT_EQ(f.playMode, std::vector<bool>{false});
    // The second value tells that the playback mode was left, which here is the work of the End
    // command.
    EXPECT_EQ(finished, (std::pair<bool, bool>{true, true}));
    EXPECT_FALSE(f.records.playMode);
    EXPECT_TRUE(f.env.reports.isEmpty());
}

TEST(VoiceRecordExchange, BusyRadioAndRepeatRequests) {
    {
        RecordFixture f;
        f.records.busy = true;
        std::optional<std::pair<bool, bool>> finished;
        QObject::connect(&f.ex, &VoiceRecordExchange::playCommandsFinished,
                         [&](bool ok, bool left) {
                             finished = {ok, left};
                         });
        f.ex.queue().add(PlayCommand::Stop);
        f.ex.queue().add(PlayCommand::End);
        ASSERT_TRUE(f.ex.StartPlayCommands(f.radio.slavePath(), 3, 10));
        ASSERT_TRUE(WaitFor(f.ex, &VoiceRecordExchange::playCommandsFinished));
        EXPECT_EQ(finished, (std::pair<bool, bool>{false, false}));
        EXPECT_EQ(f.env.reports, QStringList{u"Is Playing!"_s});
        // The refused Stop ends the run: End is still in the queue, but it is not sent, and the
        // playback mode counts as not left.
        EXPECT_EQ(WithoutRepeats(f.radio.frames).size(), 1u);
    }
    {
        RecordFixture f;
        int asked = 0;
        // An empty result hands the frame on to the simulation's usual answer, so only the first Z
        // frame gets the byte 0A.
        f.records.override = [&](const QByteArray& frame) -> std::optional<QByteArray> {
            // The counter goes up for Z frames only, because the test before it fails for all
            // others.
            if (frame.startsWith('Z') && asked++ == 0) return QByteArray("\x0A", 1);
            return std::nullopt;
        };
        f.ex.queue().add(PlayCommand::Play);
        ASSERT_TRUE(f.ex.StartPlayCommands(f.radio.slavePath(), 3, 10));
        ASSERT_TRUE(WaitFor(f.ex, &VoiceRecordExchange::playCommandsFinished));
        EXPECT_GE(asked, 2); // 0A, then the same frame again
        EXPECT_EQ(f.records.playing, 3);
    }
}

TEST(VoiceRecordExchange, CloseSendsEnd) {
    RecordFixture f;
    f.records.playMode = true;
    ASSERT_TRUE(f.ex.SendEndAndClose(f.radio.slavePath()));
    ASSERT_TRUE(WaitFor(f.ex, &VoiceRecordExchange::closed));
    EXPECT_EQ(WithoutRepeats(f.radio.frames), std::vector<QByteArray>{MakeEndFrame()});
    EXPECT_FALSE(f.ex.running());
    // A download that waits for the radio stops for it, without its own end.
    f.radio.filter = [](const QByteArray& frame) {
        // M frames, the requests for sound, go unanswered, so the download is still waiting when
        // the window closes. END still gets its answer.
        return frame.startsWith('M') ? SimRadio::Action::Drop : SimRadio::Action::Answer;
    };
    bool downloadEnded = false;
    QObject::connect(&f.ex, &VoiceRecordExchange::downloadFinished, [&] { downloadEnded = true; });
    ASSERT_TRUE(f.ex.StartDownload(f.radio.slavePath(), 1, 400));
    // Runs inside the event loop of the wait below, while the download is under way. The call has
    // to succeed although the exchange is busy.
    QTimer::singleShot(10, &f.ex, [&] { EXPECT_TRUE(f.ex.SendEndAndClose(f.radio.slavePath())); });
    ASSERT_TRUE(WaitFor(f.ex, &VoiceRecordExchange::closed));
    EXPECT_EQ(f.radio.frames.back(), MakeEndFrame());
    EXPECT_FALSE(downloadEnded);
    // A port that does not open says nothing: the window is closing.
    EXPECT_FALSE(f.ex.SendEndAndClose(f.env.userDir() + u"/none"_s));
    EXPECT_TRUE(f.env.reports.isEmpty());
}

TEST(PlayQueue, HoldsNineAndWraps) {
    // The slots form a ring of ten, of which nine can be in use at once; the steps below go once
    // round it.
    PlayQueue q;
    for (int i = 0; i < 9; ++i)
        EXPECT_TRUE(q.add(PlayCommand::Stop)) << i;
    EXPECT_FALSE(q.add(PlayCommand::End));
    EXPECT_EQ(q.take(), PlayCommand::Stop);
    EXPECT_TRUE(q.add(PlayCommand::End)); // into slot 9
    // Eight Stop and one End are waiting now, so the queue is full again although one command was
    // taken.
    EXPECT_TRUE(q.add(PlayCommand::Play) == false);
    // Takes the eight remaining Stop commands, which leaves End as the next one and shows that the
    // order holds.
    for (int i = 0; i < 8; ++i)
        q.take();
    EXPECT_EQ(q.take(), PlayCommand::End);
    EXPECT_TRUE(q.empty());
    EXPECT_EQ(q.take(), PlayCommand::None);
    EXPECT_EQ(q.last(), PlayCommand::End); // an empty take keeps the last command
    EXPECT_TRUE(q.add(PlayCommand::Play)); // slot 0 again
    EXPECT_EQ(q.waiting(), 1);
}

} // namespace
