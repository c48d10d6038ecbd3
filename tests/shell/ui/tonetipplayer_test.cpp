// Playing a tone-tip sequence on timers (with or without an audio output) and setting a
// window's icon from an icon file.

#include "shell/ui/formicon.h"
#include "shell/ui/tonetipplayer.h"

#include <QApplication>
#include <QAudioFormat>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using namespace Qt::StringLiterals;
using hrx::ToneTipRow;

namespace {

// Runs the event loop until `done` holds or `ms` pass; true when `done` held.
template <typename Done> bool WaitFor(Done done, int ms) {
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        // The condition is asked at each 5 ms tick as well as before and after the loop, so it has
        // to be one that can be asked repeatedly. One that is always false turns WaitFor into a
        // pause of about `ms` that still handles events.
        if (done() || clock.elapsed() > ms) loop.quit();
    });
    poll.start(5);
    // A condition that already holds returns at once, without entering the loop.
    if (!done()) loop.exec();
    return done();
}

TEST(ToneTipPlayer, EmptySequenceFinishesBeforePlayToneTipReturns) {
    int finished = 0;
    // With no steps there is nothing to wait for, so the callback runs inside the call and no
    // event loop is needed.
    hrx::PlayToneTip({}, [&] { ++finished; });
    EXPECT_EQ(finished, 1);
}

TEST(ToneTipPlayer, SequenceFinishesOnceAfterItsStepsWithoutBlocking) {
    const std::vector<ToneTipRow> rows{{1000, 60}, {0, 80}, {1500, 60}, {0, 0}, {0, 0}};
    int finished = 0;
    QElapsedTimer clock;
    clock.start();
    hrx::PlayToneTip(rows, [&] { ++finished; });
    EXPECT_EQ(finished, 0) << "PlayToneTip must return before the tones have played";
    ASSERT_TRUE(WaitFor([&] { return finished > 0; }, 5000));
    // The steps add up to 60 + 80 + 60 = 200 ms. The limit is 10 ms lower to allow for timers that
    // fire a little early.
    EXPECT_GE(clock.elapsed(), 190);
    // The timeless rows at the end add no wait and the player does not finish twice.
    WaitFor([] { return false; }, 100);
    EXPECT_EQ(finished, 1);
}

TEST(ToneTipPlayer, StopEndsWithoutFinishedAndPlayRestarts) {
    hrx::ToneTipPlayer player;
    int finished = 0;
    QObject::connect(&player, &hrx::ToneTipPlayer::finished, [&] { ++finished; });
    // Ten seconds is far longer than the test takes, so the tone cannot have ended by itself
    // before stop.
    const std::vector<ToneTipRow> longRow{{1000, 10000}};
    player.play(longRow);
    EXPECT_TRUE(player.isPlaying());
    player.stop();
    EXPECT_FALSE(player.isPlaying());
    // Events are handled for a while, so that a finished signal still on its way after stop would
    // be counted.
    WaitFor([] { return false; }, 50);
    EXPECT_EQ(finished, 0);

    // A single pause is a whole sequence too: the same player must start again after stop and
    // report its end, without any tone.
    const std::vector<ToneTipRow> shortRow{{0, 20}};
    player.play(shortRow);
    ASSERT_TRUE(WaitFor([&] { return finished > 0; }, 5000));
    EXPECT_FALSE(player.isPlaying());
}

TEST(ToneTipPlayer, ToneSourceGivesTheToneLengthInAnyFormat) {
    struct Case {
        QAudioFormat::SampleFormat type;
        int channels;
    };
    for (const Case c : {Case{QAudioFormat::Int16, 1}, Case{QAudioFormat::Float, 2},
                         Case{QAudioFormat::UInt8, 1}, Case{QAudioFormat::Int32, 2}}) {
        QAudioFormat format;
        format.setSampleRate(8000);
        format.setChannelCount(c.channels);
        format.setSampleFormat(c.type);
        hrx::ToneSource source(format, 1000, 250);
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        // 250 ms at 8000 frames a second is 2000 frames. Stereo Float has 8 bytes a frame, so
        // 16000 bytes must be on offer before the first read.
        EXPECT_EQ(source.bytesAvailable(), 2000 * format.bytesPerFrame());
        // Read in odd pieces, as an audio output does.
        QByteArray all;
        while (!source.atEnd())
            all += source.read(333);
        // Pieces of 333 bytes end in the middle of a frame when it has 2 or 8 bytes, and the last
        // piece is short: 16000 bytes are 48 full reads and 16 bytes. None may be lost or repeated
        // at these joins.
        EXPECT_EQ(all.size(), 2000 * format.bytesPerFrame()) << c.type;
        EXPECT_EQ(source.bytesAvailable(), 0);
    }
}

TEST(ToneTipPlayer, ToneSourceIsASineThatFadesInAndOut) {
    QAudioFormat format;
    format.setSampleRate(8000);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Float);
    hrx::ToneSource source(format, 1000, 100);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray bytes = source.readAll();
    std::vector<float> samples(bytes.size() / sizeof(float));
    // The bytes are copied into real floats rather than read through a cast pointer, which would
    // break the language's aliasing rules.
    std::memcpy(samples.data(), bytes.constData(), bytes.size());
    // 100 ms are 800 frames of two samples each.
    ASSERT_EQ(samples.size(), 1600u);

    float peak = 0;
    // The samples of a frame lie side by side, left at k and right at k + 1, so a step of two goes
    // from frame to frame.
    for (std::size_t k = 0; k < samples.size(); k += 2) {
        EXPECT_EQ(samples[k], samples[k + 1]) << "channels differ at frame " << k / 2;
        peak = std::max(peak, std::abs(samples[k]));
    }
    EXPECT_NEAR(peak, 0.5f, 0.01f);
    // Both ends must be silent, because a tone that starts or stops with a jump is heard as a
    // click.
    EXPECT_NEAR(samples.front(), 0.0f, 1e-6f);
    EXPECT_NEAR(samples.back(), 0.0f, 1e-6f);
    // 1000 Hz at 8000 frames a second: a quarter period is two frames (mid-tone, past the fade).
    EXPECT_NEAR(samples[2 * 402], 0.5f, 0.01f);
    // A period is 8 frames. Frame 402 is 2 past a whole period (400), at the crest, and frame 406
    // is 6 past it, at the trough. The index is doubled for the two channels.
    EXPECT_NEAR(samples[2 * 406], -0.5f, 0.01f);
}

class FormIcon : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        was_ = QApplication::windowIcon();
        QPixmap own(16, 16);
        own.fill(Qt::red);
        // The application's icon is shared by all tests, so the old one is kept for TearDown.
        // Plain red makes the program's icon easy to tell from a file's.
        QApplication::setWindowIcon(QIcon(own));
    }
    void TearDown() override { QApplication::setWindowIcon(was_); }

    static QRgb colourOf(const QWidget& window) {
        return window.windowIcon().pixmap(16, 16).toImage().pixel(8, 8);
    }

    QTemporaryDir dir_;
    QIcon was_;
};

TEST_F(FormIcon, MissingOrEmptyPathTakesTheProgramsIconAndPath) {
    // The path is a copy in each round because SetFormIcon writes the path it settled on back into
    // it. The three cases are a file that does not exist, an empty path and a folder.
    for (QString path : {dir_.filePath(u"Main.ico"_s), QString(), dir_.path()}) {
        QWidget window;
        hrx::SetFormIcon(&window, path, 0);
        EXPECT_EQ(path, QCoreApplication::applicationFilePath());
        EXPECT_EQ(colourOf(window), qRgb(255, 0, 0));
    }
}

TEST_F(FormIcon, ExistingIconFileIsUsedAndThePathKept) {
    QImage blue(16, 16, QImage::Format_ARGB32);
    blue.fill(Qt::blue);
    const QString file = dir_.filePath(u".Main.png"_s); // hidden files count too
    ASSERT_TRUE(blue.save(file));
    // A separate variable is passed, so that `file` still has the original name to compare with.
    QString path = file;
    QWidget window;
    hrx::SetFormIcon(&window, path, 0);
    EXPECT_EQ(path, file);
    EXPECT_EQ(colourOf(window), qRgb(0, 0, 255));

    // An index past the file's images, or a file with none, leaves the program's icon.
    QWidget other;
    // The PNG holds one image, at index 0, so index 3 finds none and the window shows the red
    // icon.
    hrx::SetFormIcon(&other, path, 3);
    EXPECT_EQ(colourOf(other), qRgb(255, 0, 0));
}

} // namespace
