#include "codeplugexchange.h"

#include "commlog.h"
#include "frames.h"
#include "linkport.h"
#include "passes.h"
#include "picturetransfer.h"
#include "replyread.h"
#include "satellitesend.h"

#include "codec/categories.h"
#include "codec/codecstate.h"
#include "codec/dispatch.h"
#include "codec/memorymap.h"
#include "codec/nxdncontactcodec.h"
#include "codec/rxcontactcodec.h"
#include "core/records/codeplug.h"
#include "core/records/fixedtext.h"
#include "core/records/tables.h"
#include "core/services/language.h"
#include "core/services/reporter.h"

#include <QMetaMethod>
#include <QSerialPort>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

int RunningExchanges = 0;

constexpr uint32_t RxDatabaseHeader = area::RxHeader.base;
constexpr uint32_t NxdnRxBitmapStart = area::NxdnRxBitmap.base;

// The failure message of an exchange kind.
QString FailureText(ExchangeKind kind) {
    switch (kind) {
    case ExchangeKind::Read:
    case ExchangeKind::RecordList:
    case ExchangeKind::RecordData:
    case ExchangeKind::PictureRead:
        return GetLanguageText("OTHER", 2006);
    case ExchangeKind::Write:
    case ExchangeKind::PictureWrite:
        return GetLanguageText("OTHER", 2007);
    case ExchangeKind::RadioInfo:
        return GetLanguageText("OTHER", 2008);
    default:
        return {};
    }
}

// Why an exchange with a radio that went away failed, as a line under its failure message.
QString NoAnswerText(int tries, bool heard) {
    return (heard ? u"No valid answer from the radio after %1 tries."_s
                  : u"No answer from the radio after %1 tries."_s)
        .arg(tries);
}

QString PortClosedText(const QString& device, const QString& reason) {
    QString text = u"The port %1 was closed: the device went away"_s.arg(device);
    if (!reason.isEmpty()) text += u" ("_s + reason + u')';
    return text + u'.';
}

const QString& PartlyWrittenText() {
    static const QString text =
        u"The radio may hold a partly written codeplug. Write it to the radio again."_s;
    return text;
}

} // namespace

// The step machine behind CodeplugExchange.
class ExchangeMachine {
public:
    ExchangeMachine(CodeplugExchange* owner, Codeplug& cp, CodecState& st, LinkState& link)
        : owner_(owner), cp_(cp), st_(st), ls_(link),
          read_(owner, [this](ReplyRead::End end, int got) { finishRead(end, got); }) {}
    ~ExchangeMachine() {
        if (running_) {
            closePort();
            leave();
        }
    }

    bool Start(ExchangeKind kind, const QString& portName);
    void SendLinkCmd();
    void ProvidePassword(const QString& text, bool ok);
    void ProvideRetry(bool retry);
    const ExchangeResult& result() const { return result_; }
    void SetPicture(int picKind, const QByteArray& data) { picture_.Reset(picKind, data); }

private:
    enum class Waiting { None, Password, Retry };

    bool openCommPortLogged(const QString& device);
    void closePort();
    void logLine(const QString& text) {
        if (ls_.LogOn) Log().AddLogLine(text);
    }

    // Frame layer.
    void sendFrame(const QByteArray& frame, int expectLen, bool resend);
    void resendFrame() {
        ++retryCount_;
        sendFrame(QByteArray(sendBuf_), expectLen_, true);
    }
    void finishRead(ReplyRead::End end, int got);
    void onPortLost();
    int secretFrom(bool received) const;

    // Reply handler.
    void handleReply();
    void noReply();
    bool checkRadioModel(const RadioIdent& ident);
    void saveReadBlock(const QByteArray& reply);
    void askPassword(const QByteArray& reply);

    // Step machine.
    void commNextStep();
    // One of the three images a transfer moves: the line map that says which of its lines
    // go in the current pass, and where the images lie (the codeplug's region spans the low
    // image and the NXDN contacts' one).
    struct Region {
        const LineMap* map;
        const PagedImage* image;
        const PagedImage* high = nullptr;
        void (ExchangeMachine::*passDone)();
        const PagedImage& imageAt(int64_t address) const {
            return high && address >= high->begin() ? *high : *image;
        }
    };
    Region regionOfStep() const;
    // Sends the next marked line of the region, read or write by the step; at the end of a
    // pass, the region's passDone.
    void nextBlock(const Region& region, bool write);
    void codeplugReadDone();
    void rxDatabaseReadDone();
    void nxdnReadDone();
    void codeplugWriteDone();
    void rxDatabaseWriteDone();
    void nxdnWriteDone() { endComm(true); }
    void sendSatelliteBlock();
    void startNxdnReadPhase();
    void startNxdnWritePhase();
    void sendBlock(int64_t address, bool write, const PagedImage& image);
    void nextPictureFrame();
    void countLine();
    void resetProgress() { emit owner_->progressChanged(0); }
    void endComm(bool success);
    void reLinkComm() {
        ClearLineMarks(st_, ls_, ls_.CommKind);
        picture_.Again();
        SendLinkCmd();
    }
    void commEnd(bool success, const QString& afterText = {});
    // Ends as failed because the radio went away; `reason` goes under the failure message.
    void lostRadio(const QString& reason);
    // The failure message `head` of a codeplug exchange with the reason and, after block
    // writes, the warning that the radio holds part of the codeplug.
    QString failureMessage(const QString& head) const;
    bool takeOverRead();
    void finish(bool ok, const QStringList& messages);
    void leave();

    CodeplugExchange* owner_;
    Codeplug& cp_;
    CodecState& st_;
    LinkState& ls_;
    QSerialPort* port_ = nullptr;
    bool running_ = false;
    bool ending_ = false;
    Waiting waiting_ = Waiting::None;
    QByteArray passwordReply_;
    SatelliteSend satellite_;
    bool endUnconfirmed_ = false;
    QString device_;
    QString endReason_;
    bool wroteBlocks_ = false;

    // The frame in flight and its reply.
    QByteArray sendBuf_;
    int expectLen_ = 0;
    int replyOffset_ = 0;
    int replyTotal_ = 0;
    int retryCount_ = 0;
    bool heard_ = false; // some try of the frame in flight got bytes back
    QByteArray rxBuf_;
    ReplyRead read_;
    // The identify reply's refusals, reported with the exchange's end.
    QStringList modelMessages_;
    ExchangeResult result_;
    PictureTransfer picture_;
};

bool ExchangeMachine::Start(ExchangeKind kind, const QString& portName) {
    if (RunningExchanges > 0) {
        Report(GetLanguageText("OTHER", 99109));
        return false;
    }
    if ((kind < ExchangeKind::Read || kind > ExchangeKind::RadioInfo) &&
        kind != ExchangeKind::SatelliteWrite && !IsPictureKind(kind))
        return false;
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
    wroteBlocks_ = false;
    waiting_ = Waiting::None;
    ls_.PassWordText.clear();
    ls_.PassWordOK = false;
    result_ = {};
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
    read_.stop();
    ReleasePort(port_, owner_);
}

// --- frame layer -------------------------------------------------------------------------

int ExchangeMachine::secretFrom(bool received) const {
    if (sendBuf_.size() < 6) return -1;
    const uint32_t address = ReplyAddress(sendBuf_, 0);
    if (!IsSecretBlock(address)) return -1;
    if (sendBuf_.at(0) == 'W') return 6; // the data, in the frame and in its echo
    if (sendBuf_.at(0) == 'R' && received) return replyOffset_ + 6;
    return -1;
}

void ExchangeMachine::sendFrame(const QByteArray& frame, int expectLen, bool resend) {
    if (!port_) return;
    if (!resend) {
        expectLen_ = expectLen;
        retryCount_ = 0;
        heard_ = false;
        sendBuf_ = frame;
        replyOffset_ = ls_.NoEcho ? 0 : int(frame.size());
    }
    rxBuf_.clear();
    replyTotal_ = replyOffset_ + expectLen_;
    port_->clear(QSerialPort::AllDirections);
    if (ls_.LogOn) Log().AddLogBytes(sendBuf_, LogSent, secretFrom(false));
    if (!WriteToPort(*port_, sendBuf_)) {
        onPortLost();
        return;
    }
    read_.start(*port_, rxBuf_, replyTotal_, ls_.Timeouts.readMs);
}

void ExchangeMachine::finishRead(ReplyRead::End end, int got) {
    if (got > 0) {
        heard_ = true;
        if (ls_.LogOn) Log().AddLogBytes(rxBuf_, LogReceived, secretFrom(true));
    }
    switch (end) {
    case ReplyRead::End::Complete:
        handleReply();
        return;
    case ReplyRead::End::Gap:
        read_.readOn(); // a reply that stopped half-way: wait for the rest
        return;
    case ReplyRead::End::TimeUp:
        noReply(); // as for a reply that did not come, also when bytes still trickle in
        return;
    }
}

void ExchangeMachine::onPortLost() {
    if (!running_ || ending_ || !port_) return;
    // The device went away (cable pulled, adapter gone): nothing more can be sent.
    const QString why = port_->error() == QSerialPort::NoError ? QString() : port_->errorString();
    lostRadio(PortClosedText(device_, why));
}

void ExchangeMachine::lostRadio(const QString& reason) {
    endReason_ = reason;
    commEnd(false);
}

QString ExchangeMachine::failureMessage(const QString& head) const {
    // The picture and satellite windows keep their one-line messages.
    const ExchangeKind kind = ls_.CommKind;
    if (kind != ExchangeKind::Read && kind != ExchangeKind::Write &&
        kind != ExchangeKind::RadioInfo)
        return head;
    QString text = head;
    if (!endReason_.isEmpty()) text += u'\n' + endReason_;
    if (wroteBlocks_) text += u'\n' + PartlyWrittenText();
    return text;
}

// --- reply handler -----------------------------------------------------------------------

void ExchangeMachine::handleReply() {
    const QByteArray reply = rxBuf_;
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
    if (ls_.CommAddr >= 0 && CheckReadReply(reply, replyOffset_, uint32_t(ls_.CommAddr))) {
        saveReadBlock(reply);
        if (uint32_t(ls_.CommAddr) == PasswordBlockAddress)
            askPassword(reply);
        else
            commNextStep();
        return;
    }
    noReply();
}

void ExchangeMachine::noReply() {
    if (retryCount_ < 2) {
        resendFrame();
        return;
    }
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
        // A write the radio did not confirm may not have been stored; a read has its data.
        if (ls_.CommKind == ExchangeKind::Write || ls_.CommKind == ExchangeKind::SatelliteWrite) {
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
    ls_.RadioVersion = ident.version;
    result_.radio = RadioIdentity{ident.model, ident.version, ident.bandCode,
                                  GetBandModeText(ident.bandCode), ident.nxdn};

    bool ok = true;
    if (ident.model != QLatin1StringView(OwnModel)) {
        modelMessages_ << GetLanguageText("OTHER", 99107);
        ok = false;
    } else if (ident.version != QLatin1StringView(RadioFirmwareVersion)) {
        modelMessages_ << GetLanguageText("OTHER", 99110);
        ok = false;
    }
    if (ls_.CommKind == ExchangeKind::Write && ident.bandCode != cp_.CodeplugSettings.Band) {
        modelMessages_ << GetLanguageText("OTHER", 99111);
        ok = false;
    }
    return ok;
}

void ExchangeMachine::saveReadBlock(const QByteArray& reply) {
    const uint32_t address = ReplyAddress(reply, replyOffset_);
    const QByteArray data = ReplyData(reply, replyOffset_);
    PagedImage& image = address < CommDataContactBegin ? st_.CommData
                        : address < CommDataHighBegin  ? st_.CommDataContact
                                                       : st_.CommDataHigh;
    for (int i = 0; i < data.size(); ++i) {
        const uint32_t a = address + uint32_t(i);
        if (image.contains(a)) image.setByte(a, uint8_t(data.at(i)));
    }
}

void ExchangeMachine::askPassword(const QByteArray& reply) {
    if (CheckRadioPassword(reply, replyOffset_, ls_.PassWordText)) {
        commNextStep();
        return;
    }
    passwordReply_ = reply;
    waiting_ = Waiting::Password;
    if (owner_->hasPasswordReceiver())
        emit owner_->passwordRequired();
    else
        ProvidePassword({}, false);
}

void ExchangeMachine::ProvidePassword(const QString& text, bool ok) {
    if (waiting_ != Waiting::Password) return;
    waiting_ = Waiting::None;
    ls_.PassWordOK = ok;
    if (!ok) {
        commEnd(false);
        return;
    }
    ls_.PassWordText = CutNull(text);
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

// --- step machine ------------------------------------------------------------------------

void ExchangeMachine::SendLinkCmd() {
    if (!running_ || !port_ || ending_) return;
    ls_.CommStep = StepLink;
    logLine(u"发送联机指令"_s);
    sendFrame(MakeLinkFrame(), LinkReplyLength, false);
}

void ExchangeMachine::commNextStep() {
    const ExchangeKind kind = ls_.CommKind;
    const bool codeplug = kind == ExchangeKind::Read || kind == ExchangeKind::Write ||
                          kind == ExchangeKind::RadioInfo;
    switch (ls_.CommStep) {
    case StepLink:
        ls_.CommStep = StepIdentify;
        if (kind == ExchangeKind::Read || kind == ExchangeKind::Write) resetProgress();
        sendFrame(MakeIdentFrame(), IdentReplyLength, false);
        return;
    case StepIdentify:
        // Kinds 4, 5, 7, 8 and 9 start their own transfers here.
        if (kind == ExchangeKind::SatelliteWrite) {
            ls_.CommStep = StepBlocks;
            satellite_.Restart();
            sendSatelliteBlock();
            return;
        }
        if (IsPictureKind(kind)) {
            ls_.CommStep = StepBlocks;
            nextPictureFrame();
            return;
        }
        if (!codeplug) return;
        ls_.CommStep = StepBlocks;
        nextBlock(regionOfStep(), false);
        return;
    case StepBlocks:
        if (codeplug) nextBlock(regionOfStep(), false);
        if (kind == ExchangeKind::SatelliteWrite) sendSatelliteBlock();
        if (IsPictureKind(kind)) nextPictureFrame();
        return;
    case StepWriteBlocks:
    case StepWriteRxContacts:
    case StepWriteNxdnRxContacts:
        if (kind == ExchangeKind::Write) nextBlock(regionOfStep(), true);
        return;
    case StepReadRxContacts:
    case StepReadNxdnRxContacts:
        nextBlock(regionOfStep(), false);
        return;
    case StepEndFailed:
        commEnd(false, GetLanguageText("OTHER", 99005));
        return;
    case StepEndOk:
        commEnd(true);
        return;
    default:
        return;
    }
}

void ExchangeMachine::nextPictureFrame() {
    const auto frame = picture_.Next(ls_.CommKind == ExchangeKind::PictureWrite);
    if (!frame) {
        endComm(true);
        return;
    }
    if (const auto percent = picture_.Progress()) emit owner_->progressChanged(*percent);
    ls_.CommAddr = frame->address;
    sendFrame(frame->bytes, frame->replyLength, false);
}

void ExchangeMachine::countLine() {
    if (!IsCountedPhase(ls_, ls_.CommKind)) return;
    if (const auto percent = ShowLineProgress(ls_)) emit owner_->progressChanged(*percent);
}

void ExchangeMachine::sendBlock(int64_t address, bool write, const PagedImage& image) {
    ls_.CommAddr = address;
    countLine();
    const uint32_t a = uint32_t(address);
    wroteBlocks_ = wroteBlocks_ || (write && ls_.CommKind == ExchangeKind::Write);
    if (write)
        sendFrame(MakeWriteFrame(a, image.bytesAt(a, BlockDataLength)), 1, false);
    else
        sendFrame(MakeReadFrame(a), BlockFrameLength, false);
}

ExchangeMachine::Region ExchangeMachine::regionOfStep() const {
    switch (ls_.CommStep) {
    case StepReadRxContacts:
        return {&st_.LineMapB, &st_.CommDataContact, nullptr, &ExchangeMachine::rxDatabaseReadDone};
    case StepWriteRxContacts:
        return {&st_.LineMapB, &st_.CommDataContact, nullptr,
                &ExchangeMachine::rxDatabaseWriteDone};
    case StepReadNxdnRxContacts:
        return {&st_.LineMapA, &st_.CommDataHigh, nullptr, &ExchangeMachine::nxdnReadDone};
    case StepWriteNxdnRxContacts:
        return {&st_.LineMapA, &st_.CommDataHigh, nullptr, &ExchangeMachine::nxdnWriteDone};
    case StepWriteBlocks:
        return {&st_.LineMapA, &st_.CommData, &st_.CommDataHigh,
                &ExchangeMachine::codeplugWriteDone};
    default:
        return {&st_.LineMapA, &st_.CommData, &st_.CommDataHigh,
                &ExchangeMachine::codeplugReadDone};
    }
}

void ExchangeMachine::nextBlock(const Region& region, bool write) {
    const int64_t next = FindNextMarkedLine(*region.map, ls_.CurPhase, ls_.CommAddr + 16);
    ls_.CommAddr = next;
    if (next >= 0)
        sendBlock(next, write, region.imageAt(next));
    else
        (this->*region.passDone)();
}

void ExchangeMachine::codeplugReadDone() {
    const ExchangeKind kind = ls_.CommKind;
    if (StartMarkPhase(cp_, st_, ls_, kind)) {
        if (IsCountedPhase(ls_, kind)) resetProgress();
        if (kind == ExchangeKind::Write && ls_.CurPhase == 1) {
            if (!st_.CommDataReady) {
                endComm(false);
                return;
            }
            ls_.CommStep = StepWriteBlocks;
        }
        commNextStep();
        return;
    }
    if (kind == ExchangeKind::Read && st_.CommObj.rxContactsChosen()) {
        st_.CommDataContact.clear();
        ls_.CommAddr = RxDatabaseHeader - 16;
        ls_.CurPhase = 2;
        MarkAreas(st_, Transfer::RxDatabase, 2);
        CountPhaseLinesB(st_, ls_);
        resetProgress();
        ls_.CommStep = StepReadRxContacts;
        commNextStep();
        return;
    }
    if (kind == ExchangeKind::Read && st_.CommObj.nxdnRxChosen()) {
        startNxdnReadPhase();
        return;
    }
    endComm(true);
}

// The NXDN received contacts: their bitmap in pass 2, the records in use in pass 1.
void ExchangeMachine::startNxdnReadPhase() {
    ResetLineMarks(st_, ls_);
    ls_.CommAddr = NxdnRxBitmapStart - 16;
    ls_.CurPhase = 2;
    MarkAreas(st_, Transfer::NxdnRx, 2);
    ls_.CommStep = StepReadNxdnRxContacts;
    CountPhaseLines(st_, ls_);
    resetProgress();
    commNextStep();
}

void ExchangeMachine::rxDatabaseReadDone() {
    if (StartMarkPhaseB(st_, ls_, ls_.CommKind)) {
        resetProgress();
        ls_.CommAddr = RxDatabaseHeader;
        commNextStep();
        return;
    }
    if (!st_.CommObj.nxdnRxChosen()) {
        endComm(true);
        return;
    }
    startNxdnReadPhase();
}

void ExchangeMachine::nxdnReadDone() {
    if (StartMarkPhaseNxdn(st_, ls_, ls_.CommKind)) {
        resetProgress();
        ls_.CommAddr = NxdnRxBitmapStart - 16;
        commNextStep();
        return;
    }
    endComm(true);
}

void ExchangeMachine::codeplugWriteDone() {
    if (st_.CommObj.rxContactsChosen()) {
        st_.CommDataContact.clear();
        ls_.CommAddr = RxDatabaseHeader - 16;
        emit owner_->activityChanged(GetLanguageText("OTHER", 99020));
        SetCommDataByRxContact(cp_, st_);
        emit owner_->activityChanged(GetLanguageText("OTHER", 99104));
        // Records without their header must never reach the radio.
        if (!st_.CommDataReady) {
            endComm(false);
            return;
        }
        ls_.CurPhase = 1;
        CountPhaseLinesB(st_, ls_);
        resetProgress();
        ls_.CommStep = StepWriteRxContacts;
        commNextStep();
        return;
    }
    if (st_.CommObj.nxdnRxChosen()) {
        startNxdnWritePhase();
        return;
    }
    endComm(true);
}

void ExchangeMachine::startNxdnWritePhase() {
    ResetLineMarks(st_, ls_);
    ls_.CurPhase = 1;
    ls_.CommAddr = NxdnRxBitmapStart - 16;
    ArrangeContactLists(cp_, st_);
    SetCommDataByNxdnRxContact(cp_, st_);
    if (!st_.CommDataReady) {
        endComm(false);
        return;
    }
    CountPhaseLines(st_, ls_);
    resetProgress();
    ls_.CommStep = StepWriteNxdnRxContacts;
    commNextStep();
}

void ExchangeMachine::rxDatabaseWriteDone() {
    if (!st_.CommObj.nxdnRxChosen()) {
        endComm(true);
        return;
    }
    startNxdnWritePhase();
}

void ExchangeMachine::sendSatelliteBlock() {
    const SatelliteSend::Step step = satellite_.Next(st_.CommData);
    if (step.percent) emit owner_->progressChanged(*step.percent);
    if (step.frame)
        sendFrame(*step.frame, 1, false);
    else
        endComm(true);
}

void ExchangeMachine::endComm(bool success) {
    ls_.CommStep = success ? StepEndOk : StepEndFailed;
    QTimer::singleShot(ls_.Timeouts.endDelayMs, owner_, [this, step = ls_.CommStep] {
        if (running_ && port_ && ls_.CommStep == step) sendFrame(MakeEndFrame(), 1, false);
    });
}

// --- the end -------------------------------------------------------------------------------

void ExchangeMachine::commEnd(bool success, const QString& afterText) {
    if (ending_) return;
    ending_ = true;
    closePort();
    QStringList messages;
    bool ok = success;
    if (!success) {
        messages << failureMessage(FailureText(ls_.CommKind));
    } else if (ls_.CommKind == ExchangeKind::Read) {
        ok = takeOverRead();
        if (ls_.LogOn) Log().SaveLogFile();
        if (ok) messages << GetLanguageText("OTHER", 2004);
    } else if (ls_.CommKind == ExchangeKind::Write) {
        if (ls_.LogOn) Log().SaveLogFile();
        messages << GetLanguageText("OTHER", 2005);
    } else if (ls_.CommKind == ExchangeKind::SatelliteWrite) {
        messages << GetLanguageText("OTHER", 2005);
    }
    if (ok && endUnconfirmed_) messages << GetLanguageText("OTHER", 99108);
    if (!afterText.isEmpty()) messages << afterText;
    finish(ok, messages);
}

// Decodes everything that was read into a copy of the working codeplug and makes it the
// working one only when every decoder succeeded; the radio's band is worked out beside it
// and goes into the result with it, so a failed read leaves both as they were. The band's
// limits are laid over the start-up band's, as a file of that band opens, whatever band was
// held before.
bool ExchangeMachine::takeOverRead() {
    if (!result_.radio) return false; // no identify reply: nothing can have been read
    BandLimits limits;
    ParseModelBandText(limits);
    st_.IsCommDecode = true;
    bool ok = GetModel(st_, result_.radio->bandCode, result_.radio->bandText, limits);
    if (ok) {
        auto fresh = std::make_unique<Codeplug>(cp_);
        if (st_.CommObj.rxContactsChosen()) GetRxContactFromCommData(*fresh, st_);
        if (st_.IsCommDecode) GetNxdnRxContactFromCommData(*fresh, st_);
        if (st_.IsCommDecode && st_.CommObj.otherDataChosen()) GetAllFromCommData(*fresh, st_);
        ok = st_.IsCommDecode;
        // The codeplug read is one of the radio's band.
        fresh->CodeplugSettings.Band = int16_t(limits.CodeplugBandCode);
        if (ok) cp_ = std::move(*fresh);
    }
    st_.IsCommDecode = false;
    if (!ok) return false;
    result_.band = limits;
    return true;
}

void ExchangeMachine::finish(bool ok, const QStringList& messages) {
    leave();
    emit owner_->ending();
    for (const QString& text : modelMessages_ + messages)
        if (!text.isEmpty()) Report(text);
    modelMessages_.clear();
    result_.ok = ok;
    emit owner_->finished(ok);
}

void ExchangeMachine::leave() {
    if (!running_) return;
    running_ = false;
    --RunningExchanges;
    waiting_ = Waiting::None;
    ls_.CommStep = StepIdle;
    ls_.CommKind = ExchangeKind::Idle;
    ls_.PassWordText.clear();
    st_.CommLog = nullptr;
}

// --- CodeplugExchange ----------------------------------------------------------------------

CodeplugExchange::CodeplugExchange(Codeplug& working, CodecState& st, LinkState& link,
                                   QObject* parent)
    : QObject(parent), machine_(std::make_unique<ExchangeMachine>(this, working, st, link)) {}

CodeplugExchange::~CodeplugExchange() = default;

bool CodeplugExchange::Start(ExchangeKind kind, const QString& portName) {
    return machine_->Start(kind, portName);
}

bool CodeplugExchange::Busy() {
    return RunningExchanges > 0;
}

void CodeplugExchange::SetPicture(int picKind, const QByteArray& data) {
    machine_->SetPicture(picKind, data);
}

const ExchangeResult& CodeplugExchange::result() const {
    return machine_->result();
}

void CodeplugExchange::SendLinkCmd() {
    machine_->SendLinkCmd();
}

void CodeplugExchange::ProvidePassword(const QString& text, bool ok) {
    machine_->ProvidePassword(text, ok);
}

void CodeplugExchange::ProvideRetry(bool retry) {
    machine_->ProvideRetry(retry);
}

bool CodeplugExchange::hasPasswordReceiver() const {
    return isSignalConnected(QMetaMethod::fromSignal(&CodeplugExchange::passwordRequired));
}

bool CodeplugExchange::hasRetryReceiver() const {
    return isSignalConnected(QMetaMethod::fromSignal(&CodeplugExchange::retryRequired));
}

} // namespace hrx
