/*
 * Runs the voice record exchanges with the radio: reading the list, downloading one record's
 * audio, sending playback commands and leaving with END. VoiceRecordExchange only forwards to
 * RecordMachine, which runs one operation at a time over a single ToolLink. A reply, a silence or
 * a lost link calls back into the machine, which sends the next frame or ends the operation;
 * finish() then closes the port and emits the operation's signal. A list read needs two calls,
 * StartListRead() to open the port and SendLinkCmd() to begin. Playback takes its commands from
 * the queue, which must be filled before StartPlayCommands().
 */
#include "recordexchange.h"

#include "frames.h"
#include "recordframes.h"

#include "core/services/language.h"
#include "core/services/reporter.h"

#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace hrx {

// What the record exchange is doing; a member of the machine below, so not file-local.
enum class RecordOperation { None, ListRead, Download, Play, Close };

namespace {

// The steps of the list read: the frame whose answer is awaited.
enum ListStep : int {
    // Step 0 has no name here: the port is open, but the link command has not gone out yet.
    ListLinkSent = 1,
    CountAsked = 2,
    KeyAsked = 3,
    EntryAsked = 4,
    KindAsked = 11,
    ListDone = 68,
    PlayModeAsked = 69,
};

} // namespace

class RecordMachine {
public:
    RecordMachine(VoiceRecordExchange* owner, LinkState& link)
        : owner_(owner), link_(owner, link,
                               {[this](const QByteArray& r) { onReply(r); },
                                [this] { onSilence(); }, [this] { onLost(); }}) {}

    bool open(RecordOperation op, const QString& device, bool quiet) {
        // A second operation is refused without a report; only a port that fails to open is
        // reported, unless quiet is set.
        if (op_ != RecordOperation::None) return false;
        QString failure;
        if (!link_.open(device, op == RecordOperation::ListRead, failure)) {
            if (!quiet) Report(failure);
            return false;
        }
        op_ = op;
        step_ = 0;
        return true;
    }

    bool StartListRead(const QString& device) {
        if (!open(RecordOperation::ListRead, device, false)) return false;
        list_ = {};
        count_ = 0;
        entryIndex_ = -1;
        return true;
    }

    void SendLinkCmd() {
        // Works once per list read: a repeated call finds the step moved on and does nothing.
        if (op_ != RecordOperation::ListRead || step_ != 0) return;
        step_ = ListLinkSent;
        send(MakeLinkFrame(), LinkReplyLength);
    }

    bool StartDownload(const QString& device, qint32 entryNo, qint32 units) {
        if (!open(RecordOperation::Download, device, false)) return false;
        entryNo_ = entryNo;
        units_ = std::max<qint32>(units, 0);
        // One block before the start, because nextBlock() advances first; the first block asked
        // for is then at 0.
        blockStart_ = -VoiceBlockUnits;
        // Grown block by block, so that a length the radio got wrong costs no memory until
        // its blocks come.
        audio_.clear();
        // The first step waits for the event loop, so StartDownload() returns before a frame goes
        // out or, with 0 units, before downloadFinished is emitted. The operation is checked again
        // because the window may have closed meanwhile, and the owner as context cancels the call
        // when it is destroyed.
        QTimer::singleShot(0, owner_, [this] {
            if (op_ == RecordOperation::Download) nextBlock();
        });
        return true;
    }

    bool StartPlayCommands(const QString& device, qint32 entryNo, int seconds) {
        if (!open(RecordOperation::Play, device, false)) return false;
        entryNo_ = entryNo;
        playSeconds_ = seconds;
        // With an empty queue this ends the operation at once, and playCommandsFinished is emitted
        // before the call returns.
        nextPlayCommand();
        return true;
    }

    bool SendEndAndClose(const QString& device) {
        // The window closes: what runs stops without a word, and END goes out on a fresh port.
        if (op_ != RecordOperation::None && op_ != RecordOperation::Close) {
            // Clearing the operation by hand instead of through finish() keeps its finished signal
            // from being emitted, and lets open() below accept the new one. A Close already under
            // way is left alone, and open() then refuses the second.
            op_ = RecordOperation::None;
            link_.close();
        }
        if (!open(RecordOperation::Close, device, true)) return false;
        link_.sendEndAndClose([this] {
            // Cleared before the signal, so that a slot of closed() already finds the exchange
            // idle.
            op_ = RecordOperation::None;
            emit owner_->closed();
        });
        return true;
    }

    bool running() const { return op_ != RecordOperation::None; }
    ToolLink& link() { return link_; }
    PlayQueue& queue() { return queue_; }
    const VoiceRecordListDownload& list() const { return list_; }
    const QByteArray& audio() const { return audio_; }

private:
    // Every frame of the window waits with the long time-out.
    void send(const QByteArray& frame, int expect) { link_.send(frame, expect, true); }
    QString text(ToolMessage m) const { return ToolMessageText(m); }

    // Tries the reply formats in turn and acts on the first that fits. A link reply or a plain
    // acknowledgement does not say what it answers, so the last frame sent decides which signal is
    // emitted.
    void onReply(const QByteArray& reply) {
        const int at = link_.offset();
        const QByteArray& last = link_.lastFrame();
        if (CheckRecordLinkReply(reply, at)) {
            if (last == MakePlayModeFrame()) emit owner_->playModeChanged(true);
            if (last == MakeEndFrame()) emit owner_->playModeChanged(false);
            recordReadStep();
        } else if (CheckRecordAck06(reply, at)) {
            // A play or stop frame is known by its 8 bytes and leading 'Z'; byte 5 is 1 for play.
            // The signal carries the record's seconds for play and 0 for stop.
            if (last.size() == 8 && last.at(0) == 'Z') {
                const bool playing = last.at(5) == 1;
                emit owner_->playConfirmed(playing, playing ? playSeconds_ : 0);
            }
            recordReadStep();
        } else if (CheckRecordAck0A(reply, at)) {
            link_.resend();
        } else if (CheckRecordAck0B(reply, at)) {
            Report(ProgramText(2013));
            // In a list read the failure message follows the text reported here.
            checkReadEnd(false);
        } else if (const auto format = CheckRecordReply_r(reply, at)) {
            list_.format = *format;
            recordReadStep();
        } else if (const auto count = CheckRecordReply_X(reply, at, RecordList::First)) {
            count_ = *count;
            recordReadStep();
        } else if (const auto key = CheckRecordReply_H(reply, at)) {
            list_.driveKey = *key;
            recordReadStep();
        } else if (CheckRecordReply_V(reply, at, RecordList::First, count_, entryIndex_)) {
            // The entry must be stored before the next step, which moves entryIndex_ on.
            storeEntry(RecordEntryRaw(reply, at));
            recordReadStep();
        } else if (op_ == RecordOperation::Download && CheckRecordReply_M2(reply, at)) {
            audio_ += VoiceBlockData(reply, at);
            nextBlock();
        }
        // Anything else is dropped; the read goes on until its time-out.
    }

    // Two resends, then the end of the operation. The list read ends as the step says; a
    // download or a playback command that gets no answer fails.
    void onSilence() {
        if (link_.retries() < 2) {
            link_.resend();
            return;
        }
        if (op_ == RecordOperation::ListRead) {
            // These steps end with the read failure message alone. Silence at the kind or an entry
            // takes the last branch, which reports the communication failure and calls finish()
            // directly, so that no second message follows.
            if (step_ == CountAsked || step_ == ListLinkSent || step_ == KeyAsked) {
                checkReadEnd(false);
            } else if (step_ == PlayModeAsked) {
                // The list is complete by now, so a radio that does not confirm playback mode
                // still leaves a successful read.
                checkReadEnd(true);
            } else {
                Report(text(ToolMessage::CommFailed));
                finish(false, false);
            }
            return;
        }
        Report(text(ToolMessage::CommFailed));
        checkReadEnd(false);
    }

    void onLost() {
        Report(text(ToolMessage::CommFailed));
        // Bypasses checkReadEnd(), so a list read gives just the one message.
        finish(false, false);
    }

    void storeEntry(const QByteArray& raw) {
        RecordListEntry entry{entryIndex_, raw};
        auto& entries = list_.entries;
        // Keeps the list free of gaps: with 3 entries stored, index 3 is appended, 2 replaces the
        // stored one and 5 is dropped.
        if (entryIndex_ == qint32(entries.size()))
            entries.push_back(std::move(entry));
        else if (entryIndex_ < qint32(entries.size()))
            entries[size_t(entryIndex_)] = std::move(entry);
    }

    bool sendEntry(qint32 n) {
        // A negative n means the entry after the current one. With a count of 3, entries 0 to 2
        // are sent for, and false at 3 tells the caller that the list is through.
        entryIndex_ = n < 0 ? entryIndex_ + 1 : n;
        if (entryIndex_ >= count_) return false;
        send(MakeRecordEntryFrame(RecordList::First, entryIndex_), RecordEntryReplyLength);
        return true;
    }

    void recordReadStep() {
        // A download is not moved on here: nextBlock() does that when a voice block arrives, so a
        // plain acknowledgement leaves it waiting.
        if (op_ == RecordOperation::ListRead)
            nextListStep();
        else if (op_ == RecordOperation::Play)
            nextPlayCommand();
    }

    void nextListStep() {
        // The step names the frame just answered. The order is link, kind, count, key, entries,
        // playback mode, and each case sets the new step before sending, so that the next reply or
        // silence is judged by it.
        switch (step_) {
        case ListLinkSent:
            step_ = KindAsked;
            send(MakeKindRecordFrame(), RecordKindReplyLength);
            return;
        case KindAsked:
            step_ = CountAsked;
            send(MakeRecordCountFrame(RecordList::First), RecordCountReplyLength);
            return;
        case CountAsked:
            // An empty list is still handed to the owner's hook, and the read ends as a success
            // without asking for playback mode.
            if (count_ < 1) {
                buildList();
                step_ = PlayModeAsked;
                checkReadEnd(true);
                return;
            }
            step_ = KeyAsked;
            // Only format 1 asks for the key; other formats fall through and begin with the
            // entries at once.
            if (list_.format == 1) {
                send(MakeRecordInfoFrame(), RecordInfoReplyLength);
                return;
            }
            [[fallthrough]];
        case KeyAsked:
            step_ = EntryAsked;
            if (sendEntry(0)) return;
            break;
        case EntryAsked:
            if (sendEntry(-1)) return;
            break;
        case PlayModeAsked:
            checkReadEnd(true);
            return;
        default:
            return;
        }
        // Every entry is in.
        step_ = PlayModeAsked;
        // The hook's result counts here, not the number of raw entries: when it keeps none there
        // is nothing to play, and playback mode is not entered.
        if (buildList() < 1) {
            checkReadEnd(true);
            return;
        }
        send(MakePlayModeFrame(), LinkReplyLength);
    }

    int buildList() {
        return owner_->makeRecordList ? owner_->makeRecordList(list_) : int(list_.entries.size());
    }

    void nextPlayCommand() {
        // Called once at the start and again after each confirmed command, so commands queued
        // meanwhile are sent too. The run succeeds when the queue is empty.
        switch (queue_.take()) {
        case PlayCommand::Play:
            send(MakePlayStopFrame(entryNo_, true), RecordAckLength);
            return;
        case PlayCommand::Stop:
            send(MakePlayStopFrame(entryNo_, false), RecordAckLength);
            return;
        case PlayCommand::End:
            send(MakeEndFrame(), LinkReplyLength);
            return;
        case PlayCommand::None:
            checkReadEnd(true);
            return;
        }
    }

    void nextBlock() {
        blockStart_ += VoiceBlockUnits;
        // With a length of two blocks, the first two calls ask for blocks 0 and 1, and the third
        // finishes.
        if (blockStart_ < units_) {
            send(MakeVoiceBlockFrame(entryNo_, blockStart_), VoiceBlockReplyLength);
            return;
        }
        // Cuts or zero-fills the audio so that its size depends on units_ alone, whatever the
        // blocks brought: the record's bytes, one spare block and one byte more.
        audio_.resize(qsizetype(units_) * VoiceUnitBytes + VoiceBlockBytes + 1, '\0');
        finish(true, false);
    }

    // The end of a list read or of the playback commands, with the list read's messages.
    void checkReadEnd(bool ok) {
        const RecordOperation op = op_;
        // Taking from an empty queue leaves last() unchanged, so it still names the last command
        // sent. It is read before finish(), whose signal may lead a slot to use the queue again.
        const bool leftPlayMode = op == RecordOperation::Play && queue_.last() == PlayCommand::End;
        finish(ok, leftPlayMode);
        if (op == RecordOperation::ListRead)
            Report(text(ok ? ToolMessage::ReadCompleted : ToolMessage::ReadFailed));
    }

    void finish(bool ok, bool leftPlayMode) {
        const RecordOperation op = op_;
        // Ending twice is harmless: the second call finds no operation and emits nothing.
        if (op == RecordOperation::None) return;
        op_ = RecordOperation::None;
        step_ = 0;
        // The state is reset and the port closed before the signal, so that a slot can start the
        // next operation straight away.
        link_.close();
        switch (op) {
        case RecordOperation::ListRead:
            emit owner_->listReadFinished(ok);
            break;
        case RecordOperation::Play:
            emit owner_->playCommandsFinished(ok, leftPlayMode);
            break;
        case RecordOperation::Download:
            // Blocks of a failed download are dropped, so audio() is empty when the signal
            // arrives.
            if (!ok) audio_.clear();
            emit owner_->downloadFinished(ok);
            break;
        case RecordOperation::Close:
            emit owner_->closed();
            break;
        case RecordOperation::None:
            break;
        }
    }

    VoiceRecordExchange* owner_;
    ToolLink link_;
    RecordOperation op_ = RecordOperation::None;
    int step_ = 0;
    PlayQueue queue_;
    VoiceRecordListDownload list_;
    qint32 count_ = 0;
    qint32 entryIndex_ = -1;
    qint32 entryNo_ = 0;
    qint32 units_ = 0;
    qint32 blockStart_ = 0;
    int playSeconds_ = 0;
    QByteArray audio_;
};

VoiceRecordExchange::VoiceRecordExchange(LinkState& link, QObject* parent)
    : QObject(parent), machine_(std::make_unique<RecordMachine>(this, link)) {}

// Defined here, where RecordMachine is a complete type, as the unique_ptr needs to delete it.
VoiceRecordExchange::~VoiceRecordExchange() = default;

bool VoiceRecordExchange::StartListRead(const QString& device) {
    return machine_->StartListRead(device);
}

void VoiceRecordExchange::SendLinkCmd() {
    machine_->SendLinkCmd();
}

const VoiceRecordListDownload& VoiceRecordExchange::list() const {
    return machine_->list();
}

bool VoiceRecordExchange::StartDownload(const QString& device, qint32 entryNo, qint32 units) {
    return machine_->StartDownload(device, entryNo, units);
}

const QByteArray& VoiceRecordExchange::audio() const {
    return machine_->audio();
}

PlayQueue& VoiceRecordExchange::queue() {
    return machine_->queue();
}

bool VoiceRecordExchange::StartPlayCommands(const QString& device, qint32 entryNo, int seconds) {
    return machine_->StartPlayCommands(device, entryNo, seconds);
}

bool VoiceRecordExchange::SendEndAndClose(const QString& device) {
    return machine_->SendEndAndClose(device);
}

bool VoiceRecordExchange::running() const {
    return machine_->running();
}

void VoiceRecordExchange::setTimeouts(const ToolTimeouts& timeouts) {
    machine_->link().timeouts = timeouts;
}

} // namespace hrx
