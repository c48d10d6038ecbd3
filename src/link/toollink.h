#pragma once
// The frame layer of the tool windows' exchanges (the voice-record window and the
// received-APRS log): their own port open, one frame in flight, its reply collected across
// reads, the resend count, and the end command sent before the port closes. It waits on
// the port's signals and a timer and never blocks. The exchange that owns it recognises the
// replies and decides the next frame.

#include "replyread.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class QSerialPort;

namespace hrx {

struct LinkState;

// The tool windows' time-outs. A read ends when the reply is complete or when nothing came
// for a read time-out: the short one, or the long one for the link commands and for every
// frame of the voice-record window. The reply as a whole has that time-out x (n + 1), n its
// length. Tests shorten them.
struct ToolTimeouts {
    int shortMs = 100;
    int longMs = 1000;
    int endPauseMs = 1; // before END
    int closeMs = 5;    // after END, before the port closes
};

// The tool windows' message table, in the current language.
enum class ToolMessage {
    GetFileList,
    QuitPlayMode,
    CommFailed,
    IdError,
    CannotOpenPort,
    ReadCompleted,
    ReadFailed,
};
QString ToolMessageText(ToolMessage message);

class ToolLink {
public:
    struct Handlers {
        std::function<void(const QByteArray& reply)> reply; // a complete reply
        std::function<void()> silence; // a read time-out, or the reply's time over, without a reply
        std::function<void()> lost;    // the device went away
    };
    // `link`: the link state whose log and echo switches the frames follow.
    ToolLink(QObject* owner, LinkState& link, Handlers handlers);
    ~ToolLink();
    ToolLink(const ToolLink&) = delete;
    ToolLink& operator=(const ToolLink&) = delete;

    // Opens `device` at the link's rate, exclusive. False when it cannot be opened or another
    // radio exchange runs; `failure` then holds the text to show (the cannot-open message,
    // the device and the system's reason). The log is emptied when `clearLog` is set and
    // logging is on.
    bool open(const QString& device, bool clearLog, QString& failure);
    void close();
    bool isOpen() const { return port_ != nullptr; }

    // Sends a new frame that waits for `expect` reply bytes behind the echo.
    void send(const QByteArray& frame, int expect, bool longWait);
    // Sends the last frame again, counting the resend.
    void resend();
    int retries() const { return retries_; }
    const QByteArray& lastFrame() const { return sendBuf_; }
    int offset() const { return offset_; }
    // Sends END after the end pause, closes the port after the close pause, then calls
    // `done`. The reply is not read.
    void sendEndAndClose(std::function<void()> done);

    ToolTimeouts timeouts;

private:
    void onReadEnd(ReplyRead::End end);
    void onEndTimer();

    QObject* owner_;
    LinkState& link_;
    Handlers handlers_;
    QSerialPort* port_ = nullptr;
    ReplyRead read_;
    QTimer endTimer_;
    QByteArray sendBuf_;
    int expect_ = 0;
    int offset_ = 0;
    bool longWait_ = false;
    int retries_ = 0;
    QByteArray rxBuf_;
    bool reading_ = false;
    bool counted_ = false; // counted among the running exchanges
    std::function<void()> endDone_;
    bool endSent_ = false;
};

// True while a tool exchange holds its port.
bool ToolExchangeBusy();

} // namespace hrx
