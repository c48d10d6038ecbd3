#include "packedcontacts.h"

#include "packthreads.h"
#include "textfields.h"

#include "core/services/reporter.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// The fields of a tuple table, each given to `visit` in turn.
template <class Table, class Visit> constexpr void eachEntry(const Table& table, Visit visit) {
    std::apply([&visit](const auto&... entry) { (visit(entry), ...); }, table);
}

// The largest stream this program packs: the characters of the six texts, each with its
// ending zero.
constexpr int LargestStream = [] {
    int n = 0;
    eachEntry(PackedContactTexts, [&n](auto member) {
        n += std::remove_reference_t<decltype(Contacts{}.*member)>::Size + 1;
    });
    return n;
}();
constexpr int LargestRecord = PackedHeadBytes + (7 * LargestStream + 7) / 8;
static_assert(LargestRecord == 88);
constexpr int SmallestRecord = 12; // the 6-byte head and six empty texts of 7 bits

// Eight 7-bit characters fill seven bytes. The stream is packed such a group at a time: the
// characters gathered one to a byte, then packed to 56 bits by three shift-and-mask steps and
// stored by one 8-byte store of which seven bytes count. Unpacking takes eight at a time too
// (walkStream spreads a group back to a byte each); only a record longer than any this
// program packs, or one its bytes cut short, is read a character at a time.

void store8(char* p, uint64_t w) {
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(p, &w, sizeof w);
    } else {
        for (int i = 0; i < 8; ++i)
            p[i] = char(uint8_t(w >> (8 * i)));
    }
}

uint64_t load8(const uint8_t* p) {
    uint64_t w = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&w, p, sizeof w);
    } else {
        for (int i = 0; i < 8; ++i)
            w |= uint64_t(p[i]) << (8 * i);
    }
    return w;
}

// Eight characters below 128, one to a byte from the lowest, packed into the low 56 bits.
uint64_t gatherGroup(uint64_t w) {
    w = (w & 0x007F007F007F007F) | ((w & 0x7F007F007F007F00) >> 1);
    w = (w & 0x00003FFF00003FFF) | ((w & 0x3FFF00003FFF0000) >> 2);
    return (w & 0x000000000FFFFFFF) | ((w & 0x0FFFFFFF00000000) >> 4);
}

// A packed record is built in place and appended whole: the half a million records of a
// database are not appended a byte at a time. It has room for a group's whole 8-byte store
// past the last byte.
class RecordBuffer {
public:
    char* at(qsizetype n) { return bytes_.data() + n; }
    void setSize(qsizetype n) { size_ = n; }
    QByteArrayView bytes() const { return {bytes_.data(), size_}; }

private:
    std::array<char, LargestRecord + 8> bytes_;
    qsizetype size_ = 0; // the bytes written
};

// The 7-bit character stream over the bytes left in a record's view: its own cursor, so the
// half a million records of a database decode without a checked call per byte. A plain
// value, which a text's loop copies into registers and hands back after it.
class Bit7Reader {
public:
    explicit Bit7Reader(QByteArrayView bytes)
        : p_(reinterpret_cast<const uint8_t*>(bytes.data())), start_(p_), end_(p_ + bytes.size()) {}

    // The next character, or -1 when the bytes end before it.
    int get() {
        if (bits_ < 7) {
            if (p_ == end_) return -1;
            acc_ |= uint32_t(*p_++) << bits_;
            bits_ += 8;
        }
        const auto c = int(acc_ & 0x7F);
        acc_ >>= 7;
        bits_ -= 7;
        return c;
    }
    // The bytes taken so far.
    qsizetype taken() const { return p_ - start_; }

private:
    const uint8_t* p_;
    const uint8_t* start_;
    const uint8_t* end_;
    uint32_t acc_ = 0;
    int bits_ = 0;
};

bool isHigh(char16_t u) {
    return u >= 0xD800 && u < 0xDC00;
}
bool isLow(char16_t u) {
    return u >= 0xDC00 && u < 0xE000;
}

// The 7-bit characters of the field's value, given to `put`, then the ending zero; one "?"
// for each character outside 0-126, a surrogate pair counting as one character. `put` is
// handed back with what it gathered.
template <int N, class Put> Put eachPackedChar(const FixedText<N>& t, Put put) {
    const int n = CutNullLength(t);
    for (int i = 0; i < n; ++i) {
        const char16_t u = t.ch[i];
        if (u < 127) {
            put(u);
            continue;
        }
        if (isHigh(u) && i + 1 < n && isLow(t.ch[i + 1])) ++i;
        put(u'?');
    }
    put(0);
    return put;
}

struct CharCount {
    void operator()(uint32_t) { ++n; }
    int n = 0;
};

// One text of the stream into a field, as storing the text and a NUL would: cut to the
// width, the NUL and blanks after a shorter text. False when the bytes end inside the text,
// which keeps what came before the end (and every later text of the record is then empty).
template <int N> bool getText(Bit7Reader& stream, FixedText<N>& t) {
    Bit7Reader r = stream;
    int len = 0;
    int c = 0;
    while ((c = r.get()) > 0) {
        if (len < N) t.ch[len] = char16_t(c);
        ++len;
    }
    if (len < N) {
        t.ch[len] = u'\0';
        for (int i = len + 1; i < N; ++i)
            t.ch[i] = u' ';
    }
    stream = r;
    return c == 0;
}

// The head's 48 bits of the record, with `recordNumber` where the layout names it.
uint64_t packHead(const Contacts& r, int32_t recordNumber) {
    uint64_t head = 0;
    eachEntry(PackedContactHead, [&](const auto& f) {
        const auto value = uint64_t(uint32_t(f.recordNumber ? recordNumber : r.*f.member));
        head |= (value & ((uint64_t(1) << f.bits) - 1)) << f.firstBit;
    });
    return head;
}

void unpackHead(uint64_t head, Contacts& r) {
    eachEntry(PackedContactHead, [&](const auto& f) {
        using M = std::remove_reference_t<decltype(r.*f.member)>;
        r.*f.member = M((head >> f.firstBit) & ((uint64_t(1) << f.bits) - 1));
    });
}

// The widest text of a packed record.
constexpr int WidestText = 16;

// The characters of a text's stream, one to a byte, with its ending zero, from `out` on; where
// the next text's begin. Writes WidestText bytes from `out` on, whatever the text's length.
// The field is taken WidestText units at once, those past its end read as blanks (which its
// value, CutNull's, never ends with): only a field holding a high surrogate, which may pair
// with the unit after it into one "?", goes a character at a time.
template <int N> uint8_t* spreadTextByUnits(const FixedText<N>& t, uint8_t* out) {
    static_assert(N <= WidestText);
    std::array<char16_t, WidestText> units;
    units.fill(u' ');
    std::copy_n(t.ch.begin(), N, units.begin());
    unsigned pairs = 0;
    for (int i = 0; i < WidestText; ++i) {
        const unsigned u = units[i];
        out[i] = uint8_t(u < 127 ? u : '?');
        pairs |= unsigned(isHigh(char16_t(u)));
    }
    if (pairs != 0) {
        uint8_t* c = out;
        eachPackedChar(t, [&c](uint32_t u) { *c++ = uint8_t(u); });
        return c;
    }
    const int n = CutNullLength(t);
    out[n] = 0;
    return out + n + 1;
}

#if defined(__SSE2__)
// The same with the vector unit every x86-64 has: the units in two registers, the bytes
// narrowed in one step, the ending found from masks of the units that are NUL and blank.
struct TextUnits {
    __m128i low, high; // units 0 to 7, 8 to 15
};

template <int N> TextUnits textUnits(const FixedText<N>& t) {
    static_assert(WidestText == 16);
    const auto* first = reinterpret_cast<const __m128i*>(t.ch.data());
    const __m128i blanks = _mm_set1_epi16(' ');
    if constexpr (N == 16) {
        return {_mm_loadu_si128(first), _mm_loadu_si128(first + 1)};
    } else if constexpr (N == 8) {
        return {_mm_loadu_si128(first), blanks};
    } else {
        static_assert(N > 8 && N < 16);
        // The last eight units, moved down to where units 8 on go, blanks above them.
        const __m128i last = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t.ch.data() + N - 8));
        return {_mm_loadu_si128(first), _mm_or_si128(_mm_srli_si128(last, 2 * (16 - N)),
                                                     _mm_slli_si128(blanks, 2 * (N - 8)))};
    }
}

// One bit for each unit equal to `value`, unit 0 the lowest.
unsigned unitsEqual(const TextUnits& u, __m128i value) {
    return unsigned(_mm_movemask_epi8(
        _mm_packs_epi16(_mm_cmpeq_epi16(u.low, value), _mm_cmpeq_epi16(u.high, value))));
}

// Each unit as its character's byte: itself below 127, else "?".
__m128i unitBytes(const TextUnits& u) {
    const __m128i limit = _mm_set1_epi16(126);
    const __m128i question = _mm_set1_epi16('?');
    const auto narrow = [&](__m128i v) {
        const __m128i small = _mm_cmpeq_epi16(_mm_subs_epu16(v, limit), _mm_setzero_si128());
        return _mm_or_si128(_mm_and_si128(small, v), _mm_andnot_si128(small, question));
    };
    return _mm_packus_epi16(narrow(u.low), narrow(u.high));
}

template <int N> uint8_t* spreadText(const FixedText<N>& t, uint8_t* out) {
    if constexpr (N < 8 || N > WidestText) {
        return spreadTextByUnits(t, out);
    } else {
        const TextUnits u = textUnits(t);
        const TextUnits highs{_mm_and_si128(u.low, _mm_set1_epi16(short(0xFC00))),
                              _mm_and_si128(u.high, _mm_set1_epi16(short(0xFC00)))};
        if (unitsEqual(highs, _mm_set1_epi16(short(0xD800))) != 0) return spreadTextByUnits(t, out);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), unitBytes(u));
        const unsigned nul = unitsEqual(u, _mm_setzero_si128());
        const int n = nul != 0 ? std::countr_zero(nul)
                               : std::bit_width(~unitsEqual(u, _mm_set1_epi16(' ')) & 0xFFFFu);
        out[n] = 0;
        return out + n + 1;
    }
}
#else
template <int N> uint8_t* spreadText(const FixedText<N>& t, uint8_t* out) {
    return spreadTextByUnits(t, out);
}
#endif

// The spread stream of the six texts, with room for the widest field written past the last
// text's end and for the zeros of the last group.
constexpr int SpreadRoom = LargestStream + WidestText + 8;

// One record into its buffer: the texts spread a character to a byte, then packed a group of
// eight at a time.
void packInto(RecordBuffer& record, const Contacts& r, int32_t recordNumber) {
    const uint64_t head = packHead(r, recordNumber);
    for (int i = 0; i < PackedHeadBytes; ++i)
        *record.at(i) = char(uint8_t(head >> (8 * i)));
    std::array<uint8_t, SpreadRoom> spread;
    uint8_t* end = spread.data();
    eachEntry(PackedContactTexts, [&](auto member) { end = spreadText(r.*member, end); });
    const auto chars = int(end - spread.data());
    std::memset(end, 0, 8);
    char* out = record.at(PackedHeadBytes);
    int g = 0;
#if defined(__SSE2__)
    // Two groups at a time, one to each half of a register.
    for (; g + 8 < chars; g += 16, out += 14) {
        __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(spread.data() + g));
        w = _mm_or_si128(_mm_and_si128(w, _mm_set1_epi16(0x007F)),
                         _mm_srli_epi16(_mm_and_si128(w, _mm_set1_epi16(0x7F00)), 1));
        w = _mm_or_si128(_mm_and_si128(w, _mm_set1_epi32(0x00003FFF)),
                         _mm_srli_epi32(_mm_and_si128(w, _mm_set1_epi32(0x3FFF0000)), 2));
        w = _mm_or_si128(_mm_and_si128(w, _mm_set1_epi64x(0x000000000FFFFFFF)),
                         _mm_srli_epi64(_mm_and_si128(w, _mm_set1_epi64x(0x0FFFFFFF00000000)), 4));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out), w);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + 7), _mm_srli_si128(w, 8));
    }
#endif
    for (; g < chars; g += 8, out += 7)
        store8(out, gatherGroup(load8(spread.data() + g)));
    record.setSize(PackedHeadBytes + (7 * chars + 7) / 8);
}

// The bytes packInto writes for the record, counted without packing it.
qsizetype packedSize(const Contacts& r) {
    int chars = 0;
    eachEntry(PackedContactTexts,
              [&](auto member) { chars += eachPackedChar(r.*member, CharCount{}).n; });
    return PackedHeadBytes + (7 * chars + 7) / 8;
}

// ---- Finding records without unpacking them ----

// The 48 bits of the head at the start of `record`.
uint64_t headBits(QByteArrayView record) {
    uint64_t head = 0;
    for (int i = 0; i < PackedHeadBytes; ++i)
        head |= uint64_t(uint8_t(record[i])) << (8 * i);
    return head;
}

// The eight 7-bit characters in the low 56 bits of `w`, one to a byte from the lowest: the
// reverse of gatherGroup.
uint64_t spreadGroup(uint64_t w) {
    w = (w & 0x000000000FFFFFFF) | ((w & 0x00FFFFFFF0000000) << 4);
    w = (w & 0x00003FFF00003FFF) | ((w & 0x0FFFC0000FFFC000) << 2);
    return (w & 0x007F007F007F007F) | ((w & 0x3F803F803F803F80) << 1);
}

// The high bit of each byte of `w` (each below 128) that is zero.
uint64_t zeroBytes(uint64_t w) {
    constexpr uint64_t Lows = 0x7F7F7F7F7F7F7F7F;
    return ~(w + Lows) & ~Lows;
}

constexpr int TextCount = int(std::tuple_size_v<decltype(PackedContactTexts)>);

// How many of the high bits of the bytes of `ends` are set (no other bit is).
int countEnds(uint64_t ends) {
    return int(((ends >> 7) * 0x0101010101010101) >> 56);
}

// The character of the `n`th (from 1) high bit set in `ends`, which has at least n: where
// the running count of ends first reaches n, without a loop over them.
int nthEnd(uint64_t ends, int n) {
    constexpr uint64_t Ones = 0x0101010101010101;
    const uint64_t running = (ends >> 7) * Ones; // byte k: the ends up to character k
    const uint64_t reached = ((running | (Ones << 7)) - Ones * uint64_t(n)) & (Ones << 7);
    return std::countr_zero(reached) / 8;
}

// The characters of a record's stream of `bytes` bytes, a group of eight at a time, one to a
// byte from the lowest, given to `group(chars, index)` up to the group with the last text's
// ending zero; a `group` that returns false stops the walk (-2). The characters of the
// stream up to that zero and with it, or -1 when the bytes end first.
template <class Group> qsizetype walkStream(const uint8_t* stream, qsizetype bytes, Group group) {
    int endsLeft = TextCount;
    for (qsizetype at = 0, index = 0;; at += 7, ++index) {
        const qsizetype left = bytes - at;
        if (left <= 0) return -1;
        uint64_t word = 0;
        if (left >= 8) {
            word = load8(stream + at);
        } else {
            uint8_t tail[8] = {};
            std::memcpy(tail, stream + at, std::size_t(left));
            word = load8(tail);
        }
        const uint64_t chars = spreadGroup(word);
        uint64_t ends = zeroBytes(chars);
        if (left < 7) ends &= (uint64_t(1) << (8 * (8 * left / 7))) - 1; // whole characters
        if (!group(chars, index)) return -2;
        const int found = countEnds(ends);
        if (found >= endsLeft) return 8 * index + nthEnd(ends, endsLeft) + 1;
        endsLeft -= found;
        if (left < 7) return -1;
    }
}

// The bytes a stream of `chars` characters takes.
qsizetype streamBytes(qsizetype chars) {
    return (7 * chars + 7) / 8;
}

// The bytes of the record at the start of `bytes`, as unpackRecord takes them; -1 when the
// bytes end inside it.
qsizetype packedRecordLength(QByteArrayView bytes) {
    if (bytes.size() < PackedHeadBytes) return -1;
    const qsizetype chars =
        walkStream(reinterpret_cast<const uint8_t*>(bytes.data()) + PackedHeadBytes,
                   bytes.size() - PackedHeadBytes, [](uint64_t, qsizetype) { return true; });
    return chars < 0 ? -1 : PackedHeadBytes + streamBytes(chars);
}

// Groups of eight characters a record's texts are unpacked from at once: enough for the
// longest record this program packs. A longer one, or one the bytes cut, goes a character at
// a time.
constexpr int SpreadGroups = (LargestStream + 7) / 8;

// A text from characters spread one to a byte, ended by a zero, into a field as getText
// stores it; where the next text begins.
template <int N> const uint8_t* putSpreadText(const uint8_t* c, FixedText<N>& t) {
    int len = 0;
    while (c[len] != 0)
        ++len;
    const int kept = std::min(len, N);
    for (int i = 0; i < kept; ++i)
        t.ch[i] = char16_t(c[i]);
    if (len < N) {
        t.ch[len] = u'\0';
        for (int i = len + 1; i < N; ++i)
            t.ch[i] = u' ';
    }
    return c + len + 1;
}

// The record at the start of `bytes` into `r` (every field the record does not carry 0,
// `Valid` 1); the bytes it takes, or -1 when they end inside it, keeping what came before the
// end.
qsizetype unpackRecord(QByteArrayView bytes, Contacts& r) {
    // Copied from a record of zeros, the clearing is a few wide stores; assigned, it is a
    // string instruction whose start-up costs more than the rest of a short record.
    static constexpr Contacts Blank{};
    std::memcpy(&r, &Blank, sizeof r);
    r.Valid = 1;
    if (bytes.size() < PackedHeadBytes) return -1;
    unpackHead(headBits(bytes), r);

    std::array<uint8_t, 8 * SpreadGroups> spread;
    const qsizetype chars =
        walkStream(reinterpret_cast<const uint8_t*>(bytes.data()) + PackedHeadBytes,
                   bytes.size() - PackedHeadBytes, [&spread](uint64_t group, qsizetype index) {
                       if (index >= SpreadGroups) return false;
                       store8(reinterpret_cast<char*>(spread.data()) + 8 * index, group);
                       return true;
                   });
    if (chars >= 0) {
        const uint8_t* c = spread.data();
        eachEntry(PackedContactTexts, [&](auto member) { c = putSpreadText(c, r.*member); });
        return PackedHeadBytes + streamBytes(chars);
    }

    Bit7Reader stream(bytes.sliced(PackedHeadBytes));
    bool whole = true;
    eachEntry(PackedContactTexts,
              [&](auto member) { whole = getText(stream, r.*member) && whole; });
    return whole ? PackedHeadBytes + stream.taken() : -1;
}

// The record number a record's head carries.
uint32_t headRecordNumber(QByteArrayView record) {
    const uint64_t head = headBits(record);
    uint32_t number = 0;
    eachEntry(PackedContactHead, [&](const auto& f) {
        if (f.recordNumber) number = uint32_t((head >> f.firstBit) & ((uint64_t(1) << f.bits) - 1));
    });
    return number;
}

} // namespace

void SetContacts_Compression(QByteArray& block, const Contacts& r) {
    PackRecord(block, r, r.ID);
}

void PackRecord(QByteArray& block, const Contacts& r, int32_t recordNumber) {
    RecordBuffer record;
    packInto(record, r, recordNumber);
    block.append(record.bytes());
}

QByteArray PackContact(const Contacts& r) {
    QByteArray bytes;
    SetContacts_Compression(bytes, r);
    return bytes;
}

bool File_GetContacts_Compression(BodyReader& reader, Contacts& r) {
    const qsizetype start = reader.pos();
    const bool headFits = reader.remaining() >= PackedHeadBytes;
    const qsizetype taken = unpackRecord(reader.File_Get_Bytes(reader.remaining()), r);
    if (taken >= 0) {
        reader.seek(start + taken);
        return true;
    }
    if (headFits) return reader.need(1); // fails with PastEnd at the end of the bytes
    reader.seek(start);
    return reader.need(PackedHeadBytes);
}

QByteArray CompressContacts(std::span<const Contacts> list) {
    QByteArray block;
    for (const Contacts& c : list)
        if (c.Valid > 0) SetContacts_Compression(block, c);
    block.append('\0');
    return block;
}

std::size_t PackedBlockFit(std::span<const Contacts> list) {
    qsizetype length = 1; // the trailing byte
    for (std::size_t p = 0; p < list.size(); ++p) {
        if (list[p].Valid <= 0) continue;
        length += packedSize(list[p]);
        if (length > PackedBlockMaxLength) return p;
    }
    return list.size();
}

namespace {

// Packs the used records of positions `first` to `last` - 1 of the list, noting those `mark`
// picks (when given) in `marked`.
void packRecords(BodyWriter& writer, std::span<const Contacts> list, std::size_t first,
                 std::size_t last, bool (*mark)(const Contacts&), std::vector<int32_t>& marked) {
    for (std::size_t p = first; p < last; ++p) {
        if (list[p].Valid <= 0) continue;
        RecordBuffer record;
        packInto(record, list[p], int32_t(p + 1));
        writer.File_Set_Bytes(record.bytes());
        if (mark && mark(list[p])) marked.push_back(int32_t(p));
    }
}

// A long list is packed by up to this many threads side by side, the writer's and the
// helpers the save has free. The parts only read the list.
constexpr std::size_t BlockThreads = 3;
// The list goes in this many parts of consecutive positions, each taken in turn by the next
// thread that is free: the parts are done in about their order, and each is appended (or
// handed on, when the writer streams the body into a file) as soon as all before it are,
// so that a save writes the first ones while the rest are packed.
constexpr std::size_t BlockParts = 4 * BlockThreads;
constexpr std::size_t LongBlock = 65536;

// A part packed into a writer of its own (all but the first, which goes into the block's).
struct BlockPart {
    std::optional<BodyWriter> writer;
    std::vector<int32_t> marks;
    std::exception_ptr thrown; // what packing it threw (the memory ran out)
    std::atomic<bool> done{false};
};

} // namespace

void WritePackedContactBlock(BodyWriter& writer, std::span<const Contacts> list) {
    std::vector<int32_t> none;
    WritePackedContactBlock(writer, list, nullptr, none);
}

void WritePackedContactBlock(BodyWriter& writer, std::span<const Contacts> list,
                             bool (*mark)(const Contacts&), std::vector<int32_t>& marked) {
    if (!writer.ok()) return;
    // Each record goes with its position + 1 as its record number, whatever its `ID` holds:
    // the reader puts a record in the slot its number names and refuses a number outside the
    // list, so an odd `ID` (0, negative, beyond the list, another record's) would make the
    // file unreadable or move records.
    // The records go straight into the body after a length written once they are known.
    const qsizetype lengthAt = writer.pos();
    writer.File_Set_Long(0, 3);
    const qsizetype start = writer.pos();
    if (list.size() < LongBlock) {
        packRecords(writer, list, 0, list.size(), mark, marked);
    } else {
        const auto partStart = [&list](std::size_t k) { return list.size() * k / BlockParts; };
        std::array<BlockPart, BlockParts> parts;
        for (std::size_t k = 1; k < BlockParts; ++k)
            parts[k].writer.emplace(writer.part());
        // Each part is done even when packing it threw, so that no one waits for it.
        const auto packPart = [&](std::size_t k) {
            BlockPart& part = parts[k];
            try {
                packRecords(*part.writer, list, partStart(k), partStart(k + 1), mark, part.marks);
            } catch (...) {
                part.thrown = std::current_exception();
            }
            part.done.store(true, std::memory_order_release);
            part.done.notify_one();
        };
        std::size_t next = 1; // the first part not appended yet
        const auto appendDone = [&](bool wait) {
            for (; next < BlockParts; ++next) {
                BlockPart& part = parts[next];
                if (!part.done.load(std::memory_order_acquire)) {
                    if (!wait) return;
                    part.done.wait(false, std::memory_order_acquire);
                }
                if (part.thrown) std::rethrow_exception(part.thrown);
                writer.appendPart(std::move(*part.writer));
                part.writer.reset();
                marked.insert(marked.end(), part.marks.begin(), part.marks.end());
            }
        };
        std::atomic<std::size_t> nextPart{1}; // the first part no thread has taken
        std::deque<Beside> helpers;           // joined before the parts go
        for (std::size_t t = 1; t < BlockThreads; ++t)
            helpers.emplace_back(Beside::IfFree{}, [&packPart, &nextPart] {
                for (std::size_t k = nextPart++; k < BlockParts; k = nextPart++)
                    packPart(k);
            });
        // The writer's thread packs the first part into the block's writer, then takes parts
        // as the helpers do, appending before each what is done; without helpers it packs
        // them all in turn.
        packRecords(writer, list, 0, partStart(1), mark, marked);
        writer.handOn();
        for (std::size_t k = nextPart++; k < BlockParts; k = nextPart++) {
            appendDone(false);
            packPart(k);
        }
        appendDone(true);
        for (Beside& h : helpers)
            h.join();
    }
    writer.File_Set_Byte(0);
    const qsizetype length = writer.pos() - start;
    if (length > PackedBlockMaxLength) return writer.failAt(lengthAt, BodyErrorKind::TooLarge);
    writer.File_Set_Long_At(lengthAt, int32_t(length), 3);
}

std::size_t PackedBlockMostRecords(BodyReader reader) {
    const int32_t length = reader.File_Get_Hex_Long(3);
    return reader.ok() ? std::size_t(length) / SmallestRecord : 0;
}

void ReadPackedContactBlock(BodyReader& reader, std::span<Contacts> list) {
    ReadPackedContactBlock(reader, list.size(),
                           [list](std::size_t p) -> Contacts& { return list[p]; });
}

void ReadPackedContactBlock(BodyReader& reader, std::size_t size,
                            const std::function<Contacts&(std::size_t position)>& slot) {
    const int32_t length = reader.File_Get_Hex_Long(3);
    if (!reader.ok()) return;
    const qsizetype start = reader.pos();
    if (length > reader.remaining()) return reader.fail(BodyErrorKind::BadLength);
    if (length == 0) return; // no record and no trailing byte
    const QByteArrayView block = reader.File_Get_Bytes(length);
    const qsizetype last = length - 1;

    BodyReader records(block, reader.codePage());
    Contacts r;
    for (std::size_t n = 0; n < size; ++n) {
        const qsizetype at = records.pos();
        // A record that runs past the block's last byte ends it unstored.
        if (!File_GetContacts_Compression(records, r) || records.pos() > last) break;
        if (r.ID < 1 || std::size_t(r.ID) > size) {
            reader.seek(start + at);
            return reader.fail(BodyErrorKind::BadIndex);
        }
        slot(std::size_t(r.ID) - 1) = r;
        if (records.pos() == last) break;
    }
}

void PackedRun::unpack(const std::function<Contacts&(std::size_t position)>& slot) const {
    // Each record is made in a record of the run's own, then copied whole: its slot's memory
    // is then written once, in wide stores.
    qsizetype next = at;
    Contacts r;
    for (std::size_t n = 0; n < count; ++n) {
        next += unpackRecord(block.sliced(next), r);
        slot(std::size_t(r.ID) - 1) = r;
    }
}

std::size_t SideBySide::DefaultThreads() {
    return std::clamp<std::size_t>(UsableCores(), 1, 4);
}

namespace {

// The runs found so far, taken by the threads that write them.
class RunQueue {
public:
    void push(const PackedRun& run) {
        {
            const std::lock_guard lock(mutex_);
            runs_.push_back(run);
        }
        ready_.notify_one();
    }
    // No run comes after the ones queued.
    void close() {
        {
            const std::lock_guard lock(mutex_);
            closed_ = true;
        }
        ready_.notify_all();
    }
    // Writes the runs as they come, until the queue is closed and empty.
    void writeRuns(const std::function<void(const PackedRun&)>& write) {
        for (;;) {
            std::unique_lock lock(mutex_);
            ready_.wait(lock, [this] { return closed_ || !runs_.empty(); });
            if (runs_.empty()) return;
            const PackedRun run = runs_.front();
            runs_.pop_front();
            lock.unlock();
            write(run);
        }
    }

private:
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<PackedRun> runs_;
    bool closed_ = false;
};

} // namespace

bool ReadPackedContactBlockSideBySide(BodyReader& reader, std::size_t size, const SideBySide& how,
                                      const std::function<void(const PackedRun&)>& write) {
    // The reading of ReadPackedContactBlock, step for step, with each record's end found and
    // its number read rather than the record unpacked.
    BodyReader after = reader;
    const int32_t length = after.File_Get_Hex_Long(3);
    if (!after.ok() || length > after.remaining()) return false;
    const QByteArrayView block = after.File_Get_Bytes(length);
    bool ascending = true;
    {
        RunQueue queue;
        std::vector<std::jthread> threads; // joined before the queue goes
        const auto hand = [&](const PackedRun& run) {
            queue.push(run);
            if (threads.size() + 1 >= how.threads) return;
            try {
                threads.emplace_back([&queue, &write] { queue.writeRuns(write); });
            } catch (const std::system_error&) {
                // No thread to be had: the caller's writes the run.
            }
        };
        PackedRun run{block, 0, 0};
        uint32_t lastNumber = 0;
        const qsizetype last = length - 1;
        for (std::size_t records = 0, at = 0; length > 0 && records < size; ++records) {
            const QByteArrayView rest = block.sliced(qsizetype(at));
            const qsizetype taken = packedRecordLength(rest);
            if (taken < 0 || qsizetype(at) + taken > last) break;
            const uint32_t number = headRecordNumber(rest);
            if (number <= lastNumber || number > size) {
                ascending = false;
                break;
            }
            if (run.count >= how.runRecords &&
                (number - 1) / how.groupSlots != (lastNumber - 1) / how.groupSlots) {
                hand(run);
                run = {block, qsizetype(at), 0};
            }
            ++run.count;
            lastNumber = number;
            at += std::size_t(taken);
            if (qsizetype(at) == last) break;
        }
        if (ascending && run.count > 0) queue.push(run);
        queue.close();
        if (ascending) queue.writeRuns(write);
    }
    if (ascending) reader = after;
    return ascending;
}

bool UnpackContactsIntoSlots(QByteArrayView block, int n, std::span<Contacts> list) {
    if (n < 0 || std::size_t(n) > list.size()) return false;
    // Packed texts are 7-bit characters of their own: no code page is asked.
    BodyReader records(block, "CP1252");
    for (int i = 0; i < n; ++i) {
        Contacts& slot = list[std::size_t(i)];
        const bool read = File_GetContacts_Compression(records, slot);
        if (!read || records.pos() >= block.size()) {
            for (int k = i; k < n; ++k)
                list[std::size_t(k)].Valid = 0;
            Report(u"Open file RX_Contact Error!"_s);
            return false;
        }
    }
    return true;
}

} // namespace hrx
