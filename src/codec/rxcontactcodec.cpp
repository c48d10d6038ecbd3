#include "rxcontactcodec.h"

#include "codecerror.h"
#include "codecguard.h"
#include "codecstate.h"
#include "contactarrange.h"
#include "contacttables.h"
#include "imagefields.h"

#include "core/records/codeplug.h"
#include "core/services/byteimage.h"
#include "core/services/convert.h"
#include "core/services/textcodec.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

constexpr int64_t RecordAreaUsedBytes = int64_t(RxRecordPages) * ContactPageUsed;
// Larger databases show their progress.
constexpr int LargeDatabase = 3000;
constexpr int RxIdBytes = 4;
constexpr int DumpBytes = 18;
// Six bytes and six texts at their byte limits with their terminators.
constexpr int LongestRecord = 200;

// The texts in record order: byte limit of the text written (the terminator follows), byte
// limit of the text read (terminator included), field.
template <class Record, class F> void ForEachText(Record& c, F f) {
    f(34, 36, c.Name);
    f(30, 32, c.City);
    f(22, 24, c.CallSign);
    f(32, 34, c.Prov);
    f(32, 34, c.Country);
    f(32, 34, c.Remarks);
}

uint32_t NextByte(uint32_t a) {
    return GetContactPageAddr(a, 1);
}

// The records are laid out in the used parts of the pages only: a position outside them is
// a fault of the layout, which fails the encode with its message rather than a table that
// points at the wrong bytes.
int32_t RecordOffset(uint32_t a) {
    const std::optional<int32_t> offset =
        GetContactAddr(a, RxRecordArea, int32_t(ContactPageSize), int32_t(ContactPageUsed));
    if (!offset) throw CodecError("record address outside the used part of its page");
    return *offset;
}

// Lays the record out from byte 0 of `buffer` (one record's room); returns its length.
uint32_t LayOutRecord(ByteBufferImage& buffer, const Contacts& c) {
    SetByteChecked(buffer, 0, c.Call_Type);
    SetByteChecked(buffer, 1, int64_t(c.MyFriend) * 16 + (c.Ring & 15));
    SetBcdNumber(buffer, 2, c.Code, RxIdBytes);
    uint32_t a = 2 + RxIdBytes;
    ForEachText(c, [&](int writeLimit, int, const auto& field) {
        SetUnicodeStrToCommData2(buffer, a, field.text(), writeLimit);
    });
    return a;
}

// The bytes from `a` on, continued at the next page where the used part of one ends.
void PutPaged(PagedImage& image, uint32_t& a, const char* bytes, uint32_t count) {
    while (count > 0) {
        const uint32_t n = std::min(count, ContactPageUsed - a % ContactPageSize);
        image.setBytes(a, QByteArray::fromRawData(bytes, qsizetype(n)));
        a = GetContactPageAddr(a, n);
        bytes += n;
        count -= n;
    }
}

// The bytes of one record from `a` on, in the order NextByte steps through them, taken from
// the paged image a page piece at a time rather than a byte at a time. Bytes past what could
// be taken at once (the end of the image, or a start outside the used part of a page) are
// read a byte at a time as before, so a record that runs out of the image fails at the same
// byte.
class RecordCursor {
public:
    RecordCursor(const PagedImage& image, uint32_t a) : image_(image), next_(a) {
        while (n_ < LongestRecord) {
            const uint32_t inPage = next_ % ContactPageSize;
            if (inPage >= ContactPageUsed) break;
            const uint32_t run = std::min<uint32_t>(ContactPageUsed - inPage, LongestRecord - n_);
            if (!image.containsRange(next_, run)) break;
            image.read(next_, bytes_.data() + n_, run);
            runs_[runCount_++] = {n_, next_};
            n_ += run;
            next_ = GetContactPageAddr(next_, run);
        }
    }

    uint8_t next() {
        if (k_ < n_) return bytes_[k_++];
        const uint8_t b = image_.byteAt(next_);
        next_ = NextByte(next_);
        ++k_;
        return b;
    }

    // The address of the next byte to take.
    uint32_t address() const {
        if (k_ >= n_) return next_;
        const Run* r = &runs_[0];
        while (r + 1 < &runs_[runCount_] && r[1].first <= k_)
            ++r;
        return r->address + (k_ - r->first);
    }

private:
    // A stretch of the buffer that lies in one page: from buffer index `first`, at `address`.
    struct Run {
        uint32_t first;
        uint32_t address;
    };
    const PagedImage& image_;
    uint32_t next_; // the address after the bytes taken so far past the buffer
    uint32_t n_ = 0;
    uint32_t k_ = 0;
    std::array<uint8_t, LongestRecord> bytes_;
    // The record's 200 bytes cross at most one page end; a third entry keeps the walk simple.
    std::array<Run, 3> runs_{};
    int runCount_ = 0;
};

// The ID digits of the record (the cursor moved past them); nothing when one is not decimal.
std::optional<int32_t> TakeId(RecordCursor& in) {
    int32_t id = 0;
    bool decimal = true;
    for (int k = 0; k < RxIdBytes; ++k) {
        const uint8_t b = in.next();
        decimal = decimal && (b >> 4) <= 9 && (b & 0x0F) <= 9;
        id = id * 100 + (b >> 4) * 10 + (b & 0x0F);
    }
    if (!decimal) return std::nullopt;
    return id;
}

// Takes a text as the reader does: up to its 00 00 pair, or `limit` bytes. Its units without
// the skipped FFFF ones go to `units` (room for limit / 2); the count, or -1 when no
// terminator lies within the limit. A unit at a time: every database record passes here six
// times.
int TakeText(RecordCursor& in, int limit, char16_t* units) {
    int n = 0;
    for (int i = 0; i + 1 < limit; i += 2) {
        const uint8_t low = in.next();
        const char16_t unit = char16_t(low | in.next() << 8);
        if (unit == 0x0000) return n;
        if (unit != 0xFFFF) units[n++] = unit;
    }
    // The last byte of an odd limit is taken too.
    if (limit % 2 == 1) in.next();
    return -1;
}

// Reads the record at `a` into `c`; false when its ID digits are not decimal, a standing after
// them. Every byte is taken before a field changes: a record that runs out of the image
// throws with `c` as it was.
bool TakeRecord(const PagedImage& image, uint32_t& a, Contacts& c) {
    RecordCursor in(image, a);
    // `a` follows the cursor even when a byte beyond the image stops the record.
    struct Follow {
        RecordCursor& in;
        uint32_t& a;
        ~Follow() { a = in.address(); }
    } follow{in, a};
    const uint8_t callType = in.next();
    const uint8_t ring = in.next();
    const std::optional<int32_t> id = TakeId(in);
    if (!id) return false;
    // The six texts' units one after another; a count of -1 for a text without a terminator.
    std::array<char16_t, LongestRecord / 2> units;
    std::array<int, 6> counts;
    int text = 0;
    int used = 0;
    ForEachText(c, [&](int, int readLimit, const auto&) {
        const int n = TakeText(in, readLimit, units.data() + used);
        counts[size_t(text++)] = n;
        if (n > 0) used += n;
    });
    c.Call_Type = callType;
    c.Ring = ring & 0x0F;
    c.MyFriend = ring >> 4;
    c.Code = *id;
    // A text that reaches its limit without a terminator leaves the field as it was.
    text = 0;
    used = 0;
    ForEachText(c, [&](int, int, auto& field) {
        const int n = counts[size_t(text++)];
        if (n < 0) return;
        field.setUnits(units.data() + used, n);
        used += n;
    });
    c.Valid = 1;
    return true;
}

// Shows the percent of a long run only when it grows.
class PercentShown {
public:
    PercentShown(const RxContactProgress& progress, int total)
        : progress_(progress), total_(total) {}
    void at(int done) {
        if (!progress_.SetProgressValue) return;
        const int percent = int(RoundHalfEven(double(done) * 100.0 / total_));
        if (percent <= last_) return;
        last_ = percent;
        progress_.SetProgressValue(percent);
    }

private:
    const RxContactProgress& progress_;
    int total_;
    int last_ = 0;
};

void Call(const std::function<void(bool)>& f, bool done) {
    if (f) f(done);
}

} // namespace

void SetCommDataByRxContact(Codeplug& cp, CodecState& st, const RxContactProgress& progress) {
    if (!st.CommObj.rxContactsChosen()) return;
    GuardEncode(st, u"SetCommDataByContactError"_s, [&] {
        ContactKeyTables& t = ContactKeys();
        const int first = t.DigitalIdKept;
        const int n = t.DigitalIdCount - first;
        if (first < 0 || n < 0 || n > cp.RxContacts.size())
            throw CodecError("contact key table not arranged");
        PagedImage& image = st.CommDataContact;
        image.clear();
        const bool mark = IsMarkChanged(st, st.AutoTestFlags[TestContacts]);
        const bool large = n > LargeDatabase;

        if (large) Call(progress.ReadDataToWrite, false);
        PercentShown percent(progress, n);
        ByteBufferImage buffer(LongestRecord);
        std::array<char, LongestRecord> bytes{};
        uint32_t a = RxRecordArea;
        for (int i = 0; i < n; ++i) {
            const Contacts& c = cp.RxContacts[i];
            // The table holds a key for every record in use, and they come first.
            if (c.Valid < 1) throw CodecError("received contacts changed since arranged");
            if (large) percent.at(i);
            const int32_t offset = RecordOffset(a);
            if (mark) {
                // The last record's marks stop where the record area does.
                const int64_t left = RecordAreaUsedBytes - offset;
                MarkChangedHighPaged(st, a, int(std::min<int64_t>(RxRecordMarkBytes, left)));
            }
            t.DigitalIdRecords[size_t(first + i)] = offset;
            const uint32_t length = LayOutRecord(buffer, c);
            for (uint32_t k = 0; k < length; ++k)
                bytes[k] = char(buffer.byteAt(k));
            PutPaged(image, a, bytes.data(), length);
            if (a > RxRecordAreaEnd) throw CodecError("records past the end of the record area");
        }
        if (large) Call(progress.ReadDataToWrite, true);

        SetU32(image, RxHeader, uint32_t(n));
        SetU32(image, RxHeader + 4, a);
        MarkChangedHigh(st, RxHeader, RxHeaderBytes);

        if (large) Call(progress.OrderDataToWrite, false);
        const auto keys = std::span(t.DigitalIdKeys).subspan(size_t(first), size_t(n));
        const auto records = std::span(t.DigitalIdRecords).subspan(size_t(first), size_t(n));
        WriteIdTable(
            image, keys, records, [](int k) { return area::RxIndex.recordAddress(k); }, 0,
            [&](uint32_t e, int count) {
                if (mark) MarkChangedHigh(st, e, count);
            });
        if (large) Call(progress.OrderDataToWrite, true);
    });
}

void GetRxContactFromCommData(Codeplug& cp, CodecState& st) {
    if (!st.IsCommDecode || !st.CommObj.rxContactsChosen()) return;
    const PagedImage& image = st.CommDataContact;
    int i = 0;
    uint32_t start = RxRecordArea;
    try {
        int count = 0;
        if (image.byteAt(RxHeader + 3) == 0)
            count = image.byteAt(RxHeader) | image.byteAt(RxHeader + 1) << 8 |
                    image.byteAt(RxHeader + 2) << 16;
        count = std::min(count, cp.RxContacts.size());

        // One pass: the first record whose ID is not decimal ends the database, and a record
        // that runs out of the image fails the decode with the records before it decoded (the
        // read decodes into a copy of the working codeplug and drops it on a failure).
        uint32_t a = RxRecordArea;
        for (i = 0; i < count; ++i) {
            start = a;
            if (!TakeRecord(image, a, cp.RxContacts[i])) {
                count = i;
                break;
            }
        }
        // The rest are not in use; they take it as they are first touched.
        cp.RxContacts.setEachFrom(std::size_t(count),
                                  [](Contacts& c, std::size_t) { c.Valid = 0; });
    } catch (const CodecError&) {
        FailDecode(st, DecodeErrorText(u"GetContactFromCommData_Error:"_s, i, image,
                                       {{start, DumpBytes}}, DumpLayout::BelowDashesClosed));
    }
}

} // namespace hrx
