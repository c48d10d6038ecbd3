#pragma once
// The received-APRS log: the raw tables a download fills (one record per log entry, its
// header fields and 257-byte body) and the decoded log the window shows, saves and exports
// (packet records and weather items, at most 513 of each).

#include "core/records/fixedtext.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

namespace hrx {

// Entries of every log table; counts from the radio or a file never go beyond it.
inline constexpr int AprsLogEntries = 513;
// The body of a raw record: the 256 payload bytes and one that stays 0.
inline constexpr int AprsBodyBytes = 257;

using AprsBody = std::array<uint8_t, AprsBodyBytes>;

// An analog log entry as its header gives it.
struct AprsAnaRawRecord {
    int16_t Index{};
    int16_t Head{};
    FixedText<6> CallSign{};
    uint8_t SSID{};
    int16_t Year{};
    uint8_t Month{}, Day{}, Hour{}, Minute{}, Second{};
    uint8_t Kind{}; // 0 position, 1 telemetry, 2 message, 3 third party, 4 status, 5 weather, ...
    AprsBody Body{};

    bool operator==(const AprsAnaRawRecord&) const = default;
};

// A digital report as its header gives it.
struct AprsDigiRawRecord {
    int16_t Index{};
    int16_t Head{};
    FixedText<8> IdText{};
    int16_t Year{};
    uint8_t Month{}, Day{}, Hour{}, Minute{}, Second{};
    int32_t Distance{};
    int16_t Direction{};
    AprsBody Body{};

    bool operator==(const AprsDigiRawRecord&) const = default;
};

struct AprsRawTables {
    std::vector<AprsAnaRawRecord> analog;   // at most AprsLogEntries
    std::vector<AprsDigiRawRecord> digital; // at most AprsLogEntries
};

// Packet kinds of a decoded record: an analog record's raw kind + 2, every digital report 0.
enum AprsPacketKind : int16_t {
    AprsDigital = 0,
    AprsPosition = 2,
    AprsTelemetry = 3,
    AprsMessage = 4,
    AprsThirdParty = 5,
    AprsStatus = 6,
    AprsNmea = 8,
    AprsUndefined = 9,
};

// One shown packet. Text fields the decoding leaves alone keep their NULs.
struct AprsRxRecord {
    int16_t Valid{};
    FixedText<8> CallSign{};
    uint8_t SSID{};
    uint8_t FirstByte{};
    uint8_t SymbolCode{};
    int16_t Direction{}; // degrees
    int32_t Distance{};  // metres
    FixedText<2> Humidity{};
    uint8_t SymbolTable{};
    FixedText<3> Temperature{};
    FixedText<20> RxTime{};
    std::array<FixedText<9>, 4> Path{};
    FixedText<203> InfoText{};
    FixedText<5> Course{};
    FixedText<5> Speed{};
    FixedText<6> Altitude{};
    FixedText<20> Latitude{};
    FixedText<20> Longitude{};
    FixedText<45> Reserved{};
    int16_t PacketKind{};

    bool operator==(const AprsRxRecord&) const = default;
};

// One analog weather report; each value as the report carried it.
struct AprsRxItem {
    int16_t Valid{};
    FixedText<8> CallSign{};
    uint8_t SSID{};
    FixedText<20> RxTime{};
    FixedText<8> HeadText{};
    FixedText<3> WindDir{};
    FixedText<3> WindSpeed{};
    FixedText<3> WindGust{};
    FixedText<3> Temperature{};
    FixedText<3> RainHour{};
    FixedText<3> Rain24h{};
    FixedText<3> RainMidnight{};
    FixedText<2> Humidity{};
    FixedText<5> Pressure{};

    bool operator==(const AprsRxItem&) const = default;
};

// Whether two entries are equal, asked of entries that mostly are (a log padded with empty
// ones): one compare of their bytes rather than one for each field, the fields compared only
// when the bytes differ (their padding may).
template <class Entry> bool SameEntry(const Entry& a, const Entry& b) {
    static_assert(std::is_trivially_copyable_v<Entry>);
    return std::memcmp(&a, &b, sizeof(Entry)) == 0 || a == b;
}

// A table of AprsLogEntries entries that holds memory only up to the last entry written:
// the entries after it read as new ones. A log of a few entries costs a few entries' memory
// rather than some 400 KB, made and cleared for every download or file.
template <class Entry> class AprsLogTable {
public:
    static constexpr size_t size() { return size_t(AprsLogEntries); }

    const Entry& operator[](size_t i) const { return i < held_.size() ? held_[i] : blank(); }
    // The entry to write; the table grows to hold it. Growing can move the entries held, so
    // a caller that keeps references across writes reserves first.
    Entry& operator[](size_t i) {
        if (i >= held_.size()) held_.resize(i + 1);
        return held_[i];
    }
    // Room for the first `count` entries: writing them moves none.
    void reserve(size_t count) { held_.reserve(count); }

    // Entries held or not, the tables are compared by what every entry reads.
    bool operator==(const AprsLogTable& other) const {
        const std::vector<Entry>& longer = held_.size() >= other.held_.size() ? held_ : other.held_;
        const size_t common = std::min(held_.size(), other.held_.size());
        return std::equal(held_.begin(), held_.begin() + common, other.held_.begin()) &&
               std::all_of(longer.begin() + common, longer.end(),
                           [](const Entry& e) { return SameEntry(e, blank()); });
    }

private:
    static const Entry& blank() {
        static const Entry entry{};
        return entry;
    }

    std::vector<Entry> held_;
};

// The decoded log. Both tables hold AprsLogEntries entries; the counts (0 to AprsLogEntries)
// say how many from entry 0 on are in use.
struct AprsLog {
    int32_t AprsRxRecordCount = 0;
    int32_t AprsRxItemCount = 0;
    AprsLogTable<AprsRxRecord> AprsRxRecords;
    AprsLogTable<AprsRxItem> AprsRxItems;

    bool operator==(const AprsLog&) const = default;
};

} // namespace hrx
