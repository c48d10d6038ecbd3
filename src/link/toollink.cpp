/*
 * Runs a tool window's request and reply traffic on a serial port. After open, send writes a frame
 * and starts the reply read, whose end reaches the owner as a reply or as silence; a lost port is
 * reported separately. A count shared by all links lets only one hold a port at a time.
 * sendEndAndClose finishes in two timer steps, END first and the closing after it.
 */
#include "toollink.h"

#include "codeplugexchange.h"
#include "commlog.h"
#include "frames.h"
#include "linkport.h"
#include "linkstate.h"

#include "core/services/language.h"

#include <QSerialPort>

#include <utility>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

int RunningToolExchanges = 0;

} // namespace

QString ToolMessageText(ToolMessage message) {
    switch (message) {
    case ToolMessage::GetFileList:
        return ProgramText(2100);
    case ToolMessage::QuitPlayMode:
        return ProgramText(2101);
    case ToolMessage::CommFailed:
        return ProgramText(2102);
    case ToolMessage::IdError:
        return ProgramText(2103);
    case ToolMessage::CannotOpenPort:
        return ToolPortFailureText();
    case ToolMessage::ReadCompleted:
        return ProgramText(2105);
    case ToolMessage::ReadFailed:
        return ProgramText(2106);
    }
    return {};
}

bool ToolExchangeBusy() {
    return RunningToolExchanges > 0;
}

ToolLink::ToolLink(QObject* owner, LinkState& link, Handlers handlers)
    : owner_(owner), link_(link), handlers_(std::move(handlers)),
      read_(
          owner, [this](ReplyRead::End end, int) { onReadEnd(end); },
          ReplyRead::FirstByte::WithinGap) {
    endTimer_.setSingleShot(true);
    QObject::connect(&endTimer_, &QTimer::timeout, owner_, [this] { onEndTimer(); });
}

ToolLink::~ToolLink() {
    endDone_ = nullptr;
    close();
}

bool ToolLink::open(const QString& device, bool clearLog, QString& failure) {
    // Closing first takes this link off the shared count; otherwise its own open port would make
    // the busy test refuse the reopening.
    if (port_) close();
    if (ToolExchangeBusy() || CodeplugExchange::Busy()) {
        failure = GetLanguageText("OTHER", 99109);
        return false;
    }
    auto* port = new QSerialPort(owner_);
    // The failure starts with the message table's entry, then the device and reason.
    if (!OpenToolPort(*port, device, ToolPortUse::Fast, LinkBaudRate, failure)) {
        // port_ is not set yet, so close() would not release this port.
        delete port;
        return false;
    }
    port_ = port;
    ++RunningToolExchanges;
    counted_ = true;
    retries_ = 0;
    sendBuf_.clear();
    if (clearLog && link_.LogOn) Log().ClearLog();
    WatchPort(
        *port_, owner_, [this] { read_.arrived(); },
        [this] {
            close();
            if (handlers_.lost) handlers_.lost();
        });
    return true;
}

void ToolLink::close() {
    read_.stop();
    endTimer_.stop();
    reading_ = false;
    // The flag lets close() run repeatedly, as from the destructor after an earlier close, while
    // lowering the count once.
    if (counted_) {
        counted_ = false;
        --RunningToolExchanges;
    }
    ReleasePort(port_, owner_);
}

void ToolLink::send(const QByteArray& frame, int expect, bool longWait) {
    sendBuf_ = frame;
    expect_ = expect;
    longWait_ = longWait;
    retries_ = 0;
    // With echo the read must also take the frame itself: a 6-byte entry request with a 38-byte
    // reply waits for 44 bytes.
    offset_ = link_.NoEcho ? 0 : int(frame.size());
    resend();
    // resend() counts its own call, so the first sending is taken out again and the first repeat
    // makes 1.
    retries_ = 0;
}

void ToolLink::resend() {
    if (!port_) return;
    ++retries_;
    rxBuf_.clear();
    // Late bytes of an earlier reply would otherwise be counted into this one.
    port_->clear(QSerialPort::AllDirections);
    if (link_.LogOn) Log().AddLogBytes(sendBuf_, LogSent);
    if (port_->write(sendBuf_) != sendBuf_.size()) {
        close();
        if (handlers_.lost) handlers_.lost();
        return;
    }
    reading_ = true;
    read_.start(*port_, rxBuf_, offset_ + expect_, longWait_ ? timeouts.longMs : timeouts.shortMs);
}

// A complete reply goes to the owner. One that passes no test is dropped and the read goes on
// empty for the same frame, so it is followed by a time-out; bytes that keep coming do not
// hold it past the reply's time.
void ToolLink::onReadEnd(ReplyRead::End end) {
    if (!reading_) return;
    // A gap ends the wait here just as a time-up does; the owner decides whether to resend.
    if (end != ReplyRead::End::Complete) {
        if (!rxBuf_.isEmpty() && link_.LogOn) Log().AddLogBytes(rxBuf_, LogReceived);
        handlers_.silence();
        return;
    }
    // The handler may send the next frame, which clears rxBuf_, so it gets a copy. The buffer is
    // emptied beforehand because readOn() takes an empty one as the start of another reply.
    const QByteArray reply = rxBuf_;
    rxBuf_.clear();
    if (link_.LogOn) Log().AddLogBytes(reply, LogReceived);
    handlers_.reply(reply);
    // Neither a next frame nor an end: the owner dropped the reply.
    if (reading_ && port_ && !read_.reading()) read_.readOn();
}

void ToolLink::sendEndAndClose(std::function<void()> done) {
    // Ends a running wait without calling a handler.
    reading_ = false;
    read_.stop();
    endDone_ = std::move(done);
    endSent_ = false;
    endTimer_.start(timeouts.endPauseMs);
}

void ToolLink::onEndTimer() {
    // The same timer fires twice: first to send END, then to close. Without a port nothing is
    // written, but the second step and the callback still follow.
    if (!endSent_) {
        endSent_ = true;
        if (port_) {
            const QByteArray end = MakeEndFrame();
            if (link_.LogOn) Log().AddLogBytes(end, LogSent);
            port_->clear(QSerialPort::AllDirections);
            port_->write(end);
            port_->flush();
        }
        endTimer_.start(timeouts.closeMs);
        return;
    }
    close();
    // The member is emptied before the call, so a callback that sets a new one does not lose it.
    if (auto done = std::exchange(endDone_, nullptr)) done();
}

} // namespace hrx
