#pragma once
// The step loop that the machines behind CodeplugExchange share: the port, the frames in flight
// and their replies (the reply reader, resends, the Retry question), the link and identify
// steps, the password block, END, and the end of an exchange with its messages. A machine adds
// what its kinds do after the identify reply and what their end takes over:
// - CodeplugMachine (codeplugmachine.h): the codeplug read, the codeplug write, the
//   radio-information read;
// - PictureMachine (picturemachine.h): the picture read and write;
// - SatelliteMachine (satellitemachine.h): the satellite-table write.
// Every accepted reply moves the machine one step (commNextStep); nothing blocks.

#include "codeplugexchange.h"
#include "frames.h"
#include "replyread.h"

#include "core/services/outofmemory.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class QSerialPort;

namespace hrx {

class ExchangeMachine {
public:
    ExchangeMachine(CodeplugExchange* owner, CodecState& st, LinkState& link);
    virtual ~ExchangeMachine();
    ExchangeMachine(const ExchangeMachine&) = delete;
    ExchangeMachine& operator=(const ExchangeMachine&) = delete;

    // True while an exchange of any machine runs.
    static bool Busy();

    // Opens the port for `kind` (one of the machine's kinds, no other exchange running),
    // clears the memory image and sets the first marks. False, with the reason reported, when
    // the port cannot be opened.
    bool Start(ExchangeKind kind, const QString& portName);
    void SendLinkCmd();
    void ProvidePassword(const QString& text, bool ok);
    void ProvideRetry(bool retry);
    const ExchangeResult& result() const { return result_; }

protected:
    // What the machines differ by. A machine's own steps send their frames with sendFrame and
    // end with endComm.

    // Start opened the port: the machine's own state of an exchange starts afresh.
    virtual void started() {}
    // The link command was answered; the identify command goes next.
    virtual void linked() {}
    // False refuses a radio of this band code (the identify reply's).
    virtual bool bandFits(int /*bandCode*/) const { return true; }
    // The identify reply was accepted (CommStep is StepBlocks now): the first frame.
    virtual void startTransfer() { nextFrame(); }
    // A reply accepted in one of the machine's own steps: the next frame, or endComm.
    virtual void nextFrame() = 0;
    // Retry starts the exchange again at the link; the first marks are set anew.
    virtual void again() {}
    // The first line of the message of a failed exchange; empty for none.
    virtual QString failureText() const = 0;
    // The message of a failed exchange whose first line is `head`; by default `head` alone.
    virtual QString failureMessage(const QString& head) const { return head; }
    // True when an END the radio does not confirm fails the exchange: the data may not have
    // been stored. Otherwise the exchange succeeds with a note that the end was unconfirmed.
    virtual bool endMustBeConfirmed() const { return false; }
    // The exchange succeeded and its port is closed: what the machine takes over, and its
    // messages. False when taking over failed, which fails the exchange.
    virtual bool completed(QStringList& /*messages*/) { return true; }

    // Sends `frame` and waits for a reply of `expectLen` bytes (behind the echo).
    void sendFrame(const QByteArray& frame, int expectLen);
    // Moves on to the next step, as an accepted reply does.
    void commNextStep();
    // Sends END (after the end delay) and ends with `success` when the radio answers.
    void endComm(bool success);
    void showProgress(int percent);
    void showActivity(const QString& text);

    CodeplugExchange* owner_;
    CodecState& st_;
    LinkState& ls_;
    ExchangeResult result_;
    // Why a failed exchange failed (the radio went away or stopped answering), a line under
    // its failure message; empty when the radio refused or the user cancelled.
    QString endReason_;

private:
    enum class Waiting { None, Password, Retry };

    bool openCommPortLogged(const QString& device);
    void closePort();
    void logLine(const QString& text);

    // Frame layer.
    void resendFrame();
    void transmit();
    void finishRead(ReplyRead::End end, int got);
    void onPortLost();
    int secretFrom(bool received) const;

    // Reply handler.
    void handleReply();
    // What the exchange under way does, for the message when the memory runs out.
    MemoryTask memoryTask() const;
    void noReply();
    bool checkRadioModel(const RadioIdent& ident);
    void saveReadBlock(const QByteArray& reply);
    void askPassword(const QByteArray& reply);

    // The end.
    void reLinkComm();
    void commEnd(bool success, const QString& afterText = {});
    // Ends as failed because the radio went away; `reason` goes under the failure message.
    void lostRadio(const QString& reason);
    void finish(bool ok, const QStringList& messages);
    void leave();

    QSerialPort* port_ = nullptr;
    bool running_ = false;
    bool ending_ = false;
    Waiting waiting_ = Waiting::None;
    QByteArray passwordReply_;
    bool endUnconfirmed_ = false;
    QString device_;

    // The frame in flight and its reply.
    QByteArray sendBuf_;
    int expectLen_ = 0;
    int replyOffset_ = 0;
    int retryCount_ = 0;
    bool heard_ = false; // some try of the frame in flight got bytes back
    QByteArray rxBuf_;
    ReplyRead read_;
    // The identify reply's refusals, reported with the exchange's end.
    QStringList modelMessages_;
};

} // namespace hrx
