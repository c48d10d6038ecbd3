// The read of the received-APRS log against the simulated radio over a pseudo-terminal.

#include "linktestenv.h"
#include "simradio.h"
#include "simrecords.h"

#include "link/aprslogexchange.h"
#include "link/frames.h"
#include "link/recordframes.h"

#include <gtest/gtest.h>

using namespace hrx;
using namespace hrx::test;
using namespace Qt::StringLiterals;

namespace {

// Makes a record of 32 bytes counting up from the seed. The seeds in use (0x10, 0x30, 0x50, 0x70)
// lie 32 apart, so no two records share a byte value and a mix-up shows at once.
QByteArray Raw(char seed) {
    QByteArray raw;
    for (int i = 0; i < 32; ++i)
        raw.append(char(seed + i));
    return raw;
}

// The bytes count up from seed * 31 and wrap at 256. Chunks of one payload start a multiple of 32
// apart, those of two payloads do not (31, 62 and 93 leave different remainders), so a chunk put
// in the wrong place or entry changes the result.
QByteArray Payload(int seed) {
    QByteArray p;
    for (int i = 0; i < RecordPayloadBytes; ++i)
        p.append(char(seed * 31 + i));
    return p;
}

// Starts the read on the radio and runs it to its end, its messages in the language `lang`;
// nullopt when it did not end.
std::optional<bool> RunAprsRead(AprsLogExchange& ex, SimRadio& radio, int lang = 1) {
    // Has to outlive the loop below, since the messages of the read are made while it runs.
    const ScopedLanguage language(lang);
    ex.setTimeouts(FastToolTimeouts);
    // A start that fails also gives nullopt, so callers can tell it from a read that ended with
    // false.
    if (!ex.Start(radio.slavePath())) return std::nullopt;
    std::optional<bool> result;
    QEventLoop loop;
    // With the loop as context the connection ends with the loop, before `result` goes out of
    // scope; a late signal after the guard time finds no dangling reference.
    QObject::connect(&ex, &AprsLogExchange::finished, &loop, [&](bool ok) {
        result = ok;
        loop.quit();
    });
    // The guard against a read that never ends: it quits the loop with `result` still empty.
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    // Posted and not called, so that the read begins inside the loop. Were it to finish before
    // exec(), the quit would be lost and the loop would wait for the guard.
    QTimer::singleShot(0, &ex, &AprsLogExchange::SendLinkCmd);
    loop.exec();
    return result;
}

struct AprsFixture {
    AprsFixture() : records(radio) {
        records.analog = {Raw(0x10), Raw(0x30)};
        records.analogPayload = {Payload(1), Payload(2)};
        records.digital = {Raw(0x50)};
        records.digitalPayload = {Payload(3)};
    }
    // The order of the members matters: `records` is built on `radio`, so `radio` has to be
    // declared ahead of it.
    LinkEnv env;
    SimRadio radio;
    SimRecords records;
};

TEST(AprsLogExchange, ReadsBothListsAndTheirPayloads) {
    AprsFixture f;
    AprsLogExchange ex(f.env.link);
    ASSERT_EQ(RunAprsRead(ex, f.radio), std::optional<bool>(true))
        << f.env.reports.join(u"|"_s).toStdString();
    EXPECT_EQ(f.env.reports, QStringList{u"Read Aprs Information Success!"_s});
    EXPECT_FALSE(ex.running());

    const AprsLogDownload& log = ex.result();
    ASSERT_EQ(log.analog.size(), 2u);
    ASSERT_EQ(log.digital.size(), 1u);
    // Entries are numbered from 0 within their list.
    EXPECT_EQ(log.analog[1].number, 1);
    EXPECT_EQ(log.analog[1].raw, Raw(0x30));
    EXPECT_EQ(log.digital[0].raw, Raw(0x50));
    ASSERT_EQ(log.analogPayload.size(), 2u);
    EXPECT_EQ(log.analogPayload[0], Payload(1));
    EXPECT_EQ(log.analogPayload[1], Payload(2));
    EXPECT_EQ(log.digitalPayload, std::vector<QByteArray>{Payload(3)});

    // The link, both lists' counts and entries, eight chunks an entry, then END.
    std::vector<QByteArray> expected = {MakeAprsLinkFrame(),
                                        MakeRecordCountFrame(RecordList::First),
                                        MakeRecordEntryFrame(RecordList::First, 0),
                                        MakeRecordEntryFrame(RecordList::First, 1),
                                        MakeRecordCountFrame(RecordList::Second),
                                        MakeRecordEntryFrame(RecordList::Second, 0)};
    // Payloads follow only after the entries of both lists. Two analog entries and one digital
    // give 24 chunk frames, which with the six frames above and END makes 31.
    for (int entry = 0; entry < 2; ++entry)
        for (int offset = 0; offset <= 224; offset += 32)
            expected.push_back(MakeRecordChunkFrame(RecordList::First, entry, offset));
    for (int offset = 0; offset <= 224; offset += 32)
        expected.push_back(MakeRecordChunkFrame(RecordList::Second, 0, offset));
    expected.push_back(MakeEndFrame());
    EXPECT_EQ(WithoutRepeats(f.radio.frames), expected);
}

// Both counts are still asked for; with nothing in either list, END follows directly.
TEST(AprsLogExchange, EmptyListsReadNoChunks) {
    LinkEnv env;
    SimRadio radio;
    SimRecords records(radio);
    AprsLogExchange ex(env.link);
    ASSERT_EQ(RunAprsRead(ex, radio), std::optional<bool>(true));
    EXPECT_TRUE(ex.result().analog.empty());
    EXPECT_TRUE(ex.result().digitalPayload.empty());
    const std::vector<QByteArray> expected = {
        MakeAprsLinkFrame(), MakeRecordCountFrame(RecordList::First),
        MakeRecordCountFrame(RecordList::Second), MakeEndFrame()};
    EXPECT_EQ(WithoutRepeats(radio.frames), expected);
}

TEST(AprsLogExchange, RepliesInPiecesAndBehindAnEcho) {
    for (const bool echo : {false, true}) {
        AprsFixture f;
        f.radio.filter = [](const QByteArray&) { return SimRadio::Action::Split; };
        f.radio.echo = echo;
        // Has to be the opposite of the radio's echo: the link must know whether its own frames
        // come back ahead of the replies.
        f.env.link.NoEcho = !echo;
        AprsLogExchange ex(f.env.link);
        ASSERT_EQ(RunAprsRead(ex, f.radio), std::optional<bool>(true)) << echo;
        EXPECT_EQ(ex.result().analogPayload[1], Payload(2)) << echo;
        EXPECT_EQ(ex.result().digitalPayload[0], Payload(3)) << echo;
    }
}

// A radio that stops answering: two resends, then the end, with the failure text of the
// phase in the caller's language.
TEST(AprsLogExchange, SilenceEndsTheReadAfterTwoResends) {
    struct Case {
        QByteArray silentFrom; // the first frame not answered
        int lang;
        QString text;
    };
    // One case for each phase. Silence at the link or at a count gives the read-failed text,
    // silence at an entry or a chunk the communication text; languages 1 and 2 take turns.
    const Case cases[] = {
        {MakeAprsLinkFrame(), 1, u"Read Failed."_s},
        {MakeRecordCountFrame(RecordList::First), 2, u"读取失败。"_s},
        {MakeRecordEntryFrame(RecordList::First, 1), 1, u"Communication failed!"_s},
        {MakeRecordChunkFrame(RecordList::Second, 0, 64), 2, u"通信失败！"_s},
    };
    for (const Case& c : cases) {
        AprsFixture f;
        bool silent = false;
        f.radio.filter = [&](const QByteArray& frame) {
            // Stays set once the frame has been seen, so whatever is sent after it goes unanswered
            // too.
            silent = silent || frame == c.silentFrom;
            return silent ? SimRadio::Action::Drop : SimRadio::Action::Answer;
        };
        AprsLogExchange ex(f.env.link);
        ASSERT_EQ(RunAprsRead(ex, f.radio, c.lang), std::optional<bool>(false))
            << c.silentFrom.toHex().toStdString();
        EXPECT_EQ(f.env.reports, QStringList{c.text});
        const auto& frames = f.radio.frames;
        // Needed before the step back of three from the end: the frame itself and its two resends.
        // As these are the last frames, no END follows a failed read.
        ASSERT_GE(frames.size(), 3u);
        EXPECT_TRUE(std::all_of(frames.end() - 3, frames.end(),
                                [&](const QByteArray& fr) { return fr == c.silentFrom; }));
        EXPECT_FALSE(ex.running());
    }
}

// An entry reply for another entry than the one asked for is not taken: the request is sent
// again, and the right answer then goes on.
TEST(AprsLogExchange, EntryReplyForAnotherEntryIsNotTaken) {
    AprsFixture f;
    int wrong = 0;
    f.records.override = [&](const QByteArray& frame) -> std::optional<QByteArray> {
        // The counter moves only when the frame matches, so just the first request for entry 1
        // gets the wrong reply and the resend gets the right one.
        if (frame == MakeRecordEntryFrame(RecordList::First, 1) && wrong++ == 0) {
            // A reply whose head names entry 0, with data that no record of the fixture holds, so
            // taking it for either entry would show.
            QByteArray r = MakeRecordEntryFrame(RecordList::First, 0).left(5) + Raw(0x70);
            return r + '\x06';
        }
        return std::nullopt;
    };
    AprsLogExchange ex(f.env.link);
    ASSERT_EQ(RunAprsRead(ex, f.radio), std::optional<bool>(true));
    // Entry 0 was not overwritten by the reply that carried its number.
    EXPECT_EQ(ex.result().analog[0].raw, Raw(0x10));
    EXPECT_EQ(ex.result().analog[1].raw, Raw(0x30));
}

// The failure comes from Start itself, so no event loop is needed: one message, a false result and
// an exchange that is not left running.
TEST(AprsLogExchange, PortThatCannotOpenIsReportedInTheCallersLanguage) {
    LinkEnv env;
    AprsLogExchange ex(env.link);
    const ScopedLanguage chinese(2);
    EXPECT_FALSE(ex.Start(env.userDir() + u"/no-such-port"_s));
    ASSERT_EQ(env.reports.size(), 1);
    EXPECT_TRUE(env.reports[0].startsWith(u"不能打开通信端口！"_s)) << env.reports[0].toStdString();
    EXPECT_FALSE(ex.running());
}

} // namespace
