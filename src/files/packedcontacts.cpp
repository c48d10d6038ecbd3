#include "packedcontacts.h"

#include "textfields.h"

#include "core/services/reporter.h"

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// The 7-bit character stream, least significant bit first.
class Bit7Writer {
public:
    explicit Bit7Writer(QByteArray& out) : out_(out) {}

    void put(uint32_t c) {
        acc_ |= (c & 0x7F) << bits_;
        bits_ += 7;
        while (bits_ >= 8) {
            out_.append(char(acc_ & 0xFF));
            acc_ >>= 8;
            bits_ -= 8;
        }
    }
    // Fills the last byte with zero bits.
    void finish() {
        if (bits_ > 0) out_.append(char(acc_ & 0xFF));
        acc_ = 0;
        bits_ = 0;
    }

private:
    QByteArray& out_;
    uint32_t acc_ = 0;
    int bits_ = 0;
};

class Bit7Reader {
public:
    explicit Bit7Reader(BodyReader& in) : in_(in) {}

    // The next character; 0 once the reader has failed.
    uint32_t get() {
        if (bits_ < 7) {
            if (!in_.need(1)) return 0;
            acc_ |= uint32_t(in_.File_Get_Byte()) << bits_;
            bits_ += 8;
        }
        const uint32_t c = acc_ & 0x7F;
        acc_ >>= 7;
        bits_ -= 7;
        return c;
    }

private:
    BodyReader& in_;
    uint32_t acc_ = 0;
    int bits_ = 0;
};

bool isHigh(char16_t u) {
    return u >= 0xD800 && u < 0xDC00;
}
bool isLow(char16_t u) {
    return u >= 0xDC00 && u < 0xE000;
}

// The field's value as 7-bit characters and the ending zero; one "?" for each character
// outside 0-126, a surrogate pair counting as one character.
template <int N> void putText(Bit7Writer& w, const FixedText<N>& t) {
    const int n = CutNullLength(t);
    for (int i = 0; i < n; ++i) {
        const char16_t u = t.ch[i];
        if (isHigh(u) && i + 1 < n && isLow(t.ch[i + 1])) ++i;
        w.put(u < 127 ? u : u'?');
    }
    w.put(0);
}

// One text of the stream into a field, as storing the text and a NUL would: cut to the
// width, the NUL and blanks after a shorter text.
template <int N> void getText(Bit7Reader& r, BodyReader& in, FixedText<N>& t) {
    int len = 0;
    while (in.ok()) {
        const uint32_t c = r.get();
        if (c == 0 || !in.ok()) break;
        if (len < N) t.ch[len] = char16_t(c);
        ++len;
    }
    if (len < N) {
        t.ch[len] = u'\0';
        for (int i = len + 1; i < N; ++i)
            t.ch[i] = u' ';
    }
}

} // namespace

int16_t Get_2Deep(int n) {
    if (n < 0 || n > 7) {
        Report(u"Get_2Deep Error"_s);
        return 1;
    }
    return int16_t(1 << n);
}

void SetContacts_Compression(QByteArray& block, const Contacts& r) {
    PackRecord(block, r, r.ID);
}

void PackRecord(QByteArray& block, const Contacts& r, int32_t recordNumber) {
    const auto code = uint32_t(r.Code) & 0xFFFFFF;
    const auto id = uint32_t(recordNumber) & 0xFFFFF;
    block.append(char(code & 0xFF));
    block.append(char((code >> 8) & 0xFF));
    block.append(char(code >> 16));
    block.append(char(id & 0xFF));
    block.append(char((id >> 8) & 0xFF));
    block.append(
        char((id >> 16) | ((uint32_t(r.Call_Type) & 3) << 4) | ((uint32_t(r.Ring) & 3) << 6)));
    Bit7Writer w(block);
    putText(w, r.Name);
    putText(w, r.City);
    putText(w, r.CallSign);
    putText(w, r.Prov);
    putText(w, r.Country);
    putText(w, r.Remarks);
    w.finish();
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
    Bit7Reader bits(reader);
    getText(bits, reader, r.Name);
    getText(bits, reader, r.City);
    getText(bits, reader, r.CallSign);
    getText(bits, reader, r.Prov);
    getText(bits, reader, r.Country);
    getText(bits, reader, r.Remarks);
    return reader.ok();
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
    QByteArray record;
    for (std::size_t p = 0; p < list.size(); ++p) {
        if (list[p].Valid <= 0) continue;
        record.clear();
        PackRecord(record, list[p], int32_t(p + 1));
        length += record.size();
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
    QByteArray block;
    for (std::size_t p = 0; p < list.size(); ++p)
        if (list[p].Valid > 0) PackRecord(block, list[p], int32_t(p + 1));
    block.append('\0');
    if (block.size() > PackedBlockMaxLength) return writer.fail(BodyErrorKind::TooLarge);
    writer.File_Set_Long(int32_t(block.size()), 3);
    writer.File_Set_Bytes(block);
}

void ReadPackedContactBlock(BodyReader& reader, std::span<Contacts> list) {
    const int32_t length = reader.File_Get_Hex_Long(3);
    if (!reader.ok()) return;
    const qsizetype start = reader.pos();
    if (length > reader.remaining()) return reader.fail(BodyErrorKind::BadLength);
    if (length == 0) return; // no record and no trailing byte
    const QByteArrayView block = reader.File_Get_Bytes(length);
    const qsizetype last = length - 1;

    BodyReader records(block);
    Contacts r;
    for (std::size_t n = 0; n < list.size(); ++n) {
        const qsizetype at = records.pos();
        // A record that runs past the block's last byte ends it unstored.
        if (!File_GetContacts_Compression(records, r) || records.pos() > last) break;
        if (r.ID < 1 || std::size_t(r.ID) > list.size()) {
            reader.seek(start + at);
            return reader.fail(BodyErrorKind::BadIndex);
        }
        list[std::size_t(r.ID) - 1] = r;
        if (records.pos() == last) break;
    }
}

bool UnpackContactsIntoSlots(QByteArrayView block, int n, std::span<Contacts> list) {
    if (n < 0 || std::size_t(n) > list.size()) return false;
    BodyReader records(block);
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
