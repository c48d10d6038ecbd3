// The radio commands against the simulated radio on a pseudo-terminal: the questions before a
// read and a write, the transfer choice, the checks a write needs, the read taken over as the
// file image, the band refusal, and no file or radio command while an exchange runs.

#include "commandsfixture.h"

#include "linktestenv.h"
#include "simradio.h"

#include "support/addresslimit.h"

#include "codec/dispatch.h"
#include "core/records/codeplugmembers.h"
#include "core/records/tables.h"
#include "core/services/outofmemory.h"
#include "files/changes.h"
#include "link/codeplugexchange.h"
#include "link/commlog.h"
#include "link/linkstate.h"
#include "shell/programinstance.h"

#include <QEventLoop>
#include <QTimer>

#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace hrx::test {
namespace {

// Empties the three lists a write needs.
void ClearWriteLists(Codeplug& cp) {
    // Valid alone decides whether a record counts as in use, so clearing it is enough; the other
    // fields keep their contents.
    for (auto& r : cp.SelfCodeData)
        r.Valid = 0;
    for (auto& r : cp.Contacts)
        r.Valid = 0;
    for (auto& r : cp.zones)
        r.Valid = 0;
}

void AddRadioId(Codeplug& cp) {
    cp.SelfCodeData[0].Valid = 1;
    cp.SelfCodeData[0].Code = 1001;
    cp.SelfCodeData[0].Name.set(u"My ID"_s);
}
void AddContact(Codeplug& cp) {
    cp.Contacts[0].Valid = 1;
    cp.Contacts[0].Code = 2001;
    cp.Contacts[0].Name.set(u"Talk group"_s);
}
// The zone gets one member, channel record 0, and the count agrees with the index list.
void AddZone(Codeplug& cp) {
    zones& z = cp.zones[0];
    z.Valid = 1;
    z.ZoneName.set(u"Zone"_s);
    z.CH_Count = 1;
    z.CH_Index[0] = 0;
}

// What the radio holds: a few channels and the lists a write needs, encoded once.
struct RadioImage {
    // Kept after encoding because the write test copies it into the working codeplug.
    std::unique_ptr<Codeplug> source = std::make_unique<Codeplug>();
    CodecState encoded;
    bool ok = false;
    RadioImage() {
        ParseModelBandText(Program());
        InitCodeplugDefaults(*source);
        // The lists are emptied after the defaults are set, so the radio ID, contact and zone
        // added below are the only ones in them.
        ClearWriteLists(*source);
        for (int i = 0; i < 3; ++i) {
            ChannelData& c = source->ChannelData[i];
            c.Valid = 1;
            // Gives 431.0, 431.5 and 432.0 for the three channels.
            c.RX_Fre = 431.0 + 0.5 * i;
            c.Name.set(u"Radio %1"_s.arg(i));
        }
        AddRadioId(*source);
        AddContact(*source);
        AddZone(*source);
        encoded.CommObj = {.RxContacts = 0, .OtherData = 1, .NxdnRx = 0};
        // Kept in a flag for SetUp to assert, since a fatal gtest assertion cannot stand in a
        // constructor.
        ok = SetAllCommData(*source, encoded);
    }
};

// Built at the first call and shared by the tests of this program run, so a test should copy from
// it and not change it.
RadioImage& Image() {
    static RadioImage image;
    return image;
}

// Connects the commands with the simulated radio. A command asks its questions through `ask`, then
// calls the startExchange hook, which lands in Start(); the exchange runs while Wait() keeps the
// event loop going, and its result goes back to the command through `done`. With `recordOnly` the
// chain ends at Start(), for tests that look only at questions and refusals.
class RadioCommandsTest : public CommandsFixture {
protected:
    // The simulated radio needs the application before the fixture is built.
    static void SetUpTestSuite() {
        EnsureApp();
        CommandsFixture::SetUpTestSuite();
    }
    void SetUp() override {
        CommandsFixture::SetUp();
        ASSERT_TRUE(radio.isOpen());
        ASSERT_TRUE(Image().ok);
        // The link state is replaced first, because the short read timeout and the port set next
        // would otherwise be lost with it.
        Link() = LinkState{};
        Link().Timeouts.readMs = 25;
        Link().ComPort = radio.slavePath();
        Log().ClearLog();
    }
    void TearDown() override {
        Link() = LinkState{};
        Log().ClearLog();
        CommandsFixture::TearDown();
    }

    // Runs the exchange on the simulated radio, or (`recordOnly`) only notes what was
    // started.
    bool Start(ExchangeKind kind, std::function<void(const ExchangeResult&)> done) {
        // Noted before anything can fail, so `started` counts attempts, including those whose port
        // did not open.
        started.push_back(kind);
        // `done` is not called on this path and `result` stays empty, so Wait() would run to its
        // time limit.
        if (recordOnly) return true;
        // The exchange has no parent. It is deleted here if it does not start, otherwise by its
        // own finished handler.
        auto* ex = new CodeplugExchange(cur(), Comm(), Link());
        if (!ex->Start(kind, Link().ComPort)) {
            delete ex;
            return false;
        }
        QObject::connect(ex, &CodeplugExchange::finished, ex,
                         [this, ex, done = std::move(done)](bool ok) {
                             // Deletion is put off to the event loop because the handler runs
                             // inside a signal of this very object, and its result is still read
                             // on the next line.
                             ex->deleteLater();
                             done(ex->result());
                             // Set after `done` has returned. Wait() leaves on this value, so by
                             // then the command has taken the result over and made its reports.
                             result = ok;
                         });
        // The first link command goes out from the event loop, after Start() and the command that
        // called it have returned. Until a test waits, the exchange is under way but has sent
        // nothing from here.
        QTimer::singleShot(0, ex, &CodeplugExchange::SendLinkCmd);
        return true;
    }
    // Polls every 5 ms until the finished handler has set `result`. On a timeout it returns an
    // empty optional, which equals neither true nor false, so the comparisons in the tests fail.
    // The value is not cleared here: before a second exchange in the same test `result` must be
    // reset, or Wait() returns the earlier outcome at once.
    std::optional<bool> Wait(int limitMs = 60000) {
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (result) loop.quit();
        });
        poll.start(5);
        QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
        loop.exec();
        return result;
    }

    SimRadio radio;
    bool recordOnly = false;
    std::vector<ExchangeKind> started;
    std::optional<bool> result;
    // Copies the fixture's hooks and replaces just the one that starts an exchange.
    CommandHooks radioHooks() {
        CommandHooks h = hooks;
        h.startExchange = [this](ExchangeKind kind,
                                 std::function<void(const ExchangeResult&)> done) {
            return Start(kind, std::move(done));
        };
        return h;
    }
    // `files` has to be declared before `commands`, which takes it: members are initialised in the
    // order of their declaration.
    FileCommands files{cur(), pre(), ask, radioHooks()};
    RadioCommands commands{cur(), pre(), ask, files, radioHooks()};
};

TEST_F(RadioCommandsTest, ReadTakesTheRadioOverAsAnUnchangedUntitledCodeplug) {
    radio.loadMarkedLines(Image().encoded);
    radio.bandCode = 5;
    Link().LogOn = true;
    // These three values differ from what the read must leave behind, so the checks below show
    // that each was really replaced: the name becomes new.rdt, the untitled flag true and the
    // version V100.
    Program().CurrentFile = u"some.rdt"_s;
    Program().FileUntitled = false;
    Program().RadioVersion = u"V101"_s;
    ask.okCancel = {true};
    commands.Read();
    // Unchanged: no save question.
    EXPECT_EQ(ask.asked, (QStringList{u"OK:"_s + T(99105), u"TRANSFER"_s}));
    ASSERT_EQ(Wait(), std::optional<bool>(true)) << reports.join(u"|"_s).toStdString();
    EXPECT_EQ(reports, QStringList{T(2004)});
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(cur().ChannelData[i].Name.text(), u"Radio %1"_s.arg(i));
    EXPECT_EQ(cur().SelfCodeData[0].Code, 1001);
    EXPECT_FALSE(IsDataChanged(cur(), pre())) << "the read is the file image too";
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(Program().CurrentFile, u"new.rdt"_s);
    EXPECT_TRUE(Program().FileUntitled);
    // The radio's band with its limits, in the program and in both copies' headers.
    const BandLimits band = BandLimitsOf(5);
    EXPECT_EQ(Program().CodeplugBandCode, 5);
    EXPECT_EQ(Program().ModelBandText, band.ModelBandText);
    EXPECT_EQ(Program().BandRxMin, band.BandRxMin);
    EXPECT_EQ(Program().BandTxMax, band.BandTxMax);
    EXPECT_EQ(cur().CodeplugSettings.Band, 5);
    EXPECT_EQ(pre().CodeplugSettings.Band, 5);
    EXPECT_EQ(Program().RadioVersion, u"V100"_s) << "the radio's identity is kept";
    // The command's four log lines, in order, after the port was opened.
    QStringList lines;
    for (int i = 0; i < Log().count(); ++i)
        lines << Log().line(i);
    const QStringList mine{u"初始化读取数据"_s, u"初始化读取数据完毕"_s, u"初始化读取优化"_s,
                           u"初始化读取优化完毕"_s};
    int at = 0;
    // `at` moves on only when a line begins with the next expected text. Other lines may stand in
    // between, but reaching 4 proves that the four came in this order.
    for (const QString& line : lines)
        if (at < mine.size() && line.startsWith(mine[at])) ++at;
    EXPECT_EQ(at, mine.size()) << lines.join(u"\n"_s).toStdString();
}

// Before a read: Cancel and a save that did not happen stop the command; No and a save that
// wrote the file go on to the confirmation.
TEST_F(RadioCommandsTest, ReadAsksToSaveChangesFirst) {
    recordOnly = true;
    const QString save = u"YNC:"_s + ReadLanguageFileText("MSG", 9001).trimmed();
    const QString confirm = u"OK:"_s + T(99105);
    const QString file = path(u"Saved.rdt"_s);
    struct Case {
        const char* what;
        Answer answer;
        // Answers queued for the dialogs, used up in turn. An empty file name stands for a save
        // dialog left without a choice.
        std::deque<QString> saveAs;
        std::deque<bool> ok;
        QStringList asked;
        bool reads;
    };
    const Case cases[] = {
        {"cancel", Answer::Cancel, {}, {}, {save}, false},
        {"no", Answer::No, {}, {true}, {save, confirm, u"TRANSFER"_s}, true},
        {"yes",
         Answer::Yes,
         {file},
         {true},
         {save, u"SAVE:new.rdt"_s, confirm, u"TRANSFER"_s},
         true},
        {"yes, name not chosen", Answer::Yes, {QString()}, {}, {save, u"SAVE:new.rdt"_s}, false},
        {"no, not confirmed", Answer::No, {}, {false}, {save, confirm}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The change has to follow the initialisation, which would otherwise wipe it out and leave
        // nothing to ask about.
        InitAllData(cur(), pre());
        NameNewFile();
        Change();
        started.clear();
        ask.asked.clear();
        ask.yesNoCancel = {c.answer};
        ask.files = c.saveAs;
        ask.okCancel = c.ok;
        commands.Read();
        // The two checks complement each other: an answer left over means that an expected
        // question was not asked, and the list of questions shows one too many or a wrong order.
        EXPECT_TRUE(ask.allAnswered());
        EXPECT_EQ(ask.asked, c.asked);
        EXPECT_EQ(started, c.reads ? std::vector<ExchangeKind>{ExchangeKind::Read}
                                   : std::vector<ExchangeKind>{});
    }
}

// A read that runs out of memory stops and says so; the working codeplug and its name are as
// they were, and the program goes on. The memory the read takes at its end, for the file
// image's copy of what it read, is taken before it starts: without it the read does not start.
// The received contacts' block (about 100 MB) is what the memory lacks.
TEST_F(RadioCommandsTest, AReadWithoutMemorySaysSoAndChangesNothing) {
    radio.loadMarkedLines(Image().encoded);
    // New codeplugs for each case, so that blocks taken in the case before do not help the next
    // one past the limit.
    const auto fresh = [] {
        cur() = std::move(*std::make_unique<Codeplug>());
        pre() = std::move(*std::make_unique<Codeplug>());
        InitAllData(cur(), pre());
        for (Codeplug* cp : {&cur(), &pre()})
            cp->ChannelData[0].Name.set(u"Kept"_s);
        // Takes the working codeplug's own block before the limit is set, so that the shortage
        // hits the read's copies and not this one.
        cur().RxContacts.first(1); // the block, of the same records
    };
    struct Case {
        const char* what;
        bool imageReserved; // the file image's blocks taken before
        bool starts;
    };
    const Case cases[] = {
        {"no memory for the file image's copy", false, false},
        {"no memory for the copy the read decodes into", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        // With the image's blocks already there, the read gets past its start and fails later, at
        // the copy it decodes into.
        if (c.imageReserved) ReserveLists(pre());
        NameNewFile();
        Program().CurrentFile = u"kept.rdt"_s;
        started.clear();
        reports.clear();
        reloads = 0;
        result.reset();
        ask.okCancel = {true};
        {
            // 48 << 20 is 50331648 bytes, about half of the received contacts' block. The limit
            // lives only in this inner block, so the checks and the last read run without it.
            const AddressLimit limit(48 << 20);
            ASSERT_TRUE(limit.set());
            commands.Read();
            // Nothing was started in the other case, so waiting there would take the full 60
            // seconds.
            if (c.starts) {
                EXPECT_EQ(Wait(), std::optional<bool>(false));
            }
        }
        EXPECT_EQ(started.size(), c.starts ? 1u : 0u);
        ASSERT_FALSE(reports.isEmpty());
        EXPECT_EQ(reports.back(), OutOfMemoryText(MemoryTask::ReadRadio));
        EXPECT_EQ(cur().ChannelData[0].Name.text(), u"Kept"_s);
        EXPECT_FALSE(IsDataChanged(cur(), pre()));
        EXPECT_EQ(Program().CurrentFile, u"kept.rdt"_s);
        EXPECT_EQ(reloads, 0);
    }
    // With the memory there, the read goes through.
    result.reset();
    reports.clear();
    ask.okCancel = {true};
    commands.Read();
    ASSERT_EQ(Wait(), std::optional<bool>(true)) << reports.join(u"|"_s).toStdString();
    EXPECT_EQ(cur().ChannelData[0].Name.text(), u"Radio 0"_s);
}

TEST_F(RadioCommandsTest, WriteNeedsARadioIdAContactAndAZone) {
    recordOnly = true;
    const QString refusal = u" "_s + T(99125);
    struct Case {
        const char* what;
        TransferObjects transfer;
        bool id, contact, zone;
        QStringList reports;
        bool writes;
    };
    // The case without a radio ID lacks the contact and the zone too, yet expects one report: the
    // check stops at the first missing list. The contact database alone goes through with all
    // three lists empty, because they are needed only when the other data is sent.
    const Case cases[] = {
        {"all there", {.RxContacts = 0, .OtherData = 1, .NxdnRx = 0}, true, true, true, {}, true},
        {"no radio ID",
         {.RxContacts = 0, .OtherData = 1, .NxdnRx = 0},
         false,
         false,
         false,
         {T(12001) + refusal},
         false},
        {"no contact",
         {.RxContacts = 0, .OtherData = 1, .NxdnRx = 0},
         true,
         false,
         true,
         {T(12005) + refusal},
         false},
        {"no zone",
         {.RxContacts = 0, .OtherData = 1, .NxdnRx = 0},
         true,
         true,
         false,
         {T(12002) + refusal},
         false},
        {"only the contact database",
         {.RxContacts = 1, .OtherData = 0, .NxdnRx = 0},
         false,
         false,
         false,
         {},
         true},
        {"nothing chosen",
         {.RxContacts = 0, .OtherData = 0, .NxdnRx = 0},
         true,
         true,
         true,
         {T(99022)},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearWriteLists(cur());
        if (c.id) AddRadioId(cur());
        if (c.contact) AddContact(cur());
        if (c.zone) AddZone(cur());
        reports.clear();
        started.clear();
        ask.asked.clear();
        ask.okCancel = {true};
        ask.transfer = c.transfer;
        commands.Write();
        // No save question before a write.
        EXPECT_EQ(ask.asked, (QStringList{u"OK:"_s + T(99106), u"TRANSFER"_s}));
        EXPECT_EQ(reports, c.reports);
        EXPECT_EQ(started, c.writes ? std::vector<ExchangeKind>{ExchangeKind::Write}
                                    : std::vector<ExchangeKind>{});
    }
    // Not confirmed: no transfer choice, nothing started.
    ask.asked.clear();
    ask.okCancel = {false};
    commands.Write();
    EXPECT_EQ(ask.asked, QStringList{u"OK:"_s + T(99106)});
    EXPECT_TRUE(started.empty());
}

TEST_F(RadioCommandsTest, CancellingTheTransferChoiceStartsNothingAndSaysNothing) {
    recordOnly = true;
    ask.transferAccepted = false;
    // Everything is ticked, so the refused dialog is the only thing that can stop the command. An
    // accepted dialog with nothing ticked, in contrast, is answered with a report.
    ask.transfer = {.RxContacts = 1, .OtherData = 1, .NxdnRx = 1};
    for (const auto& [what, command] :
         {std::pair{"read", &RadioCommands::Read}, std::pair{"write", &RadioCommands::Write}}) {
        SCOPED_TRACE(what);
        // Leaves no unsaved change, so Read goes straight to its confirmation and the one queued
        // answer is enough.
        InitAllData(cur(), pre());
        reports.clear();
        started.clear();
        ask.okCancel = {true};
        (commands.*command)();
        EXPECT_TRUE(started.empty());
        EXPECT_TRUE(reports.isEmpty());
    }
}

TEST_F(RadioCommandsTest, WriteSendsTheCodeplugAndARadioOfAnotherBandIsRefused) {
    cur() = *Image().source;
    ask.okCancel = {true};
    commands.Write();
    ASSERT_EQ(Wait(), std::optional<bool>(true)) << reports.join(u"|"_s).toStdString();
    EXPECT_EQ(reports, QStringList{T(2005)});
    EXPECT_FALSE(radio.written.empty());
    EXPECT_EQ(reloads, 0);

    // Emptied so that the check at the end speaks for the second write alone: a refused radio must
    // not have received any data.
    radio.written.clear();
    // Derived from the program's own band code, so the two differ whichever band the program has.
    radio.bandCode = Program().CodeplugBandCode + 3;
    reports.clear();
    // Without this, Wait() would return the success of the first write immediately.
    result.reset();
    ask.okCancel = {true};
    commands.Write();
    ASSERT_EQ(Wait(), std::optional<bool>(false));
    // The reason comes first, the failed write second.
    EXPECT_EQ(reports, (QStringList{T(99111), T(2007)}));
    EXPECT_TRUE(radio.written.empty());
}

TEST_F(RadioCommandsTest, NoFileOrRadioCommandWhileTheRadioInformationIsRead) {
    commands.RadioInfo();
    EXPECT_TRUE(ask.asked.isEmpty()) << "the radio-information read asks nothing";
    ASSERT_EQ(started, std::vector<ExchangeKind>{ExchangeKind::RadioInfo});
    // The event loop has not run since the start, so the exchange is still open and stays open
    // through the six calls below.
    ASSERT_TRUE(CodeplugExchange::Busy());

    // With a change pending, Read would normally ask about saving. That no question appears shows
    // that the busy check comes before the questions.
    Change();
    files.Open();
    files.New();
    files.Save();
    commands.Read();
    commands.Write();
    commands.RadioInfo();
    EXPECT_TRUE(ask.asked.isEmpty());
    // One identical refusal for each of the six commands, and `started` still holds just the first
    // exchange.
    EXPECT_EQ(reports, QStringList(6, T(99109)));
    EXPECT_EQ(started.size(), 1u);

    ASSERT_EQ(Wait(), std::optional<bool>(true)) << reports.join(u"|"_s).toStdString();
    EXPECT_FALSE(CodeplugExchange::Busy());
    reports.clear();
    ask.okCancel = {false};
    // Reaching the confirmation proves that the block is lifted; the answer is No, so no further
    // exchange begins.
    commands.Write(); // free again
    EXPECT_EQ(ask.asked, QStringList{u"OK:"_s + T(99106)});
}

} // namespace
} // namespace hrx::test
