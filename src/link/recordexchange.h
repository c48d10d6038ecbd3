#pragma once
// The exchanges of the voice-record window, each on a port it opens and closes itself:
// - the list read: the link, the list format, the count, the drive key of format 1, one
//   request per entry; then the caller builds its record list, and when that keeps a record
//   the radio is put into its record playback mode ("recording");
// - the download of one record's audio in blocks of 20 units of 16 bytes;
// - the queued playback commands (play, stop, leave the playback mode);
// - the END that leaves the playback mode when the window closes.
// Event-driven on the port's signals and timers; nothing blocks. Messages of the tool
// windows' table are reported in the language given to each start.

#include "playqueue.h"
#include "recordlists.h"
#include "toollink.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace hrx {

class RecordMachine;

class VoiceRecordExchange : public QObject {
    Q_OBJECT
public:
    // `link`: the link state the exchange runs under (its log switch and echo).
    explicit VoiceRecordExchange(LinkState& link, QObject* parent = nullptr);
    ~VoiceRecordExchange() override;

    // At the end of a list read: builds the caller's record list from what was read and
    // returns how many records it kept. None set: every entry counts.
    std::function<int(const VoiceRecordListDownload&)> makeRecordList;

    // Opens `device` for a list read and empties the last one; SendLinkCmd then starts it.
    // False, with the port message reported, when the port cannot be opened.
    bool StartListRead(const QString& device);
    void SendLinkCmd();
    const VoiceRecordListDownload& list() const;

    // Opens `device` and fetches the audio of list entry `entryNo`, `units` units of 16
    // bytes long. The buffer holds units x 16 + 321 bytes: every block fills 320 bytes, so
    // the last block of a record whose length is no multiple of 20 units has room.
    bool StartDownload(const QString& device, qint32 entryNo, qint32 units);
    const QByteArray& audio() const;

    // The playback commands wait here; StartPlayCommands opens `device` and sends them one
    // after another until the queue is empty. `entryNo` and `seconds` name the record a
    // "Play" or "Stop" is about.
    PlayQueue& queue();
    bool StartPlayCommands(const QString& device, qint32 entryNo, int seconds);

    // Opens `device` without a message and sends END (the window closes); an operation
    // that runs stops first, without its signal. False when the port did not open;
    // otherwise closed() follows.
    bool SendEndAndClose(const QString& device);

    bool running() const;
    void setTimeouts(const ToolTimeouts& timeouts);

signals:
    // The list read ended (its messages follow this signal).
    void listReadFinished(bool ok);
    // The radio answered "recording" (true) or END (false).
    void playModeChanged(bool on);
    // The radio confirmed a play (true, for `seconds` seconds) or a stop (false).
    void playConfirmed(bool playing, int seconds);
    // The queue was worked off (ok) or the radio failed; `leftPlayMode` when the last command
    // taken was "End".
    void playCommandsFinished(bool ok, bool leftPlayMode);
    void downloadFinished(bool ok);
    void closed();

private:
    friend class RecordMachine;
    std::unique_ptr<RecordMachine> machine_;
};

} // namespace hrx
