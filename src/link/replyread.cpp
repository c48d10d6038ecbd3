#include "replyread.h"

#include <QSerialPort>

#include <utility>

namespace hrx {

ReplyRead::ReplyRead(QObject* owner, std::function<void(End end, int got)> done, FirstByte first)
    : done_(std::move(done)), first_(first) {
    // A coarse timer may fire early; the radio's time-outs are lower bounds.
    for (QTimer* timer : {&gapTimer_, &replyTimer_, &restTimer_}) {
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
    }
    QObject::connect(&gapTimer_, &QTimer::timeout, owner, [this] { finish(End::Gap); });
    QObject::connect(&replyTimer_, &QTimer::timeout, owner, [this] { finish(End::TimeUp); });
    QObject::connect(&restTimer_, &QTimer::timeout, owner, [this] {
        restOver_ = !reading_;
        finish(End::TimeUp);
    });
}

int ReplyRead::restMs() const {
    // 10 bits a byte (8N1) at the port's rate, rounded up to the next millisecond.
    const qint64 baud = port_ && port_->baudRate() > 0 ? port_->baudRate() : 9600;
    const qint64 wireMs = (qint64(total_) * 10 * 1000 + baud - 1) / baud;
    return int(readMs_ + 2 * wireMs);
}

void ReplyRead::start(QSerialPort& port, QByteArray& buf, int total, int readMs) {
    port_ = &port;
    buf_ = &buf;
    total_ = total;
    readMs_ = readMs;
    replyTimer_.start(readMs * (total + 1));
    restTimer_.stop();
    restOver_ = false;
    readOn();
}

void ReplyRead::readOn() {
    if (!port_ || !buf_) return;
    got_ = 0;
    reading_ = true;
    // A reply emptied by the caller is done with: the next byte starts another.
    if (buf_->isEmpty()) {
        restTimer_.stop();
        restOver_ = false;
    }
    if (!replyTimer_.isActive() || restOver_) {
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
    if (buf_->isEmpty()) restTimer_.start(restMs());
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
    restTimer_.stop();
    reading_ = false;
    port_ = nullptr;
}

void ReplyRead::finish(End end) {
    if (!reading_) return;
    reading_ = false;
    // The reply's time runs on: a read that goes on has what is left of it, and once it is
    // over it ends nothing outside a read.
    gapTimer_.stop();
    // A reply that is in, or has failed, has no rest to wait for; after a gap it still has.
    if (end != End::Gap) restTimer_.stop();
    done_(end, got_);
}

} // namespace hrx
