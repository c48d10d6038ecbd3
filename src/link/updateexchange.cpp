/*
 * Runs an update read or write as a chain of callbacks. sendFrame() sends a frame and starts the
 * read of its reply, finishRead() takes the end of that read, handleReply() judges the bytes, and
 * nextStep() picks the next frame from the step and the job's kind. Silence and unusable replies
 * use up the resends and then reach noGoodReply(). Open() has to succeed before StartUpdate() does
 * anything. Both end() and communicationError() close the port before they emit finished().
 */
#include "updateexchange.h"

#include "codeplugexchange.h"
#include "linkport.h"
#include "linkstate.h"
#include "replyread.h"

#include "core/services/language.h"
#include "core/services/reporter.h"

#include <QMetaMethod>
#include <QSerialPort>

#include <cmath>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// Counted over every UpdateExchange object, from a successful Open() until closePort(), so the
// wait before StartUpdate() blocks other updates too.
int RunningUpdates = 0;

// Resends of one frame after no reply or a wrong one.
constexpr int ResendLimit = 2;
// A radio that answers 15 to the same frame this often is not going to take it.
constexpr int NakLimit = 20;

constexpr int UStepIdle = 0;
constexpr int UStepStart = 1;
constexpr int UStepIdentify = 2; // a write: identify sent; a read: page requests running
constexpr int UStepPackets = 3;
constexpr int UStepEnd = 69;

} // namespace

// The step machine behind UpdateExchange. It is no QObject: it emits the signals of owner_ and
// makes it the parent of the port.
class UpdateMachine {
public:
    UpdateMachine(UpdateExchange* owner, LinkState& link)
        : owner_(owner), ls_(link),
          read_(owner, [this](ReplyRead::End end, int) { finishRead(end); }) {}
    // Runs while the owner's QObject base still exists, because the machine is a member of the
    // owner; the port is released before QObject deletes its children.
    ~UpdateMachine() { closePort(); }

    bool Open(const UpdateJob& job, const QString& device, const QString& speed);
    void Close() { closePort(); }
    void StartUpdate();
    void ProvideRelink(bool retry);
    const QByteArray& pages() const { return pages_; }

private:
    void closePort();
    void sendFrame(const QByteArray& frame, int expectLen);
    void resend();
    void finishRead(ReplyRead::End end);
    void handleReply();
    void noGoodReply();
    void nextStep();
    void nextPacket();
    void nextPageRequest();
    void sendEnd();
    void end(bool ok);
    void communicationError();

    UpdateExchange* owner_;
    LinkState& ls_;
    UpdateJob job_;
    QSerialPort* port_ = nullptr;
    bool running_ = false;
    // True only between a write's loss of contact and the answer to it; ProvideRelink() ignores a
    // call at another time.
    bool waitingRelink_ = false;
    int step_ = UStepIdle;
    // The packet or page in flight. It starts at -1 because nextPacket() and nextPageRequest()
    // count up before they use it.
    int packetIndex_ = -1;
    int percent_ = 0;
    QByteArray pages_;

    QByteArray sendBuf_;
    int expectLen_ = 0;
    int replyOffset_ = 0;
    int retryCount_ = 0;
    int nakCount_ = 0;
    QByteArray rxBuf_;
    ReplyRead read_;
};

// A running exchange or an unknown kind is refused without a report; a bad speed or a port that
// does not open is reported here.
bool UpdateMachine::Open(const UpdateJob& job, const QString& device, const QString& speed) {
    if (running_ || RunningUpdates > 0 || CodeplugExchange::Busy()) return false;
    if (job.kind != UpdateKindRead && job.kind != UpdateKindWrite) return false;
    bool number = false;
    const qint32 baud = speed.trimmed().toInt(&number);
    if (!number || baud <= 0) {
        Report(GetLanguageText("OTHER", 2002));
        return false;
    }
    port_ = new QSerialPort(owner_);
    QString failure;
    if (!OpenToolPort(*port_, device, ToolPortUse::Update, baud, failure)) {
        delete port_;
        port_ = nullptr;
        Report(failure);
        return false;
    }
    WatchPort(
        *port_, owner_, [this] { read_.arrived(); },
        [this] {
            // closePort() clears running_, so a port error that arrives afterwards does not end
            // the exchange a second time.
            if (running_ && port_) communicationError();
        });
    job_ = job;
    packetIndex_ = -1;
    percent_ = 0;
    step_ = UStepIdle;
    // One zeroed slot per page: the default 6 pages give 192 bytes. A slot whose page was not read
    // stays zero, and a negative page count gives an empty buffer.
    pages_ = QByteArray(std::max(job.readPages, 0) * UpdatePageDataBytes, '\0');
    running_ = true;
    ++RunningUpdates;
    return true;
}

void UpdateMachine::closePort() {
    read_.stop();
    // closePort() may run more than once, for instance from end() and later from the destructor;
    // the flag makes the count go down once per Open().
    if (running_) {
        running_ = false;
        --RunningUpdates;
    }
    ReleasePort(port_, owner_);
}

void UpdateMachine::StartUpdate() {
    // Covers a start timer that fires after Close().
    if (!running_ || !port_) return;
    waitingRelink_ = false;
    step_ = UStepStart;
    sendFrame(MakeUpdateStartFrame(job_.olderForm), 1);
}

// --- frame layer -------------------------------------------------------------------------

void UpdateMachine::sendFrame(const QByteArray& frame, int expectLen) {
    sendBuf_ = frame;
    expectLen_ = expectLen;
    // Each new frame gets a fresh allowance of resends. resend() must leave both counters alone,
    // or the limits would never be reached.
    retryCount_ = 0;
    nakCount_ = 0;
    resend();
}

void UpdateMachine::resend() {
    if (!port_) return;
    // With echo the sent frame comes back in front of the reply: a 40-byte data frame with a
    // 1-byte answer waits for 41 bytes and finds the answer at index 40. Without echo it waits for
    // 1 byte at index 0.
    replyOffset_ = ls_.NoEcho ? 0 : int(sendBuf_.size());
    rxBuf_.clear();
    // Drops late bytes of the previous attempt, which would otherwise be counted as part of this
    // reply.
    port_->clear(QSerialPort::AllDirections);
    if (port_->write(sendBuf_) != sendBuf_.size()) {
        communicationError();
        return;
    }
    // The radio's read rule, as for the codeplug exchange.
    read_.start(*port_, rxBuf_, replyOffset_ + expectLen_, ls_.Timeouts.readMs);
}

void UpdateMachine::finishRead(ReplyRead::End end) {
    switch (end) {
    case ReplyRead::End::Complete:
        handleReply();
        return;
    case ReplyRead::End::Gap:
        read_.readOn(); // a reply that stopped half-way: wait for the rest
        return;
    case ReplyRead::End::TimeUp:
        // No whole reply within the reply's time.
        if (retryCount_ < ResendLimit) {
            // With a limit of 2, a radio that stays silent is sent the frame three times in all. A
            // gap does not count as an attempt.
            ++retryCount_;
            resend();
        } else {
            noGoodReply();
        }
        return;
    }
}

// --- replies and steps -------------------------------------------------------------------

void UpdateMachine::handleReply() {
    const QByteArray reply = rxBuf_;
    rxBuf_.clear();
    const QByteArray r = reply.mid(replyOffset_);
    // Only a single byte counts as the plain acceptance. Identify and page replies carry an 06 at
    // their end and are checked further down.
    if (r.size() == 1 && uint8_t(r.at(0)) == 0x06) {
        nextStep();
        return;
    }
    // A 15 has its own limit of 20 but raises retryCount_ as well. After two of them a time-out or
    // unusable reply gets no further resend, and the 21st 15 in a row falls through to
    // noGoodReply().
    if (!r.isEmpty() && uint8_t(r.at(0)) == UpdateResend && nakCount_ < NakLimit) {
        ++nakCount_;
        ++retryCount_;
        resend();
        return;
    }
    if (step_ == UStepIdentify && job_.kind == UpdateKindWrite) {
        if (const auto ident = GetUpdateIdent(reply, replyOffset_)) {
            // Stored before the model is compared, so the link state keeps what the radio reported
            // even when the write is refused.
            ls_.RadioModel = ident->model;
            ls_.RadioVersion = ident->version;
            if (!job_.targetModel.isEmpty() && ident->model != job_.targetModel) {
                end(false);
                Report(ProgramText(2015).arg(ident->model));
                return;
            }
            nextStep();
            return;
        }
    }
    if (step_ == UStepIdentify && job_.kind == UpdateKindRead) {
        if (const auto page = CheckPageReply(reply, replyOffset_, packetIndex_)) {
            // Page 2 fills bytes 64 to 95. CheckPageReply() has matched the page number to
            // packetIndex_, so a reply for another page cannot land in this slot.
            pages_.replace(packetIndex_ * UpdatePageDataBytes, UpdatePageDataBytes, *page);
            nextStep();
            return;
        }
    }
    if (retryCount_ < ResendLimit) {
        ++retryCount_;
        resend();
        return;
    }
    noGoodReply();
}

// No reply, or none that could be used, after the resends.
void UpdateMachine::noGoodReply() {
    if (step_ == UStepEnd) {
        // Everything went; only the end byte found no answer.
        end(true);
        return;
    }
    // A write keeps its port open and waits for an answer, since it can be repeated from the start
    // command. A read has no such question and ends with the communication error.
    if (job_.kind == UpdateKindWrite && step_ >= UStepStart && step_ <= UStepPackets) {
        waitingRelink_ = true;
        // Without a receiver nobody would answer, and the exchange would go on holding its port.
        if (owner_->hasRelinkReceiver())
            emit owner_->relinkRequired(ProgramText(2019));
        else
            ProvideRelink(false);
        return;
    }
    communicationError();
}

void UpdateMachine::ProvideRelink(bool retry) {
    if (!waitingRelink_) return;
    waitingRelink_ = false;
    if (!retry) {
        end(false);
        return;
    }
    // The same job runs again from its first packet on the port that is still open. percent_ has
    // to go back as well, because nextPacket() reports only values above it.
    packetIndex_ = -1;
    percent_ = 0;
    emit owner_->progressChanged(0);
    StartUpdate();
}

void UpdateMachine::nextStep() {
    switch (step_) {
    case UStepStart:
        if (job_.kind == UpdateKindRead) {
            step_ = UStepIdentify;
            nextPageRequest();
        } else if (job_.olderForm) {
            step_ = UStepPackets;
            nextPacket();
        } else {
            step_ = UStepIdentify;
            // The 16 bytes expected are the length GetUpdateIdent() insists on.
            sendFrame(QByteArray(1, '\x02'), 16);
        }
        return;
    case UStepIdentify:
        if (job_.kind == UpdateKindRead) {
            nextPageRequest();
        } else {
            step_ = UStepPackets;
            nextPacket();
        }
        return;
    case UStepPackets:
        nextPacket();
        return;
    case UStepEnd:
        end(true);
        return;
    default:
        end(false);
        return;
    }
}

// Sends the next packet, or the end byte after the last one; an empty packet list goes straight to
// the end byte. Progress is emitted only when the rounded percentage rises: 4 packets show 20, 40,
// 60 and 80.
void UpdateMachine::nextPacket() {
    ++packetIndex_;
    const int count = int(job_.packets.size());
    if (packetIndex_ >= count) {
        sendEnd();
        return;
    }
    // Over the packet count plus one: the last packet shows less than 100.
    const int p = int(std::nearbyint(double(packetIndex_ + 1) * 100.0 / double(count + 1)));
    if (p >= percent_ + 1) {
        percent_ = p;
        emit owner_->progressChanged(p);
    }
    sendFrame(MakeUpdateDataFrame(job_.packets[size_t(packetIndex_)]), 1);
}

// The read's counterpart of nextPacket(). It reports no progress, and a page count of 0 or less
// leads directly to the end byte.
void UpdateMachine::nextPageRequest() {
    ++packetIndex_;
    if (packetIndex_ >= job_.readPages) {
        sendEnd();
        return;
    }
    sendFrame(MakePageReadFrame(packetIndex_), UpdatePageReplyBytes);
}

void UpdateMachine::sendEnd() {
    // Set before sending, because noGoodReply() takes silence at this step as success.
    step_ = UStepEnd;
    sendFrame(MakeUpdateEndFrame(), 1);
}

void UpdateMachine::end(bool ok) {
    // Copied first: the port is closed when the signals go out, so a slot may already open the
    // next job and replace job_.
    const int kind = job_.kind;
    closePort();
    step_ = UStepIdle;
    emit owner_->ending();
    emit owner_->finished(ok);
    if (ok) Report(ProgramText(kind == UpdateKindRead ? 2016 : 2017));
}

// Ends like end(false), for a lost port or a radio that no longer answers, and reports once the
// receivers of finished() have run.
void UpdateMachine::communicationError() {
    closePort();
    step_ = UStepIdle;
    emit owner_->ending();
    emit owner_->finished(false);
    Report(ProgramText(2018));
}

// --- UpdateExchange ----------------------------------------------------------------------

UpdateExchange::UpdateExchange(LinkState& link, QObject* parent)
    : QObject(parent), machine_(std::make_unique<UpdateMachine>(this, link)) {}

// Defined here because unique_ptr needs the complete UpdateMachine to delete it.
UpdateExchange::~UpdateExchange() = default;

bool UpdateExchange::Open(const UpdateJob& job, const QString& device, const QString& speed) {
    return machine_->Open(job, device, speed);
}

void UpdateExchange::Close() {
    machine_->Close();
}

const QByteArray& UpdateExchange::slotBuffer() const {
    return machine_->pages();
}

bool UpdateExchange::Busy() {
    return RunningUpdates > 0;
}

void UpdateExchange::StartUpdate() {
    machine_->StartUpdate();
}

void UpdateExchange::ProvideRelink(bool retry) {
    machine_->ProvideRelink(retry);
}

bool UpdateExchange::hasRelinkReceiver() const {
    return isSignalConnected(QMetaMethod::fromSignal(&UpdateExchange::relinkRequired));
}

} // namespace hrx
