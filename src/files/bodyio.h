#pragma once
// The walks over the codeplug file body: BodyOut writes records through their field tables,
// BodyIn reads them back, BodyVisit notes what a write would carry, for change detection. All
// have the same operations, so every section is written once, as a function template over the
// walk (`template <class Io> void Zones(Io& io)`), and runs the same way in every direction;
// the few differences of reading (resets, defaults of older tags, the values a reader
// derives) sit behind `Io::reading`, the raw bytes a visit does not make behind
// `Io::visiting`.

#include "bodyfields.h"
#include "bodyparser.h"
#include "bodystream.h"
#include "flatrecords.h"
#include "packthreads.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace hrx {
struct Codeplug;
struct GCall_List;
} // namespace hrx

namespace hrx::body {

// A list as a span of its records (a codeplug list is then made whole).
template <class L> auto Span(L& list) {
    return std::span(list.data(), list.size());
}

// The walks take a list as it is (a codeplug list, an array or a span of records) and reach
// its records one at a time, so that reading a few records of a codeplug list makes only
// the chunks they lie in.
template <class L> std::size_t ListSize(const L& list) {
    return std::size_t(list.size());
}

// Sets every record of a list to its empty state before a read: in a codeplug list the
// records not touched yet take it when they are first touched.
template <class L, class R> void ResetEach(L& list, void (*reset)(R&, std::size_t)) {
    if constexpr (requires { list.setEach(reset); })
        list.setEach(reset);
    else
        for (std::size_t p = 0; p < ListSize(list); ++p)
            reset(list[p], p);
}

// How a counted list travels: its count, then per carried record its index and fields.
template <class R> struct ListForm {
    const char* name = "";                             // the list, for errors
    int countWidth = 1;                                // bytes of the count: 1 or 2
    int indexWidth = 1;                                // bytes of an index: 1 or 2
    int narrowUntil = 0;                               // bodies up to this tag: 1 byte each
    int firstIndex = 0;                                // the index of position 0
    bool (*used)(const R&, int position) = nullptr;    // the record is carried
    void (*reset)(R&, std::size_t position) = nullptr; // its empty state, before reading
    void (*markRead)(R&) = nullptr;                    // a record read is in use (Valid 1)
    void (*afterRead)(R&) = nullptr;
    // What the save does to a record before packing it (PrepareImageForSave): change
    // detection compares records as the save would pack them.
    void (*beforeSave)(R&) = nullptr;
};

// The largest count a count field of `width` bytes states.
constexpr qsizetype MaxCount(int width) {
    return width == 1 ? 0xFF : width == 2 ? 0xFFFF : 0xFFFFFF;
}

class BodyOut {
public:
    static constexpr bool reading = false;
    static constexpr bool visiting = false;

    BodyOut(BodyWriter& w, const Codeplug& cp, int tag, int edition)
        : w_(w), cp_(cp), tag_(tag), edition_(edition) {}

    // The positions of the received contacts that are friends, when this walk packed their
    // block: the friends' section then lists them without another pass over the records.
    std::optional<std::vector<int32_t>> friends;

    BodyWriter& stream() { return w_; }
    const Codeplug& cp() const { return cp_; }
    int tag() const { return tag_; }
    bool has(int fromTag) const { return tag_ >= fromTag; }
    bool ok() const { return w_.ok(); }
    void at(const char* where) { w_.at(where); }
    // The edition byte: 1 when the digital contacts travel as a packed block.
    int edition() const { return edition_; }

    template <class R> void record(const R& rec, const Table<R>& t) {
        double raw[SlotCount] = {};
        double read[SlotCount] = {};
        for (std::size_t i = 0; i < t.size() && ok();) {
            const Field<R>& f = t[i];
            if (f.countBy >= 0) {
                const std::size_t end = runEnd(t, i);
                if (f.carried(tag_)) {
                    // A count beyond the members that exist cannot be written.
                    if (raw[f.countBy] > f.capacity) return w_.fail(BodyErrorKind::BadCount);
                    for (int k = 0; k < int(read[f.countBy]) && ok(); ++k)
                        for (std::size_t m = i; m < end; ++m)
                            put(rec, t[m], k, raw, read);
                }
                i = end;
                continue;
            }
            ++i;
            if (!f.carried(tag_) || (f.gate >= 0 && !(read[f.gate] > 0))) continue;
            put(rec, f, f.index, raw, read);
        }
    }

    // The same by the faster walk of a flat table, when it is one.
    template <class R> void record(const R& rec, const Table<R>& t, const FlatRecords<R>& flat) {
        if (flat.usable())
            flat.write(rec, w_);
        else
            record(rec, t);
    }

    // Every record of a whole list, in order.
    template <class L, class R> void records(const L& list, const Table<R>& t) {
        for (std::size_t p = 0; p < ListSize(list); ++p)
            record(list[p], t);
    }

    template <class L, class R>
    void counted(const L& list, const ListForm<R>& form, const Table<R>& t) {
        at(form.name);
        const int width = tag_ <= form.narrowUntil ? 1 : form.countWidth;
        const int indexWidth = tag_ <= form.narrowUntil ? 1 : form.indexWidth;
        qsizetype n = 0;
        for (std::size_t p = 0; p < ListSize(list); ++p)
            if (form.used(list[p], int(p))) ++n;
        count(n, width);
        if (n == 0) return;
        const FlatRecords<R> flat(t, tag_, list[0]);
        inHalves(ListSize(list), [&](BodyOut& out, std::size_t first, std::size_t last) {
            for (std::size_t p = first; p < last && out.ok(); ++p) {
                if (!form.used(list[p], int(p))) continue;
                out.index(int(p) + form.firstIndex, indexWidth);
                out.record(list[p], t, flat);
            }
        });
    }

    // A list without indexes: the count, then its used records in order.
    template <class L, class R>
    void unindexed(const L& list, int width, bool (*used)(const R&), void (*)(R&),
                   const Table<R>& t) {
        qsizetype n = 0;
        for (std::size_t p = 0; p < ListSize(list); ++p)
            if (used(list[p])) ++n;
        count(n, width);
        if (n == 0) return;
        const FlatRecords<R> flat(t, tag_, list[0]);
        inHalves(ListSize(list), [&](BodyOut& out, std::size_t first, std::size_t last) {
            for (std::size_t p = first; p < last; ++p)
                if (out.ok() && used(list[p])) out.record(list[p], t, flat);
        });
    }

    // A list that a body of this tag does not carry.
    template <class L, class R> void none(const L&, const ListForm<R>&) {}

    // A count of `width` bytes; a count it cannot state is refused, so no body is written
    // that would read back other records than it holds.
    void count(qsizetype n, int width) {
        if (n > MaxCount(width)) return w_.fail(BodyErrorKind::TooLarge);
        w_.File_Set_Long(int32_t(n), width);
    }
    void index(int value, int width) {
        if (value > MaxCount(width) || (width == 2 && value > 0x7FFF))
            return w_.fail(BodyErrorKind::BadIndex);
        if (width == 1)
            w_.File_Set_Byte(uint8_t(value));
        else
            w_.File_Set_Long(value, width);
    }

private:
    // Writes the records of positions 0 to size - 1 by `records(out, first, last)`. A long list
    // (the channels, the NXDN received contacts) goes in two halves, the second beside the
    // first into a writer of its own that is appended after it; the callers' counting of the
    // records made every chunk of the list, so both halves only read it.
    template <class Records> void inHalves(std::size_t size, Records records) {
        constexpr std::size_t LongList = 4000;
        if (size < LongList || !ok()) return records(*this, 0, size);
        const std::size_t half = size / 2;
        BodyWriter second = w_.part();
        BodyOut out(second, cp_, tag_, edition_);
        Beside rest([&] { records(out, half, size); });
        records(*this, 0, half);
        w_.handOn();
        rest.join();
        w_.appendPart(std::move(second));
    }

    template <class R> static std::size_t runEnd(const Table<R>& t, std::size_t i) {
        std::size_t end = i + 1;
        while (end < t.size() && t[end].countBy == t[i].countBy)
            ++end;
        return end;
    }

    template <class R> void put(const R& rec, const Field<R>& f, int k, double* raw, double* read) {
        if (f.isText()) {
            if (f.widthBy >= 0)
                w_.File_Set_Byte_Data_Str(f.getText(rec, k), int(read[f.widthBy]), 0);
            else if (!f.putChars || !f.putChars(rec, k, w_, f.form)) // a byte each needs no text
                w_.put(f.form, f.getText(rec, k));
            return;
        }
        const double v = f.getNum(rec, k);
        w_.put(f.form, v);
        if (f.slot >= 0) {
            raw[f.slot] = v;
            read[f.slot] = ReadBack(f.form, v);
        }
    }

    BodyWriter& w_;
    const Codeplug& cp_;
    int tag_;
    int edition_;
};

class BodyIn {
public:
    static constexpr bool reading = true;
    static constexpr bool visiting = false;

    BodyIn(BodyReader& r, Codeplug& cp, int tag, BodyExtras& extras)
        : r_(r), cp_(cp), tag_(tag), extras_(extras) {}

    BodyReader& stream() { return r_; }
    Codeplug& cp() { return cp_; }
    int tag() const { return tag_; }
    bool has(int fromTag) const { return tag_ >= fromTag; }
    bool ok() const { return r_.ok(); }
    void at(const char* where) { r_.at(where); }
    int edition() const { return edition_; }
    void setEdition(int e) { edition_ = e; }
    BodyExtras& extras() { return extras_; }
    // The NXDN contact count, which the second pass of those contacts reuses.
    qsizetype nxdnContactCount = 0;

    template <class R> void record(R& rec, const Table<R>& t) {
        double values[SlotCount] = {};
        for (std::size_t i = 0; i < t.size() && ok();) {
            const Field<R>& f = t[i];
            if (f.countBy >= 0) {
                std::size_t end = i + 1;
                while (end < t.size() && t[end].countBy == f.countBy)
                    ++end;
                if (f.carried(tag_)) {
                    const int n = int(values[f.countBy]);
                    for (int k = 0; k < n && ok(); ++k) {
                        // The first member that does not exist fails.
                        if (k >= f.capacity) {
                            r_.atField(f.name);
                            return r_.fail(BodyErrorKind::BadCount);
                        }
                        for (std::size_t m = i; m < end; ++m)
                            take(rec, t[m], k, values);
                    }
                }
                i = end;
                continue;
            }
            ++i;
            if (!f.carried(tag_)) {
                if (tag_ < f.from && f.hasOlder) setOlder(rec, f);
                continue;
            }
            if (f.gate >= 0 && !(values[f.gate] > 0)) continue;
            take(rec, f, f.index, values);
        }
        if (ok()) r_.atField("");
    }

    template <class L, class R> void records(L& list, const Table<R>& t) {
        for (std::size_t p = 0; p < ListSize(list); ++p)
            record(list[p], t);
    }

    template <class L, class R> void counted(L& list, const ListForm<R>& form, const Table<R>& t) {
        at(form.name);
        const int width = tag_ <= form.narrowUntil ? 1 : form.countWidth;
        const int indexWidth = tag_ <= form.narrowUntil ? 1 : form.indexWidth;
        const qsizetype n =
            count(width, qsizetype(ListSize(list)), indexWidth + MinRecordBytes(t, tag_));
        if (!ok()) return;
        ResetEach(list, form.reset);
        for (qsizetype i = 0; i < n && ok(); ++i) {
            const qsizetype at = r_.pos();
            r_.atField("index");
            const int value = indexWidth == 1 ? r_.File_Get_Byte() : r_.File_Get_Int(2);
            if (!ok()) return;
            const int p = value - form.firstIndex;
            if (p < 0 || p >= int(ListSize(list))) {
                r_.seek(at);
                return r_.fail(BodyErrorKind::BadIndex);
            }
            R& rec = list[std::size_t(p)];
            if (form.markRead) form.markRead(rec);
            record(rec, t);
            if (form.afterRead) form.afterRead(rec);
        }
    }

    // A list without indexes: record k of the body goes to position k, in use. Positions
    // beyond the count keep what they hold (the defaults of the image being read).
    template <class L, class R>
    void unindexed(L& list, int width, bool (*)(const R&), void (*markRead)(R&),
                   const Table<R>& t) {
        const qsizetype n = count(width, qsizetype(ListSize(list)), MinRecordBytes(t, tag_));
        for (qsizetype k = 0; k < n && ok(); ++k) {
            R& rec = list[std::size_t(k)];
            markRead(rec);
            record(rec, t);
        }
    }

    // A list that a body of this tag does not carry: empty, no record in use.
    template <class L, class R> void none(L& list, const ListForm<R>& form) {
        ResetEach(list, form.reset);
    }

    // Reads a count of `width` bytes and checks it against the list's size (`limit`) and
    // against what remains when each record takes at least `minBytes`.
    qsizetype count(int width, qsizetype limit, qsizetype minBytes) {
        const qsizetype at = r_.pos();
        r_.atField("count");
        const qsizetype n = width == 1 ? r_.File_Get_Byte() : r_.File_Get_Hex_Long(width);
        if (!ok()) return 0;
        if (n > limit || n * minBytes > r_.remaining()) {
            r_.seek(at);
            r_.fail(BodyErrorKind::BadCount);
            return 0;
        }
        r_.atField("");
        return n;
    }

private:
    template <class R> void take(R& rec, const Field<R>& f, int k, double* values) {
        r_.atField(f.name);
        if (f.isText()) {
            const QByteArrayView bytes =
                f.widthBy >= 0 ? r_.textBytes(int(values[f.widthBy]), 0) : r_.takeTextBytes(f.form);
            if (!ok()) return;
            // Plain ASCII, as most texts are, is stored without making a text of it.
            if (f.setAscii && IsAsciiBytes(bytes))
                f.setAscii(rec, k, bytes);
            else
                f.setText(rec, k, r_.text(bytes) + QChar(u'\0'));
            return;
        }
        const double v = r_.takeNumber(f.form);
        if (!ok()) return;
        f.setNum(rec, k, v);
        if (f.slot >= 0) values[f.slot] = v;
    }

    template <class R> void setOlder(R& rec, const Field<R>& f) {
        if (f.isText())
            f.setText(rec, f.index, QString(QChar(u'\0')));
        else
            f.setNum(rec, f.index, f.olderOf ? f.olderOf(cp_) : f.older);
    }

    BodyReader& r_;
    Codeplug& cp_;
    int tag_;
    int edition_ = 1;
    BodyExtras& extras_;
};

// A look at the texts of a visit's step: the record's place in its list (SingleRecord for a
// record of its own) and the text.
using TextVisit = std::function<void(std::size_t position, const CarriedText& text)>;
inline constexpr std::size_t SingleRecord = std::size_t(-1);

// A record or list a write of the newest tag carries, as BodyVisit notes it: two visits of
// the same body layout note the same steps, and `same` compares one step of each.
struct Visited {
    bool (*same)(const Visited& a, const Visited& b) = nullptr;
    const void* object = nullptr; // the record or list
    std::size_t size = 0;         // of a span of records
    const void* table = nullptr;
    const void* form = nullptr; // the list's form
    void (*rule)() = nullptr;   // the in-use rule or mark of a list without a form
    // Gives each text field the step's records carry, with the record's place in its list;
    // none for a step without texts.
    void (*texts)(const Visited& step, const TextVisit& visit) = nullptr;
    // The records travel in the packed contact form, whose texts hold 7-bit characters only.
    bool packed = false;
};

// Goes over a body of the newest tag as BodyOut writes it, without writing it: notes each
// record and list with the table and form it travels by. The records are those of `cp`, which
// must outlive the notes.
class BodyVisit {
public:
    static constexpr bool reading = false;
    static constexpr bool visiting = true;

    // `edition` as a write takes it (1: the digital contacts in their packed form).
    BodyVisit(const Codeplug& cp, std::vector<Visited>& steps, int edition = 1)
        : cp_(cp), steps_(steps), edition_(edition) {}

    const Codeplug& cp() const { return cp_; }
    int tag() const { return LatestTag; }
    bool has(int fromTag) const { return LatestTag >= fromTag; }
    bool ok() const { return true; }
    void at(const char*) {}
    // By default a visit takes the digital contacts in their packed form, as the save mostly
    // writes them.
    int edition() const { return edition_; }

    template <class R> void record(const R& rec, const Table<R>& t) {
        steps_.push_back({&sameRecord<R>, &rec, 0, &t, nullptr, nullptr, &recordTexts<R>});
    }
    template <class L, class R> void records(const L& list, const Table<R>& t) {
        if constexpr (std::is_same_v<L, std::span<R>> || std::is_same_v<L, std::span<const R>>)
            steps_.push_back(
                {&sameSpan<R>, list.data(), list.size(), &t, nullptr, nullptr, &spanTexts<R>});
        else
            steps_.push_back(
                {&sameRecords<L, R>, &list, 0, &t, nullptr, nullptr, &recordsTexts<L, R>});
    }
    // The form must outlive the notes, as the tables do.
    template <class L, class R>
    void counted(const L& list, const ListForm<R>& form, const Table<R>& t) {
        steps_.push_back({&sameCounted<L, R>, &list, 0, &t, &form, nullptr, &countedTexts<L, R>});
    }
    // A counted list that travels in the packed contact form.
    template <class L, class R>
    void packed(const L& list, const ListForm<R>& form, const Table<R>& t) {
        counted(list, form, t);
        steps_.back().packed = true;
    }
    template <class L, class R>
    void unindexed(const L& list, int, bool (*used)(const R&), void (*)(R&), const Table<R>& t) {
        steps_.push_back({&sameUnindexed<L, R>, &list, 0, &t, nullptr,
                          reinterpret_cast<void (*)()>(used), &unindexedTexts<L, R>});
    }
    template <class L, class R> void none(const L&, const ListForm<R>&) {}
    // A mark of each record that the body keeps apart from the records (friend flags).
    template <class L, class R> void marks(const L& list, bool (*marked)(const R&)) {
        steps_.push_back(
            {&sameMarks<L, R>, &list, 0, nullptr, nullptr, reinterpret_cast<void (*)()>(marked)});
    }

private:
    template <class T> static const T& as(const void* p) { return *static_cast<const T*>(p); }
    template <class R> static bool sameBytes(const R& a, const R& b) {
        static_assert(std::is_trivially_copyable_v<R>);
        return std::memcmp(&a, &b, sizeof(R)) == 0;
    }
    // Lists that are equal as a whole are told without a pass over their records.
    template <class L> static bool equalLists(const L& a, const L& b) {
        if constexpr (requires { a == b; })
            return a == b;
        else
            return false;
    }
    template <class R> static bool sameRecord(const Visited& x, const Visited& y) {
        const R& a = as<R>(x.object);
        const R& b = as<R>(y.object);
        return sameBytes(a, b) || SameFields(a, b, as<Table<R>>(x.table));
    }
    // Every record of two lists of one size, in order.
    template <class L, class R> static bool sameEach(const L& a, const L& b, const void* table) {
        for (std::size_t p = 0; p < ListSize(a); ++p)
            if (!sameBytes(a[p], b[p]) && !SameFields(a[p], b[p], as<Table<R>>(table)))
                return false;
        return true;
    }
    template <class R> static bool sameSpan(const Visited& x, const Visited& y) {
        if (x.size != y.size) return false;
        return sameEach<std::span<const R>, R>({static_cast<const R*>(x.object), x.size},
                                               {static_cast<const R*>(y.object), y.size}, x.table);
    }
    template <class L, class R> static bool sameRecords(const Visited& x, const Visited& y) {
        const L& a = as<L>(x.object);
        const L& b = as<L>(y.object);
        return equalLists(a, b) || sameEach<L, R>(a, b, x.table);
    }
    template <class L, class R> static bool sameCounted(const Visited& x, const Visited& y) {
        const L& a = as<L>(x.object);
        const L& b = as<L>(y.object);
        if (equalLists(a, b)) return true;
        const auto& form = as<ListForm<R>>(x.form);
        for (std::size_t p = 0; p < ListSize(a); ++p) {
            if (sameBytes(a[p], b[p])) continue;
            if (!form.beforeSave) {
                if (!sameCarried(a[p], b[p], int(p), form, x.table)) return false;
                continue;
            }
            R ra = a[p];
            R rb = b[p];
            form.beforeSave(ra);
            form.beforeSave(rb);
            if (!sameCarried(ra, rb, int(p), form, x.table)) return false;
        }
        return true;
    }
    template <class R>
    static bool sameCarried(const R& a, const R& b, int p, const ListForm<R>& form,
                            const void* table) {
        const bool used = form.used(a, p);
        if (used != form.used(b, p)) return false;
        return !used || SameFields(a, b, as<Table<R>>(table));
    }
    template <class L, class R> static bool sameUnindexed(const Visited& x, const Visited& y) {
        const L& a = as<L>(x.object);
        const L& b = as<L>(y.object);
        if (equalLists(a, b)) return true;
        const auto used = reinterpret_cast<bool (*)(const R&)>(x.rule);
        for (std::size_t p = 0; p < ListSize(a); ++p) {
            if (sameBytes(a[p], b[p])) continue;
            const bool u = used(a[p]);
            if (u != used(b[p])) return false;
            if (u && !SameFields(a[p], b[p], as<Table<R>>(x.table))) return false;
        }
        return true;
    }
    template <class L, class R> static bool sameMarks(const Visited& x, const Visited& y) {
        const L& a = as<L>(x.object);
        const L& b = as<L>(y.object);
        if (equalLists(a, b)) return true;
        const auto marked = reinterpret_cast<bool (*)(const R&)>(x.rule);
        for (std::size_t p = 0; p < ListSize(a); ++p)
            if (!sameBytes(a[p], b[p]) && marked(a[p]) != marked(b[p])) return false;
        return true;
    }

    // The texts of the records of one step. A table whose texts depend on no count, gate or
    // width of another field carries the same text fields in every record: those are found
    // once for all the records (the received contacts are half a million). Plain ASCII that
    // fits its field is kept whole by every write: the look is not given it.
    template <class R> class TextWalk {
    public:
        TextWalk(const void* table, const TextVisit& visit)
            : table_(as<Table<R>>(table)), visit_(visit) {
            for (const Field<R>& f : table_) {
                if (!f.isText()) continue;
                if (f.countBy >= 0 || f.gate >= 0 || f.widthBy >= 0) fixed_ = false;
                if (f.carried(LatestTag)) texts_.push_back(&f);
            }
        }
        // False when no record of the table carries a text.
        bool any() const { return !texts_.empty() || !fixed_; }
        // True when the table's texts are the same fields in every record.
        bool fixed() const { return fixed_; }
        // True when every text of the record, of a fixed table, is plain ASCII that fits.
        bool plain(const R& rec) const {
            for (const Field<R>* f : texts_)
                if (f->textSize > f->form.width || !f->plainChars(rec, f->index)) return false;
            return true;
        }
        void operator()(const R& rec, std::size_t p) {
            if (!fixed_) {
                EachCarriedText(rec, table_, [&](const CarriedText& text) { give(p, text); });
                return;
            }
            for (const Field<R>* f : texts_) {
                if (f->textSize <= f->form.width && f->plainChars(rec, f->index)) continue;
                const char16_t* chars = nullptr;
                const int n = f->textChars(rec, f->index, chars);
                give(p, {f->name, f->form.width, QStringView(chars, n)});
            }
        }

    private:
        void give(std::size_t p, const CarriedText& text) const {
            if (text.value.size() <= text.width &&
                std::all_of(text.value.begin(), text.value.end(),
                            [](QChar c) { return c.unicode() < 0x7F; }))
                return;
            visit_(p, text);
        }

        const Table<R>& table_;
        const TextVisit& visit_;
        std::vector<const Field<R>*> texts_;
        bool fixed_ = true;
    };

    // Each record of a list with its place, a codeplug list's untouched records as the
    // defaults they read as, made for the call alone: a look makes no chunk of a list.
    template <class L, class Each> static void eachRecord(const L& list, Each each) {
        if constexpr (requires { list.forEachRecord(each); }) {
            list.forEachRecord([&](std::size_t p, const auto& rec) {
                each(rec, p);
                return false;
            });
        } else {
            for (std::size_t p = 0; p < ListSize(list); ++p)
                each(list[p], p);
        }
    }

    template <class R> static void recordTexts(const Visited& x, const TextVisit& visit) {
        TextWalk<R>(x.table, visit)(as<R>(x.object), SingleRecord);
    }
    template <class R> static void spanTexts(const Visited& x, const TextVisit& visit) {
        TextWalk<R> walk(x.table, visit);
        if (!walk.any()) return;
        const auto* records = static_cast<const R*>(x.object);
        for (std::size_t p = 0; p < x.size; ++p)
            walk(records[p], p);
    }
    template <class L, class R> static void recordsTexts(const Visited& x, const TextVisit& visit) {
        TextWalk<R> walk(x.table, visit);
        if (walk.any()) eachRecord(as<L>(x.object), walk);
    }
    // The positions of a long codeplug list whose records `closer` picks, found side by side
    // in parts, in ascending order: the records are only read (touching nothing), so the
    // parts share nothing. Half a million received contacts are more memory than one thread
    // reads in the time the save takes.
    template <class L, class Pick>
    static std::vector<std::size_t> picked(const L& list, const Pick& closer) {
        constexpr std::size_t Parts = 4;
        const std::size_t size = ListSize(list);
        std::array<std::vector<std::size_t>, Parts> found;
        {
            std::deque<Beside> parts;
            for (std::size_t k = 0; k < Parts; ++k)
                parts.emplace_back([&, k] {
                    for (std::size_t p = size * k / Parts; p < size * (k + 1) / Parts; ++p)
                        if (list.read(p, [&](const auto& rec) { return closer(rec, p); }))
                            found[k].push_back(p);
                });
            for (Beside& b : parts)
                b.join();
        }
        std::vector<std::size_t> all;
        for (const auto& f : found)
            all.insert(all.end(), f.begin(), f.end());
        return all;
    }
    static constexpr std::size_t LongList = 65536;

    // The records in use, each as the save packs it.
    template <class L, class R> static void countedTexts(const Visited& x, const TextVisit& visit) {
        TextWalk<R> walk(x.table, visit);
        if (!walk.any()) return;
        const auto& form = as<ListForm<R>>(x.form);
        const L& list = as<L>(x.object);
        if constexpr (requires { list.read(0, [](const R&) { return true; }); }) {
            if (ListSize(list) >= LongList && walk.fixed() && !form.beforeSave) {
                const auto closer = [&](const R& rec, std::size_t p) {
                    return form.used(rec, int(p)) && !walk.plain(rec);
                };
                for (const std::size_t p : picked(list, closer))
                    walk(list[p], p);
                return;
            }
        }
        eachRecord(list, [&](const R& rec, std::size_t p) {
            if (!form.used(rec, int(p))) return;
            if (!form.beforeSave) return walk(rec, p);
            R saved = rec;
            form.beforeSave(saved);
            walk(saved, p);
        });
    }
    template <class L, class R>
    static void unindexedTexts(const Visited& x, const TextVisit& visit) {
        TextWalk<R> walk(x.table, visit);
        if (!walk.any()) return;
        const auto used = reinterpret_cast<bool (*)(const R&)>(x.rule);
        const L& list = as<L>(x.object);
        if constexpr (requires { list.read(0, [](const R&) { return true; }); }) {
            if (ListSize(list) >= LongList && walk.fixed()) {
                const auto closer = [&](const R& rec, std::size_t) {
                    return used(rec) && !walk.plain(rec);
                };
                for (const std::size_t p : picked(list, closer))
                    walk(list[p], p);
                return;
            }
        }
        eachRecord(list, [&](const R& rec, std::size_t p) {
            if (used(rec)) walk(rec, p);
        });
    }

    const Codeplug& cp_;
    std::vector<Visited>& steps_;
    int edition_;
};

// One section of the body, in every direction.
struct Section {
    int number;
    const char* name;
    void (*write)(BodyOut&);
    void (*read)(BodyIn&);
    void (*visit)(BodyVisit&);
};

#define HRX_SECTION(number, name, fn)                                                              \
    ::hrx::body::Section {                                                                         \
        number, name, &fn<::hrx::body::BodyOut>, &fn<::hrx::body::BodyIn>,                         \
            &fn<::hrx::body::BodyVisit>                                                            \
    }

// The form and fields of both kinds of receive group lists (sections 25 and 46).
ListForm<GCall_List> GroupListForm(const char* name);
const Table<GCall_List>& GroupListTable();

// The sections in body order, by group.
std::span<const Section> SettingsSections(); // 0-12
std::span<const Section> ListSections();     // 13-28
std::span<const Section> ExtraSections();    // 29-40
std::span<const Section> NxdnSections();     // 41-53

} // namespace hrx::body
