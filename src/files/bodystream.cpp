/*
 * Turns numbers and texts into the bytes of a body and back. In the writer, handed_ counts the
 * bytes already passed to a relay and size_ those still in the buffer, so a place in the body is
 * the sum of the two. Number writers check value and width before the first byte goes in, and the
 * readers check what remains before the cursor moves, which is why a failure recorded there points
 * at the start of its field. The put and take methods pick the primitive from a FieldForm. ASCII
 * texts skip the code page converter.
 */
#include "bodystream.h"

#include "core/records/fixedlist.h"
#include "core/records/fixedtext.h"
#include "core/services/convert.h"
#include "core/services/reporter.h"
#include "core/services/textcodec.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// The name of each BodyErrorKind, in the enum's order.
constexpr std::array<const char*, 11> KindNames{
    "no error",  "past end",   "overflow",       "bad width", "bad scale",  "bad index",
    "bad count", "bad length", "trailing bytes", "too large", "unsupported"};
// Ties the table's length to the last enum value: a new kind goes before Unsupported, or this
// check must name the new last one. The order of the names is not checked.
static_assert(KindNames.size() == std::size_t(BodyErrorKind::Unsupported) + 1);

const char* kindName(BodyErrorKind kind) {
    const auto i = std::size_t(kind);
    return i < KindNames.size() ? KindNames[i] : "?";
}

bool isAscii(QStringView text) {
    for (QChar c : text)
        if (c.unicode() >= 0x80) return false;
    return true;
}

bool isAscii(QByteArrayView bytes) {
    for (char c : bytes)
        if (uint8_t(c) >= 0x80) return false;
    return true;
}

// A number of a field table as an integer of the given range.
bool toInteger(double value, double lo, double hi, int32_t& out) {
    // The finite test is needed because NaN passes both comparisons, and casting it to an integer
    // is undefined. The cast then cuts any fraction toward zero, so 2.7 gives 2.
    if (!std::isfinite(value) || value < lo || value > hi) return false;
    out = int32_t(value);
    return true;
}

} // namespace

QString DescribeBodyError(const BodyError& error) {
    QString text = QString::fromLatin1(kindName(error.kind));
    if (error.ok()) return text;
    // Builds, for example, "past end at offset 12 (zones) field Name"; the last two parts are left
    // out when their names are null or empty.
    text += u" at offset "_s + QString::number(error.offset);
    if (error.where && *error.where) text += u" ("_s + QString::fromLatin1(error.where) + u')';
    if (error.field && *error.field) text += u" field "_s + QString::fromLatin1(error.field);
    return text;
}

double GetValid_Ddl(int d) {
    // Zero here makes File_Set_Scaled write zeros for d = 0, while File_Get_Hex_Double has to
    // refuse that scale before it divides.
    if (d == 0) return 0.0;
    if (d < 0 || d > 9) {
        Report(u"GetValid_Ddl Error!"_s);
        return 0.0;
    }
    double scale = 1.0;
    for (int i = 0; i < d; ++i)
        scale *= 10.0;
    return scale;
}

bool File_Byte_Of_Value(double value, uint8_t& byte) {
    byte = 0;
    if (std::isnan(value)) return false;
    // Leaving here for negatives means the casts and the modulo below see only values from 0 up.
    if (value < 0) return true;
    // A whole number, as nearly every field holds, is its own rounding.
    const bool whole = value < 2147483648.0 && value == double(int64_t(value));
    const double r = whole ? value : RoundHalfEven(value);
    // Tested after rounding, since 2147483647.5 rounds up to 2147483648. Below the limit the byte
    // wraps: 300 gives 44 and 256 gives 0.
    if (r >= 2147483648.0) return false;
    byte = uint8_t(int64_t(r) % 256);
    return true;
}

QByteArray BodyTextBytes(const QString& text, const QByteArray& codePage) {
    if (isAscii(QStringView(text))) return text.toLatin1();
    return EncodeCodePage(text, codePage);
}

QString BodyTextFromBytes(QByteArrayView bytes, const QByteArray& codePage) {
    if (isAscii(bytes)) return QString::fromLatin1(bytes);
    return DecodeCodePage(bytes.toByteArray(), codePage);
}

// `bytes` must be `text` already encoded in `codePage`, because it is returned as it is when it
// fits.
QByteArray CutBodyTextBytes(const QString& text, QByteArray bytes, int limit,
                            const QByteArray& codePage) {
    if (bytes.size() <= limit) return bytes;
    // In ASCII a byte is a character, so the bytes can be cut directly. Other texts are cut as
    // characters and encoded again, so that no character is left half written.
    if (isAscii(QStringView(text))) return bytes.left(limit);
    QByteArray cut = BodyTextBytes(CutToCodePageBytes(text, limit, codePage), codePage);
    if (cut.size() > limit) cut.truncate(limit); // a code page that does not round-trip
    return cut;
}

bool IsAsciiBytes(QByteArrayView bytes) {
    return isAscii(bytes);
}

// ---- Writer ----

void BodyWriter::fail(BodyErrorKind kind, const char* where) {
    if (!ok()) return;
    error_ = {kind, pos(), (where && *where) ? where : where_};
}

void BodyWriter::failAt(qsizetype offset, BodyErrorKind kind) {
    // Only the first failure counts, so bytes are dropped just for that one.
    if (!ok()) return;
    // Bytes handed on cannot be taken back: those are dropped with the failed body.
    const qsizetype at = std::clamp<qsizetype>(offset, 0, pos());
    // With 100 bytes handed on and 50 in the buffer, offset 120 keeps 20 of the 50. Offset 80
    // empties the buffer, and the failure still carries 80 although pos() stays at 100.
    size_ = std::max<qsizetype>(at - handed_, 0);
    error_ = {kind, at, where_};
}

void BodyWriter::grow(qsizetype n) {
    // The room doubles from a first step of a megabyte. A save packs a body in a dozen
    // writers side by side and each hands its bytes on as they come: room far beyond what a
    // writer holds would cost each of them address space, though memory only where written. A
    // large buffer grows without being copied (the system moves its pages).
    constexpr qsizetype FirstStep = 1024 * 1024;
    // A spare is asked for only while the buffer holds nothing, so no written byte has to be
    // carried over into it.
    if (size_ == 0 && spares_ && data_.capacity() < n) {
        QByteArray spare = spares_->spareRoom();
        if (spare.capacity() >= n) data_ = std::move(spare);
    }
    // The capacity may already be enough, for instance after bytes() cut the array down to size_;
    // then only the resize at the end is needed to give the room back.
    if (data_.capacity() - size_ < n) {
        data_.truncate(size_); // only the bytes written move
        // The largest of the three wins: a full buffer of 1 MiB that needs 10 more bytes goes to 2
        // MiB, while a single block larger than the doubled room gets just what it needs.
        data_.reserve(std::max({data_.capacity() * 2, size_ + n, FirstStep}));
        PreferLargePages(data_.data(), std::size_t(data_.capacity()));
    }
    // The array takes its whole room as its size: that neither moves nor touches its bytes.
    data_.resize(data_.capacity());
}

void BodyWriter::appendPart(BodyWriter&& part) {
    if (!ok()) return;
    if (!part.ok()) {
        error_ = part.error_;
        // The part counted from its own start: a failure at its offset 12, appended after 1000
        // bytes, is reported at 1012.
        error_.offset += pos();
        return;
    }
    if (!relay_) return File_Set_Bytes(part.bytes());
    // The bytes written here come before the part's, so they must reach the relay first.
    handOn();
    // Read before take(), which resets the part's size to zero.
    const qsizetype n = part.pos();
    relay_->handOn(part.take());
    handed_ += n;
}

void BodyWriter::handOn() {
    if (!relay_ || !ok() || size_ == 0) return;
    // take() zeroes size_, so the count is saved first and then added to handed_. pos() is
    // therefore the same before and after, and offsets noted earlier stay valid.
    const qsizetype n = size_;
    relay_->handOn(take());
    handed_ += n;
}

void BodyWriter::File_Set_Byte(uint8_t b) {
    if (ok()) append(b);
}

void BodyWriter::File_Set_Bytes(QByteArrayView bytes) {
    if (!ok()) return;
    std::copy(bytes.begin(), bytes.end(), advance(bytes.size()));
}

void BodyWriter::File_Set_Int(int16_t v, int n) {
    if (!ok()) return;
    if (n == 2) {
        // 300 gives 44 and 1. For -200 the quotient is 0, so the bytes are 56 and 0; for -256 it
        // is -1, which fails before the low byte is written.
        const int high = v / 256; // cut toward zero
        if (high < 0) return fail(BodyErrorKind::Overflow);
        append(uint8_t(v & 0xFF));
        append(uint8_t(high));
    } else if (n == 1) {
        append(uint8_t(v & 0xFF));
    } else {
        fail(BodyErrorKind::BadWidth);
    }
}

void BodyWriter::File_Set_Int2(int16_t v) {
    if (!ok()) return;
    const auto u = uint16_t(v);
    append(uint8_t(u & 0xFF));
    append(uint8_t(u >> 8));
}

void BodyWriter::File_Set_Long(int32_t v, int n) {
    if (!ok()) return;
    if (n < 1 || n > 4) return fail(BodyErrorKind::BadWidth);
    if (v < 0) return fail(BodyErrorKind::Overflow);
    // Unsigned, so the shift brings in zeros: 100000 in 3 bytes becomes A0 86 01 in hex.
    auto u = uint32_t(v);
    for (int i = 0; i < n; ++i, u >>= 8)
        append(uint8_t(u & 0xFF));
}

void BodyWriter::File_Set_Long_At(qsizetype offset, int32_t v, int n) {
    if (!ok()) return;
    if (n < 1 || n > 4) return fail(BodyErrorKind::BadWidth);
    if (v < 0) return fail(BodyErrorKind::Overflow);
    // The whole range must already be written, as this call replaces bytes and does not extend the
    // body.
    if (offset < 0 || offset + n > pos()) return fail(BodyErrorKind::PastEnd);
    QByteArray bytes(n, '\0');
    auto u = uint32_t(v);
    for (int i = 0; i < n; ++i, u >>= 8)
        bytes[i] = char(u & 0xFF);
    // Still in the buffer, where positions count from handed_: with 100 bytes handed on, offset
    // 130 is data_[30].
    if (offset >= handed_) {
        std::copy(bytes.begin(), bytes.end(), data_.data() + (offset - handed_));
        return;
    }
    // The range may straddle the border, as 4 bytes from offset 98 do with 100 handed on. Passing
    // on the rest first puts all of it on the relay's side, so one patch covers it.
    handOn(); // the bytes patched and all after them are then handed on
    relay_->patch(offset, std::move(bytes));
}

void BodyWriter::File_Set_Scaled(double value, int d, int n) {
    if (!ok()) return;
    if (d < 0 || d > 9) {
        GetValid_Ddl(d); // its message
        return fail(BodyErrorKind::BadScale);
    }
    // 145.5 with d = 5 becomes 14550000, in 4 bytes F0 03 DE 00 in hex. A negative result passes
    // here and is refused by File_Set_Long, which also checks the width.
    const std::optional<int32_t> v = RoundToInt32(value * GetValid_Ddl(d));
    if (!v) return fail(BodyErrorKind::Overflow);
    File_Set_Long(*v, n);
}

void BodyWriter::File_Set_Byte_Data_Str(const QString& text, int n, int m) {
    if (!ok()) return;
    const QString t = CutNull(text);
    QByteArray bytes = isAscii(QStringView(t)) ? t.toLatin1() : encoder_.encode(t);
    if (n > 0) {
        bytes = CutBodyTextBytes(t, std::move(bytes), n, codePage());
        // All n bytes are claimed at once; the copy returns where the text ended and the fill
        // zeroes the remainder.
        char* out = std::copy(bytes.begin(), bytes.end(), advance(n));
        std::fill(out, out + (n - bytes.size()), '\0');
        return;
    }
    if (m <= 0) {
        Report(u"File_Set_Byte_Data_Str Error"_s);
        m = 1; // the width the reader falls back to
    }
    bytes = CutBodyTextBytes(t, std::move(bytes), m, codePage());
    std::copy(bytes.begin(), bytes.end(), advance(bytes.size()));
    // With m = 5, "AB" takes 3 bytes including the zero and "ABCDE" takes 5 with none. The reader
    // stops at m bytes too, so both must use the same limit.
    if (bytes.size() < m) append(0);
}

void BodyWriter::setByteOf(double value) {
    if (!ok()) return;
    uint8_t b = 0;
    if (!File_Byte_Of_Value(value, b)) return fail(BodyErrorKind::Overflow);
    append(b);
}

void BodyWriter::put(FieldForm f, double value) {
    if (!ok()) return;
    int32_t v = 0;
    // Byte rounds its value while Int, SInt and Long cut the fraction: 2.7 is written as 3 by the
    // first and as 2 by the others. The text kinds leave the switch and fail.
    switch (f.kind) {
    case FieldKind::Byte:
        return setByteOf(value);
    case FieldKind::Int:
        if (!toInteger(value, -32768, 32767, v)) return fail(BodyErrorKind::Overflow);
        return File_Set_Int(int16_t(v), f.width);
    case FieldKind::SInt:
        if (!toInteger(value, -32768, 32767, v)) return fail(BodyErrorKind::Overflow);
        return File_Set_Int2(int16_t(v));
    case FieldKind::Long:
        if (!toInteger(value, std::numeric_limits<int32_t>::min(),
                       std::numeric_limits<int32_t>::max(), v))
            return fail(BodyErrorKind::Overflow);
        // The range test lets negatives through; File_Set_Long then fails them.
        return File_Set_Long(v, f.width);
    case FieldKind::Scaled:
        return File_Set_Scaled(value, f.scale, f.width);
    case FieldKind::Term:
    case FieldKind::Fixed:
        break;
    }
    fail(BodyErrorKind::BadWidth);
}

void BodyWriter::put(FieldForm f, const QString& text) {
    // The position of the width selects the form: as n it means a fixed field, as m a terminated
    // one.
    if (f.kind == FieldKind::Fixed) return File_Set_Byte_Data_Str(text, f.width, 0);
    if (f.kind == FieldKind::Term) return File_Set_Byte_Data_Str(text, 0, f.width);
    fail(BodyErrorKind::BadWidth);
}

// The characters are not searched for a NUL here, so n must already stop at the end of the text.
// On false the caller still has to write the field, for example with put.
bool BodyWriter::putChars(FieldForm f, const char16_t* chars, int n) {
    const bool fixed = f.kind == FieldKind::Fixed && f.width > 0;
    if (!fixed && !(f.kind == FieldKind::Term && f.width > 0)) return false;
    const bool ascii = std::all_of(chars, chars + n, [](char16_t c) { return c < 0x80; });
    // Other texts go a byte a character only whole: a text cut to its field is cut as
    // File_Set_Byte_Data_Str cuts it.
    char bytes[256];
    // The local array also bounds this path: a non-ASCII text of more than 256 characters is left
    // to the caller.
    if (!ascii && (n > f.width || n > int(sizeof bytes) ||
                   !encoder_.encodeByteEach(QStringView(chars, n), bytes)))
        return false;
    // True although nothing is written: after a failure the field counts as dealt with, and the
    // caller need not try another way.
    if (!ok()) return true;
    // A fixed field: the text cut or padded with zeros; a terminated one: the text cut to
    // the limit, and a zero byte when shorter.
    const int taken = std::min(n, int(f.width));
    // For a terminated field of width 5, 2 characters take 3 bytes, and 7 characters are cut to 5
    // with no zero byte.
    const int size = fixed ? f.width : taken + (taken < f.width ? 1 : 0);
    char* out = advance(size);
    if (ascii)
        std::transform(chars, chars + taken, out, [](char16_t c) { return char(c); });
    else
        std::copy(bytes, bytes + taken, out);
    std::fill(out + taken, out + size, '\0');
    return true;
}

// ---- Reader ----

void BodyReader::fail(BodyErrorKind kind, const char* where) {
    if (!ok()) return;
    error_ = {kind, pos_, (where && *where) ? where : where_, field_};
}

bool BodyReader::need(qsizetype n) {
    if (!ok()) return false;
    // Comparing with what remains avoids a sum that could overflow, and a negative n, perhaps from
    // a damaged length, cannot move the cursor back.
    if (n < 0 || n > remaining()) {
        fail(BodyErrorKind::PastEnd);
        return false;
    }
    return true;
}

uint8_t BodyReader::File_Get_Byte() {
    if (!need(1)) return 0;
    return uint8_t(data_[pos_++]);
}

int16_t BodyReader::File_Get_Int(int n) {
    if (!ok()) return 0;
    if (n == 1) return File_Get_Byte();
    if (n != 2) {
        fail(BodyErrorKind::BadWidth);
        return 0;
    }
    if (!need(2)) return 0;
    const auto low = uint8_t(data_[pos_]);
    const auto high = uint8_t(data_[pos_ + 1]);
    // From 128 up the value would be 32768 or more, beyond int16_t. The cursor has not moved yet,
    // so the failure names the first byte of the field.
    if (high >= 128) {
        fail(BodyErrorKind::Overflow);
        return 0;
    }
    pos_ += 2;
    return int16_t(high * 256 + low);
}

int16_t BodyReader::File_Get_SInt() {
    if (!need(2)) return 0;
    // The casts to uint8_t matter where char is signed: a byte from 0x80 up would otherwise spread
    // its sign over the high bits. FE FF reads as -2.
    const auto u = uint16_t(uint8_t(data_[pos_]) | (uint8_t(data_[pos_ + 1]) << 8));
    pos_ += 2;
    return int16_t(u);
}

int32_t BodyReader::File_Get_Hex_Long(int n) {
    if (!ok()) return 0;
    if (n < 1 || n > 4) {
        fail(BodyErrorKind::BadWidth);
        return 0;
    }
    if (!need(n)) return 0;
    // Starts from the last byte, the highest one: 70 11 in hex gives 0x1170, which is 4464. Only
    // with n = 4 can the top bit be set and the result be negative.
    uint32_t u = 0;
    for (int i = n - 1; i >= 0; --i)
        u = (u << 8) | uint8_t(data_[pos_ + i]);
    pos_ += n;
    return int32_t(u);
}

double BodyReader::File_Get_Hex_Double(int d, int n) {
    if (!ok()) return 0.0;
    if (d < 1 || d > 9) {
        // GetValid_Ddl has no message for 0, but its result of 0 would be the divisor below, so
        // this scale fails as well.
        if (d != 0) GetValid_Ddl(d); // its message
        fail(BodyErrorKind::BadScale);
        return 0.0;
    }
    const int32_t v = File_Get_Hex_Long(n);
    return double(v) / GetValid_Ddl(d);
}

QString BodyReader::File_Get_Byte_Data_Str(int n, int m) {
    const QByteArrayView bytes = textBytes(n, m);
    // A failed read gives a text without the NUL, whereas an empty field that was read gives one
    // holding just the NUL.
    if (!ok()) return QString();
    QString text = this->text(bytes);
    text.append(QChar(u'\0'));
    return text;
}

QByteArrayView BodyReader::textBytes(int n, int m) {
    if (!ok()) return {};
    qsizetype look = n > 0 ? n : m;
    if (n <= 0 && m <= 0) {
        Report(u"File_Get_Byte_Data_Str Error"_s);
        look = 1;
    }
    qsizetype len = 0; // text bytes
    qsizetype used = 0;
    if (n > 0) {
        // The whole field must be there, even when its text ends early.
        if (!need(n)) return {};
        while (len < n && data_[pos_ + len] != '\0')
            ++len;
        used = n;
    } else {
        while (true) {
            // Tested before asking for another byte, so a text that fills its limit at the very
            // end of the body is still read: with m = 3, "ABC" as the last 3 bytes succeeds.
            if (len == look) {
                used = len;
                break;
            }
            // Counted from the unmoved cursor, so a text that runs off the body fails at its own
            // start rather than at the end.
            if (!need(len + 1)) return {};
            if (data_[pos_ + len] == '\0') {
                used = len + 1;
                break;
            }
            ++len;
        }
    }
    // A view into the body, not a copy: it holds only as long as the body's bytes do. The cursor
    // moves by `used`, which also covers the zero byte or the padding.
    const QByteArrayView bytes = data_.sliced(pos_, len);
    pos_ += used;
    return bytes;
}

QByteArrayView BodyReader::File_Get_Bytes(qsizetype n) {
    if (!need(n)) return {};
    const QByteArrayView bytes = data_.sliced(pos_, n);
    pos_ += n;
    return bytes;
}

void BodyReader::seek(qsizetype offset) {
    if (!ok()) return;
    // An offset equal to the size is allowed and leaves the reader at its end.
    if (offset < 0 || offset > data_.size()) return fail(BodyErrorKind::PastEnd);
    pos_ = offset;
}

double BodyReader::takeNumber(FieldForm f) {
    switch (f.kind) {
    case FieldKind::Byte:
        return File_Get_Byte();
    case FieldKind::Int:
        return File_Get_Int(f.width);
    case FieldKind::SInt:
        return File_Get_SInt();
    case FieldKind::Long:
        return File_Get_Hex_Long(f.width);
    case FieldKind::Scaled:
        return File_Get_Hex_Double(f.scale, f.width);
    case FieldKind::Term:
    case FieldKind::Fixed:
        break;
    }
    // Reached by the text kinds, which have no number to give.
    fail(BodyErrorKind::BadWidth);
    return 0.0;
}

// Adds no NUL, unlike File_Get_Byte_Data_Str, and does not touch the cursor or the error.
QString BodyReader::text(QByteArrayView bytes) {
    if (isAscii(bytes)) return QString::fromLatin1(bytes);
    return decoder_.decode(bytes.toByteArray());
}

QByteArrayView BodyReader::takeTextBytes(FieldForm f) {
    // The widths go in the same places as in the writer's put for texts, so a form reads back what
    // it wrote.
    if (f.kind == FieldKind::Fixed) return textBytes(f.width, 0);
    if (f.kind == FieldKind::Term) return textBytes(0, f.width);
    fail(BodyErrorKind::BadWidth);
    return {};
}

QString BodyReader::takeText(FieldForm f) {
    if (f.kind == FieldKind::Fixed) return File_Get_Byte_Data_Str(f.width, 0);
    if (f.kind == FieldKind::Term) return File_Get_Byte_Data_Str(0, f.width);
    fail(BodyErrorKind::BadWidth);
    return QString();
}

} // namespace hrx
