#pragma once
// One read of a reply by the radio's rule: it completes when the bytes asked for are in, after
// a gap of more than readMs between two bytes, or after readMs x (n + 1) in all, n being the
// whole reply's length. The exchange machines own one each and get the end as a callback, so
// that a read never waits inside a nested event loop.

#include <QByteArray>
#include <QTimer>

#include <functional>

class QSerialPort;

namespace hrx {

class ReplyRead {
public:
    // `done` runs when a read completes, with the number of bytes that read took (0: nothing
    // came within the time-out). The timers' connections belong to `owner`.
    ReplyRead(QObject* owner, std::function<void(int got)> done);

    // Reads from the open `port` into `buf` until it holds `total` bytes; a read that goes on
    // after a reply stopped half-way takes only the missing bytes.
    void start(QSerialPort& port, QByteArray& buf, int total, int readMs);
    // Takes what the port holds now. Bytes outside a read wait for the next purge.
    void arrived();
    // Ends a read without calling `done` (the port is closing).
    void stop();

private:
    void finish();

    std::function<void(int)> done_;
    QTimer gapTimer_;
    QTimer totalTimer_;
    QSerialPort* port_ = nullptr;
    QByteArray* buf_ = nullptr;
    int total_ = 0;
    int readMs_ = 0;
    int got_ = 0;
    bool reading_ = false;
};

} // namespace hrx
