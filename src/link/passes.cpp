#include "passes.h"

#include "codec/codecstate.h"
#include "codec/dispatch.h"

#include <algorithm>
#include <array>

namespace hrx {

namespace {

constexpr uint32_t ContactBitmap = 0x3980000;
constexpr int ContactCount = 10000;
constexpr uint32_t ContactIndexArea = 0x3900000;
constexpr uint32_t ContactRecordArea = 0x3A00000;
constexpr uint32_t NxdnContactBitmap = 0x18080000;
constexpr int NxdnContactCount = 1000;
constexpr uint32_t NxdnContactIndexArea = 0x18000000;
constexpr uint32_t NxdnContactRecordArea = 0x18100000;
constexpr uint32_t NxdnRxBitmap = 0x18280000;
constexpr int NxdnRxCount = 66000;
constexpr uint32_t NxdnRxRecordArea = 0x18300000;
constexpr uint32_t RecordPageSize = 0x80000;
constexpr uint32_t RxDatabaseHeader = 0x7000000;
constexpr uint32_t RxDatabaseRecords = 0x7900000;
constexpr uint32_t RxDatabasePageBytes = 200000;

// The NXDN encryption type at 0x4B002C0 is read too: its encoder writes and marks that line.
constexpr std::array<MarkRange, 56> FixedReadRanges{{
    {0x2980000, 1600}, {0x2980800, 100}, {0x2980880, 1},    {0x3402000, 64},    {0x3402040, 16},
    {0x3402050, 16},   {0x3481900, 112}, {0x3481A00, 1024}, {0x3481E00, 16},    {0x3481E10, 64},
    {0x3482800, 16},   {0x3482820, 32},  {0x3482810, 16},   {0x3482C00, 32},    {0x3482C40, 32},
    {0x3482C60, 32},   {0x3482C20, 32},  {0x3884400, 16},   {0x3483000, 48},    {0x3482E00, 48},
    {0x3482A00, 512},  {0x3585000, 64},  {0x3585100, 1280}, {0x3884200, 32},    {0x3483200, 1000},
    {0x3884000, 64},   {0x4980000, 128}, {0x4980100, 128},  {0x3580000, 16384}, {0x3500000, 512},
    {0x3500900, 96},   {0x3501280, 48},  {0x3502000, 1024}, {0x3684000, 64},    {0x3501000, 256},
    {0x3502400, 256},  {0x3501200, 82},  {0x3501300, 256},  {0x3584000, 4080},  {0x2084000, 32},
    {0x2084080, 8},    {0x3500400, 512}, {0x3500600, 512},  {0x3500800, 256},   {0x3700000, 5424},
    {0x3701500, 4},    {0x3703910, 16},  {0x3703900, 16},   {0x3701510, 32},    {0x4BA0000, 32},
    {0x4B00000, 80},   {0x4B00200, 112}, {0x4B00400, 3200}, {0x4C80000, 8192},  {0x4C82000, 8192},
    {0x4B002C0, 16},
}};

// A list whose record i is in use when bit i of its bitmap is set; the record's bytes
// lie at base + (i / perPage) x pageStride + (i mod perPage) x stride.
struct BitmapRecords {
    uint32_t bitmap;
    int count;
    uint32_t base;
    uint32_t stride;
    uint32_t bytes;
    int perPage = 0; // 0: one page
    uint32_t pageStride = 0;
};

constexpr BitmapRecords BitmapLists[] = {
    {0x3402040, 100, 0x3400000, 64, 64},     // FM channels
    {0x3481900, 100, 0x3480000, 64, 64},     // 5Tone encode list
    {0x3482800, 24, 0x3482000, 32, 32},      // 2Tone encode list
    {0x3482810, 16, 0x3482400, 64, 64},      // 2Tone decode list
    {0x3703900, 100, 0x3702000, 64, 64},     // MDC call list
    {0x3884200, 256, 0x3880000, 64, 64},     // AM channels
    {0x3482C00, 250, 0x2000000, 0x200, 512}, // zones: members,
    {0x3482C00, 250, 0x3600000, 64, 64},     //   names,
    {0x3482C00, 250, 0x4C00000, 32, 26},     //   extra settings
    {0x3884400, 16, 0x3884800, 4, 4},        // AM zones
    {0x3884400, 16, 0x3884600, 2, 2},
    {0x3884400, 16, 0x3888000, 0x80, 128},
    {0x3482C40, 250, 0x3680000, 64, 64},                          // radio IDs
    {0x3482C60, 250, 0x2100000, 0x200, 512, 32, RecordPageSize},  // scan lists
    {0x3482A00, 4000, 0x1000000, 0x80, 128, 128, RecordPageSize}, // channels
    {0x3701510, 250, 0x3780000, 0x200, 273},                      // receive group lists
    {0x4BA0000, 250, 0x4B80000, 0x200, 512},                      // NXDN receive group lists
    {0x2084000, 250, 0x2080000, 64, 64},                          // roaming channels
    {0x2084080, 64, 0x2085000, 0x80, 128},                        // roaming zones
};

bool BitSet(const PagedImage& img, uint32_t bitmap, int i) {
    return (img.peek(bitmap + uint32_t(i) / 8) >> (i % 8)) & 1;
}

uint32_t PeekU32(const PagedImage& img, uint32_t a) {
    return uint32_t(img.peek(a)) | uint32_t(img.peek(a + 1)) << 8 |
           uint32_t(img.peek(a + 2)) << 16 | uint32_t(img.peek(a + 3)) << 24;
}

const PagedImage& ImageOf(const CodecState& st, uint32_t address) {
    return address >= CommDataHighBegin ? st.CommDataHigh : st.CommData;
}

// The contacts in use form one run from 0 (clear bit = used); each has an index entry
// naming its record, which lies in pages of 1000. The entries come from the radio: one that
// names a record beyond the address space is skipped like an erased one.
void MarkPackedContacts(CodecState& st, uint32_t bitmap, int count, uint32_t indexArea,
                        uint32_t recordArea) {
    const PagedImage& img = ImageOf(st, bitmap);
    const uint64_t mapEnd = uint64_t(st.LineMapA.endLine()) * LineBytes;
    for (int i = 0; i < count && !BitSet(img, bitmap, i); ++i) {
        const uint32_t n = PeekU32(img, indexArea + 4 * uint32_t(i));
        if (n >> 24 > 0x7F) continue;
        const uint64_t record =
            recordArea + uint64_t(n / 1000) * RecordPageSize + uint64_t(n % 1000) * 200;
        if (record + 200 > mapEnd) continue;
        MarkLinesRange(st, uint32_t(record), 200, 1);
    }
}

} // namespace

std::span<const MarkRange> ReadMapRanges() {
    return FixedReadRanges;
}

void MarkLinesRange(CodecState& st, uint32_t address, uint32_t count, uint8_t mark) {
    st.LineMapA.markBytes(address, count, mark);
}

void MarkLinesRangeB(CodecState& st, uint32_t address, uint32_t count, uint8_t mark) {
    st.LineMapB.markBytes(address, count, mark);
}

void ResetLineMarks(CodecState& st, LinkState& ls) {
    ClearTransferMaps(st);
    ls.CurPhase = 3;
    ls.CommAddr = -16;
}

void ClearLineMarks(CodecState& st, LinkState& ls, int kind) {
    ResetLineMarks(st, ls);
    MarkFirstLines(st, kind);
}

void MarkFirstLines(CodecState& st, int kind) {
    MarkLinesRange(st, 0x4F80020, 1, 3);
    if (kind == KindRead && st.CommObj[1] > 0) {
        MarkLinesRange(st, ContactBitmap, 1250, 3);
        MarkLinesRange(st, NxdnContactBitmap, 125, 3);
    }
}

void MarkReadMapLines(CodecState& st, int kind) {
    if (kind == KindRadioInfo) {
        MarkLinesRange(st, 0x4F80000, 256, 1);
        return;
    }
    if (kind != KindRead || st.CommObj[1] <= 0) return;
    MarkLinesRange(st, 0x1F81000, 128, 2); // the two VFO channels
    MarkLinesRange(st, 0x1F81080, 128, 2);
    MarkLinesRange(st, 0x3800000, 128, 2); // communication units
    MarkLinesRange(st, 0x3800100, 128, 2);
    for (int i = 0; i < ContactCount; ++i)
        if (!BitSet(st.CommData, ContactBitmap, i))
            MarkLinesRange(st, ContactIndexArea + 4 * uint32_t(i), 4, 2);
    for (int i = 0; i < NxdnContactCount; ++i)
        if (!BitSet(st.CommDataHigh, NxdnContactBitmap, i))
            MarkLinesRange(st, NxdnContactIndexArea + 4 * uint32_t(i), 4, 2);
    for (const MarkRange& r : FixedReadRanges)
        MarkLinesRange(st, r.address, r.bytes, 2);
}

void MarkValidRecordLines(CodecState& st) {
    if (st.CommObj[1] <= 0) return;
    const PagedImage& img = st.CommData;
    for (uint32_t i = 0; i < 128; ++i) // communication units: 0 = used
        if (img.peek(0x3800100 + i) == 0)
            MarkLinesRange(st, 0x3801000 + 64 * uint32_t(img.peek(0x3800000 + i)), 64, 1);
    MarkPackedContacts(st, ContactBitmap, ContactCount, ContactIndexArea, ContactRecordArea);
    MarkPackedContacts(st, NxdnContactBitmap, NxdnContactCount, NxdnContactIndexArea,
                       NxdnContactRecordArea);
    for (uint32_t i = 0; i < 100; ++i) { // short messages: 0 = used
        if (img.peek(0x2980800 + i) != 0) continue;
        const uint32_t n = img.peek(0x2980000 + 16 * i + 3);
        MarkLinesRange(st, 0x3180000 + (n / 20) * RecordPageSize + (n % 20) * 0x200, 512, 1);
    }
    for (const BitmapRecords& list : BitmapLists) {
        for (int i = 0; i < list.count; ++i) {
            if (!BitSet(img, list.bitmap, i)) continue;
            const uint32_t page = list.perPage ? uint32_t(i / list.perPage) : 0;
            const uint32_t slot = list.perPage ? uint32_t(i % list.perPage) : uint32_t(i);
            MarkLinesRange(st, list.base + page * list.pageStride + slot * list.stride, list.bytes,
                           1);
        }
    }
    for (uint32_t i = 0; i < 128; ++i) // MDC contacts: FF = free
        if (img.peek(0x4980000 + i) != 0xFF) MarkLinesRange(st, 0x4A00000 + 64 * i, 64, 1);
}

void MarkRxContactLines(CodecState& st) {
    if (st.CommObj[0] <= 0) return;
    const PagedImage& img = st.CommDataContact;
    uint32_t last = PeekU32(img, RxDatabaseHeader + 4);
    if (last >> 24 > 0x7F) last = 0;
    // The header comes from the radio: the records cannot run past the database area.
    last = std::min(last, st.LineMapB.endLine() * LineBytes - 1);
    for (uint64_t p = RxDatabaseRecords; p <= last; p += RecordPageSize) {
        if (p + RxDatabasePageBytes < last)
            MarkLinesRangeB(st, uint32_t(p), RxDatabasePageBytes, 1);
        else
            MarkLinesRangeB(st, uint32_t(p), uint32_t(last - p + 1), 1);
    }
}

void MarkNxdnRxContactLines(CodecState& st) {
    if (st.CommObj[2] <= 0) return;
    for (int i = 0; i < NxdnRxCount && !BitSet(st.CommDataHigh, NxdnRxBitmap, i); ++i)
        MarkLinesRange(
            st, NxdnRxRecordArea + uint32_t(i / 1000) * RecordPageSize + uint32_t(i % 1000) * 200,
            200, 1);
}

namespace {

int64_t FindNext(const LineMap& map, int phase, int64_t address) {
    if (address < 0) address = 0;
    const auto line = map.findNext(uint32_t(address / LineBytes), uint8_t(phase));
    return line ? int64_t(*line) * LineBytes : -16;
}

} // namespace

int64_t FindNextMarkedLine(const CodecState& st, const LinkState& ls, int64_t address) {
    return FindNext(st.LineMapA, ls.CurPhase, address);
}

int64_t FindNextMarkedLineB(const CodecState& st, const LinkState& ls, int64_t address) {
    return FindNext(st.LineMapB, ls.CurPhase, address);
}

bool StartMarkPhase(Codeplug& cp, CodecState& st, LinkState& ls, int kind) {
    ls.CurPhase -= 1;
    if (ls.CurPhase < 1) return false;
    if (kind == KindWrite && ls.CurPhase == 1) {
        SetAllCommData(cp, st);
    } else {
        if (ls.CurPhase == 2) MarkReadMapLines(st, kind);
        if (ls.CurPhase == 1 && kind == KindRead) MarkValidRecordLines(st);
    }
    if (IsCountedPhase(ls, kind)) CountPhaseLines(st, ls);
    return true;
}

bool StartMarkPhaseB(CodecState& st, LinkState& ls, int kind) {
    ls.CurPhase -= 1;
    if (ls.CurPhase < 1) return false;
    if (ls.CurPhase == 1 && kind == KindRead) MarkRxContactLines(st);
    if (IsCountedPhase(ls, kind)) CountPhaseLinesB(st, ls);
    return true;
}

bool StartMarkPhaseNxdn(CodecState& st, LinkState& ls, int kind) {
    ls.CurPhase -= 1;
    if (ls.CurPhase < 1) return false;
    if (ls.CurPhase == 1 && kind == KindRead) MarkNxdnRxContactLines(st);
    if (IsCountedPhase(ls, kind)) CountPhaseLines(st, ls);
    return true;
}

bool IsCountedPhase(const LinkState& ls, int kind) {
    return (ls.CurPhase == 1 && (kind == KindRead || kind == KindWrite)) ||
           (ls.CurPhase == 2 && kind == KindRead);
}

void CountPhaseLines(const CodecState& st, LinkState& ls) {
    ls.LinesTotal = int64_t(st.LineMapA.count(uint8_t(ls.CurPhase)));
    ls.LinesDone = 0;
    ls.CommPercent = 0;
}

void CountPhaseLinesB(const CodecState& st, LinkState& ls) {
    ls.LinesTotal = int64_t(st.LineMapB.count(uint8_t(ls.CurPhase)));
    ls.LinesDone = 0;
    ls.CommPercent = 0;
}

std::optional<int> ShowLineProgress(LinkState& ls) {
    ls.LinesDone += 1;
    if (ls.LinesTotal <= 0) return std::nullopt;
    const int64_t num = ls.LinesDone * 100;
    int64_t percent = num / ls.LinesTotal;
    const int64_t twice = 2 * (num % ls.LinesTotal);
    if (twice > ls.LinesTotal || (twice == ls.LinesTotal && percent % 2 == 1)) ++percent;
    const int shown = int(std::min<int64_t>(percent, 100));
    if (shown == ls.CommPercent) return std::nullopt;
    ls.CommPercent = shown;
    return shown;
}

} // namespace hrx
