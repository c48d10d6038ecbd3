#pragma once
// Plays a tone-tip sequence without blocking: each step runs on a timer, tones sound through
// the default audio output as a generated sine, and without an output device tones fall back
// to the system beep. The user interface keeps running while it plays.

#include "shell/tonetipschedule.h"

#include <QAudioFormat>
#include <QIODevice>
#include <QObject>
#include <QTimer>

#include <functional>
#include <span>
#include <vector>

class QAudioSink;

namespace hrx {

// `Ms` milliseconds of a sine of `Hz` in the given format, every channel alike, generated as
// it is read so a long tone takes no memory. The ends are faded in and out briefly so the tone
// starts and stops without a click.
class ToneSource : public QIODevice {
    Q_OBJECT
public:
    ToneSource(const QAudioFormat& format, int hz, int ms, QObject* parent = nullptr);

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;
    bool atEnd() const override { return next_ >= frames_ && QIODevice::bytesAvailable() == 0; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    float sampleAt(qint64 frame) const;

    QAudioFormat format_;
    double hz_;
    qint64 frames_;
    qint64 fadeFrames_;
    qint64 next_ = 0;
};

class ToneTipPlayer : public QObject {
    Q_OBJECT
public:
    explicit ToneTipPlayer(QObject* parent = nullptr);
    ~ToneTipPlayer() override;

    // Starts the rows from the first, dropping a sequence still playing. An empty sequence
    // finishes before this returns.
    void play(std::span<const ToneTipRow> rows);
    // Ends the sequence at once; finished() is not emitted.
    void stop();
    bool isPlaying() const { return playing_; }

signals:
    void finished();

private:
    void runNextStep();
    void sound(const ToneStep& step);
    void silenceSink();

    std::vector<ToneStep> steps_;
    std::size_t next_ = 0;
    bool playing_ = false;
    QTimer timer_;
    QAudioFormat format_;
    QAudioSink* sink_ = nullptr;
    ToneSource* source_ = nullptr;
};

// Plays the rows on a player of its own that removes itself afterwards; `onFinished` runs when
// the last step has passed (at once for an empty sequence).
void PlayToneTip(std::span<const ToneTipRow> rows, std::function<void()> onFinished = {});

} // namespace hrx
