/*
 * Plays the radio's side of the voice-record and APRS log reads from data the test puts into the
 * public members. The object enters itself in the radio's frame sets when built and takes itself
 * out when destroyed, so the radio has to outlive it. frameLength measures a frame by its first
 * bytes, and answer then picks the reply. The link commands "kaprs" and "kindrecord" set aprs_,
 * and that flag decides which data later X, V and M frames read.
 */
#include "simrecords.h"

#include <algorithm>

namespace hrx::test {

namespace {

// The cast matters because char may be signed: 0x80 would come out negative and fail the
// comparisons with 0x80.
uint8_t At(const QByteArray& b, int i) {
    return uint8_t(b.at(i));
}

// Reads high byte first, so 00 00 01 02 gives 258. More than four bytes would push the first ones
// out of the result.
uint32_t Number(const QByteArray& b, int at, int count) {
    uint32_t n = 0;
    for (int i = 0; i < count; ++i)
        n = n << 8 | At(b, at + i);
    return n;
}

// Sums modulo 256, with both `from` and `to` included.
char RecordSum(const QByteArray& b, int from, int to) {
    uint8_t s = 0;
    for (int i = from; i <= to; ++i)
        s = uint8_t(s + At(b, i));
    return char(s);
}

void AppendLe(QByteArray& b, uint32_t v, int count) {
    for (int i = 0; i < count; ++i)
        b.append(char(v >> (8 * i)));
}

void AppendBe(QByteArray& b, uint32_t v, int count) {
    for (int i = count - 1; i >= 0; --i)
        b.append(char(v >> (8 * i)));
}

const QByteArray Ack("\x06", 1);
const QByteArray LinkAnswer("ZR\x06", 3);

} // namespace

SimRecords::SimRecords(SimRadio& radio) : radio_(radio) {
    radio_.frameSets.push_back(this);
}

SimRecords::~SimRecords() {
    auto& sets = radio_.frameSets;
    sets.erase(std::remove(sets.begin(), sets.end(), this), sets.end());
}

int SimRecords::frameLength(const QByteArray& in) const {
    switch (in.at(0)) {
    case 'k':
        // The second letter tells "kaprs" (5 bytes) from "kindrecord" (10), so one byte alone is
        // not enough to decide.
        if (in.size() < 2) return -1;
        return in.at(1) == 'a' ? 5 : in.at(1) == 'i' ? 10 : 0;
    case 'X':
    case 'V':
        return 6;
    case 'h':
        return 2;
    case 'M':
        return 10;
    case 'Z':
        return 8;
    case 'r':
        return 9;
    case 'E':
        return playMode ? 3 : 0; // END of the playback mode; otherwise the radio's own
    default:
        return 0;
    }
}

std::optional<QByteArray> SimRecords::answer(const QByteArray& frame) {
    // Asked before any state changes: a replaced "recording", for example, leaves playMode as it
    // was.
    if (override)
        if (auto replaced = override(frame)) return replaced;
    const char c = frame.at(0);
    if (frame == "kaprs") {
        aprs_ = true;
        return LinkAnswer;
    }
    if (frame == "kindrecord") {
        aprs_ = false;
        QByteArray r("r");
        r.append(char(listKind));
        return r + Ack;
    }
    if (frame == "recording") {
        playMode = true;
        return LinkAnswer;
    }
    if (frame == "END") {
        playMode = false;
        playing = -1;
        return LinkAnswer;
    }
    if (c == 'X') {
        QByteArray r("X");
        // Second byte 0x80 means the digital list. Its marker takes the place of the highest count
        // byte, so both replies have the same length.
        if (At(frame, 1) == 0x80) {
            r.append('\x80');
            AppendBe(r, uint32_t(digital.size()), 3);
        } else {
            AppendBe(r, uint32_t(aprs_ ? analog.size() : records.size()), 4);
        }
        return r + Ack;
    }
    if (c == 'h') return "H" + driveKey.leftJustified(16, '\0', true) + Ack;
    if (c == 'V') {
        const QByteArray r = entryReply(frame);
        // An entry number past the end of the list gets no answer.
        if (r.isEmpty()) return std::nullopt;
        return r;
    }
    if (c == 'M') return aprs_ ? chunkReply(frame) : voiceReply(frame);
    if (c == 'Z') {
        // Returns before `playing` is touched, so a refused command leaves the entry as it was.
        if (busy) return QByteArray("\x0B", 1);
        playing = At(frame, 5) == 1 ? int32_t(Number(frame, 1, 4)) : -1;
        return Ack;
    }
    return std::nullopt;
}

QByteArray SimRecords::entryReply(const QByteArray& frame) const {
    const bool second = At(frame, 1) == 0x80;
    const uint32_t n = second ? Number(frame, 2, 3) : Number(frame, 1, 4);
    const auto& list = second ? digital : aprs_ ? analog : records;
    if (n >= list.size()) return {};
    // Repeats the letter and entry number but not the request's sixth byte; the reply is 5 + 32 +
    // 1 = 38 bytes.
    QByteArray r = frame.left(5);
    r.append(list[n].leftJustified(32, '\0', true));
    return r + Ack;
}

QByteArray SimRecords::chunkReply(const QByteArray& frame) const {
    const bool second = At(frame, 1) == 0x80;
    const uint32_t n = second ? Number(frame, 2, 3) : Number(frame, 1, 4);
    const uint32_t offset = Number(frame, 5, 4);
    const auto& payloads = second ? digitalPayload : analogPayload;
    // Unlike an entry past the list, a missing payload is still answered, with 32 zero bytes.
    const QByteArray payload = n < payloads.size() ? payloads[n] : QByteArray();
    QByteArray r = frame.left(10);
    r.append(payload.mid(int(offset), 32).leftJustified(32, '\0', true));
    // The reply has 10 + 32 = 42 bytes here, so 1 to 41 covers everything but the leading letter.
    r.append(RecordSum(r, 1, 41));
    return r + Ack;
}

QByteArray SimRecords::voiceReply(const QByteArray& frame) const {
    const int32_t entry = int32_t(Number(frame, 1, 4));
    const uint32_t unit = Number(frame, 5, 4);
    const auto it = audio.find(entry);
    const QByteArray data = it == audio.end() ? QByteArray() : it->second;
    QByteArray r = frame.left(10);
    // A unit is 16 bytes and a block holds 20 of them: unit 20 starts at byte 320. Past the end of
    // the audio the block is filled with zeros.
    r.append(data.mid(int(unit * 16), 320).leftJustified(320, '\0', true));
    r.append(char(RecordSum(r, 1, 329) + (badVoiceSum ? 1 : 0)));
    return r + Ack;
}

std::vector<QByteArray> WithoutRepeats(const std::vector<QByteArray>& frames) {
    std::vector<QByteArray> out;
    // Compares neighbours only: A A B A becomes A B A, so a frame sent again later on purpose is
    // kept.
    for (const QByteArray& f : frames)
        if (out.empty() || out.back() != f) out.push_back(f);
    return out;
}

QByteArray VoiceEntryFormat0(uint32_t id, uint32_t units, int seconds, int year, int month, int day,
                             int hour, int minute, int kind, int callType, uint32_t callIdBcd) {
    QByteArray b;
    AppendLe(b, id, 4);
    AppendLe(b, 0, 4);
    AppendLe(b, units, 4);
    AppendLe(b, uint32_t(seconds), 2);
    AppendLe(b, uint32_t(year), 2);
    b.append(char(month));
    b.append(char(day));
    b.append(char(hour));
    b.append(char(minute));
    b.append(char(kind));
    b.append(char(callType));
    AppendLe(b, 0, 2);
    AppendBe(b, callIdBcd, 4); // shown digit pair by digit pair, first byte first
    AppendLe(b, 0, 4);
    return b;
}

QByteArray VoiceEntryFormat1(uint32_t id, int seconds, int year, int month, int day, int hour,
                             int minute, int second, int kind, int callType, uint32_t callIdBcd) {
    QByteArray b;
    AppendLe(b, id, 4);
    AppendLe(b, 0, 4);
    AppendLe(b, uint32_t(seconds), 2); // with the year, the length in units
    AppendLe(b, uint32_t(year), 2);
    for (const int v : {month, day, hour, minute, second, kind, callType})
        b.append(char(v));
    AppendBe(b, callIdBcd, 4);
    // Fills up to the 32 bytes of an entry: 12 up to the year, 7 single bytes, 4 of call ID, 9
    // zeros.
    b.append(9, '\0');
    return b;
}

} // namespace hrx::test
