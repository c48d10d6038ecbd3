/*
 * Plays a tone-tip sequence as steps chained by a single-shot timer, whose interval is the length
 * of the step just begun. A tone step makes a new ToneSource, which computes its samples as the
 * audio sink pulls them; a pause only waits. The sink is made once per play() and restarted for
 * each tone, and it is stopped before the source it reads from is deleted. Without an output
 * device it stays null and tones become beeps.
 */
#include "tonetipplayer.h"

#include <QApplication>
#include <QAudioDevice>
#include <QAudioSink>
#include <QCoreApplication>
#include <QMediaDevices>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace hrx {

namespace {

constexpr int PreferredSampleRate = 48000;
constexpr float Amplitude = 0.5f;
constexpr int FadeMs = 5;
// How long a finished player lingers so the audio output can drain its last tone.
constexpr int DrainMs = 500;

// Falls back to the device's own format, whose channel count and sample type may differ, so
// readData() and WriteSample() cannot assume mono 16-bit.
QAudioFormat OutputFormat(const QAudioDevice& device) {
    QAudioFormat format;
    format.setSampleRate(PreferredSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return device.isFormatSupported(format) ? format : device.preferredFormat();
}

// Writes one sample in [-1, 1] in the format's sample type; returns the bytes written.
int WriteSample(QAudioFormat::SampleFormat type, float value, char* out) {
    switch (type) {
    case QAudioFormat::UInt8: {
        // Unsigned samples rest at 128: -1 gives 1, 0 gives 128 and 1 gives 255, so the range fits
        // the byte.
        const auto v = static_cast<quint8>(std::lround(value * 127.0f + 128.0f));
        std::memcpy(out, &v, sizeof v);
        return sizeof v;
    }
    case QAudioFormat::Int16: {
        const auto v = static_cast<qint16>(std::lround(value * 32767.0f));
        std::memcpy(out, &v, sizeof v);
        return sizeof v;
    }
    case QAudioFormat::Int32: {
        // The double factor matters: as a float it would round up to 2147483648, one more than a
        // qint32 holds at full scale.
        const auto v = static_cast<qint32>(std::llround(value * 2147483647.0));
        std::memcpy(out, &v, sizeof v);
        return sizeof v;
    }
    case QAudioFormat::Float:
        std::memcpy(out, &value, sizeof value);
        return sizeof value;
    default:
        return 0;
    }
}

} // namespace

// At 48000 Hz, 100 ms gives 4800 frames with fades of 240; 4 ms gives 192 frames, and the fades
// shrink to 96 so that they cannot overlap. A negative length counts as none.
ToneSource::ToneSource(const QAudioFormat& format, int hz, int ms, QObject* parent)
    : QIODevice(parent), format_(format), hz_(hz),
      frames_(format.bytesPerFrame() > 0 ? qint64(format.sampleRate()) * std::max(ms, 0) / 1000
                                         : 0),
      fadeFrames_(std::min(qint64(format.sampleRate()) * FadeMs / 1000, frames_ / 2)) {}

qint64 ToneSource::bytesAvailable() const {
    return (frames_ - next_) * format_.bytesPerFrame() + QIODevice::bytesAvailable();
}

float ToneSource::sampleAt(qint64 frame) const {
    const double phase = 2.0 * std::numbers::pi * hz_ * double(frame) / format_.sampleRate();
    double gain = Amplitude;
    const qint64 fromEdge = std::min(frame, frames_ - 1 - frame);
    // With 240 fade frames the gain is 0 at frame 0, 0.25 at frame 120 and the full 0.5 from frame
    // 240. When there are no fade frames the test fails, so nothing is divided by zero.
    if (fromEdge < fadeFrames_) gain *= double(fromEdge) / double(fadeFrames_);
    return float(gain * std::sin(phase));
}

qint64 ToneSource::readData(char* data, qint64 maxSize) {
    const int frameBytes = format_.bytesPerFrame();
    if (frameBytes <= 0) return 0;
    // Only whole frames are written, and none past the tone's end.
    const qint64 frames = std::min(maxSize / frameBytes, frames_ - next_);
    char* out = data;
    for (qint64 k = 0; k < frames; ++k, ++next_) {
        const float value = sampleAt(next_);
        for (int c = 0; c < format_.channelCount(); ++c)
            out += WriteSample(format_.sampleFormat(), value, out);
    }
    return out - data;
}

ToneTipPlayer::ToneTipPlayer(QObject* parent) : QObject(parent) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &ToneTipPlayer::runNextStep);
}

ToneTipPlayer::~ToneTipPlayer() {
    silenceSink();
}

void ToneTipPlayer::play(std::span<const ToneTipRow> rows) {
    stop();
    steps_ = ToneTipSteps(rows);
    next_ = 0;
    if (steps_.empty()) {
        emit finished();
        return;
    }
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (!device.isNull()) {
        format_ = OutputFormat(device);
        sink_ = new QAudioSink(device, format_, this);
    }
    playing_ = true;
    runNextStep();
}

void ToneTipPlayer::stop() {
    timer_.stop();
    playing_ = false;
    steps_.clear();
    silenceSink();
}

void ToneTipPlayer::runNextStep() {
    // The timer also runs after the last step, so finished() comes once that step's time has
    // passed, not when it starts.
    if (next_ >= steps_.size()) {
        playing_ = false;
        emit finished();
        return;
    }
    const ToneStep step = steps_[next_++];
    if (!step.isPause()) sound(step);
    timer_.start(step.Ms);
}

void ToneTipPlayer::sound(const ToneStep& step) {
    if (!sink_) {
        QApplication::beep();
        return;
    }
    // A tone still draining gives way to the next one.
    sink_->stop();
    delete source_;
    source_ = new ToneSource(format_, step.Hz, step.Ms, this);
    source_->open(QIODevice::ReadOnly);
    sink_->start(source_);
    if (sink_->error() != QAudio::NoError) QApplication::beep();
}

void ToneTipPlayer::silenceSink() {
    if (sink_) sink_->stop();
    delete sink_;
    sink_ = nullptr;
    delete source_;
    source_ = nullptr;
}

void PlayToneTip(std::span<const ToneTipRow> rows, std::function<void()> onFinished) {
    auto* player = new ToneTipPlayer(QCoreApplication::instance());
    // Connected before play(), which emits finished() itself for an empty sequence.
    QObject::connect(player, &ToneTipPlayer::finished, player, [player, onFinished] {
        if (onFinished) onFinished();
        QTimer::singleShot(DrainMs, player, &QObject::deleteLater);
    });
    player->play(rows);
}

} // namespace hrx
