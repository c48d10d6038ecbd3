/*
 * Runs the log read as a chain of requests and answers with one frame awaited at a time. The
 * public class only forwards to a machine, whose link calls back with a reply or a silence.
 * onReply stores what a reply brought, then nextStep uses step_ to choose the next request, so the
 * entry and chunk positions always belong to the frame last requested. Start must succeed before
 * SendLinkCmd does anything, and a started read finishes through end(), on success as on failure.
 */
#include "aprslogexchange.h"

#include "frames.h"
#include "recordframes.h"

#include "core/services/language.h"
#include "core/services/reporter.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// The steps of the read: the frame whose answer is awaited.
enum AprsStep : int {
    // The order of the values matters: onSilence tells a silence up to CountFirst as a failed read
    // and a later one as a failed communication. 0 is not listed because it stands for a read that
    // is started but has sent nothing.
    LinkSent = 1,
    CountFirst = 2,
    EntriesFirst = 4,
    CountSecond = 6,
    EntriesSecond = 8,
    ChunksFirst = 11,
    ChunksSecond = 13,
    Done = 68,
};

} // namespace

class AprsLogMachine {
public:
    // The callbacks capture this, so the machine must keep its address while the link can call
    // them; the exchange holds it by unique_ptr. The third callback ends the read as failed.
    AprsLogMachine(AprsLogExchange* owner, LinkState& link)
        : owner_(owner),
          link_(owner, link,
                {[this](const QByteArray& r) { onReply(r); }, [this] { onSilence(); },
                 [this] { end(false, {text(ToolMessage::CommFailed)}); }}) {}

    // The state is reset only once the port is open, so a failed open leaves the previous result
    // in place.
    bool Start(const QString& device) {
        if (running_) return false;
        QString failure;
        if (!link_.open(device, true, failure)) {
            Report(failure);
            return false;
        }
        running_ = true;
        step_ = 0;
        result_ = {};
        counts_[0] = counts_[1] = 0;
        entryIndex_[0] = entryIndex_[1] = -1;
        chunkEntry_ = 0;
        chunkOffset_ = -RecordChunkBytes;
        return true;
    }

    // Sends once per Start: step_ leaves 0 here, and end() clears running_, so a repeated or late
    // timer call does nothing.
    void SendLinkCmd() {
        if (!running_ || step_ != 0) return;
        step_ = LinkSent;
        link_.send(MakeAprsLinkFrame(), LinkReplyLength, true);
    }

    bool running() const { return running_; }
    const AprsLogDownload& result() const { return result_; }
    ToolLink& link() { return link_; }

private:
    static int Of(RecordList list) { return list == RecordList::Second ? 1 : 0; }
    std::vector<RecordListEntry>& entries(RecordList list) {
        return list == RecordList::Second ? result_.digital : result_.analog;
    }
    std::vector<QByteArray>& payloads(RecordList list) {
        return list == RecordList::Second ? result_.digitalPayload : result_.analogPayload;
    }

    // Storing has to come before nextStep, which moves entryIndex_, chunkEntry_ and chunkOffset_
    // on to the following request; the other way round, the data would land one place too far.
    void onReply(const QByteArray& reply) {
        const int at = link_.offset();
        if (CheckRecordLinkReply(reply, at) || CheckRecordAck06(reply, at)) {
            nextStep();
        } else if (CheckRecordAck0A(reply, at)) {
            // The step and the indices stay as they are, so the answer to the repeated frame is
            // handled like a first answer.
            link_.resend();
        } else if (CheckRecordAck0B(reply, at)) {
            end(false, {ProgramText(2013), text(ToolMessage::ReadFailed)});
        } else if (CheckRecordReply_r(reply, at) || CheckRecordReply_H(reply, at)) {
            nextStep();
        } else if (const auto n = CheckRecordReply_X(reply, at, RecordList::First)) {
            counts_[0] = *n;
            nextStep();
        } else if (const auto n2 = CheckRecordReply_X(reply, at, RecordList::Second)) {
            counts_[1] = *n2;
            nextStep();
        } else if (CheckRecordReply_V(reply, at, RecordList::First, counts_[0], entryIndex_[0])) {
            storeEntry(RecordList::First, reply);
            nextStep();
        } else if (CheckRecordReply_V(reply, at, RecordList::Second, counts_[1], entryIndex_[1])) {
            storeEntry(RecordList::Second, reply);
            nextStep();
        } else if (CheckRecordReply_M3(reply, at, RecordList::First)) {
            storeChunk(RecordList::First, reply);
            nextStep();
        } else if (CheckRecordReply_M3(reply, at, RecordList::Second)) {
            storeChunk(RecordList::Second, reply);
            nextStep();
        }
        // Anything else is dropped; the read goes on until its time-out.
    }

    // The awaited frame is repeated while the link counts fewer than two retries; after that the
    // read is given up.
    void onSilence() {
        if (link_.retries() < 2) {
            link_.resend();
            return;
        }
        if (step_ <= CountFirst)
            end(false, {text(ToolMessage::ReadFailed)});
        else
            end(false, {text(ToolMessage::CommFailed)});
    }

    // Entries are kept without gaps, so that an entry's position equals its index. With two
    // entries kept, index 2 is appended, index 1 replaces the one held, and index 3 would be
    // dropped.
    void storeEntry(RecordList list, const QByteArray& reply) {
        auto& kept = entries(list);
        const qint32 n = entryIndex_[Of(list)];
        RecordListEntry entry{n, RecordEntryRaw(reply, link_.offset())};
        if (n == qint32(kept.size()))
            kept.push_back(std::move(entry));
        else if (n < qint32(kept.size()))
            kept[size_t(n)] = std::move(entry);
    }

    // The place comes from the last request: entry 1 at offset 64 overwrites bytes 64 to 95 of
    // block 1. The blocks must already exist at full size, which makePayloads sees to.
    void storeChunk(RecordList list, const QByteArray& reply) {
        auto& blocks = payloads(list);
        if (chunkEntry_ < 0 || chunkEntry_ >= qint32(blocks.size())) return;
        blocks[size_t(chunkEntry_)].replace(chunkOffset_, RecordChunkBytes,
                                            RecordChunkData(reply, link_.offset()));
    }

    // The next entry request of `list`; false when the list has no entry left.
    bool sendEntry(RecordList list, qint32 n) {
        qint32& index = entryIndex_[Of(list)];
        // A negative n advances from the last index asked for. With a count of 2 the requests are
        // 0 and 1, then index 2 ends the list; a count of 0 ends it at once.
        index = n < 0 ? index + 1 : n;
        if (index >= counts_[Of(list)]) return false;
        link_.send(MakeRecordEntryFrame(list, index), RecordEntryReplyLength, false);
        return true;
    }

    // The next chunk request: offsets 0 to 224 of an entry, then the next entry.
    bool sendChunk(RecordList list, qint32 n) {
        if (n >= 0) chunkEntry_ = n;
        // The offset advances before the send. After 224 it becomes 256, which is past the last
        // chunk, so the request is for offset 0 of the next entry.
        chunkOffset_ += RecordChunkBytes;
        if (chunkOffset_ > RecordLastChunkOffset) {
            chunkOffset_ = 0;
            ++chunkEntry_;
        }
        if (chunkEntry_ >= counts_[Of(list)]) return false;
        link_.send(MakeRecordChunkFrame(list, chunkEntry_, chunkOffset_), RecordChunkReplyLength,
                   false);
        return true;
    }

    // Called once the awaited answer is accepted. Steps 0 and Done have no case, so a reply then
    // sends nothing.
    void nextStep() {
        switch (step_) {
        case LinkSent:
            step_ = CountFirst;
            link_.send(MakeRecordCountFrame(RecordList::First), RecordCountReplyLength, false);
            return;
        case CountFirst:
            readEntries(RecordList::First, 0);
            return;
        case EntriesFirst:
            readEntries(RecordList::First, -1);
            return;
        case CountSecond:
            readEntries(RecordList::Second, 0);
            return;
        case EntriesSecond:
            readEntries(RecordList::Second, -1);
            return;
        case ChunksFirst:
            readChunks(RecordList::First, -1);
            return;
        case ChunksSecond:
            readChunks(RecordList::Second, -1);
            return;
        default:
            return;
        }
    }

    // Entry `n` (-1: the next) of `list`; after the last, the next phase.
    void readEntries(RecordList list, qint32 n) {
        const bool first = list == RecordList::First;
        step_ = first ? EntriesFirst : EntriesSecond;
        if (sendEntry(list, n)) return;
        if (first) {
            step_ = CountSecond;
            link_.send(MakeRecordCountFrame(RecordList::Second), RecordCountReplyLength, false);
            return;
        }
        // The payload blocks need the final number of entries in both lists, so they are made only
        // when list 2 is finished.
        makePayloads();
        readChunks(RecordList::First, 0);
    }

    // The first chunk of entry 0 (n 0) or the next chunk (n -1) of `list`; after the last,
    // the next phase.
    void readChunks(RecordList list, qint32 n) {
        const bool first = list == RecordList::First;
        step_ = first ? ChunksFirst : ChunksSecond;
        // Set one chunk before the start, because sendChunk adds 32 first and so asks for offset
        // 0. Without it, list 2 would start from the offset where list 1 stopped.
        if (n == 0) chunkOffset_ = -RecordChunkBytes;
        if (sendChunk(list, n)) return;
        if (first) {
            readChunks(RecordList::Second, 0);
            return;
        }
        step_ = Done;
        // Success is declared only in the link's callback; until then running_ stays true and a
        // new Start is refused.
        link_.sendEndAndClose([this] { end(true, {ProgramText(2014)}); });
    }

    // Every entry read gets its payload, zero until its chunks come.
    void makePayloads() {
        result_.analogPayload.assign(result_.analog.size(), QByteArray(RecordPayloadBytes, '\0'));
        result_.digitalPayload.assign(result_.digital.size(), QByteArray(RecordPayloadBytes, '\0'));
        // The chunk phases ask for the entries that were read.
        counts_[0] = qint32(result_.analog.size());
        counts_[1] = qint32(result_.digital.size());
    }

    QString text(ToolMessage m) const { return ToolMessageText(m); }

    // Clearing running_ first makes a second call do nothing, so finished is emitted once per
    // read. The port is closed before the signal, as its receivers expect.
    void end(bool ok, const QStringList& messages) {
        if (!running_) return;
        running_ = false;
        step_ = 0;
        link_.close();
        // The window fills its grid before the messages show.
        emit owner_->finished(ok);
        for (const QString& m : messages)
            Report(m);
    }

    AprsLogExchange* owner_;
    ToolLink link_;
    bool running_ = false;
    int step_ = 0;
    AprsLogDownload result_;
    // Index 0 is list 1 and index 1 is list 2. These are the radio's counts until makePayloads
    // replaces them with the number of entries kept.
    qint32 counts_[2] = {0, 0};
    qint32 entryIndex_[2] = {-1, -1};
    qint32 chunkEntry_ = 0;
    qint32 chunkOffset_ = -RecordChunkBytes;
};

AprsLogExchange::AprsLogExchange(LinkState& link, QObject* parent)
    : QObject(parent), machine_(std::make_unique<AprsLogMachine>(this, link)) {}

// Defined here because unique_ptr needs the complete AprsLogMachine to delete it.
AprsLogExchange::~AprsLogExchange() = default;

bool AprsLogExchange::Start(const QString& device) {
    return machine_->Start(device);
}

bool AprsLogExchange::running() const {
    return machine_->running();
}

const AprsLogDownload& AprsLogExchange::result() const {
    return machine_->result();
}

void AprsLogExchange::setTimeouts(const ToolTimeouts& timeouts) {
    machine_->link().timeouts = timeouts;
}

void AprsLogExchange::SendLinkCmd() {
    machine_->SendLinkCmd();
}

} // namespace hrx
