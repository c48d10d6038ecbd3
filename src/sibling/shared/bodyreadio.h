#pragma once
// The reading IO every family's body walk runs on, over the checked body reader: the element
// kinds of sectionwalks.h and count-and-entries sections. A family's reading IO derives from
// it and adds the forms only its bodies have (packed blocks, friend lists, skipped runs).

#include "sectionwalks.h"

#include "files/bodystream.h"

namespace hrx::sibling {

class BodyReadIO {
public:
    explicit BodyReadIO(BodyReader& r) : r_(r) {}

    static constexpr bool reading() { return true; }
    bool ok() const { return r_.ok(); }
    // Fails at the reader's position, in the section last named by `at`.
    void fail(BodyErrorKind kind) { r_.fail(kind, where_); }
    void at(const char* where) {
        where_ = where;
        r_.at(where);
    }

    template <class T> void u8(T& f) { f = T(r_.File_Get_Byte()); }
    void i16(int16_t& f) { f = r_.File_Get_Int(2); }
    void s16(int16_t& f) { f = r_.File_Get_SInt(); }
    template <class T> void un(T& f, int n) { f = T(r_.File_Get_Hex_Long(n)); }
    template <class T> void scaled(T& f, int n, int d) { f = T(r_.File_Get_Hex_Double(d, n)); }
    template <int N> void text(FixedText<N>& f, int max) {
        f.set(r_.File_Get_Byte_Data_Str(0, max));
    }
    template <int N> void fixed(FixedText<N>& f, int n) { f.set(r_.File_Get_Byte_Data_Str(n, 0)); }
    // A record named by the file is in use.
    void mark(int16_t& valid) { valid = 1; }

    // A count, the presets, then the entries, each led by its index.
    template <class L, class Used, class Preset, class Fn>
    void entries(EntryForm form, L& list, Used, Preset preset, Fn fn) {
        const int32_t count = r_.File_Get_Hex_Long(form.countWidth);
        if (!r_.ok()) return;
        preset();
        for (int32_t c = 0; c < count && r_.ok(); ++c) {
            const qsizetype at = r_.pos();
            const int index = form.wideIndex ? r_.File_Get_Int(2) : r_.File_Get_Byte();
            const int rec = index - form.first;
            if (!r_.ok()) return;
            if (rec < 0 || rec >= int(list.size())) {
                r_.seek(at);
                return r_.fail(BodyErrorKind::BadIndex, where_);
            }
            fn(list[std::size_t(rec)]);
        }
    }

private:
    BodyReader& r_;
    const char* where_ = "";
};

// Reads a whole body: `walk` runs over a reading IO of type `IO` on `body`; bytes left after
// it are damage unless `trailingAllowed`. The error is empty when the body was read whole.
template <class IO, class Walk>
BodyError ReadWholeBody(QByteArrayView body, const QByteArray& codePage, Walk walk,
                        bool trailingAllowed = false) {
    BodyReader r(body, codePage);
    IO io(r);
    walk(io);
    if (r.ok() && !trailingAllowed && !r.atEnd()) r.fail(BodyErrorKind::TrailingBytes, "end");
    return r.error();
}

} // namespace hrx::sibling
