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

int32_t RecordOffset(uint32_t a) {
    return GetContactAddr(a, RxRecordArea, int32_t(ContactPageSize), int32_t(ContactPageUsed));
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

// The ID digits of the record at `a` (a moved past them); nothing when one is not decimal.
std::optional<int32_t> TakeId(const ByteImage& image, uint32_t& a) {
    int32_t id = 0;
    bool decimal = true;
    for (int k = 0; k < RxIdBytes; ++k) {
        const uint8_t b = image.byteAt(a);
        a = NextByte(a);
        decimal = decimal && (b >> 4) <= 9 && (b & 0x0F) <= 9;
        id = id * 100 + (b >> 4) * 10 + (b & 0x0F);
    }
    if (!decimal) return std::nullopt;
    return id;
}

// Moves `a` past a text as the reader takes it: past its 00 00 pair, or to the limit.
void SkipText(const ByteImage& image, uint32_t& a, int limit) {
    for (int k = 0; k + 1 < limit; k += 2) {
        const uint8_t low = image.byteAt(a);
        a = NextByte(a);
        const uint8_t high = image.byteAt(a);
        a = NextByte(a);
        if (low == 0 && high == 0) return;
    }
}

// Reads the record at `a` into `c` (or, without one, only steps over it); false when its ID
// digits are not decimal, a standing after them.
bool TakeRecord(const ByteImage& image, uint32_t& a, Contacts* c) {
    const uint8_t callType = image.byteAt(a);
    a = NextByte(a);
    const uint8_t ring = image.byteAt(a);
    a = NextByte(a);
    const std::optional<int32_t> id = TakeId(image, a);
    if (!id) return false;
    if (!c) {
        static const Contacts limitsOnly{};
        ForEachText(limitsOnly,
                    [&](int, int readLimit, const auto&) { SkipText(image, a, readLimit); });
        return true;
    }
    c->Call_Type = callType;
    c->Ring = ring & 0x0F;
    c->MyFriend = ring >> 4;
    c->Code = *id;
    // A text that reaches its limit without a terminator leaves the field as it was.
    ForEachText(*c, [&](int, int readLimit, auto& field) {
        QString text;
        if (GetUnicodeStrFromCommData2(image, text, a, readLimit) > 0) field.set(text);
    });
    c->Valid = 1;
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

        // First over the image alone: a record that runs out of it fails the read before any
        // record changes; the first record whose ID is not decimal ends the database.
        uint32_t a = RxRecordArea;
        for (i = 0; i < count; ++i) {
            start = a;
            if (!TakeRecord(image, a, nullptr)) {
                count = i;
                break;
            }
        }

        a = RxRecordArea;
        for (i = 0; i < count; ++i) {
            start = a;
            TakeRecord(image, a, &cp.RxContacts[i]);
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
