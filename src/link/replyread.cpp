#include "replyread.h"

#include <QSerialPort>

#include <utility>

namespace hrx {

ReplyRead::ReplyRead(QObject* owner, std::function<void(int got)> done) : done_(std::move(done)) {
    gapTimer_.setSingleShot(true);
    totalTimer_.setSingleShot(true);
    // A coarse timer may fire early; the radio's time-outs are lower bounds.
    gapTimer_.setTimerType(Qt::PreciseTimer);
    totalTimer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&gapTimer_, &QTimer::timeout, owner, [this] { finish(); });
    QObject::connect(&totalTimer_, &QTimer::timeout, owner, [this] { finish(); });
}

void ReplyRead::start(QSerialPort& port, QByteArray& buf, int total, int readMs) {
    port_ = &port;
    buf_ = &buf;
    total_ = total;
    readMs_ = readMs;
    got_ = 0;
    reading_ = true;
    gapTimer_.stop();
    totalTimer_.start(readMs * (total + 1));
    if (port.bytesAvailable() > 0) arrived();
}

void ReplyRead::arrived() {
    if (!reading_ || !port_) return;
    const QByteArray chunk = port_->read(total_ - buf_->size());
    if (chunk.isEmpty()) return;
    *buf_ += chunk;
    got_ += int(chunk.size());
    if (buf_->size() >= total_)
        finish();
    else
        gapTimer_.start(readMs_);
}

void ReplyRead::stop() {
    gapTimer_.stop();
    totalTimer_.stop();
    reading_ = false;
    port_ = nullptr;
}

void ReplyRead::finish() {
    if (!reading_) return;
    reading_ = false;
    gapTimer_.stop();
    totalTimer_.stop();
    done_(got_);
}

} // namespace hrx
