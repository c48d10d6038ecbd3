#pragma once
// Field tables of the codeplug file body.
//
// Every record the body carries is described once, as a table of its fields in body order:
// the field's form (bodystream.h), how to reach it in the record, and the tags that carry
// it. The writer and the reader of the body walk the same tables, so a field added by some
// tag is written by the packer, read from files of that tag on, and given its default in
// files of older tags, all from one line.
//
// A few fields shape the record: a text only present when an earlier field is above 0
// (`onlyWhen`), a member table repeated as often as an earlier count says (`members`), a
// fixed text whose width an earlier field gives (`widthFrom`). Those references name the
// earlier field and are resolved when the table is built.
//
// Entries are written with the HRX_FIELD macro inside a function that names the record type
// `Rec`; the path may use `k`, the element index of an array entry (`Each`, `EachGroup`) or
// of a member (`members`).

#include "bodystream.h"

#include "textfields.h"

#include "core/records/fixedtext.h"

#include <QByteArrayView>
#include <QString>

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

namespace hrx {
struct Codeplug;
}

namespace hrx::body {

// The tags whose bodies the program reads (numbers after the "V").
inline constexpr int FirstTag = 1231;
inline constexpr int LatestTag = 1321;

// Slots in which a record walk keeps the values that later fields depend on.
inline constexpr int SlotCount = 4;

template <class T>
concept FixedTextField = requires(T t) {
    { T::Size } -> std::convertible_to<int>;
    t.raw();
};

// A number read from the body into a record field. The values fit the field's type (they
// come from at most 4 bytes); the conversion through 64 bits keeps that well defined.
template <class T> void StoreNumber(T& field, double value) {
    if constexpr (std::is_floating_point_v<T>)
        field = T(value);
    else
        field = T(int64_t(value));
}

// Stores a text as reading it from a body does: the text, then a NUL when it is shorter than
// the field. Texts the body code rewrites take this form too, so that a saved and reopened
// image holds the same characters.
template <int N> void StoreBodyText(FixedText<N>& field, const QString& text) {
    field.set(text.size() < N ? text + QChar(u'\0') : text);
}

// What StoreBodyText stores for the text of plain ASCII bytes, without making the text.
template <int N> void StoreAscii(FixedText<N>& field, QByteArrayView ascii) {
    const int n = int(std::min<qsizetype>(ascii.size(), N));
    for (int i = 0; i < n; ++i)
        field.ch[i] = char16_t(uint8_t(ascii[i]));
    if (n < N) field.ch[n] = u'\0';
    for (int i = n + 1; i < N; ++i)
        field.ch[i] = u' ';
}

// The value a reader gets back for a number written in form `f`: what a count or condition
// decided by this field means on the reading side.
double ReadBack(FieldForm f, double value);

// The whole-number types of record fields that a walk over many records reads in place
// (FlatRecords); Other for every other type.
enum class NumberType : uint8_t { Other, I8, U8, I16, U16, I32 };

template <class T> constexpr NumberType NumberTypeOf() {
    if constexpr (!std::is_integral_v<T> || std::is_same_v<T, bool>)
        return NumberType::Other;
    else if constexpr (sizeof(T) == 1)
        return std::is_signed_v<T> ? NumberType::I8 : NumberType::U8;
    else if constexpr (sizeof(T) == 2)
        return std::is_signed_v<T> ? NumberType::I16 : NumberType::U16;
    else if constexpr (sizeof(T) == 4 && std::is_signed_v<T>)
        return NumberType::I32;
    else
        return NumberType::Other;
}

template <class R> struct Field {
    using NumGet = double (*)(const R&, int k);
    using NumSet = void (*)(R&, int k, double);
    using TextGet = QString (*)(const R&, int k);
    using TextSet = void (*)(R&, int k, const QString&);
    // Stores a text of plain ASCII bytes as setText would store them and a NUL.
    using AsciiSet = void (*)(R&, int k, QByteArrayView ascii);
    // Writes the text in the field's form, as put of getText would, when it goes a byte a
    // character (BodyWriter::putChars); false, with nothing written, when it does not.
    using CharsPut = bool (*)(const R&, int k, BodyWriter& w, FieldForm form);
    // True when the two records hold the same text here (CutNull of each).
    using TextSame = bool (*)(const R&, const R&, int k);

    const char* name = "";
    FieldForm form{};
    NumGet getNum = nullptr;
    NumSet setNum = nullptr;
    TextGet getText = nullptr;
    TextSet setText = nullptr;
    AsciiSet setAscii = nullptr;
    CharsPut putChars = nullptr;
    TextSame sameText = nullptr;
    // True when every character the text field holds, the padding after its value too, is
    // ASCII below 0x7F: a look over many records passes such a field without finding its value.
    bool (*plainChars)(const R&, int k) = nullptr;
    // A text's characters up to its first NUL (CutNull): their number, `chars` set to them.
    int (*textChars)(const R&, int k, const char16_t*& chars) = nullptr;
    // A number's place in the record and its type (Other: reached through getNum alone).
    const void* (*address)(const R&, int k) = nullptr;
    NumberType numberType = NumberType::Other;
    int16_t index = 0;    // k of an array entry
    int16_t textSize = 0; // the characters a text field holds (FixedText's N)

    // Tags that carry the field: `from` to `until`.
    int16_t from = FirstTag;
    int16_t until = LatestTag;
    // What a file older than `from` gets; otherwise the field keeps what the image holds.
    bool hasOlder = false;
    double older = 0; // numbers; texts get the empty text
    // A default that depends on what was read before it (the codeplug's band).
    double (*olderOf)(const Codeplug& image) = nullptr;
    // The save puts its own value here (the program's model, the NXDN switch), so what the
    // image holds is no change a save would keep.
    bool bySave = false;

    // Shape, by name until the table resolves it into slotsUsed.
    const char* gateName = nullptr;
    const char* countName = nullptr;
    const char* widthName = nullptr;
    int16_t capacity = 0; // members that exist
    int8_t slot = -1;     // keeps this field's value for later fields
    int8_t gate = -1;
    int8_t countBy = -1;
    int8_t widthBy = -1;

    constexpr bool isText() const { return getText != nullptr; }
    constexpr bool carried(int tag) const { return tag >= from && tag <= until; }

    // Carried from `tag` on; older files keep what the image holds.
    constexpr Field since(int tag) const { return with(&Field::from, tag); }
    // Carried from `tag` on; older files get `value` (texts: the empty text).
    constexpr Field since(int tag, double value) const {
        return since(tag).with(&Field::hasOlder, true).with(&Field::older, value);
    }
    // Carried from `tag` on; older files get what `value` gives then.
    constexpr Field sinceBy(int tag, double (*value)(const Codeplug& image)) const {
        return since(tag, 0.0).with(&Field::olderOf, value);
    }
    // Carried up to `tag`, dropped by later tags.
    constexpr Field till(int tag) const { return with(&Field::until, tag); }
    constexpr Field at(int k) const { return with(&Field::index, k); }
    constexpr Field onlyWhen(const char* earlier) const { return with(&Field::gateName, earlier); }
    constexpr Field members(const char* countField, int cap) const {
        return with(&Field::countName, countField).with(&Field::capacity, cap);
    }
    constexpr Field widthFrom(const char* earlier) const {
        return with(&Field::widthName, earlier);
    }
    constexpr Field setBySave() const { return with(&Field::bySave, true); }

private:
    // A copy with one member set: what every modifier above makes of the field.
    template <class M, class V> constexpr Field with(M Field::*member, V value) const {
        Field f = *this;
        f.*member = M(value);
        return f;
    }
};

// A field of record type R reached through `ref` (a captureless lambda taking the record and
// k and returning the member). A "2" form of a 16-bit member is the 16-bit form of the
// stream, as the body has always written such fields.
template <class R, class Ref> constexpr Field<R> MakeField(const char* name, FieldForm form, Ref) {
    using T = std::remove_cvref_t<decltype(Ref{}(std::declval<R&>(), 0))>;
    Field<R> f;
    f.name = name;
    f.form = form;
    if constexpr (FixedTextField<T>) {
        assert(form.isText());
        f.getText = [](const R& r, int k) { return Ref{}(r, k).raw(); };
        f.setText = [](R& r, int k, const QString& v) { Ref{}(r, k).set(v); };
        f.setAscii = [](R& r, int k, QByteArrayView v) { StoreAscii(Ref{}(r, k), v); };
        f.putChars = [](const R& r, int k, BodyWriter& w, FieldForm to) {
            const auto& t = Ref{}(r, k);
            return w.putChars(to, t.ch.data(), CutNullLength(t));
        };
        f.sameText = [](const R& a, const R& b, int k) {
            return SameText(Ref{}(a, k), Ref{}(b, k));
        };
        f.textSize = int16_t(T::Size);
        f.plainChars = [](const R& r, int k) {
            unsigned high = 0;
            for (const char16_t c : Ref{}(r, k).ch)
                high |= c >= 0x7F ? 1u : 0u;
            return high == 0;
        };
        f.textChars = [](const R& r, int k, const char16_t*& chars) {
            const auto& t = Ref{}(r, k);
            chars = t.ch.data();
            return CutNullLength(t);
        };
    } else {
        static_assert(std::is_arithmetic_v<T>);
        assert(!form.isText());
        if (form.kind == FieldKind::Long && form.width == 2 && sizeof(T) == 2) f.form = form::I2;
        f.getNum = [](const R& r, int k) { return double(Ref{}(r, k)); };
        f.setNum = [](R& r, int k, double v) { StoreNumber(Ref{}(r, k), v); };
        f.address = [](const R& r, int k) -> const void* { return &Ref{}(r, k); };
        f.numberType = NumberTypeOf<T>();
    }
    return f;
}

#define HRX_FIELD(path, form)                                                                      \
    ::hrx::body::MakeField<Rec>(                                                                   \
        #path, form, [](auto& r, [[maybe_unused]] int k) -> auto& { return r.path; })

// One entry of a table being built: a field, the same field for several array entries, or a
// group of fields repeated entry by entry. It refers to the fields of its group where they
// were written, inside the table's initialiser, and holds nothing to destroy: a table of
// hundreds of entries is one flat initialiser that compiles as plain data.
template <class R> struct FieldRun {
    constexpr FieldRun(const Field<R>& f) : one(f) {}
    Field<R> one{};
    const Field<R>* group = nullptr; // the group's fields, when a group
    int groupSize = 0;
    bool repeated = false; // else `one` as it stands
    int repeat = 0;        // entries of `one` or of the group
    int first = 0;         // of `one` repeated: the first entry's k
};

// The same field for the array entries first .. first + n - 1.
template <class R> constexpr FieldRun<R> Each(int n, const Field<R>& f, int first = 0) {
    FieldRun<R> run(f);
    run.repeated = true;
    run.repeat = n;
    run.first = first;
    return run;
}

// Entry by entry: the fields of entry 0, then those of entry 1, ... The group lives as long
// as the table's initialiser that names it, and MakeTable copies it out.
template <class R> constexpr FieldRun<R> EachGroup(int n, std::initializer_list<Field<R>> group) {
    FieldRun<R> run{Field<R>{}};
    run.group = group.begin();
    run.groupSize = int(group.size());
    run.repeated = true;
    run.repeat = n;
    return run;
}

template <class R> using Table = std::vector<Field<R>>;

// The table of the runs in order, with the references between fields resolved.
template <class R> Table<R> MakeTable(std::initializer_list<FieldRun<R>> runs) {
    Table<R> t;
    for (const FieldRun<R>& p : runs) {
        if (!p.repeated) {
            t.push_back(p.one);
            continue;
        }
        if (!p.group) {
            for (int k = p.first; k < p.first + p.repeat; ++k)
                t.push_back(p.one.at(k));
            continue;
        }
        for (int k = 0; k < p.repeat; ++k)
            for (int g = 0; g < p.groupSize; ++g)
                t.push_back(p.group[g].at(k));
    }
    int slotsUsed = 0;
    const auto slotOf = [&](std::size_t before, const char* name) -> int8_t {
        for (std::size_t i = before; i-- > 0;) {
            if (std::strcmp(t[i].name, name) != 0) continue;
            if (t[i].slot < 0) t[i].slot = int8_t(slotsUsed++);
            assert(slotsUsed <= SlotCount);
            return t[i].slot;
        }
        assert(!"a field refers to no earlier field of its table");
        return -1;
    };
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i].gateName) t[i].gate = slotOf(i, t[i].gateName);
        if (t[i].countName) t[i].countBy = slotOf(i, t[i].countName);
        if (t[i].widthName) t[i].widthBy = slotOf(i, t[i].widthName);
    }
    return t;
}

// The fewest bytes a record of the table takes in a body of the tag: a count of records
// that could not fit in what remains is refused before they are read.
template <class R> qsizetype MinRecordBytes(const Table<R>& t, int tag) {
    qsizetype n = 0;
    for (const Field<R>& f : t) {
        if (!f.carried(tag) || f.gate >= 0 || f.countBy >= 0) continue;
        if (f.widthBy >= 0 || f.form.kind == FieldKind::Term)
            n += 1;
        else
            n += f.form.width;
    }
    return n;
}

// Walks the fields of the table that a body of the tag carries, in body order: members as far
// as their count (as `read`, which `visit` fills from the fields' slots, gives it), a field
// behind a gate only while the gate is open. `visit(field, k)` returns false to stop the walk,
// which then returns false.
template <class R, class Visit>
bool WalkCarried(const Table<R>& t, int tag, const double* read, Visit visit) {
    for (std::size_t i = 0; i < t.size();) {
        const Field<R>& f = t[i];
        if (f.countBy >= 0) {
            std::size_t end = i + 1;
            while (end < t.size() && t[end].countBy == f.countBy)
                ++end;
            if (f.carried(tag)) {
                // A count beyond the members that exist cannot be saved; those that exist are
                // what is carried.
                const int n = std::min(int(read[f.countBy]), int(f.capacity));
                for (int k = 0; k < n; ++k)
                    for (std::size_t m = i; m < end; ++m)
                        if (!visit(t[m], k)) return false;
            }
            i = end;
            continue;
        }
        ++i;
        if (!f.carried(tag) || (f.gate >= 0 && !(read[f.gate] > 0))) continue;
        if (!visit(f, int(f.index))) return false;
    }
    return true;
}

// True when a body of the tag written from `a` holds what one written from `b` holds: every
// field the tag carries compared by value (texts by CutNull), the fields the save sets left
// out.
template <class R> bool SameFields(const R& a, const R& b, const Table<R>& t, int tag = LatestTag) {
    double read[SlotCount] = {};
    return WalkCarried(t, tag, read, [&](const Field<R>& f, int k) {
        if (f.bySave) return true;
        if (f.isText()) return f.sameText(a, b, k);
        const double v = f.getNum(a, k);
        if (!(v == f.getNum(b, k))) return false;
        if (f.slot >= 0) read[f.slot] = ReadBack(f.form, v);
        return true;
    });
}

// A text field that a body carries, as a look at what its bytes can hold sees it: the field,
// the bytes it takes (Fixed and Term widths, or the width an earlier field gives) and its value
// (CutNull).
struct CarriedText {
    const char* field = "";
    int width = 0;
    QStringView value;
};

// Each text field of the record that a body of the tag carries, given to `visit` in body order.
template <class R, class Visit>
void EachCarriedText(const R& rec, const Table<R>& t, Visit visit, int tag = LatestTag) {
    double read[SlotCount] = {};
    WalkCarried(t, tag, read, [&](const Field<R>& f, int k) {
        if (!f.isText()) {
            if (f.slot >= 0) read[f.slot] = ReadBack(f.form, f.getNum(rec, k));
            return true;
        }
        const char16_t* chars = nullptr;
        const int n = f.textChars(rec, k, chars);
        // A width an earlier field gives is at least the one byte the writer falls back to.
        const int width = f.widthBy >= 0 ? std::max(int(read[f.widthBy]), 1) : int(f.form.width);
        visit(CarriedText{f.name, width, QStringView(chars, n)});
        return true;
    });
}

// The in-use rule of most lists, and the mark a record read from the file gets.
template <class R> bool ValidUsed(const R& r, int) {
    return r.Valid > 0;
}
template <class R> void MarkValid(R& r) {
    r.Valid = 1;
}

} // namespace hrx::body
