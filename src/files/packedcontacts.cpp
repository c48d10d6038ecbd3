#include "packedcontacts.h"

#include "textfields.h"

#include "core/services/reporter.h"

#include <array>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// The largest packed record: the 6-byte head and the 87 characters of the six texts with
// their six ending zeros, 7 bits each.
constexpr int LargestRecord = 6 + (7 * (16 + 15 + 8 + 16 + 16 + 16 + 6) + 7) / 8;
static_assert(LargestRecord == 88);

// A packed record is built in place and appended whole: the half a million records of a
// database are not appended a byte at a time.
class RecordBuffer {
public:
    void put(uint8_t b) { bytes_[size_++] = char(b); }
    QByteArrayView bytes() const { return {bytes_.data(), size_}; }

private:
    std::array<char, LargestRecord> bytes_; // the first size_ are written
    qsizetype size_ = 0;
};

// The 7-bit character stream, least significant bit first.
class Bit7Writer {
public:
    explicit Bit7Writer(RecordBuffer& out) : out_(out) {}

    void put(uint32_t c) {
        acc_ |= (c & 0x7F) << bits_;
        bits_ += 7;
        while (bits_ >= 8) {
            out_.put(uint8_t(acc_ & 0xFF));
            acc_ >>= 8;
            bits_ -= 8;
        }
    }
    // Fills the last byte with zero bits.
    void finish() {
        if (bits_ > 0) out_.put(uint8_t(acc_ & 0xFF));
        acc_ = 0;
        bits_ = 0;
    }

private:
    RecordBuffer& out_;
    uint32_t acc_ = 0;
    int bits_ = 0;
};

// The 7-bit character stream over the bytes left in a record's view: its own cursor, so the
// half a million records of a database decode without a checked call per byte.
class Bit7Reader {
public:
    explicit Bit7Reader(QByteArrayView bytes)
        : p_(reinterpret_cast<const uint8_t*>(bytes.data())), end_(p_ + bytes.size()) {}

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
    qsizetype taken(QByteArrayView bytes) const {
        return reinterpret_cast<const char*>(p_) - bytes.data();
    }

private:
    const uint8_t* p_;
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
// for each character outside 0-126, a surrogate pair counting as one character.
template <int N, class Put> void eachPackedChar(const FixedText<N>& t, Put put) {
    const int n = CutNullLength(t);
    for (int i = 0; i < n; ++i) {
        const char16_t u = t.ch[i];
        if (isHigh(u) && i + 1 < n && isLow(t.ch[i + 1])) ++i;
        put(u < 127 ? u : u'?');
    }
    put(0);
}

template <int N> void putText(Bit7Writer& w, const FixedText<N>& t) {
    eachPackedChar(t, [&w](char16_t c) { w.put(c); });
}

template <int N> int packedChars(const FixedText<N>& t) {
    int n = 0;
    eachPackedChar(t, [&n](char16_t) { ++n; });
    return n;
}

// One text of the stream into a field, as storing the text and a NUL would: cut to the
// width, the NUL and blanks after a shorter text. False when the bytes end inside the text,
// which keeps what came before the end (and every later text of the record is then empty).
template <int N> bool getText(Bit7Reader& r, FixedText<N>& t) {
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
    return c == 0;
}

} // namespace

void SetContacts_Compression(QByteArray& block, const Contacts& r) {
    PackRecord(block, r, r.ID);
}

namespace {

// One record into its buffer.
void packInto(RecordBuffer& record, const Contacts& r, int32_t recordNumber) {
    const auto code = uint32_t(r.Code) & 0xFFFFFF;
    const auto id = uint32_t(recordNumber) & 0xFFFFF;
    record.put(uint8_t(code & 0xFF));
    record.put(uint8_t((code >> 8) & 0xFF));
    record.put(uint8_t(code >> 16));
    record.put(uint8_t(id & 0xFF));
    record.put(uint8_t((id >> 8) & 0xFF));
    record.put(
        uint8_t((id >> 16) | ((uint32_t(r.Call_Type) & 3) << 4) | ((uint32_t(r.Ring) & 3) << 6)));
    Bit7Writer w(record);
    putText(w, r.Name);
    putText(w, r.City);
    putText(w, r.CallSign);
    putText(w, r.Prov);
    putText(w, r.Country);
    putText(w, r.Remarks);
    w.finish();
}

// The bytes packInto writes for the record, counted without packing it.
qsizetype packedSize(const Contacts& r) {
    const int chars = packedChars(r.Name) + packedChars(r.City) + packedChars(r.CallSign) +
                      packedChars(r.Prov) + packedChars(r.Country) + packedChars(r.Remarks);
    return 6 + (7 * chars + 7) / 8;
}

} // namespace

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
    r = Contacts{};
    r.Valid = 1;
    if (!reader.need(6)) return false;
    const QByteArrayView head = reader.File_Get_Bytes(6);
    const auto byte = [&](int i) { return uint32_t(uint8_t(head[i])); };
    r.Code = int32_t(byte(0) | (byte(1) << 8) | (byte(2) << 16));
    r.ID = int32_t((byte(5) & 0x0F) << 16 | byte(4) << 8 | byte(3));
    r.Call_Type = int16_t((byte(5) >> 4) & 3);
    r.Ring = int16_t(byte(5) >> 6);
    const qsizetype start = reader.pos();
    const QByteArrayView rest = reader.File_Get_Bytes(reader.remaining());
    Bit7Reader bits(rest);
    bool whole = getText(bits, r.Name);
    whole = getText(bits, r.City) && whole;
    whole = getText(bits, r.CallSign) && whole;
    whole = getText(bits, r.Prov) && whole;
    whole = getText(bits, r.Country) && whole;
    whole = getText(bits, r.Remarks) && whole;
    if (!whole) return reader.need(1); // fails with PastEnd at the end of the bytes
    reader.seek(start + bits.taken(rest));
    return true;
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

void WritePackedContactBlock(BodyWriter& writer, std::span<const Contacts> list) {
    if (!writer.ok()) return;
    // Each record goes with its position + 1 as its record number, whatever its `ID` holds:
    // the reader puts a record in the slot its number names and refuses a number outside the
    // list, so an odd `ID` (0, negative, beyond the list, another record's) would make the
    // file unreadable or move records.
    // The records go straight into the body after a length written once they are known.
    const qsizetype lengthAt = writer.pos();
    writer.File_Set_Long(0, 3);
    const qsizetype start = writer.pos();
    for (std::size_t p = 0; p < list.size(); ++p) {
        if (list[p].Valid <= 0) continue;
        RecordBuffer record;
        packInto(record, list[p], int32_t(p + 1));
        writer.File_Set_Bytes(record.bytes());
    }
    writer.File_Set_Byte(0);
    const qsizetype length = writer.pos() - start;
    if (length > PackedBlockMaxLength) return writer.failAt(lengthAt, BodyErrorKind::TooLarge);
    writer.File_Set_Long_At(lengthAt, int32_t(length), 3);
}

std::size_t PackedBlockMostRecords(BodyReader reader) {
    constexpr int SmallestRecord = 12; // the 6-byte head and six empty texts of 7 bits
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
