#pragma once
// The byte form of a whole fixed-size record as the record-oriented files (the older untagged
// layout and the sibling-layout export) store it, derived once from a table of the record's
// fields:
// - fields follow one another in table order;
// - numbers are little-endian in their memory widths (1, 2, 4 bytes; 32- and 64-bit floats);
// - a text of n characters takes n bytes of the code page the caller gives;
// - a 2-byte field starts at an even offset, a 4- or 8-byte field at a multiple of 4, a
//   nested record where its own largest member requires; the gap bytes carry nothing;
// - the record's size is padded up to a multiple of its largest member alignment.
// Bytes that no field names (`skip`) are written as 0 and ignored when read.
//
// A form is built by chaining, e.g.
//   RecordForm<Fmdata>().fields(&Fmdata::ID, &Fmdata::Valid, &Fmdata::Scan, &Fmdata::RxFre)
// and writes or reads one record at a time, field by field.

#include "core/records/fixedtext.h"

#include <QByteArray>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace hrx {

namespace recordbytes {

template <class M> void putNumber(char* out, M v) {
    using U = std::make_unsigned_t<
        std::conditional_t<std::is_same_v<M, double>, int64_t,
                           std::conditional_t<std::is_same_v<M, float>, int32_t, M>>>;
    U u;
    if constexpr (std::is_floating_point_v<M>)
        u = std::bit_cast<U>(v);
    else
        u = U(v);
    for (std::size_t i = 0; i < sizeof(M); ++i)
        out[i] = char(uint8_t(u >> (8 * i)));
}

template <class M> M getNumber(const char* in) {
    using U = std::make_unsigned_t<
        std::conditional_t<std::is_same_v<M, double>, int64_t,
                           std::conditional_t<std::is_same_v<M, float>, int32_t, M>>>;
    U u = 0;
    for (std::size_t i = 0; i < sizeof(M); ++i)
        u = U(u | (U(uint8_t(in[i])) << (8 * i)));
    if constexpr (std::is_floating_point_v<M>)
        return std::bit_cast<M>(u);
    else
        return M(u);
}

// The stored characters of a text field in `width` bytes of the system code page: plain
// ASCII byte for byte (NULs and blanks included, so a read field is carried back exactly);
// other texts encoded, cut without splitting a double-byte character, then zeros.
void putText(const char16_t* ch, int chars, char* out, int width, const QByteArray& codePage);
// `width` bytes into a text field of `chars` characters (the rest of the field NUL).
void getText(const char* in, int width, char16_t* ch, int chars, const QByteArray& codePage);

template <class M> struct IsFixedText : std::false_type {};
template <int N> struct IsFixedText<FixedText<N>> : std::true_type {};

template <class M> struct IsStdArray : std::false_type {};
template <class E, std::size_t N> struct IsStdArray<std::array<E, N>> : std::true_type {};

} // namespace recordbytes

template <class T> class RecordForm {
public:
    // The record's size in the file (padded to its alignment) and that alignment.
    int size() const { return (end_ + align_ - 1) / align_ * align_; }
    int align() const { return align_; }
    // Where the next field would start before its own alignment (for checks of the table).
    int end() const { return end_; }

    // Writes the record into size() bytes at `out`, which the caller has zeroed; texts in
    // `codePage`.
    void write(const T& r, char* out, const QByteArray& codePage) const {
        for (const Field& f : fields_)
            f.put(r, out, codePage);
    }
    // Reads the fields of size() bytes at `in` into `r`; members the form does not name keep
    // their values.
    void read(const char* in, T& r, const QByteArray& codePage) const {
        for (const Field& f : fields_)
            if (f.get) f.get(in, r, codePage);
    }

    // Numbers, number arrays and texts (at their full width), in order.
    template <class... M> RecordForm& fields(M T::*... members) {
        (field(members), ...);
        return *this;
    }

    template <class M> RecordForm& field(M T::*m) {
        if constexpr (std::is_arithmetic_v<M>) {
            const int at = place(alignOf(sizeof(M)), int(sizeof(M)));
            add([m, at](const T& r, char* out,
                        const QByteArray&) { recordbytes::putNumber(out + at, r.*m); },
                [m, at](const char* in, T& r, const QByteArray&) {
                    r.*m = recordbytes::getNumber<M>(in + at);
                });
        } else if constexpr (recordbytes::IsFixedText<M>::value) {
            text(m, M::Size);
        } else {
            static_assert(recordbytes::IsStdArray<M>::value, "a number, text or number array");
            using E = typename M::value_type;
            static_assert(std::is_arithmetic_v<E>, "arrays of records go through records()");
            constexpr int n = int(std::tuple_size_v<M>);
            const int at = place(alignOf(sizeof(E)), int(sizeof(E)) * n);
            add(
                [m, at](const T& r, char* out, const QByteArray&) {
                    for (int i = 0; i < n; ++i)
                        recordbytes::putNumber(out + at + i * int(sizeof(E)), (r.*m)[i]);
                },
                [m, at](const char* in, T& r, const QByteArray&) {
                    for (int i = 0; i < n; ++i)
                        (r.*m)[i] = recordbytes::getNumber<E>(in + at + i * int(sizeof(E)));
                });
        }
        return *this;
    }

    // A text field stored in `width` bytes (fewer than its characters: the text is cut).
    template <int N> RecordForm& text(FixedText<N> T::*m, int width) {
        const int at = place(1, width);
        add(
            [m, at, width](const T& r, char* out, const QByteArray& codePage) {
                recordbytes::putText((r.*m).ch.data(), N, out + at, width, codePage);
            },
            [m, at, width](const char* in, T& r, const QByteArray& codePage) {
                recordbytes::getText(in + at, width, (r.*m).ch.data(), N, codePage);
            });
        return *this;
    }

    // A nested record in its own form.
    template <class S> RecordForm& record(S T::*m, const RecordForm<S>& form) {
        const int at = place(form.align(), form.size());
        add([m, at, form](const T& r, char* out,
                          const QByteArray& codePage) { form.write(r.*m, out + at, codePage); },
            [m, at, form](const char* in, T& r, const QByteArray& codePage) {
                form.read(in + at, r.*m, codePage);
            });
        return *this;
    }

    // An array of nested records, one after another in their own form.
    template <class S, std::size_t N>
    RecordForm& records(std::array<S, N> T::*m, const RecordForm<S>& form) {
        const int step = form.size();
        const int at = place(form.align(), step * int(N));
        add(
            [m, at, step, form](const T& r, char* out, const QByteArray& codePage) {
                for (std::size_t i = 0; i < N; ++i)
                    form.write((r.*m)[i], out + at + int(i) * step, codePage);
            },
            [m, at, step, form](const char* in, T& r, const QByteArray& codePage) {
                for (std::size_t i = 0; i < N; ++i)
                    form.read(in + at + int(i) * step, (r.*m)[i], codePage);
            });
        return *this;
    }

    // Bytes that no field of the record holds (`alignment` as the block they stand for).
    RecordForm& skip(int n, int alignment = 1) {
        place(alignment, n);
        return *this;
    }

    // A number that the form always writes with the same value, whatever the record holds
    // (ignored when read).
    template <class M> RecordForm& constant(M value) {
        static_assert(std::is_arithmetic_v<M>);
        const int at = place(alignOf(sizeof(M)), int(sizeof(M)));
        add([at, value](const T&, char* out,
                        const QByteArray&) { recordbytes::putNumber(out + at, value); },
            {});
        return *this;
    }

private:
    using Put = std::function<void(const T&, char*, const QByteArray&)>;
    using Get = std::function<void(const char*, T&, const QByteArray&)>;
    struct Field {
        Put put;
        Get get;
    };

    static int alignOf(std::size_t width) { return width >= 4 ? 4 : int(width); }

    // Aligns the cursor, reserves `width` bytes and gives their offset.
    int place(int alignment, int width) {
        const int at = (end_ + alignment - 1) / alignment * alignment;
        end_ = at + width;
        align_ = std::max(align_, alignment);
        return at;
    }

    void add(Put put, Get get) { fields_.push_back({std::move(put), std::move(get)}); }

    std::vector<Field> fields_;
    int end_ = 0;
    int align_ = 1;
};

// Appends one record in its form to `out`, texts in `codePage`.
template <class T>
void AppendRecord(QByteArray& out, const RecordForm<T>& form, const T& r,
                  const QByteArray& codePage) {
    const qsizetype at = out.size();
    out.append(form.size(), '\0');
    form.write(r, out.data() + at, codePage);
}

// One record in its form, on its own.
template <class T>
QByteArray RecordBytes(const RecordForm<T>& form, const T& r, const QByteArray& codePage) {
    QByteArray out;
    AppendRecord(out, form, r, codePage);
    return out;
}

} // namespace hrx
