/*
 * Turns field tables into the bytes of a body for one tag and returns each field's value by name.
 * The three row functions differ only in which fields write may leave out; write takes a value
 * from `given` or draws a new one and appends it. New values come from counters that run through
 * the writer's life, so adding or removing a field changes the values after it. Contacts are
 * packed bit by bit apart from the tables and appended as one raw block.
 */
#include "tablewriter.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace hrx::test::tables {

Values::Values(std::initializer_list<std::pair<const char*, int64_t>> numbers) {
    for (const auto& [name, value] : numbers)
        values_[name] = value;
}

Values& Values::set(const std::string& name, int64_t value) {
    values_[name] = value;
    return *this;
}

Values& Values::setText(const std::string& name, const QByteArray& text) {
    values_[name] = text;
    return *this;
}

// On a shared name the other side wins, even if its value is only an `older` default; the guard in
// write for repeated names works within one table.
Values& Values::merge(const Values& other) {
    for (const auto& [name, value] : other.values_)
        values_[name] = value;
    return *this;
}

std::vector<std::string> Values::names() const {
    std::vector<std::string> out;
    for (const auto& [name, value] : values_)
        out.push_back(name);
    return out;
}

int64_t Values::n(const std::string& name) const {
    const auto it = values_.find(name);
    if (it == values_.end() || !std::holds_alternative<int64_t>(it->second)) {
        ADD_FAILURE() << "no number written for " << name;
        return 0;
    }
    return std::get<int64_t>(it->second);
}

QByteArray Values::bytes(const std::string& name) const {
    const auto it = values_.find(name);
    if (it == values_.end() || !std::holds_alternative<QByteArray>(it->second)) {
        ADD_FAILURE() << "no text written for " << name;
        return {};
    }
    return std::get<QByteArray>(it->second);
}

QString Values::s(const std::string& name) const {
    return QString::fromLatin1(bytes(name));
}

namespace {

// Every byte of a new number differs from the bytes around it and none is 0.
int byteOf(int k, int i) {
    return 1 + (k * 37 + i * 53) % 254;
}

} // namespace

// One-byte fields get 1 to 250 whatever their form. Wider ones take their lower bytes from byteOf
// and the top byte by form: for the first number, a 2-byte U is 0x8126, low byte 38.
int64_t TableWriter::freshNumber(const Field& f) {
    const int k = ++numbers_;
    if (f.width == 1) return 1 + k % 250;
    int64_t v = 0;
    for (int i = 0; i < f.width - 1; ++i)
        v |= int64_t(byteOf(k, i)) << (8 * i);
    int top = 0;
    switch (f.form) {
    case Form::W:
        top = 1 + k % 0x7E; // below 0x80
        break;
    case Form::S:
        // The top byte of the magnitude stays at or below 0x7E, so the negated value fits the
        // signed width. The first number in 2 bytes is -0x0226, stored as DA FD.
        top = 1 + k % 0x7E;
        v |= int64_t(top) << (8 * (f.width - 1));
        return -v;
    default:
        // Two and three bytes with the top bit set: only an unsigned read gives them back.
        // Four bytes stay positive, the numbers being 32-bit signed.
        top = f.width == 4 || small_ ? 1 + k % 0x7E : 0x80 + k % 0x7F;
        break;
    }
    return v | int64_t(top) << (8 * (f.width - 1));
}

QByteArray TableWriter::freshText(const Field& f) {
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    const int k = ++texts_;
    int length = 0;
    // A T text wider than one byte stops short of its field, so padding zeros follow. It also
    // advances the counter, so it counts in the odd and even turns of Alternate.
    if (f.form == Form::T)
        length = f.width == 1 ? 1 : std::max(1, f.width - 2);
    else if (mode_ == TextMode::Empty)
        length = 0;
    else if (mode_ == TextMode::Full || (mode_ == TextMode::Alternate && k % 2))
        length = f.width;
    else
        length = std::max(1, f.width / 2);
    QByteArray t;
    for (int i = 0; i < length; ++i)
        t.append(letters[(k * 7 + i) % 36]);
    return t;
}

void TableWriter::number(int64_t value, int width) {
    const auto bits = uint64_t(value);
    for (int i = 0; i < width; ++i)
        out_.append(char((bits >> (8 * i)) & 0xFF));
}

// With max 4, "AB" takes three bytes including its 0, and "ABCD" takes four with none. A longer
// text fails the test but is cut, so later fields keep their place.
void TableWriter::text(const QByteArray& t, int max) {
    if (t.size() > max) ADD_FAILURE() << "text longer than its field: " << t.toStdString();
    out_.append(t.left(max));
    if (t.size() < max) out_.append('\0');
}

void TableWriter::fixed(const QByteArray& t, int n) {
    if (t.size() > n) ADD_FAILURE() << "text longer than its field: " << t.toStdString();
    out_.append(t.left(n));
    zeros(int(n - std::min<qsizetype>(t.size(), n)));
}

Values TableWriter::row(Table table, const Values& given) {
    return write(table, given, false, Always);
}

Values TableWriter::rowFrom(int from, Table table, const Values& given) {
    return write(table, given, false, from);
}

Values TableWriter::rowAlways(Table table, const Values& given) {
    return write(table, given, true, Always);
}

Values TableWriter::write(Table table, const Values& given, bool always, int from) {
    Values out;
    for (const Field& f : table) {
        const bool text = f.form == Form::Z || f.form == Form::T;
        // A field left out writes no bytes, uses up no new value and ignores `given`. The `always`
        // flag overrides the field's own tags but not `from`.
        if (tag_ < from || (!always && !carries(f))) {
            // Two rows may name one field for different tags; the one written counts.
            if (!out.has(f.name)) {
                if (text)
                    out.setText(f.name, {});
                else
                    out.set(f.name, f.older);
            }
            continue;
        }
        if (text) {
            const QByteArray t = given.has(f.name) ? given.bytes(f.name) : freshText(f);
            if (f.form == Form::Z)
                this->text(t, f.width);
            else
                fixed(t, f.width);
            out.setText(f.name, t);
        } else {
            const int64_t v = given.has(f.name) ? given.n(f.name) : freshNumber(f);
            number(v, f.width);
            out.set(f.name, v);
        }
    }
    return out;
}

QByteArray PackContact(const PackedContact& c) {
    QByteArray out;
    const auto put = [&](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.append(char((v >> (8 * i)) & 0xFF));
    };
    // For SampleContact(10000) the head is 70 11 81 for the code, 10 27 for the low 16 bits of the
    // number, then A0: number bits 0, call type 2, ring 2.
    put(uint32_t(c.code), 3);
    put(uint32_t(c.id) & 0xFFFF, 2);
    put(((uint32_t(c.id) >> 16) & 0x0F) | uint32_t(c.callType & 3) << 4 | uint32_t(c.ring & 3) << 6,
        1);
    // The texts as one run of bits, each character least significant bit first.
    uint32_t acc = 0;
    int bits = 0;
    const auto putChar = [&](uint8_t ch) {
        // At most 7 bits wait in acc between characters. After "AB" it holds 0x2141 in 14 bits:
        // 0x41 goes out and 0x21 stays with 6 bits.
        acc |= uint32_t(ch & 0x7F) << bits;
        bits += 7;
        while (bits >= 8) {
            out.append(char(acc & 0xFF));
            acc >>= 8;
            bits -= 8;
        }
    };
    for (const QByteArray* t : {&c.name, &c.city, &c.callSign, &c.prov, &c.country, &c.remarks}) {
        for (char ch : *t)
            putChar(uint8_t(ch));
        putChar(0);
    }
    if (bits > 0) out.append(char(acc & 0xFF));
    return out;
}

void WritePackedBlock(TableWriter& w, const std::vector<PackedContact>& records, int lengthWidth) {
    QByteArray block;
    for (const PackedContact& c : records)
        block.append(PackContact(c));
    // The pad byte is added before the size is taken, so a block without records has length 1.
    block.append('\0');
    w.number(block.size(), lengthWidth);
    w.raw(block);
}

PackedContact SampleContact(int32_t id) {
    PackedContact c;
    c.id = id;
    // Any 20-bit record number keeps this within 3 bytes with the top bit set. Call type and ring
    // stay in 1 to 3, so both fit 2 bits and neither is 0.
    c.code = 0x800000 + id * 7;
    c.callType = 1 + id % 3;
    c.ring = 3 - id % 3;
    const QByteArray n = QByteArray::number(id);
    c.name = "Name " + n;
    c.city = "City " + n;
    c.callSign = "CS" + n.right(6);
    c.prov = "Prov " + n;
    c.country = "Country " + n;
    c.remarks = "Remarks " + n;
    return c;
}

} // namespace hrx::test::tables
