// The read, write and radio-information exchanges against the simulated radio over a
// pseudo-terminal: the real port, frames, passes, checks, resends and endings.

#include "linktestenv.h"
#include "simradio.h"

#include "link/codeplugexchange.h"
#include "link/commlog.h"
#include "link/frames.h"
#include "link/linkport.h"

#include "codec/codecstate.h"
#include "codec/dispatch.h"
#include "codec/nxdncontactcodec.h"
#include "core/records/codeplug.h"
#include "core/records/defaults.h"
#include "core/records/tables.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

using namespace hrx;
using namespace hrx::test;
using namespace Qt::StringLiterals;

namespace {

using Action = SimRadio::Action;

// A codeplug with a few records in the lists the passes reach through bitmaps and indexes.
void Populate(Codeplug& cp) {
    InitCodeplugDefaults(cp);
    for (int i = 0; i < 6; ++i) {
        const int p = i < 3 ? i : 200 + i; // both ends of a page of channels
        ChannelData& c = cp.ChannelData[p];
        c.Valid = 1;
        c.RX_Fre = 430.0125 + 0.025 * i;
        c.Name.set(u"Link %1"_s.arg(i));
    }
    for (int i = 0; i < 3; ++i) {
        SelfCodeData& id = cp.SelfCodeData[i];
        id.Valid = 1;
        id.Code = 1000 + i;
        id.Name.set(u"ID %1"_s.arg(i));
    }
    zones& z = cp.zones[1];
    z.Valid = 1;
    z.ZoneName.set(u"Zone B"_s);
    z.CH_Count = 2;
    z.CH_Index[0] = 0;
    z.CH_Index[1] = 203;
    for (int i = 0; i < 4; ++i) {
        Contacts& c = cp.Contacts[i];
        c.Valid = 1;
        c.Code = 2000 + i;
        c.Call_Type = int16_t(i % 2);
        c.Name.set(u"Contact %1"_s.arg(i));
    }
    for (int i = 0; i < 2; ++i) {
        PrivateContacts& c = cp.PrivateContacts[i];
        c.Valid = 1;
        c.Code = 300 + i;
        c.name.set(u"NX %1"_s.arg(i));
    }
    for (int i = 0; i < 3; ++i) {
        PrivateContacts& c = cp.PrivateRxContacts[i];
        c.Valid = 1;
        c.Code = 500 + i;
        c.name.set(u"NXR %1"_s.arg(i));
    }
    SMSData& m = cp.SMSData[2];
    m.Valid = 1;
    m.Context.set(u"Hello radio"_s);
    Fmdata& fm = cp.Fmdata[4];
    fm.Valid = 1;
    fm.RxFre = 99.5;
    fm.Name.set(u"FM 4"_s);
}

// One populated codeplug, its encoded image and what the decoders make of that image, for
// the whole suite (a codeplug is ~110 MB).
struct Fixture {
    std::unique_ptr<Codeplug> source = std::make_unique<Codeplug>();
    std::unique_ptr<Codeplug> decoded = std::make_unique<Codeplug>();
    std::unique_ptr<Codeplug> defaults = std::make_unique<Codeplug>();
    CodecState encoded;
    bool ok = false;

    Fixture() {
        Populate(*source);
        InitCodeplugDefaults(*defaults);
        encoded.CommObj = {.RxContacts = 0, .OtherData = 1, .NxdnRx = 0};
        ok = SetAllCommData(*source, encoded);
        *decoded = *defaults;
        encoded.IsCommDecode = true;
        ok = ok && DecodeCodeplug(*decoded, encoded);
    }
};

Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

class LinkExchangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Shared().ok) << env.reports.join(u"|"_s).toStdString();
        ASSERT_TRUE(radio.isOpen());
        st.CommObj = {.RxContacts = 0, .OtherData = 1, .NxdnRx = 0};
    }

    static int Count(const std::vector<QByteArray>& frames, const QByteArray& frame) {
        return int(std::count(frames.begin(), frames.end(), frame));
    }

    // Writes the source's NXDN received contacts alone to the radio.
    void writeNxdnDatabase() {
        st.CommObj = {.RxContacts = 0, .OtherData = 0, .NxdnRx = 1};
        auto working = std::make_unique<Codeplug>(*Shared().source);
        CodeplugExchange ex(*working, st, env.link);
        ASSERT_TRUE(ex.Start(ExchangeKind::Write, radio.slavePath()));
        ASSERT_EQ(RunExchange(ex), std::optional<bool>(true))
            << env.reports.join(u"|"_s).toStdString();
    }

    // Reads the NXDN received contacts alone into `into`; the exchange's result.
    std::optional<bool> readNxdnDatabase(Codeplug& into) {
        CodecState readState;
        readState.CommObj = {.RxContacts = 0, .OtherData = 0, .NxdnRx = 1};
        CodeplugExchange ex(into, readState, env.link);
        if (!ex.Start(ExchangeKind::Read, radio.slavePath())) return std::nullopt;
        return RunExchange(ex);
    }

    LinkEnv env;
    SimRadio radio;
    CodecState st;
};

TEST_F(LinkExchangeTest, FullReadTakesOverWhatTheRadioHolds) {
    radio.loadMarkedLines(Shared().encoded);
    radio.bandCode = 2; // not the program's
    env.link.LogOn = true;
    auto working = std::make_unique<Codeplug>(*Shared().defaults);
    CodeplugExchange ex(*working, st, env.link);
    std::vector<int> progress;
    QObject::connect(&ex, &CodeplugExchange::progressChanged,
                     [&](int p) { progress.push_back(p); });
    ASSERT_TRUE(ex.Start(ExchangeKind::Read, radio.slavePath()));
    EXPECT_TRUE(CodeplugExchange::Busy());
    ASSERT_EQ(RunExchange(ex), std::optional<bool>(true)) << env.reports.join(u"|"_s).toStdString();

    // The codeplug read is one of the radio's band.
    EXPECT_EQ(working->CodeplugSettings.Band, 2);
    working->CodeplugSettings.Band = Shared().decoded->CodeplugSettings.Band;
    EXPECT_TRUE(*working == *Shared().decoded);
    EXPECT_EQ(working->ChannelData[205].Name.text(), u"Link 5"_s);
    EXPECT_EQ(working->Contacts[3].Code, 2003);
    EXPECT_EQ(env.reports, QStringList{u"T2004"_s});
    // The result says what the radio is.
    const ExchangeResult& result = ex.result();
    EXPECT_TRUE(result.ok);
    ASSERT_TRUE(result.radio);
    EXPECT_EQ(result.radio->model, u"HRX-5N3"_s);
    EXPECT_EQ(result.radio->version, u"V100"_s);
    ASSERT_TRUE(result.band);
    EXPECT_EQ(result.band->CodeplugBandCode, radio.bandCode);
    EXPECT_EQ(result.band->ModelBandText, GetBandModeText(radio.bandCode));
    EXPECT_FALSE(CodeplugExchange::Busy());
    EXPECT_EQ(env.link.CommKind, ExchangeKind::Idle);

    // The frames: link, identify, the password block first, END last.
    ASSERT_GE(radio.frames.size(), 4u);
    EXPECT_EQ(radio.frames[0], "PROGRAM");
    EXPECT_EQ(radio.frames[1], QByteArray(1, '\x02'));
    // Pass 3 first: the contact bitmaps and the password block, before any other line.
    const auto password =
        std::find(radio.readAddresses.begin(), radio.readAddresses.end(), PasswordBlockAddress);
    ASSERT_NE(password, radio.readAddresses.end());
    for (auto it = radio.readAddresses.begin(); it != password; ++it)
        EXPECT_TRUE((*it >= 0x3980000 && *it < 0x3980000 + 1250) ||
                    (*it >= 0x18080000 && *it < 0x18080000 + 125))
            << std::hex << *it;
    EXPECT_EQ(radio.frames.back(), "END");
    EXPECT_TRUE(radio.written.empty());
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 100);

    EXPECT_TRUE(QFileInfo::exists(env.userDir() + u"/Log_Str.txt"_s));
    // The replies of the password lines are logged with their address, their data masked.
    QString masked;
    for (int i = 0; i < 18; ++i)
        masked += u"** "_s;
    for (const QString& prefix : {u"PC Rx:57 04 F8 00 20 10 "_s, u"PC Rx:57 03 50 09 40 10 "_s}) {
        int seen = 0;
        for (int64_t i = 0; i < Log().count(); ++i)
            if (Log().line(i).startsWith(prefix)) {
                ++seen;
                EXPECT_EQ(Log().line(i), prefix + masked);
            }
        EXPECT_EQ(seen, 1) << prefix.toStdString();
    }
}

// A radio whose memory was never written (every byte FF) reads as an empty codeplug that
// replaces what the program held.
TEST_F(LinkExchangeTest, ErasedRadioReadsAsAnEmptyCodeplug) {
    radio.erased = 0xFF;
    auto working = std::make_unique<Codeplug>(*Shared().source);
    CodeplugExchange ex(*working, st, env.link);
    ASSERT_TRUE(ex.Start(ExchangeKind::Read, radio.slavePath()));
    ASSERT_EQ(RunExchange(ex), std::optional<bool>(true)) << env.reports.join(u"|"_s).toStdString();
    EXPECT_EQ(env.reports, QStringList{u"T2004"_s});

    const auto inUse = [](const auto& list) {
        return std::count_if(list.begin(), list.end(), [](const auto& r) { return r.Valid > 0; });
    };
    EXPECT_EQ(inUse(working->ChannelData), 2) << "the VFOs";
    EXPECT_EQ(inUse(working->SelfCodeData), 0);
    EXPECT_EQ(inUse(working->zones), 0);
    EXPECT_EQ(inUse(working->Contacts), 0);
    EXPECT_EQ(inUse(working->PrivateContacts), 0);
    EXPECT_EQ(inUse(working->SMSData), 0);
    EXPECT_EQ(inUse(working->Fmdata), 1) << "the VFO";
    EXPECT_EQ(inUse(working->GCall_List), 0);
}

TEST_F(LinkExchangeTest, WriteSendsOnlyTheEncodedLines) {
    auto working = std::make_unique<Codeplug>(*Shared().source);
    CodeplugExchange ex(*working, st, env.link);
    ASSERT_TRUE(ex.Start(ExchangeKind::Write, radio.slavePath()));
    ASSERT_EQ(RunExchange(ex), std::optional<bool>(true)) << env.reports.join(u"|"_s).toStdString();
    EXPECT_EQ(env.reports, QStringList{u"T2005"_s});

    const CodecState& expected = Shared().encoded;
    std::set<uint32_t> marked;
    for (auto l = expected.LineMapA.findNext(0, 1); l; l = expected.LineMapA.findNext(*l + 1, 1))
        marked.insert(*l * 16);
    const std::vector<uint32_t> sent = WithoutResends(radio.written);
    const std::set<uint32_t> written(sent.begin(), sent.end());
    EXPECT_EQ(written.size(), sent.size()) << "a line was sent twice";
    EXPECT_EQ(written, marked);
    for (const auto& [line, bytes] : radio.lines()) {
        const uint32_t a = line * 16;
        const PagedImage& img = a >= CommDataHighBegin ? expected.CommDataHigh : expected.CommData;
        ASSERT_TRUE(marked.count(a)) << std::hex << a << " changed without a mark";
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(bytes.data()), 16), img.bytesAt(a, 16))
            << std::hex << a;
    }
    // Nothing is written before the password block was read.
    EXPECT_EQ(radio.readAddresses, std::vector<uint32_t>{PasswordBlockAddress});
}

TEST_F(LinkExchangeTest, NxdnReceivedContactsGoAndComeBack) {
    ASSERT_NO_FATAL_FAILURE(writeNxdnDatabase());
    EXPECT_FALSE(radio.written.empty());
    EXPECT_TRUE(std::all_of(radio.written.begin(), radio.written.end(),
                            [](uint32_t a) { return a >= 0x18280000; }));

    auto back = std::make_unique<Codeplug>(*Shared().defaults);
    radio.readAddresses.clear();
    ASSERT_EQ(readNxdnDatabase(*back), std::optional<bool>(true))
        << env.reports.join(u"|"_s).toStdString();
    // What the codec makes of the radio's NXDN area.
    CodecState direct;
    direct.CommObj = {.RxContacts = 0, .OtherData = 0, .NxdnRx = 1};
    direct.IsCommDecode = true;
    for (const auto& [line, bytes] : radio.lines())
        if (line * 16 >= CommDataHighBegin)
            direct.CommDataHigh.setBytes(
                line * 16, QByteArray(reinterpret_cast<const char*>(bytes.data()), 16));
    auto expected = std::make_unique<Codeplug>(*Shared().defaults);
    GetNxdnRxContactFromCommData(*expected, direct);
    EXPECT_TRUE(back->PrivateRxContacts == expected->PrivateRxContacts);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(back->PrivateRxContacts[i].Code, 500 + i);
        EXPECT_EQ(back->PrivateRxContacts[i].name.text(), u"NXR %1"_s.arg(i));
    }
    EXPECT_EQ(back->PrivateRxContacts[3].Valid, 0);
    // Only the password block of the codeplug itself.
    EXPECT_EQ(std::count_if(radio.readAddresses.begin(), radio.readAddresses.end(),
                            [](uint32_t a) { return a < 0x18000000; }),
              1);
    EXPECT_TRUE(back->ChannelData[0] == Shared().defaults->ChannelData[0]);
}

// The decoders that fail part-way leave what they decoded before the fault in the copy they
// ran into; the read drops that copy, so the working codeplug stays as it was.
TEST_F(LinkExchangeTest, DecodeThatFailsPartWayChangesNothing) {
    ASSERT_NO_FATAL_FAILURE(writeNxdnDatabase());
    // Record 1 of the three written gets ID digits that are not decimal; record 0 is whole.
    radio.setBytes(area::NxdnRxContacts.recordAddress(1), QByteArray::fromHex("01 02 00 1A 34 00"));
    env.reports.clear();

    auto working = std::make_unique<Codeplug>(*Shared().defaults);
    EXPECT_EQ(readNxdnDatabase(*working), std::optional<bool>(false));
    ASSERT_EQ(env.reports.size(), 1) << env.reports.join(u"|"_s).toStdString();
    EXPECT_TRUE(env.reports[0].startsWith(u"GetContactFromCommData_Error:1---"_s))
        << env.reports[0].toStdString();
    EXPECT_TRUE(*working == *Shared().defaults);
}

struct PasswordCase {
    const char* radio;
    const char* entered;
    bool pressOk;
    bool passes;
    int prompts;
};

TEST_F(LinkExchangeTest, PasswordIsAskedAndChecked) {
    const PasswordCase cases[] = {
        {"", "", true, true, 0},           {"1234", "1234", true, true, 1},
        {"1234", "1234  ", true, true, 1}, {"1234", "123", true, false, 1},
        {"1234", "1234", false, false, 1}, {"abcd", "ABCD", true, false, 1},
    };
    for (const PasswordCase& c : cases) {
        SCOPED_TRACE(c.radio + std::string("/") + c.entered);
        radio.setPassword(c.radio);
        env.reports.clear();
        auto working = std::make_unique<Codeplug>(*Shared().defaults);
        CodeplugExchange ex(*working, st, env.link);
        int prompts = 0;
        QObject::connect(&ex, &CodeplugExchange::passwordRequired, &ex, [&] {
            ++prompts;
            EXPECT_TRUE(env.link.PassWordText.isEmpty()) << "the prompt starts empty";
            QTimer::singleShot(
                0, &ex, [&] { ex.ProvidePassword(QString::fromLatin1(c.entered), c.pressOk); });
        });
        ASSERT_TRUE(ex.Start(ExchangeKind::RadioInfo, radio.slavePath()));
        EXPECT_EQ(RunExchange(ex), std::optional<bool>(c.passes));
        EXPECT_EQ(prompts, c.prompts);
        EXPECT_EQ(env.reports, c.passes ? QStringList{} : QStringList{u"T2008"_s});
        EXPECT_TRUE(env.link.PassWordText.isEmpty()) << "the entry is not kept";
        if (c.passes) {
            EXPECT_EQ(st.CommData.bytesAt(0x4F80028, 4), radio.bytes(0x4F80028, 4));
        }
    }
}

TEST_F(LinkExchangeTest, TwoMissingRepliesAreResentWithoutAsking) {
    int dropped = 0;
    radio.filter = [&](const QByteArray& f) {
        return f == "\x02" && dropped++ < 2 ? Action::Drop : Action::Answer;
    };
    auto working = std::make_unique<Codeplug>(*Shared().defaults);
    CodeplugExchange ex(*working, st, env.link);
    bool asked = false;
    QObject::connect(&ex, &CodeplugExchange::retryRequired, [&] { asked = true; });
    ASSERT_TRUE(ex.Start(ExchangeKind::RadioInfo, radio.slavePath()));
    EXPECT_EQ(RunExchange(ex), std::optional<bool>(true));
    EXPECT_FALSE(asked);
    EXPECT_EQ(Count(radio.frames, "\x02"), 3);
}

// A reply that stops half-way, or a NAK in place of a read reply, has failed once the rest has
// not come within r and twice the reply's wire time from its first byte: a radio sends a
// reply in one piece. The frame is then sent again, long before the whole reply's time of
// r x (n + 1) from its frame, n the whole reply's length.
TEST_F(LinkExchangeTest, ABrokenReplyIsAskedAgainOnceItsRestIsLate) {
    const int r = 50;
    env.link.Timeouts.readMs = r;
    radio.setPassword("");
    const QByteArray frame = MakeReadFrame(PasswordBlockAddress);
    for (const Action fault : {Action::Half, Action::Nak}) {
        SCOPED_TRACE(int(fault));
        std::vector<SimRadio::Clock::time_point> sent;
        radio.filter = [&](const QByteArray& f) {
            if (f != frame) return Action::Answer;
            sent.push_back(SimRadio::Clock::now());
            return sent.size() == 1 ? fault : Action::Answer;
        };
        auto working = std::make_unique<Codeplug>(*Shared().defaults);
        CodeplugExchange ex(*working, st, env.link);
        ASSERT_TRUE(ex.Start(ExchangeKind::RadioInfo, radio.slavePath()));
        EXPECT_EQ(RunExchange(ex), std::optional<bool>(true));
        ASSERT_GE(sent.size(), 2u);
        const auto waited =
            std::chrono::duration_cast<std::chrono::milliseconds>(sent[1] - sent[0]).count();
        EXPECT_GE(waited, r);
        EXPECT_LT(waited, r * (BlockFrameLength + 1) / 2);
    }
}

// A radio whose replies trickle in, a byte every 3 r (past the gap of r, never silent for
// longer): the rest of each reply is late, so the link frame goes out three times, within the
// replies' time, and the read ends as with a radio that gives no valid answer, with its
// message and the port closed.
TEST_F(LinkExchangeTest, TricklingRepliesEndTheReadWithinTheReplyTime) {
    const int r = 40;
    env.link.Timeouts.readMs = r;
    radio.trickleMs = 3 * r;
    auto working = std::make_unique<Codeplug>(*Shared().defaults);
    CodeplugExchange ex(*working, st, env.link);
    ASSERT_TRUE(ex.Start(ExchangeKind::Read, radio.slavePath()));
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(RunExchange(ex, 5000), std::optional<bool>(false));
    const qint64 ms = clock.elapsed();
    EXPECT_GE(ms, 3 * r);
    EXPECT_LT(ms, 3 * r * (LinkReplyLength + 1) + 1500);
    EXPECT_EQ(radio.frames, std::vector<QByteArray>(3, MakeLinkFrame()));
    EXPECT_EQ(env.reports, QStringList{u"T2006\nNo valid answer from the radio after 3 tries."_s});
    EXPECT_TRUE(*working == *Shared().defaults);
    EXPECT_FALSE(CodeplugExchange::Busy());
    EXPECT_TRUE(PortIsFree(radio.slavePath()));
}

// The reason under the failure message is the language file's text of the program's
// language, with the number of tries put in.
TEST_F(LinkExchangeTest, FailureReasonsSpeakTheProgramsLanguage) {
    radio.filter = [](const QByteArray&) { return Action::Drop; };
    const struct {
        int lang;
        QString reason;
    } cases[] = {
        {4, u"Nach 3 Versuchen keine Antwort vom Funkgerät."_s},
        {5, u"Нет ответа от радиостанции после 3 попыток."_s},
    };
    for (const auto& c : cases) {
        const ScopedLanguage language(c.lang);
        env.reports.clear();
        auto working = std::make_unique<Codeplug>(*Shared().defaults);
        CodeplugExchange ex(*working, st, env.link);
        ASSERT_TRUE(ex.Start(ExchangeKind::Read, radio.slavePath()));
        EXPECT_EQ(RunExchange(ex), std::optional<bool>(false));
        EXPECT_EQ(env.reports, QStringList{u"T2006\n"_s + c.reason}) << c.lang;
    }
}

// A radio whose replies trickle in a byte every 250 ms, inside the gap of 300 ms, would stretch
// every reply to seconds and a read to hours: the rest of a reply that has begun is late after
// the gap and twice its wire time, so each frame is asked three times and the read ends within
// seconds with the message of a radio that gives no valid answer. At full speed the same
// radio reads.
TEST_F(LinkExchangeTest, ARadioTricklingInsideTheGapEndsTheReadWithinSeconds) {
    env.link.Timeouts.readMs = 300;
    radio.trickleMs = 250;
    auto working = std::make_unique<Codeplug>(*Shared().defaults);
    {
        CodeplugExchange ex(*working, st, env.link);
        ASSERT_TRUE(ex.Start(ExchangeKind::Read, radio.slavePath()));
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(RunExchange(ex, 8000), std::optional<bool>(false));
        EXPECT_LT(clock.elapsed(), 3000);
        EXPECT_EQ(radio.frames, std::vector<QByteArray>(3, MakeLinkFrame()));
        EXPECT_EQ(env.reports,
                  QStringList{u"T2006\nNo valid answer from the radio after 3 tries."_s});
        EXPECT_TRUE(*working == *Shared().defaults);
        EXPECT_TRUE(PortIsFree(radio.slavePath()));
    }
    radio.trickleMs = 0;
    radio.paced = true;
    radio.frames.clear();
    env.reports.clear();
    CodeplugExchange ex(*working, st, env.link);
    ASSERT_TRUE(ex.Start(ExchangeKind::RadioInfo, radio.slavePath()));
    EXPECT_EQ(RunExchange(ex), std::optional<bool>(true));
    EXPECT_TRUE(env.reports.isEmpty()) << env.reports.join(u'|').toStdString();
}

TEST_F(LinkExchangeTest, RetryStartsAgainAtTheLinkAndCancelFails) {
    for (const bool retry : {true, false}) {
        SCOPED_TRACE(retry);
        radio.frames.clear();
        env.reports.clear();
        int dropped = 0;
        radio.filter = [&](const QByteArray& f) {
            return f == MakeReadFrame(PasswordBlockAddress) && dropped++ < 3 ? Action::Drop
                                                                             : Action::Answer;
        };
        auto working = std::make_unique<Codeplug>(*Shared().defaults);
        CodeplugExchange ex(*working, st, env.link);
        QStringList asked;
        QObject::connect(&ex, &CodeplugExchange::retryRequired, &ex, [&](const QString& text) {
            asked << text;
            QTimer::singleShot(0, &ex, [&] { ex.ProvideRetry(retry); });
        });
        ASSERT_TRUE(ex.Start(ExchangeKind::RadioInfo, radio.slavePath()));
        EXPECT_EQ(RunExchange(ex), std::optional<bool>(retry));
        EXPECT_EQ(asked, QStringList{u"T2003"_s});
        EXPECT_EQ(Count(radio.frames, "PROGRAM"), retry ? 2 : 1);
        EXPECT_EQ(env.reports,
                  retry ? QStringList{}
                        : QStringList{u"T2008\nNo answer from the radio after 3 tries."_s});
        EXPECT_FALSE(CodeplugExchange::Busy());
    }
}

// Replies the radio garbles: each is resent and, when it stays bad, ends as failed with the
// read untaken and a message that says whether anything came back.
TEST_F(LinkExchangeTest, BadRepliesEndAsFailedAndChangeNothing) {
    radio.loadMarkedLines(Shared().encoded);
    const QString garbled = u"T2006\nNo valid answer from the radio after 3 tries."_s;
    const std::pair<Action, QString> faults[] = {
        {Action::CorruptSum, garbled},
        {Action::Nak, garbled},
        {Action::Garbage, garbled},
        {Action::Drop, u"T2006\nNo answer from the radio after 3 tries."_s}};
    for (const auto& [fault, message] : faults) {
        SCOPED_TRACE(int(fault));
        env.reports.clear();
        radio.filter = [&](const QByteArray& f) {
            return f.startsWith('R') && f != MakeReadFrame(PasswordBlockAddress) ? fault
                                                                                 : Action::Answer;
        };
        auto working = std::make_unique<Codeplug>(*Shared().defaults);
        CodeplugExchange ex(*working, st, env.link);
        ASSERT_TRUE(ex.Start(ExchangeKind::Read, radio.slavePath()));
        EXPECT_EQ(RunExchange(ex), std::optional<bool>(false));
        EXPECT_EQ(env.reports, QStringList{message});
        EXPECT_TRUE(*working == *Shared().defaults);
        EXPECT_FALSE(ex.result().ok);
        EXPECT_FALSE(ex.result().band) << "no band from a failed read";
        EXPECT_FALSE(CodeplugExchange::Busy());
        // The port was closed: it opens again at once.
        CodeplugExchange again(*working, st, env.link);
        EXPECT_TRUE(again.Start(ExchangeKind::RadioInfo, radio.slavePath()));
    }
}

TEST_F(LinkExchangeTest, RepliesInPiecesAndEchoedFramesAreAccepted) {
    radio.setPassword("");
    radio.filter = [](const QByteArray& f) {
        return f.startsWith('R') ? Action::Split : Action::Answer;
    };
    for (const bool echo : {false, true}) {
        SCOPED_TRACE(echo);
        radio.echo = echo;
        env.link.NoEcho = !echo;
        auto working = std::make_unique<Codeplug>(*Shared().defaults);
        CodeplugExchange ex(*working, st, env.link);
        ASSERT_TRUE(ex.Start(ExchangeKind::RadioInfo, radio.slavePath()));
        EXPECT_EQ(RunExchange(ex), std::optional<bool>(true))
            << env.reports.join(u"|"_s).toStdString();
    }
}

struct IdentCase {
    const char* model;
    const char* version;
    int band;
    hrx::ExchangeKind kind;
    QStringList messages;
};

TEST_F(LinkExchangeTest, WrongModelVersionOrBandIsRefused) {
    const IdentCase cases[] = {
        {"HRX-5N4", "V100", 0, ExchangeKind::Read, {u"T99107"_s, u"T2006"_s}},
        {"", "V100", 0, ExchangeKind::RadioInfo, {u"T99107"_s, u"T2008"_s}},
        {"HRX-5N3", "V101", 0, ExchangeKind::Read, {u"T99110"_s, u"T2006"_s}},
        {"HRX-5N3", "V100", 3, ExchangeKind::Write, {u"T99111"_s, u"T2007"_s}},
        {"HRX-5N4", "V100", 3, ExchangeKind::Write, {u"T99107"_s, u"T99111"_s, u"T2007"_s}},
        // A read takes any band; the radio then gives nothing.
        {"HRX-5N3",
         "V100",
         3,
         ExchangeKind::Read,
         {u"T2006\nNo answer from the radio after 3 tries."_s}},
    };
    for (const IdentCase& c : cases) {
        SCOPED_TRACE(std::string(c.model) + "/" + c.version + "/" + std::to_string(c.band));
        env.reports.clear();
        radio.frames.clear();
        radio.model = c.model;
        radio.version = c.version;
        radio.bandCode = c.band;
        // The band case of the read fails later, on an erased radio's missing END answer.
        radio.filter = [](const QByteArray& f) {
            return f.startsWith('R') && f.at(4) != 0x20 ? Action::Drop : Action::Answer;
        };
        auto working = std::make_unique<Codeplug>(*Shared().source);
        CodeplugExchange ex(*working, st, env.link);
        ASSERT_TRUE(ex.Start(c.kind, radio.slavePath()));
        EXPECT_EQ(RunExchange(ex), std::optional<bool>(false));
        EXPECT_EQ(env.reports, c.messages);
        // What the radio said is in the result, accepted or not.
        ASSERT_TRUE(ex.result().radio);
        EXPECT_EQ(ex.result().radio->model, QString::fromLatin1(c.model));
        EXPECT_EQ(ex.result().radio->version, QString::fromLatin1(c.version));
        EXPECT_EQ(ex.result().radio->bandCode, c.band);
        EXPECT_FALSE(ex.result().band);
        EXPECT_EQ(env.link.RadioModel, ex.result().radio->model);
        EXPECT_TRUE(radio.written.empty());
        if (c.messages.size() > 1) {
            EXPECT_EQ(radio.frames.size(), 2u) << "nothing after the identify reply";
        }
    }
}

TEST_F(LinkExchangeTest, UnconfirmedEndFailsAWriteButKeepsARead) {
    radio.filter = [](const QByteArray& f) { return f == "END" ? Action::Drop : Action::Answer; };
    {
        auto working = std::make_unique<Codeplug>(*Shared().source);
        CodeplugExchange ex(*working, st, env.link);
        ASSERT_TRUE(ex.Start(ExchangeKind::Write, radio.slavePath()));
        EXPECT_EQ(RunExchange(ex), std::optional<bool>(false));
        EXPECT_EQ(env.reports, QStringList{u"T2007\nNo answer from the radio after 3 tries.\n"
                                           u"The radio may hold a partly written codeplug. "
                                           u"Write it to the radio again."_s});
        EXPECT_EQ(Count(radio.frames, "END"), 3);
    }
    env.reports.clear();
    auto working = std::make_unique<Codeplug>(*Shared().defaults);
    CodeplugExchange ex(*working, st, env.link);
    ASSERT_TRUE(ex.Start(ExchangeKind::Read, radio.slavePath()));
    EXPECT_EQ(RunExchange(ex), std::optional<bool>(true));
    ASSERT_EQ(env.reports.size(), 2);
    EXPECT_EQ(env.reports[0], u"T2004"_s);
    EXPECT_EQ(env.reports[1], u"T99108"_s);
    EXPECT_TRUE(working->ChannelData[0] == Shared().decoded->ChannelData[0]);
}

TEST_F(LinkExchangeTest, FailedEncoderSendsNoLineAndEndsWithItsMessage) {
    auto working = std::make_unique<Codeplug>(*Shared().source);
    working->ChannelData[1].RX_Fre = 123456.0; // more digits than the radio's field holds
    CodeplugExchange ex(*working, st, env.link);
    ASSERT_TRUE(ex.Start(ExchangeKind::Write, radio.slavePath()));
    EXPECT_EQ(RunExchange(ex), std::optional<bool>(false));
    EXPECT_TRUE(radio.written.empty());
    ASSERT_GE(env.reports.size(), 3);
    EXPECT_EQ(env.reports.mid(env.reports.size() - 2), (QStringList{u"T2007"_s, u"T99005"_s}));
    EXPECT_EQ(radio.frames.back(), "END");
}

TEST_F(LinkExchangeTest, LostLineMidReadEndsAsFailed) {
    radio.loadMarkedLines(Shared().encoded);
    radio.hangUpAfter = 40;
    auto working = std::make_unique<Codeplug>(*Shared().defaults);
    CodeplugExchange ex(*working, st, env.link);
    ASSERT_TRUE(ex.Start(ExchangeKind::Read, radio.slavePath()));
    EXPECT_EQ(RunExchange(ex), std::optional<bool>(false));
    EXPECT_TRUE(*working == *Shared().defaults);
    EXPECT_FALSE(CodeplugExchange::Busy());
    EXPECT_FALSE(env.reports.isEmpty());
}

// A radio that goes away mid-transfer: the failure message says why, and after block writes
// that the radio holds part of the codeplug.
TEST_F(LinkExchangeTest, FailuresOfARadioThatWentAwaySayWhy) {
    const QString partly =
        u"The radio may hold a partly written codeplug. Write it to the radio again."_s;
    struct Case {
        const char* what;
        ExchangeKind kind;
        int hangUpAfter;       // frames before the line drops; -1 never
        QByteArray silentFrom; // the first frame the radio leaves unanswered, empty none
        bool partlyWritten;
    };
    const Case cases[] = {
        {"read, line lost", ExchangeKind::Read, 10, {}, false},
        {"write, line lost after block writes", ExchangeKind::Write, 10, {}, true},
        {"write, silent after the first block", ExchangeKind::Write, -1, "W", true},
        {"write, silent before any block", ExchangeKind::Write, -1, "\x02", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        env.reports.clear();
        SimRadio line; // a fresh pseudo-terminal: a lost one does not come back
        line.loadMarkedLines(Shared().encoded);
        line.hangUpAfter = c.hangUpAfter;
        bool quiet = false;
        line.filter = [&](const QByteArray& f) {
            quiet = quiet || (!c.silentFrom.isEmpty() && f.startsWith(c.silentFrom));
            return quiet ? Action::Drop : Action::Answer;
        };
        auto working = std::make_unique<Codeplug>(*Shared().source);
        CodeplugExchange ex(*working, st, env.link);
        ASSERT_TRUE(ex.Start(c.kind, line.slavePath()));
        EXPECT_EQ(RunExchange(ex), std::optional<bool>(false));
        ASSERT_EQ(env.reports.size(), 1);
        const QStringList lines = env.reports[0].split(u'\n');
        ASSERT_EQ(lines.size(), c.partlyWritten ? 3 : 2) << env.reports[0].toStdString();
        EXPECT_EQ(lines[0], c.kind == ExchangeKind::Read ? u"T2006"_s : u"T2007"_s);
        if (c.hangUpAfter >= 0) { // the system's reason follows in parentheses
            EXPECT_TRUE(lines[1].startsWith(u"The port "_s + line.slavePath() +
                                            u" was closed: the device went away"_s))
                << lines[1].toStdString();
        } else {
            EXPECT_EQ(lines[1], u"No answer from the radio after 3 tries."_s);
        }
        if (c.partlyWritten) {
            EXPECT_EQ(lines[2], partly);
        }
        EXPECT_FALSE(CodeplugExchange::Busy());
    }
}

// At the radio's own time-outs a radio that never answers is asked about once the link frame
// has gone out three times and each wait of 300 ms x (3 + 1) has passed: after 3.6 s.
TEST_F(LinkExchangeTest, SilentRadioIsAskedAboutAfterThreeLinkFrameTimeOuts) {
    env.link.Timeouts = LinkTimeouts{};
    radio.silent = true;
    auto working = std::make_unique<Codeplug>(*Shared().defaults);
    CodeplugExchange ex(*working, st, env.link);
    const auto started = SimRadio::Clock::now();
    std::optional<SimRadio::Clock::duration> asked;
    QObject::connect(&ex, &CodeplugExchange::retryRequired, &ex, [&] {
        asked = SimRadio::Clock::now() - started;
        QTimer::singleShot(0, &ex, [&] { ex.ProvideRetry(false); });
    });
    ASSERT_TRUE(ex.Start(ExchangeKind::Read, radio.slavePath()));
    EXPECT_EQ(RunExchange(ex), std::optional<bool>(false));
    ASSERT_TRUE(asked);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(*asked).count();
    EXPECT_GE(ms, 3 * 300 * (LinkReplyLength + 1));
    EXPECT_LT(ms, 3 * 300 * (LinkReplyLength + 1) + 1500);
    EXPECT_EQ(Count(radio.frames, "PROGRAM"), 3);
}

TEST_F(LinkExchangeTest, OneExchangeAtATimeAndOnlyKnownKinds) {
    auto working = std::make_unique<Codeplug>(*Shared().defaults);
    CodeplugExchange first(*working, st, env.link);
    CodeplugExchange second(*working, st, env.link);
    EXPECT_FALSE(first.Start(ExchangeKind::Idle, radio.slavePath()));
    EXPECT_FALSE(first.Start(ExchangeKind(6), radio.slavePath())); // no exchange has kind 6
    EXPECT_TRUE(env.reports.isEmpty());
    ASSERT_TRUE(first.Start(ExchangeKind::RadioInfo, radio.slavePath()));
    EXPECT_FALSE(second.Start(ExchangeKind::RadioInfo, radio.slavePath()));
    EXPECT_EQ(env.reports, QStringList{u"T99109"_s});
    EXPECT_EQ(RunExchange(first), std::optional<bool>(true));
    EXPECT_TRUE(second.Start(ExchangeKind::RadioInfo, radio.slavePath()));
    EXPECT_EQ(RunExchange(second), std::optional<bool>(true));
}

TEST_F(LinkExchangeTest, PortThatCannotBeOpenedIsReported) {
    auto working = std::make_unique<Codeplug>(*Shared().defaults);
    CodeplugExchange ex(*working, st, env.link);
    const QString missing = env.userDir() + u"/no-such-tty"_s;
    EXPECT_FALSE(ex.Start(ExchangeKind::Read, missing));
    ASSERT_EQ(env.reports.size(), 1);
    EXPECT_TRUE(env.reports[0].startsWith(u"T2002\n"_s + missing)) << env.reports[0].toStdString();
    EXPECT_FALSE(CodeplugExchange::Busy());
    EXPECT_EQ(env.link.CommKind, ExchangeKind::Idle);

    // Opened by another exchange: exclusive.
    CodeplugExchange holder(*working, st, env.link);
    ASSERT_TRUE(holder.Start(ExchangeKind::RadioInfo, radio.slavePath()));
    QSerialPort other;
    QString failure;
    EXPECT_FALSE(OpenLinkPort(other, radio.slavePath(), failure));
    EXPECT_TRUE(failure.contains(radio.slavePath()));
}

TEST(LinkPortText, PermissionErrorNamesTheDeviceGroup) {
    EnsureApp();
    QTemporaryDir dir;
    const QString path = dir.filePath(u"ttyFake"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner));
    const QString text =
        OpenFailureText(path, QSerialPort::PermissionError, u"Permission denied"_s);
    EXPECT_TRUE(text.contains(path + u": Permission denied"_s));
    if (!QFileInfo(path).isWritable()) { // not when the tests run as root
        EXPECT_TRUE(text.contains(u"\"%1\""_s.arg(QFileInfo(path).group()))) << text.toStdString();
        EXPECT_TRUE(text.contains(u"log in again"_s));
    }
}

} // namespace
