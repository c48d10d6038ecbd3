#pragma once
// The byte stream of a codeplug file body: a writer that appends fields to a growing buffer
// and a reader that takes them from a byte span, in the forms the body uses (bytes,
// little-endian integers of 1 to 4 bytes, scaled decimals, fixed and terminated texts).
//
// Neither throws. Both keep the first failure with the offset where it happened; once one
// has failed, further writes are dropped and further reads return 0 or the empty text
// without moving, so a section can be written or read to its end and checked once. The
// reader checks every read against the bytes that remain, and a caller may record its own
// failure (an index outside its list, a count beyond a member table) with `fail`.
//
// A field's form can be given as a `FieldForm`, so that one field table per section can
// drive both the packer and the parser (`put` / `takeNumber` / `takeText`).
//
// Texts travel in the code page each is made with (the system's code page the shell chose);
// neither looks one up.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include "core/services/textcodec.h"

#include <cstdint>
#include <utility>

namespace hrx {

enum class BodyErrorKind : uint8_t {
    None,
    PastEnd,       // a read beyond the last byte of the body
    Overflow,      // a value the form cannot hold (a negative integer, a scaled value
                   // outside 32 bits, a 2-byte integer above 32767 read as 16-bit)
    BadWidth,      // a width the primitive does not know
    BadScale,      // a decimal scale outside 1-9
    BadIndex,      // an index outside its list
    BadCount,      // a count beyond its list or member table
    BadLength,     // a block length that does not fit the body or the format
    TrailingBytes, // the body goes on after its last section
    TooLarge,      // more records than the format can carry
    Unsupported,   // the body version or layout is not read by this program
};

struct BodyError {
    BodyErrorKind kind = BodyErrorKind::None;
    qsizetype offset = 0;   // body offset where the failing field starts
    const char* where = ""; // what was being read or written (a section or field name)
    const char* field = ""; // the record field being read, when the failure is inside one

    bool ok() const { return kind == BodyErrorKind::None; }
    bool operator==(const BodyError&) const = default;
};

// A short English description for logs and tests ("past end at offset 12 (zones)").
QString DescribeBodyError(const BodyError& error);

// ---- Conversions ----

// 10^d for d = 1 to 9 and 0 for d = 0; any other d reports "GetValid_Ddl Error!" and gives 0.
double GetValid_Ddl(int d);
// One byte of a number: 0 when negative, else rounded half to even, modulo 256. False when
// the rounded value is 2^31 or more (the byte is then 0).
bool File_Byte_Of_Value(double value, uint8_t& byte);

// ---- Field forms ----

enum class FieldKind : uint8_t {
    Byte,   // 1: File_Byte_Of_Value, one byte
    Int,    // 2 for 16-bit fields: File_Set_Int / File_Get_Int with n = 2
    Long,   // 2, 3, 4: File_Set_Long / File_Get_Hex_Long with n
    SInt,   // 2s: File_Set_Int2 / File_Get_SInt
    Scaled, // Dn.d: File_Set_Scaled / File_Get_Hex_Double
    Term,   // Tm: terminated text of at most m bytes
    Fixed,  // Fn: fixed text of n bytes
};

struct FieldForm {
    FieldKind kind = FieldKind::Byte;
    int16_t width = 1; // n bytes (numbers, fixed texts) or the limit m (terminated texts)
    int16_t scale = 0; // d of a scaled decimal

    constexpr bool isText() const { return kind == FieldKind::Term || kind == FieldKind::Fixed; }
    bool operator==(const FieldForm&) const = default;
};

namespace form {
inline constexpr FieldForm B{FieldKind::Byte, 1, 0};
inline constexpr FieldForm I2{FieldKind::Int, 2, 0};
inline constexpr FieldForm S2{FieldKind::SInt, 2, 0};
constexpr FieldForm L(int n) {
    return {FieldKind::Long, int16_t(n), 0};
}
constexpr FieldForm D(int n, int d) {
    return {FieldKind::Scaled, int16_t(n), int16_t(d)};
}
constexpr FieldForm T(int m) {
    return {FieldKind::Term, int16_t(m), 0};
}
constexpr FieldForm F(int n) {
    return {FieldKind::Fixed, int16_t(n), 0};
}
} // namespace form

// ---- Writer ----

// Where a writer hands on the bytes it has made while it goes on making the rest, so that
// they can be written out in the meantime (a save writes its file as the body is packed).
// Called on the writer's thread, in the order of the bytes.
class BodyRelay {
public:
    // The writer's next bytes.
    virtual void handOn(QByteArray bytes) = 0;
    // Bytes handed on before, from `offset` of the writer's on, replaced by as many others.
    virtual void patch(qsizetype offset, QByteArray bytes) = 0;
    // A buffer of bytes handed on and written out since, for a writer (the relay's own or one
    // of its parts, on any thread) to write into again: its pages are taken already, where a
    // new buffer takes a page from the system for each it is written to. Null for none.
    virtual QByteArray spareRoom() { return {}; }

protected:
    ~BodyRelay() = default;
};

class BodyWriter {
public:
    // Texts are written in `codePage`. Reserves room for an expected body size; the buffer
    // grows beyond it as needed.
    explicit BodyWriter(QByteArray codePage, qsizetype expected = 0)
        : encoder_(std::move(codePage)) {
        if (expected > 0) data_.reserve(expected);
    }

    // The body written so far, less what was handed on to a relay.
    const QByteArray& bytes() const {
        data_.truncate(size_);
        return data_;
    }
    QByteArray take() {
        data_.truncate(size_);
        size_ = 0;
        return std::move(data_);
    }
    // Where the next byte goes: the bytes handed on count.
    qsizetype pos() const { return handed_ + size_; }
    bool ok() const { return error_.ok(); }
    const BodyError& error() const { return error_; }
    const QByteArray& codePage() const { return encoder_.codePage(); }
    // Records a failure of the caller's own (the first one is kept).
    void fail(BodyErrorKind kind, const char* where = "");
    // A failure found after writing from `offset` on: what was written from there is dropped
    // and the failure carries that offset.
    void failAt(qsizetype offset, BodyErrorKind kind);
    // Names what is being written (a string literal); a later failure carries the name.
    void at(const char* where) { where_ = where; }

    // A writer for a part of this body written apart (on another thread): the same code
    // page, the same name for a failure.
    BodyWriter part() const {
        BodyWriter w(codePage());
        w.at(where_);
        w.spares_ = spares_;
        return w;
    }
    // What `part` wrote, appended (handed on whole, with a relay); or its failure, at its
    // offset after the bytes written here.
    void appendPart(BodyWriter&& part);

    // From now on the bytes may be handed on to `relay` (which outlives the writer), at the
    // points the writer's user chooses with handOn.
    void relayTo(BodyRelay* relay) {
        relay_ = relay;
        spares_ = relay;
    }
    // The bytes written so far handed on to the relay, when there is one and nothing failed;
    // the writer goes on after them. A length written over them later is patched there.
    void handOn();

    void File_Set_Byte(uint8_t b);
    void File_Set_Bytes(QByteArrayView bytes);
    // n = 2: low byte, then v / 256 cut toward zero (fails for v <= -256; -255..-1 give the
    // low byte and 0); other n: the low byte alone. Moves by n (n = 1 or 2).
    void File_Set_Int(int16_t v, int n);
    // Two's complement, low byte first.
    void File_Set_Int2(int16_t v);
    // n = 1 to 4 bytes, low first, of a value from 0 up (fails when negative); higher bytes
    // of a larger value are dropped (70000 in 2 bytes is 70 11).
    void File_Set_Long(int32_t v, int n);
    // File_Set_Long over n bytes already written from `offset` (a length known only after
    // what it counts): the body's size stays.
    void File_Set_Long_At(qsizetype offset, int32_t v, int n);
    // value x 10^d rounded half to even, as File_Set_Long; d = 0 writes zeros.
    void File_Set_Scaled(double value, int d, int n);
    // A text field: n > 0 a fixed field of n bytes (cut or padded with zeros); n <= 0 and
    // m > 0 a terminated field (the text and one zero byte, or exactly m text bytes). The
    // text is read with CutNull and converted to the writer's code page; a cut never splits a
    // double-byte character. With neither width it reports "File_Set_Byte_Data_Str Error" and
    // writes a terminated field of at most one byte, which is what the reader takes then.
    void File_Set_Byte_Data_Str(const QString& text, int n, int m);
    // File_Byte_Of_Value and File_Set_Byte.
    void setByteOf(double value);

    // One field in the given form.
    void put(FieldForm f, double value);
    void put(FieldForm f, const QString& text);
    // put of the first n characters of a text field when they take a byte each and fit the
    // field: all plain ASCII (below 0x80), or any in a code page of single bytes. False, with
    // nothing written, for other texts or when the form is no text form.
    bool putChars(FieldForm f, const char16_t* chars, int n);

private:
    // The next n bytes of the body, for the caller to fill: bytes go in by plain stores
    // rather than by a call into the array per byte.
    char* advance(qsizetype n) {
        room(n);
        char* at = data_.data() + size_;
        size_ += n;
        return at;
    }
    void append(uint8_t b) { *advance(1) = char(b); }
    // Makes room for n more bytes: the buffer grows in large steps, in large pages.
    void room(qsizetype n) {
        if (data_.size() - size_ < n) grow(n);
    }
    void grow(qsizetype n);

    CodePageEncoder encoder_; // the texts' code page, its converter kept for every text
    // The body is the first size_ bytes; the array's bytes after them are room not yet
    // written (bytes() and take() cut them off).
    mutable QByteArray data_;
    qsizetype size_ = 0;
    qsizetype handed_ = 0; // the bytes before data_'s, handed on to relay_
    BodyRelay* relay_ = nullptr;
    BodyRelay* spares_ = nullptr; // where room comes from: the relay, also of a part's writer
    BodyError error_;
    const char* where_ = "";
};

// ---- Reader ----

class BodyReader {
public:
    // The reader only views the bytes: they must outlive it. Texts are read in `codePage`.
    BodyReader(QByteArrayView body, QByteArray codePage)
        : data_(body), decoder_(std::move(codePage)) {}
    BodyReader(QByteArray&&, QByteArray) = delete;

    qsizetype pos() const { return pos_; }
    qsizetype size() const { return data_.size(); }
    qsizetype remaining() const { return data_.size() - pos_; }
    bool atEnd() const { return pos_ == data_.size(); }
    bool ok() const { return error_.ok(); }
    const BodyError& error() const { return error_; }
    const QByteArray& codePage() const { return decoder_.codePage(); }
    void fail(BodyErrorKind kind, const char* where = "");
    void at(const char* where) {
        where_ = where;
        field_ = "";
    }
    // The record field read next (a field table's name); a failure names it.
    void atField(const char* field) { field_ = field; }
    // True when n more bytes can be read; else records PastEnd at the cursor.
    bool need(qsizetype n);

    uint8_t File_Get_Byte();
    // n = 2: second byte x 256 + first, failing when the high byte is 128 or more; n = 1:
    // the byte. Moves by n.
    int16_t File_Get_Int(int n);
    // Two bytes as a signed 16-bit value, low first.
    int16_t File_Get_SInt();
    // n = 1 to 4 bytes little-endian; unsigned for n < 4, two's complement for n = 4.
    int32_t File_Get_Hex_Long(int n);
    // File_Get_Hex_Long / 10^d (d = 1 to 9; any other d fails with BadScale).
    double File_Get_Hex_Double(int d, int n);
    // A text field read with the n and m it was written with. The result is the text and one
    // NUL character, as a record field keeps it. n > 0: the whole n bytes are consumed, the
    // text ends at the first zero byte; n <= 0, m > 0: up to and including the first zero
    // byte, or m bytes without one. With neither width it reports
    // "File_Get_Byte_Data_Str Error" and takes at most one byte.
    QString File_Get_Byte_Data_Str(int n, int m);
    // The same field's bytes up to its end (without the zero byte), not yet converted.
    QByteArrayView textBytes(int n, int m);
    // The next n bytes (a packed block); empty after a failure.
    QByteArrayView File_Get_Bytes(qsizetype n);
    // Moves the cursor to an offset within the body (or records PastEnd).
    void seek(qsizetype offset);

    double takeNumber(FieldForm f);
    QString takeText(FieldForm f);
    QByteArrayView takeTextBytes(FieldForm f);
    // Text bytes taken from the body, as BodyTextFromBytes converts them.
    QString text(QByteArrayView bytes);

private:
    QByteArrayView data_;
    CodePageDecoder decoder_; // the texts' code page, its converter kept for every text
    qsizetype pos_ = 0;
    BodyError error_;
    const char* where_ = "";
    const char* field_ = "";
};

// Text <-> bytes of the code page, with a fast path for plain ASCII.
QByteArray BodyTextBytes(const QString& text, const QByteArray& codePage);
QString BodyTextFromBytes(QByteArrayView bytes, const QByteArray& codePage);
// The bytes of `text` (BodyTextBytes) cut to at most `limit`, never inside a double-byte
// character: what a text field of that width keeps.
QByteArray CutBodyTextBytes(const QString& text, QByteArray bytes, int limit,
                            const QByteArray& codePage);
// True when every byte is plain ASCII (below 0x80): such bytes are the same text in every
// code page.
bool IsAsciiBytes(QByteArrayView bytes);

} // namespace hrx
