#pragma once
// The wait for one reply by the radio's rule: a read ends when the bytes asked for are in or
// after a gap of more than readMs between two bytes, and the reply as a whole has readMs x
// (n + 1) from the frame's sending, n being its whole length (7,500 ms for a 24-byte reply at
// 300 ms). The reply's time is not started again when a read goes on after a gap, so a port
// that keeps sending a byte now and then cannot hold an exchange. A radio sends a reply in one
// piece: once its first byte has come, the rest must come within readMs and twice the time
// the reply's bytes take on the wire at the port's rate, or the reply has failed (TimeUp), so
// that a reply trickling in a byte at a time inside the gap cannot stretch every reply to its
// whole time. The exchange machines own one each and get the end as a callback, so that a
// read never waits inside a nested event loop.

#include <QByteArray>
#include <QTimer>

#include <functional>

class QSerialPort;

namespace hrx {

class ReplyRead {
public:
    enum class End {
        Complete, // the buffer holds the whole reply
        Gap,      // bytes came, then none for readMs; readOn() waits for the rest
        TimeUp,   // the reply's time is over, or the rest's after its first byte, and the
                  // reply is not complete
    };
    // When the first byte of a read must come. The codeplug and update exchanges give it the
    // reply's whole time; the tool windows' exchanges count the wait for it as a gap.
    enum class FirstByte { WithinReplyTime, WithinGap };

    // `done` runs when a read ends, with the number of bytes that read took. The timers'
    // connections belong to `owner`.
    ReplyRead(QObject* owner, std::function<void(End end, int got)> done,
              FirstByte first = FirstByte::WithinReplyTime);

    // Starts the reply to a frame just sent (or sent again): reads from the open `port` into
    // `buf` until it holds `total` bytes. The reply's time starts now.
    void start(QSerialPort& port, QByteArray& buf, int total, int readMs);
    // Reads on for the same reply, within what is left of its time: after a gap, or after a
    // complete reply the caller did not take (its buffer emptied). Only the missing bytes are
    // taken from the port.
    void readOn();
    // Takes what the port holds now. Bytes outside a read wait for the next purge.
    void arrived();
    // Ends a read without calling `done` (the port is closing).
    void stop();
    bool reading() const { return reading_; }

private:
    void finish(End end);
    // The time the rest of the reply has once its first byte is in.
    int restMs() const;

    std::function<void(End, int)> done_;
    FirstByte first_;
    QTimer gapTimer_;
    QTimer replyTimer_;
    QTimer restTimer_;      // runs from the reply's first byte
    bool restOver_ = false; // the rest's time ran out between two reads
    QSerialPort* port_ = nullptr;
    QByteArray* buf_ = nullptr;
    int total_ = 0;
    int readMs_ = 0;
    int got_ = 0;
    bool reading_ = false;
};

} // namespace hrx
