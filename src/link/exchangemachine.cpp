/*
 * Runs one exchange with the radio over a serial port as an event-driven step loop. sendFrame
 * keeps a frame and transmit writes it and starts the reply reader; finishRead passes a complete
 * reply to handleReply, and an accepted one reaches commNextStep, which chooses what follows from
 * CommStep. Start must succeed before SendLinkCmd does anything. A password or Retry question
 * parks the machine in waiting_ until the matching Provide call. Every normal ending passes
 * through finish, which resets the shared link state before it reports and signals.
 */
#include "exchangemachine.h"

#include "commlog.h"
#include "linkport.h"
#include "passes.h"

#include "codec/codecstate.h"
#include "core/records/fixedtext.h"
#include "core/records/tables.h"
#include "core/services/language.h"
#include "core/services/reporter.h"

#include <QSerialPort>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// Shared by all machines. Start adds one after the port opened and leave takes it back; running_
// keeps the two in balance.
int RunningExchanges = 0;

// Why an exchange with a radio that went away failed, as a line under its failure message.
QString NoAnswerText(int tries, bool heard) {
    // `heard` separates a radio that sent something unusable from one that sent nothing.
    return ProgramText(heard ? 2004 : 2005).arg(tries);
}

QString PortClosedText(const QString& device, const QString& reason) {
    return reason.isEmpty() ? ProgramText(2006).arg(device) : ProgramText(2007).arg(device, reason);
}

} // namespace

ExchangeMachine::ExchangeMachine(CodeplugExchange* owner, CodecState& st, LinkState& link)
    : owner_(owner), st_(st), ls_(link),
      read_(owner, [this](ReplyRead::End end, int got) { finishRead(end, got); }) {}

// A machine destroyed in mid-exchange gives back the port and its running count, but reports
// nothing and emits no finished signal.
ExchangeMachine::~ExchangeMachine() {
    if (running_) {
        closePort();
        leave();
    }
}

bool ExchangeMachine::Busy() {
    return RunningExchanges > 0;
}

bool ExchangeMachine::Start(ExchangeKind kind, const QString& portName) {
    // Set before the port is opened and put back to Idle on failure; the running count is not
    // touched until the port is open.
    ls_.CommKind = kind;
    if (!openCommPortLogged(portName.isEmpty() ? ls_.ComPort : portName)) {
        ls_.CommKind = ExchangeKind::Idle;
        return false;
    }
    ++RunningExchanges;
    running_ = true;
    ending_ = false;
    endUnconfirmed_ = false;
    endReason_.clear();
    waiting_ = Waiting::None;
    ls_.PassWordText.clear();
    ls_.PassWordOK = false;
    result_ = {};
    started();
    // leave removes this hook again, so codec lines reach the log only while an exchange runs.
    if (ls_.LogOn) st_.CommLog = [](const QString& line) { Log().AddLogLine(line); };
    ClearCommData(st_);
    ClearLineMarks(st_, ls_, kind);
    return true;
}

bool ExchangeMachine::openCommPortLogged(const QString& device) {
    ls_.CommStep = StepIdle;
    if (ls_.LogOn) {
        Log().ClearLog();
        logLine(u"数字联系人："_s + QString::number(st_.CommObj.RxContacts));
        logLine(u"其他数据："_s + QString::number(st_.CommObj.OtherData));
        logLine(u"打开串口"_s);
    }
    port_ = new QSerialPort(owner_);
    QString failure;
    const bool open = OpenLinkPort(*port_, device, failure);
    logLine(u"打开串口完毕"_s);
    if (!open) {
        logLine(u"关闭串口"_s);
        // port_ must be null after a failed open, because sendFrame, transmit and SendLinkCmd take
        // a non-null port_ as usable.
        delete port_;
        port_ = nullptr;
        Report(failure);
        return false;
    }
    device_ = device;
    logLine(u"设置串口"_s);
    logLine(u"设置串口完毕"_s);
    WatchPort(
        *port_, owner_, [this] { read_.arrived(); }, [this] { onPortLost(); });
    return true;
}

void ExchangeMachine::closePort() {
    // The reader was started on this port, so it is stopped before the port is released.
    read_.stop();
    ReleasePort(port_, owner_);
}

void ExchangeMachine::logLine(const QString& text) {
    if (ls_.LogOn) Log().AddLogLine(text);
}

void ExchangeMachine::showProgress(int percent) {
    emit owner_->progressChanged(percent);
}

void ExchangeMachine::showActivity(const QString& text) {
    emit owner_->activityChanged(text);
}

// --- frame layer -------------------------------------------------------------------------

int ExchangeMachine::secretFrom(bool received) const {
    // Block frames carry their address ahead of the data, which begins at index 6; a shorter frame
    // has none to check.
    if (sendBuf_.size() < 6) return -1;
    const uint32_t address = ReplyAddress(sendBuf_, 0);
    if (!IsSecretBlock(address)) return -1;
    if (sendBuf_.at(0) == 'W') return 6; // the data, in the frame and in its echo
    // A read request holds no data, so only its reply is masked, behind the echo. With NoEcho set,
    // replyOffset_ is 0 and masking starts at byte 6.
    if (sendBuf_.at(0) == 'R' && received) return replyOffset_ + 6;
    return -1;
}

void ExchangeMachine::sendFrame(const QByteArray& frame, int expectLen) {
    if (!port_) return;
    expectLen_ = expectLen;
    // The try count and heard_ are reset here and not in transmit, so they span all tries of one
    // frame.
    retryCount_ = 0;
    heard_ = false;
    sendBuf_ = frame;
    // Without NoEcho the sent frame comes back ahead of the reply. For an 8-byte frame with a
    // 1-byte answer the reader waits for 9 bytes, and the reply is parsed from index 8.
    replyOffset_ = ls_.NoEcho ? 0 : int(frame.size());
    transmit();
}

void ExchangeMachine::resendFrame() {
    ++retryCount_;
    transmit();
}

// Sends the frame in flight (again) and starts the wait for its reply.
void ExchangeMachine::transmit() {
    if (!port_) return;
    // Late bytes of an earlier try would otherwise be taken for the start of this reply, so both
    // our buffer and the port's are emptied.
    rxBuf_.clear();
    port_->clear(QSerialPort::AllDirections);
    if (ls_.LogOn) Log().AddLogBytes(sendBuf_, LogSent, secretFrom(false));
    if (!WriteToPort(*port_, sendBuf_)) {
        onPortLost();
        return;
    }
    read_.start(*port_, rxBuf_, replyOffset_ + expectLen_, ls_.Timeouts.readMs);
}

void ExchangeMachine::finishRead(ReplyRead::End end, int got) {
    if (got > 0) {
        // Stays set through later silent tries, so the final message tells that something did
        // arrive.
        heard_ = true;
        if (ls_.LogOn) Log().AddLogBytes(rxBuf_, LogReceived, secretFrom(true));
    }
    switch (end) {
    case ReplyRead::End::Complete:
        // A reply's step may take memory in proportion to the codeplug (the image read, the
        // data a write sends): without it the exchange stops as failed, and says why.
        WithinMemory(
            memoryTask(), [this] { handleReply(); },
            [this](const QString& text) { commEnd(false, text); });
        return;
    case ReplyRead::End::Gap:
        read_.readOn(); // a reply that stopped half-way: wait for the rest
        return;
    case ReplyRead::End::TimeUp:
        noReply(); // as for a reply that did not come, also when bytes still trickle in
        return;
    }
}

MemoryTask ExchangeMachine::memoryTask() const {
    return ls_.CommKind == ExchangeKind::Read ? MemoryTask::ReadRadio : MemoryTask::RadioExchange;
}

void ExchangeMachine::onPortLost() {
    // Closing the port or a late port error must not end the exchange a second time.
    if (!running_ || ending_ || !port_) return;
    // The device went away (cable pulled, adapter gone): nothing more can be sent.
    const QString why = port_->error() == QSerialPort::NoError ? QString() : port_->errorString();
    lostRadio(PortClosedText(device_, why));
}

void ExchangeMachine::lostRadio(const QString& reason) {
    endReason_ = reason;
    commEnd(false);
}

// --- reply handler -----------------------------------------------------------------------

void ExchangeMachine::handleReply() {
    // Keeps the bytes, since rxBuf_ is cleared below and again when the next step transmits.
    const QByteArray reply = rxBuf_;
    // Replies are told apart by their content, not by CommStep, and the first form that matches
    // wins. One that matches none ends in noReply and uses up a try just as silence does.
    if (CheckLinkReply(reply, replyOffset_)) {
        commNextStep();
        return;
    }
    rxBuf_.clear();
    if (IsReplyAck(reply, replyOffset_)) {
        commNextStep();
        return;
    }
    if (const auto ident = GetRadioIdent(reply, replyOffset_)) {
        if (checkRadioModel(*ident))
            commNextStep();
        else
            commEnd(false);
        return;
    }
    // The block must answer the address asked for; a negative CommAddr accepts no block.
    if (ls_.CommAddr >= 0 && CheckReadReply(reply, replyOffset_, uint32_t(ls_.CommAddr))) {
        saveReadBlock(reply);
        // The password line is stored like any other block, but the exchange goes on only once the
        // password is accepted.
        if (uint32_t(ls_.CommAddr) == PasswordBlockAddress)
            askPassword(reply);
        else
            commNextStep();
        return;
    }
    noReply();
}

void ExchangeMachine::noReply() {
    // Count 0 and 1 lead to a resend, so a frame goes out three times; the messages then show
    // retryCount_ + 1 = 3.
    if (retryCount_ < 2) {
        resendFrame();
        return;
    }
    // After the last try the step decides. Up to the block transfer the user may start over; at
    // END the data has already been moved, so a restart is not offered.
    switch (ls_.CommStep) {
    case StepLink:
    case StepIdentify:
    case StepBlocks:
    case StepWriteBlocks:
        waiting_ = Waiting::Retry;
        if (owner_->hasRetryReceiver())
            emit owner_->retryRequired(GetLanguageText("OTHER", 2003));
        else
            ProvideRetry(false);
        return;
    case StepEndOk:
        if (endMustBeConfirmed()) {
            lostRadio(NoAnswerText(retryCount_ + 1, heard_));
        } else {
            endUnconfirmed_ = true;
            commEnd(true);
        }
        return;
    default:
        closePort();
        endReason_ = NoAnswerText(retryCount_ + 1, heard_);
        finish(false, {failureMessage(GetLanguageText("OTHER", 99017))});
        return;
    }
}

bool ExchangeMachine::checkRadioModel(const RadioIdent& ident) {
    // The link keeps the reply for the exchange; the result hands it to the shell.
    ls_.RadioModel = ident.model;
    // Stored before the checks, so the result names the radio even when it is refused.
    ls_.RadioVersion = ident.version;
    result_.radio = RadioIdentity{ident.model, ident.version, ident.bandCode,
                                  GetBandModeText(ident.bandCode), ident.nxdn};

    bool ok = true;
    // The version is compared only when the model matches, but the band in either case, so a
    // foreign model can give two messages. They wait in modelMessages_ until finish.
    if (ident.model != QLatin1StringView(OwnModel)) {
        modelMessages_ << GetLanguageText("OTHER", 99107);
        ok = false;
    } else if (ident.version != QLatin1StringView(RadioFirmwareVersion)) {
        modelMessages_ << GetLanguageText("OTHER", 99110);
        ok = false;
    }
    if (!bandFits(ident.bandCode)) {
        modelMessages_ << GetLanguageText("OTHER", 99111);
        ok = false;
    }
    return ok;
}

void ExchangeMachine::saveReadBlock(const QByteArray& reply) {
    const uint32_t address = ReplyAddress(reply, replyOffset_);
    const QByteArray data = ReplyData(reply, replyOffset_);
    // The block's start address picks the image; bytes that fall outside that image are dropped
    // one by one below.
    PagedImage& image = address < CommDataContactBegin ? st_.CommData
                        : address < CommDataHighBegin  ? st_.CommDataContact
                                                       : st_.CommDataHigh;
    for (int i = 0; i < data.size(); ++i) {
        const uint32_t a = address + uint32_t(i);
        if (image.contains(a)) image.setByte(a, uint8_t(data.at(i)));
    }
}

void ExchangeMachine::askPassword(const QByteArray& reply) {
    // Tries the text already held before asking. Start empties it but reLinkComm does not, so a
    // password entered before a Retry is tried again.
    if (CheckRadioPassword(reply, replyOffset_, ls_.PassWordText)) {
        commNextStep();
        return;
    }
    // The answer may come long after this handler returned, so the reply is kept for the check in
    // ProvidePassword.
    passwordReply_ = reply;
    waiting_ = Waiting::Password;
    if (owner_->hasPasswordReceiver())
        emit owner_->passwordRequired();
    else
        ProvidePassword({}, false);
}

void ExchangeMachine::ProvidePassword(const QString& text, bool ok) {
    // Drops a second answer, or one that comes after the exchange ended.
    if (waiting_ != Waiting::Password) return;
    waiting_ = Waiting::None;
    ls_.PassWordOK = ok;
    if (!ok) {
        commEnd(false);
        return;
    }
    ls_.PassWordText = CutNull(text);
    // There is one attempt: a wrong password ends the exchange. replyOffset_ still fits the kept
    // reply, as no frame was sent while waiting.
    if (CheckRadioPassword(passwordReply_, replyOffset_, ls_.PassWordText))
        commNextStep();
    else
        commEnd(false);
}

void ExchangeMachine::ProvideRetry(bool retry) {
    if (waiting_ != Waiting::Retry) return;
    waiting_ = Waiting::None;
    if (retry)
        reLinkComm();
    else
        lostRadio(NoAnswerText(retryCount_ + 1, heard_));
}

// --- steps -------------------------------------------------------------------------------

void ExchangeMachine::SendLinkCmd() {
    if (!running_ || !port_ || ending_) return;
    ls_.CommStep = StepLink;
    logLine(u"发送联机指令"_s);
    sendFrame(MakeLinkFrame(), LinkReplyLength);
}

// Starts over on the open port, within the same running exchange. The marks are set anew, but
// ClearCommData is not called again.
void ExchangeMachine::reLinkComm() {
    ClearLineMarks(st_, ls_, ls_.CommKind);
    again();
    SendLinkCmd();
}

void ExchangeMachine::commNextStep() {
    // CommStep names the step whose reply was just accepted. It is moved on before the next frame
    // is sent, so that frame's reply is judged by the new step.
    switch (ls_.CommStep) {
    case StepIdle:
        return;
    case StepLink:
        ls_.CommStep = StepIdentify;
        linked();
        sendFrame(MakeIdentFrame(), IdentReplyLength);
        return;
    case StepIdentify:
        ls_.CommStep = StepBlocks;
        startTransfer();
        return;
    case StepEndFailed:
        // The radio confirmed the END of a failed exchange, which stays failed.
        commEnd(false, GetLanguageText("OTHER", 99005));
        return;
    case StepEndOk:
        commEnd(true);
        return;
    default:
        nextFrame();
        return;
    }
}

void ExchangeMachine::endComm(bool success) {
    ls_.CommStep = success ? StepEndOk : StepEndFailed;
    // The step is captured so that END is dropped if the exchange ended or moved to another step
    // during the delay. With owner_ as context, the timer does not fire once the owner is gone.
    QTimer::singleShot(ls_.Timeouts.endDelayMs, owner_, [this, step = ls_.CommStep] {
        if (running_ && port_ && ls_.CommStep == step) sendFrame(MakeEndFrame(), 1);
    });
}

// --- the end -------------------------------------------------------------------------------

void ExchangeMachine::commEnd(bool success, const QString& afterText) {
    if (ending_) return;
    // Set before the port closes, so onPortLost and a nested call return at once.
    ending_ = true;
    closePort();
    QStringList messages;
    bool ok = success;
    if (!success) {
        messages << failureMessage(failureText());
    } else {
        // What the exchange takes over is taken whole or not at all (a read decodes into a
        // copy): without the memory for it, the exchange fails and says why.
        const MemoryTask task = memoryTask();
        QString shortOfMemory;
        WithinMemory(
            task, [&] { ok = completed(messages); },
            [&shortOfMemory](const QString& text) { shortOfMemory = text; });
        // Running out of memory overrides whatever completed() had returned or added: the messages
        // are replaced by the failure and its reason.
        if (!shortOfMemory.isEmpty()) {
            ok = false;
            messages = {failureMessage(failureText()), shortOfMemory};
        }
    }
    if (ok && endUnconfirmed_) messages << GetLanguageText("OTHER", 99108);
    if (!afterText.isEmpty()) messages << afterText;
    finish(ok, messages);
}

void ExchangeMachine::finish(bool ok, const QStringList& messages) {
    // Comes first, so receivers of the signals below find this exchange no longer counted by Busy
    // and the link idle.
    leave();
    emit owner_->ending();
    // Refusals from the identify step come out ahead of the closing messages.
    for (const QString& text : modelMessages_ + messages)
        if (!text.isEmpty()) Report(text);
    modelMessages_.clear();
    // Set before finished is emitted, so receivers can read the complete result.
    result_.ok = ok;
    emit owner_->finished(ok);
}

void ExchangeMachine::leave() {
    // Makes a second call harmless: the count drops once per started exchange, also when the
    // destructor follows a normal end.
    if (!running_) return;
    running_ = false;
    --RunningExchanges;
    waiting_ = Waiting::None;
    ls_.CommStep = StepIdle;
    ls_.CommKind = ExchangeKind::Idle;
    ls_.PassWordText.clear();
    st_.CommLog = nullptr;
}

} // namespace hrx
