// The voice-record window's controller end to end over the simulated radio: list read and
// pages, export to WAV files, fetching a record to listen to, the record drive, the
// playback mode's end, and a radio that stops answering.

#include "linktestenv.h"
#include "simradio.h"
#include "simrecords.h"

#include "tools/voice/recordcontroller.h"
#include "tools/voice/recorddrive.h"
#include "tools/voice/wavfile.h"

#include "link/frames.h"
#include "link/recordframes.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

struct Fixture {
    explicit Fixture(int count = 3, int format = 0) : records(radio) {
        records.listKind = format;
        for (int i = 0; i < count; ++i) {
            records.records.push_back(
                format == 1 ? VoiceEntryFormat1(uint32_t(i), 30, 2024, 5, 14, 9, i, 0, 0, 1, 0)
                            : VoiceEntryFormat0(uint32_t(i), 21, 30, 2024, 5, 14, i / 60, i % 60,
                                                1, 1, 0x00000042));
            records.audio[i] = Samples(21 * 16, i);
        }
        RecordController::Options o;
        o.scratchFolder = scratch.path();
        o.driveOverride = drive.path();
        o.timeouts = ToolTimeouts{50, 100, 1, 5};
        o.scanIntervalMs = 5;
        o.progressIntervalMs = 1;
        controller = std::make_unique<RecordController>(1, o);
        controller->filter().comPort = radio.slavePath();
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
    EXPECT_EQ(files, (QStringList{u"1_42_2024-05-14 00 00 00.wav"_s, u"3_42_2024-05-14 00 02 00.wav"_s}));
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
        return frame == MakeVoiceBlockFrame(1, 0) ? SimRadio::Action::Drop : SimRadio::Action::Answer;
    };
    c.SelectAll(true);
    QTemporaryDir out;
    c.Export(out.path());
    ASSERT_TRUE(WaitUntil([&] { return !f.env.reports.isEmpty(); }));
    EXPECT_EQ(f.env.reports, QStringList{u"Communication failed!"_s});
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files).size(), 1);
    EXPECT_TRUE(c.listAreaEnabled());
    // Entry 2 was never asked for.
    EXPECT_EQ(std::count(f.radio.frames.begin(), f.radio.frames.end(), MakeVoiceBlockFrame(2, 0)), 0);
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
    ASSERT_TRUE(WaitUntil([&] { return c.state() == RecordController::State::DriveTimeout; }, 60000));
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

TEST(RecordController, RangeBoxes) {
    EXPECT_EQ(RecordController::CheckRange(u"300"_s, u"20"_s), (std::pair<qint32, qint32>{20, 300}));
    EXPECT_EQ(RecordController::CheckRange(u"5"_s, QString()), (std::pair<qint32, qint32>{5, 999999}));
    EXPECT_EQ(RecordController::CheckRange(u"x"_s, u"9"_s), (std::pair<qint32, qint32>{0, 9}));
}

} // namespace
