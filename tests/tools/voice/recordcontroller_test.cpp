// The voice-record window's controller end to end over the simulated radio: list read and
// pages, export to WAV files, fetching a record to listen to, the record drive, the
// playback mode's end, and a radio that stops answering, sends half a reply or a wrong sum.

#include "linktestenv.h"
#include "simradio.h"
#include "simrecords.h"

#include "tools/voice/recordcontroller.h"
#include "tools/voice/recorddrive.h"
#include "tools/voice/wavfile.h"

#include "link/frames.h"
#include "link/recordframes.h"
#include "link/toollink.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

using namespace hrx;
using namespace hrx::test;
using namespace Qt::StringLiterals;

namespace {

// Waits until `done` holds or `limitMs` pass.
bool WaitUntil(const std::function<bool()>& done, int limitMs = 20000) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

QByteArray Samples(int bytes, int seed) {
    QByteArray a;
    for (int i = 0; i < bytes; ++i)
        a.append(char(i * 7 + seed));
    return a;
}

QByteArray ReadFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The block request of the download: 4D, the entry number and the block's first unit (both
// 32-bit, high byte first), 14 (the 20 units asked for).
QByteArray BlockRequest(uint32_t entry, uint32_t firstUnit) {
    QByteArray f("M");
    for (const uint32_t v : {entry, firstUnit})
        for (int shift = 24; shift >= 0; shift -= 8)
            f.append(char(v >> shift));
    f.append('\x14');
    return f;
}

// The frames the radio received from `from` on, without the resends.
std::vector<QByteArray> FramesSince(const SimRadio& radio, size_t from) {
    return WithoutRepeats({radio.frames.begin() + qsizetype(from), radio.frames.end()});
}

// The radio sends each 16-bit sample high byte first; a WAV file holds it low byte first.
QByteArray InSampleOrder(QByteArray radioBytes) {
    for (qsizetype i = 0; i + 1 < radioBytes.size(); i += 2)
        std::swap(radioBytes[i], radioBytes[i + 1]);
    return radioBytes;
}

struct Fixture {
    explicit Fixture(int count = 3, int format = 0) : records(radio) {
        records.listKind = format;
        for (int i = 0; i < count; ++i) {
            records.records.push_back(
                format == 1 ? VoiceEntryFormat1(uint32_t(i), 30, 2024, 5, 14, 9, i, 0, 0, 1, 0)
                            : VoiceEntryFormat0(uint32_t(i), 21, 30, 2024, 5, 14, i / 60, i % 60, 1,
                                                1, 0x00000042));
            records.audio[i] = Samples(21 * 16, i);
        }
        RecordController::Options o;
        o.scratchFolder = scratch.path();
        o.driveOverride = drive.path();
        o.timeouts = ToolTimeouts{50, 100, 1, 5};
        o.scanIntervalMs = 5;
        o.progressIntervalMs = 1;
        env.link.ComPort = radio.slavePath();
        controller = std::make_unique<RecordController>(env.link, o);
    }
    bool readList() {
        if (!controller->AllFileClicked()) return false;
        return WaitUntil([&] { return controller->allFileEnabled(); });
    }
    LinkEnv env;
    SimRadio radio;
    SimRecords records;
    QTemporaryDir scratch;
    QTemporaryDir drive;
    std::unique_ptr<RecordController> controller;
};

// The port box starts at the port of the radio exchanges, here a pty the listing does not
// show beside a built-in UART, and the list read goes there; neither the opening nor the read
// writes a port.
TEST(RecordController, PortBoxStartsAtTheLinksPortAndTheReadWritesNone) {
    FakePortListing uart({{u"/dev/ttyS0"_s, {}, {}}});
    Fixture f;
    const ToolPortBox& box = f.controller->portBox();
    EXPECT_EQ(box.names(), (QStringList{u"/dev/ttyS0"_s, f.radio.slavePath()}));
    EXPECT_EQ(box.current(), 1);
    ASSERT_TRUE(f.readList());
    EXPECT_EQ(f.env.reports, QStringList{u"Read Completed."_s});
    EXPECT_EQ(f.env.link.ComPort, f.radio.slavePath());
    EXPECT_EQ(f.env.storedPort(), u"<none>"_s);
}

TEST(RecordController, ListReadShowsPagesOfFifty) {
    Fixture f(120);
    ASSERT_TRUE(f.readList());
    RecordController& c = *f.controller;
    EXPECT_EQ(f.env.reports, QStringList{u"Read Completed."_s});
    EXPECT_EQ(c.state(), RecordController::State::Ready);
    EXPECT_TRUE(c.listAreaEnabled());
    EXPECT_TRUE(c.playMode());
    EXPECT_EQ(c.allFileCaption(), u"Quit Play Mode"_s);
    EXPECT_EQ(c.pageCount(), 3);
    EXPECT_FALSE(c.previousEnabled());
    c.ShowPage(2);
    EXPECT_EQ(c.rowsOnPage(), 20);
    EXPECT_EQ(c.cellText(1, 0), u"101"_s);
    EXPECT_EQ(c.cellText(20, 0), u"120"_s);
    EXPECT_EQ(c.cellText(21, 0), QString());
    EXPECT_FALSE(c.nextEnabled());
    EXPECT_EQ(c.cellText(1, 2), u"101"_s); // the record ID plus 1
    EXPECT_EQ(c.cellText(1, 3), u"0:00:30"_s);
    EXPECT_EQ(c.cellText(1, 5), u"Digi RX"_s);
    EXPECT_EQ(c.cellText(1, 7), u"42"_s);

    // Page 2, row 4 is entry 53; "DownLoad All" on page 3 marks all and shows page 1.
    c.ShowPage(1);
    c.SetSelected(c.entryOfRow(4), true);
    EXPECT_EQ(c.entryOfRow(4), 53);
    EXPECT_EQ(c.cellText(4, 1), u"Yes!"_s);
    c.ShowPage(2);
    c.SelectAll(true);
    EXPECT_EQ(c.pageIndex(), 0);
    EXPECT_EQ(c.selectedCount(), 120);
}

TEST(RecordController, ExportWritesEveryChosenRecord) {
    Fixture f;
    ASSERT_TRUE(f.readList());
    RecordController& c = *f.controller;
    f.env.reports.clear();
    const size_t framesBefore = f.radio.frames.size();

    c.Export(u"/unused"_s); // nothing chosen: nothing happens
    c.SetSelected(0, true);
    c.SetSelected(2, true);
    c.Export({}); // the folder question cancelled: nothing happens either
    EXPECT_EQ(f.radio.frames.size(), framesBefore);

    QTemporaryDir out;
    c.Export(out.path());
    ASSERT_TRUE(WaitUntil([&] { return !f.env.reports.isEmpty(); }));
    EXPECT_EQ(f.env.reports, QStringList{u"Export voice files Success!"_s});
    const QStringList files = QDir(out.path()).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(files,
              (QStringList{u"1_42_2024-05-14 00 00 00.wav"_s, u"3_42_2024-05-14 00 02 00.wav"_s}));
    const QByteArray wav = ReadFile(QDir(out.path()).filePath(files.at(1)));
    const int data = 21 * 16 + 321;
    ASSERT_EQ(wav.size(), WavHeaderBytes + data);
    EXPECT_EQ(wav.left(WavHeaderBytes), MakeWavHeader(data, 8000, 16, 1));
    EXPECT_EQ(wav.mid(WavHeaderBytes, 21 * 16), RecordSamplesFromRadio(Samples(21 * 16, 2)));
    EXPECT_EQ(c.progressValue(), 2);
    EXPECT_EQ(c.exportFolder(), out.path());

    // A record fetched to listen to after that goes into the same folder, and is played from
    // there the next time without the radio.
    QStringList played;
    QObject::connect(&c, &RecordController::playFile, [&](const QString& p) { played << p; });
    c.Play(2); // entry 1
    ASSERT_TRUE(WaitUntil([&] { return !played.isEmpty(); }));
    EXPECT_EQ(QFileInfo(played[0]).path(), out.path());
    EXPECT_EQ(c.records()[1].RxMarker, played[0]);
    EXPECT_EQ(c.playState(), RecordController::PlayState::Playing);
    const size_t framesAfter = f.radio.frames.size();
    c.Stop();
    c.Play(2);
    ASSERT_EQ(played.size(), 2);
    EXPECT_EQ(played[1], played[0]);
    EXPECT_EQ(f.radio.frames.size(), framesAfter);
}

TEST(RecordController, FetchedRecordGoesToTheScratchFolderAndProgressesToItsEnd) {
    Fixture f;
    f.records.records[0] = VoiceEntryFormat0(0, 12500, 12, 2024, 5, 14, 0, 0, 0, 0, 0);
    f.records.audio[0] = Samples(12500 * 16, 1);
    ASSERT_TRUE(f.readList());
    RecordController& c = *f.controller;
    QString played;
    QObject::connect(&c, &RecordController::playFile, [&](const QString& p) { played = p; });
    c.Play(1);
    ASSERT_TRUE(WaitUntil([&] { return !played.isEmpty(); }));
    EXPECT_EQ(QFileInfo(played).path(), f.scratch.path());
    EXPECT_EQ(c.progressMax(), 12520); // 12500 units of 16 bytes and the buffer's 321 spare
    ASSERT_TRUE(WaitUntil([&] { return c.progressValue() == c.progressMax(); }));
    EXPECT_EQ(c.progressValue(), 12520);
}

TEST(RecordController, SilentRadioStopsTheExportWithoutSuccess) {
    Fixture f;
    ASSERT_TRUE(f.readList());
    RecordController& c = *f.controller;
    f.env.reports.clear();
    f.radio.filter = [](const QByteArray& frame) {
        return frame == MakeVoiceBlockFrame(1, 0) ? SimRadio::Action::Drop
                                                  : SimRadio::Action::Answer;
    };
    c.SelectAll(true);
    QTemporaryDir out;
    c.Export(out.path());
    ASSERT_TRUE(WaitUntil([&] { return !f.env.reports.isEmpty(); }));
    EXPECT_EQ(f.env.reports, QStringList{u"Communication failed!"_s});
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files).size(), 1);
    EXPECT_TRUE(c.listAreaEnabled());
    // Entry 2 was never asked for.
    EXPECT_EQ(std::count(f.radio.frames.begin(), f.radio.frames.end(), MakeVoiceBlockFrame(2, 0)),
              0);
}

TEST(RecordController, DriveModeFindsTheDriveAndCopiesItsFiles) {
    Fixture f(2, 1);
    const QStringList probes = MakeRecordProbePaths(f.records.driveKey);
    ASSERT_TRUE(f.readList());
    RecordController& c = *f.controller;
    EXPECT_EQ(c.state(), RecordController::State::DriveSearch);
    EXPECT_FALSE(c.listAreaEnabled());
    EXPECT_EQ(c.driveText(), u"Waitting To Find MP3 Data."_s);
    for (const QString& p : probes) {
        QDir().mkpath(QFileInfo(QDir(f.drive.path()).filePath(p)).path());
        QFile probe(QDir(f.drive.path()).filePath(p));
        ASSERT_TRUE(probe.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(WaitUntil([&] { return c.state() == RecordController::State::Ready; }));
    EXPECT_EQ(c.statusText(), u"Record Playback Mode OK"_s);
    EXPECT_TRUE(c.exportAllEnabled());

    // The first record's file is there, the second's not.
    const QString mp3 = GetRecordMp3Path(f.drive.path(), c.records()[0]);
    QDir().mkpath(QFileInfo(mp3).path());
    QFile file(mp3);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("ID3");
    file.close();
    QTemporaryDir out;
    f.env.reports.clear();
    c.ExportAll(out.path());
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files),
              QStringList{GetRecordExportName(c.records()[0]) + u".mp3"_s});
    ASSERT_EQ(f.env.reports.size(), 1);
    EXPECT_TRUE(f.env.reports[0].startsWith(u"Export error!"_s));

    // Drive mode plays the drive's file.
    QString played;
    QObject::connect(&c, &RecordController::playFile, [&](const QString& p) { played = p; });
    c.Play(1);
    EXPECT_EQ(played, mp3);
    EXPECT_TRUE(c.pauseEnabled());
    c.Pause();
    EXPECT_EQ(c.playState(), RecordController::PlayState::Paused);
    c.Stop();
    EXPECT_EQ(c.playState(), RecordController::PlayState::Stopped);
}

TEST(RecordController, DriveSearchTimesOutAfterSixHundredTicks) {
    Fixture f(1, 1);
    ASSERT_TRUE(f.readList());
    RecordController& c = *f.controller;
    ASSERT_TRUE(
        WaitUntil([&] { return c.state() == RecordController::State::DriveTimeout; }, 60000));
    EXPECT_EQ(c.driveText(), u"Time Out---No Find MP3 Data."_s);
    EXPECT_FALSE(c.listAreaEnabled());
    EXPECT_EQ(c.progressValue(), 601 % 100);
}

TEST(RecordController, QuitPlayModeAndClose) {
    Fixture f;
    ASSERT_TRUE(f.readList());
    RecordController& c = *f.controller;
    ASSERT_TRUE(c.AllFileClicked()); // in the playback mode: END
    ASSERT_TRUE(WaitUntil([&] { return !c.playMode(); }));
    EXPECT_EQ(f.radio.frames.back(), MakeEndFrame());
    EXPECT_FALSE(f.records.playMode);
    EXPECT_EQ(c.allFileCaption(), u"Get File List"_s);
    EXPECT_FALSE(c.listAreaEnabled());

    bool closed = false;
    QObject::connect(&c, &RecordController::closed, [&] { closed = true; });
    const size_t before = f.radio.frames.size();
    c.Close();
    ASSERT_TRUE(WaitUntil([&] { return closed; }));
    ASSERT_TRUE(WaitUntil([&] { return f.radio.frames.size() == before + 1; }));
    EXPECT_EQ(f.radio.frames.back(), MakeEndFrame());
}

// A record of 0 units asks the radio for nothing, one of 21 units for units 0 and 20; each
// file holds the record's units and the buffer's 321 spare bytes. The port is free after.
TEST(RecordController, ExportAsksOneBlockPerTwentyUnits) {
    Fixture f(0);
    f.records.records = {VoiceEntryFormat0(7, 0, 0, 2024, 5, 14, 9, 0, 1, 1, 0x42),
                         VoiceEntryFormat0(8, 21, 3, 2024, 5, 14, 9, 1, 1, 1, 0x42)};
    f.records.audio[1] = Samples(21 * 16, 5);
    ASSERT_TRUE(f.readList());
    RecordController& c = *f.controller;
    ASSERT_EQ(c.records().size(), 2u);
    f.env.reports.clear();
    const size_t listFrames = f.radio.frames.size();

    c.SelectAll(true);
    QTemporaryDir out;
    c.Export(out.path());
    ASSERT_TRUE(WaitUntil([&] { return !f.env.reports.isEmpty(); }));
    EXPECT_EQ(f.env.reports, QStringList{u"Export voice files Success!"_s});
    EXPECT_EQ(FramesSince(f.radio, listFrames),
              (std::vector<QByteArray>{BlockRequest(1, 0), BlockRequest(1, 20)}));

    const QByteArray empty = ReadFile(QDir(out.path()).filePath(u"8_42_2024-05-14 09 00 00.wav"_s));
    ASSERT_EQ(empty.size(), 44 + 321);
    EXPECT_EQ(empty.mid(40, 4), QByteArray("\x41\x01\0\0", 4)); // data size 321
    EXPECT_EQ(empty.mid(44), QByteArray(321, '\0'));
    const QByteArray full = ReadFile(QDir(out.path()).filePath(u"9_42_2024-05-14 09 01 00.wav"_s));
    ASSERT_EQ(full.size(), 44 + 657);
    EXPECT_EQ(full.mid(40, 4), QByteArray("\x91\x02\0\0", 4)); // 21 x 16 + 321
    EXPECT_EQ(full.mid(44, 21 * 16), InSampleOrder(Samples(21 * 16, 5)));
    EXPECT_EQ(full.mid(44 + 21 * 16), QByteArray(321, '\0'));

    EXPECT_TRUE(c.listAreaEnabled());
    EXPECT_FALSE(ToolExchangeBusy());
    EXPECT_TRUE(PortIsFree(f.radio.slavePath()));
}

// Play fetches the record over the link and hands its file to the player; Stop ends the
// player without a word to the radio; closing the window sends END and frees the port.
TEST(RecordController, PlayFetchesTheRecordAndStopEndsThePlayer) {
    Fixture f;
    ASSERT_TRUE(f.readList());
    RecordController& c = *f.controller;
    QStringList played;
    int stops = 0;
    QObject::connect(&c, &RecordController::playFile, [&](const QString& p) { played << p; });
    QObject::connect(&c, &RecordController::stopPlayer, [&] { ++stops; });
    const size_t listFrames = f.radio.frames.size();

    c.Play(2); // grid row 2: entry 1
    ASSERT_TRUE(WaitUntil([&] { return !played.isEmpty(); }));
    EXPECT_EQ(FramesSince(f.radio, listFrames),
              (std::vector<QByteArray>{BlockRequest(1, 0), BlockRequest(1, 20)}));
    EXPECT_EQ(ReadFile(played[0]).mid(44, 21 * 16), InSampleOrder(Samples(21 * 16, 1)));
    EXPECT_EQ(c.playState(), RecordController::PlayState::Playing);
    EXPECT_TRUE(c.stopEnabled());
    EXPECT_TRUE(PortIsFree(f.radio.slavePath()));

    const int stopsBefore = stops;
    const size_t playFrames = f.radio.frames.size();
    c.Stop();
    EXPECT_EQ(stops, stopsBefore + 1);
    EXPECT_EQ(c.playState(), RecordController::PlayState::Stopped);
    EXPECT_EQ(c.progressValue(), 0);
    EXPECT_FALSE(c.stopEnabled());
    EXPECT_EQ(f.radio.frames.size(), playFrames);

    bool closed = false;
    QObject::connect(&c, &RecordController::closed, [&] { closed = true; });
    c.Close();
    ASSERT_TRUE(WaitUntil([&] { return closed; }));
    EXPECT_TRUE(PortIsFree(f.radio.slavePath()));
    ASSERT_TRUE(WaitUntil([&] { return f.radio.frames.size() > playFrames; }));
    EXPECT_EQ(FramesSince(f.radio, playFrames), std::vector<QByteArray>{QByteArray("END")});
}

// A radio that stops answering, sends half a reply or a block with a wrong sum, three times
// in a row: the list read or the download ends with the message, the port closed, and the
// window ready for the next command.
TEST(RecordController, RadioFaultsEndWithAMessageAndThePortClosed) {
    using Action = SimRadio::Action;
    struct Case {
        const char* what;
        bool download;
        Action action;
    };
    const Case cases[] = {
        {"list read, no answer", false, Action::Drop},
        {"list read, half a reply", false, Action::Half},
        {"download, no answer", true, Action::Drop},
        {"download, half a reply", true, Action::Half},
        {"download, wrong sum", true, Action::CorruptSum},
    };
    // The request of entry 1 of the list: 56, the entry number (32-bit), 06.
    const QByteArray secondEntry("V\0\0\0\x01\x06", 6);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Fixture f;
        const QByteArray faulty = k.download ? BlockRequest(0, 0) : secondEntry;
        f.radio.filter = [&](const QByteArray& frame) {
            return frame == faulty ? k.action : Action::Answer;
        };
        RecordController& c = *f.controller;
        QStringList played;
        QObject::connect(&c, &RecordController::playFile, [&](const QString& p) { played << p; });
        ASSERT_TRUE(c.AllFileClicked());
        ASSERT_TRUE(WaitUntil([&] { return c.allFileEnabled(); }));
        if (k.download) {
            ASSERT_EQ(c.records().size(), 3u);
            f.env.reports.clear();
            c.Play(1);
            ASSERT_TRUE(WaitUntil([&] { return !f.env.reports.isEmpty(); }));
            EXPECT_TRUE(played.isEmpty());
            EXPECT_TRUE(c.records()[0].RxMarker.isEmpty());
            EXPECT_TRUE(QDir(f.scratch.path()).entryList(QDir::Files).isEmpty());
            EXPECT_TRUE(c.listAreaEnabled()) << "ready for the next command";
        } else {
            EXPECT_TRUE(c.records().empty());
            EXPECT_FALSE(c.playMode());
            EXPECT_EQ(c.allFileCaption(), u"Get File List"_s);
        }
        EXPECT_EQ(f.env.reports, QStringList{u"Communication failed!"_s});
        EXPECT_EQ(std::count(f.radio.frames.begin(), f.radio.frames.end(), faulty), 3);
        EXPECT_EQ(f.radio.frames.back(), faulty) << "nothing after the faulty frame";
        EXPECT_FALSE(ToolExchangeBusy());
        EXPECT_TRUE(PortIsFree(f.radio.slavePath()));
    }
}

TEST(RecordController, RangeBoxes) {
    EXPECT_EQ(RecordController::CheckRange(u"300"_s, u"20"_s),
              (std::pair<qint32, qint32>{20, 300}));
    EXPECT_EQ(RecordController::CheckRange(u"5"_s, QString()),
              (std::pair<qint32, qint32>{5, 999999}));
    EXPECT_EQ(RecordController::CheckRange(u"x"_s, u"9"_s), (std::pair<qint32, qint32>{0, 9}));
}

} // namespace
