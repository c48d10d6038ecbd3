#include "replyread.h"

#include <QSerialPort>

#include <utility>

namespace hrx {

ReplyRead::ReplyRead(QObject* owner, std::function<void(End end, int got)> done, FirstByte first)
    : done_(std::move(done)), first_(first) {
    gapTimer_.setSingleShot(true);
    replyTimer_.setSingleShot(true);
    // A coarse timer may fire early; the radio's time-outs are lower bounds.
    gapTimer_.setTimerType(Qt::PreciseTimer);
    replyTimer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&gapTimer_, &QTimer::timeout, owner, [this] { finish(End::Gap); });
    QObject::connect(&replyTimer_, &QTimer::timeout, owner, [this] { finish(End::TimeUp); });
}

void ReplyRead::start(QSerialPort& port, QByteArray& buf, int total, int readMs) {
    port_ = &port;
    buf_ = &buf;
    total_ = total;
    readMs_ = readMs;
    replyTimer_.start(readMs * (total + 1));
    readOn();
}

void ReplyRead::readOn() {
    if (!port_ || !buf_) return;
    got_ = 0;
    reading_ = true;
    if (!replyTimer_.isActive()) {
        finish(End::TimeUp);
        return;
    }
    if (first_ == FirstByte::WithinGap)
        gapTimer_.start(readMs_);
    else
        gapTimer_.stop();
    if (port_->bytesAvailable() > 0) arrived();
}

void ReplyRead::arrived() {
    if (!reading_ || !port_) return;
    const QByteArray chunk = port_->read(total_ - buf_->size());
    if (chunk.isEmpty()) return;
    *buf_ += chunk;
    got_ += int(chunk.size());
    if (buf_->size() >= total_)
        finish(End::Complete);
    else
        gapTimer_.start(readMs_);
}

void ReplyRead::stop() {
    gapTimer_.stop();
    replyTimer_.stop();
    reading_ = false;
    port_ = nullptr;
}

void ReplyRead::finish(End end) {
    if (!reading_) return;
    reading_ = false;
    // The reply's time runs on: a read that goes on has what is left of it, and once it is
    // over it ends nothing outside a read.
    gapTimer_.stop();
    done_(end, got_);
}

} // namespace hrx
