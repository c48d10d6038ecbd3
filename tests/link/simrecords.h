#pragma once
// What the simulated radio learns for the tool windows: the voice-record list read, the
// voice-data blocks, the record playback mode, and the received-APRS log. Construct it on a
// SimRadio; it takes its frames from then on.

#include "simradio.h"

#include <QByteArray>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace hrx::test {

class SimRecords : public SimRadio::FrameSet {
public:
    explicit SimRecords(SimRadio& radio);
    ~SimRecords() override;
    SimRecords(const SimRecords&) = delete;
    SimRecords& operator=(const SimRecords&) = delete;

    // The voice-record list: its format (the kind reply), the 16-byte drive key of format 1,
    // the 32 raw bytes of each entry, and the audio of entries by entry number (16-bit
    // samples, high byte first, as the radio sends them).
    int listKind = 0;
    QByteArray driveKey = "AB12CD34EF56GH78";
    std::vector<QByteArray> records;
    std::map<int32_t, QByteArray> audio;

    // The APRS log: the 32 raw bytes of each entry and its 256-byte payload, per list.
    std::vector<QByteArray> analog;
    std::vector<QByteArray> digital;
    std::vector<QByteArray> analogPayload;
    std::vector<QByteArray> digitalPayload;

    // Playback mode: entered with "recording", left with END; `playing` is the entry the
    // last play command named, -1 after a stop.
    bool playMode = false;
    int32_t playing = -1;
    // Answer 0B (busy playing) to every play and stop command.
    bool busy = false;
    // Send each voice-data block with a wrong sum.
    bool badVoiceSum = false;
    // When set and it gives an answer, that answer replaces the radio's own.
    std::function<std::optional<QByteArray>(const QByteArray& frame)> override;

    int frameLength(const QByteArray& in) const override;
    std::optional<QByteArray> answer(const QByteArray& frame) override;

private:
    QByteArray entryReply(const QByteArray& frame) const;
    QByteArray chunkReply(const QByteArray& frame) const;
    QByteArray voiceReply(const QByteArray& frame) const;

    SimRadio& radio_;
    bool aprs_ = false; // the last link was the APRS log's
};

// The frames with the resends dropped: a frame whose reply came late on a loaded machine is
// sent again at once (the rule of the link), so a frame may follow itself.
std::vector<QByteArray> WithoutRepeats(const std::vector<QByteArray>& frames);

// A 32-byte list-format-0 voice-record entry (little-endian fields as the radio keeps them).
QByteArray VoiceEntryFormat0(uint32_t id, uint32_t units, int seconds, int year, int month, int day,
                             int hour, int minute, int kind, int callType, uint32_t callIdBcd);

// The same in list format 1 (with seconds; the call ID for digital kinds).
QByteArray VoiceEntryFormat1(uint32_t id, int seconds, int year, int month, int day, int hour,
                             int minute, int second, int kind, int callType, uint32_t callIdBcd);

} // namespace hrx::test
