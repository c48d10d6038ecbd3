#pragma once
// Value conversions of the Standard reader and the field vocabularies its section readers
// are written in.
//
// A vocabulary maps a node name to the setter of one field; the setter converts the node's
// value by the field's type (16-bit: Integer, 32-bit: Long, byte: Byte, double, single,
// fixed text: cut or padded with blanks). A name mapped to no setter is recognised and
// changes nothing.

#include "standardtree.h"

#include "core/records/fixedtext.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <initializer_list>
#include <type_traits>
#include <utility>

namespace hrx::standard {

// Ends the reading at `node`; caught by the reader's entry.
struct ReadFailure {
    int32_t node;
    const char* what;
};

[[noreturn]] void Fail(int32_t node, const char* what);

// The value as a number: blanks around it, a sign and an exponent allowed, "." the decimal
// point. Fails for an empty text, a text that is no number, and infinities.
double ToNumber(const StandardTree& t, int32_t node);
// Rounded to the nearest whole number, a half to the even one, and range-checked.
int16_t ToInt16(const StandardTree& t, int32_t node);
int32_t ToInt32(const StandardTree& t, int32_t node);
uint8_t ToByte(const StandardTree& t, int32_t node);
float ToSingle(const StandardTree& t, int32_t node);

template <class T>
concept TextField = requires(T f) {
    { T::Size } -> std::convertible_to<int>;
    f.raw();
};

template <class T> void Store(T& field, const StandardTree& t, int32_t node) {
    if constexpr (TextField<T>)
        field.set(t.value(node).toString());
    else if constexpr (std::is_same_v<T, int16_t>)
        field = ToInt16(t, node);
    else if constexpr (std::is_same_v<T, int32_t>)
        field = ToInt32(t, node);
    else if constexpr (std::is_same_v<T, uint8_t>)
        field = ToByte(t, node);
    else if constexpr (std::is_same_v<T, float>)
        field = ToSingle(t, node);
    else {
        static_assert(std::is_same_v<T, double>);
        field = ToNumber(t, node);
    }
}

template <class R> using Setter = void (*)(R&, const StandardTree&, int32_t);

template <class R> class Vocab {
public:
    Vocab(std::initializer_list<std::pair<const char*, Setter<R>>> entries) {
        for (const auto& [name, set] : entries)
            map_.insert(QString::fromLatin1(name), set);
    }
    // One field node into `r`.
    void apply(R& r, const StandardTree& t, int32_t node) const {
        const auto it = map_.constFind(t.name(node));
        if (it != map_.cend() && *it) (*it)(r, t, node);
    }
    // Every child of `parent`, in order.
    void applyChildren(R& r, const StandardTree& t, int32_t parent) const {
        for (int32_t c = t.firstChild(parent); c != StandardTree::None; c = t.nextSibling(c))
            apply(r, t, c);
    }

private:
    QHash<QString, Setter<R>> map_;
};

// An item: its value is an index; outside lo..hi it is passed over with its children,
// otherwise its children fill the entry `at(index)` returns.
template <class R, class At>
void ReadItem(const StandardTree& t, int32_t item, int lo, int hi, At at, const Vocab<R>& v) {
    const int32_t index = ToInt32(t, item);
    if (index < lo || index > hi) return;
    v.applyChildren(at(index), t, item);
}

} // namespace hrx::standard

// A field whose node name is `name`, stored by the type of `path` (a member of `Rec`).
#define HRX_STD(name, path)                                                                        \
    std::pair<const char*, ::hrx::standard::Setter<Rec>> {                                         \
        name, [](Rec& r, const ::hrx::StandardTree& t, int32_t n) {                                \
            ::hrx::standard::Store(r.path, t, n);                                                  \
        }                                                                                          \
    }
// A field whose node name is the member's name.
#define HRX_SAME(field) HRX_STD(#field, field)
// A 16-bit value kept in a 32-bit field.
#define HRX_WIDE(name, path)                                                                       \
    std::pair<const char*, ::hrx::standard::Setter<Rec>> {                                         \
        name, [](Rec& r, const ::hrx::StandardTree& t, int32_t n) {                                \
            r.path = ::hrx::standard::ToInt16(t, n);                                               \
        }                                                                                          \
    }
// A node whose children fill the member `path` through `vocab()`.
#define HRX_GROUP(name, path, vocab)                                                               \
    std::pair<const char*, ::hrx::standard::Setter<Rec>> {                                         \
        name, [](Rec& r, const ::hrx::StandardTree& t, int32_t n) {                                \
            vocab().applyChildren(r.path, t, n);                                                   \
        }                                                                                          \
    }
// A node whose value is an index from lo to hi: its children fill entry index - lo of the
// table `path` through `vocab()`; an index outside is passed over.
#define HRX_ITEMS(name, path, lo, hi, vocab)                                                       \
    std::pair<const char*, ::hrx::standard::Setter<Rec>> {                                         \
        name, [](Rec& r, const ::hrx::StandardTree& t, int32_t n) {                                \
            ::hrx::standard::ReadItem(                                                             \
                t, n, lo, hi, [&](int i) -> auto& { return r.path[i - (lo)]; }, vocab());          \
        }                                                                                          \
    }
// A name that is recognised and stores nothing.
#define HRX_NONE(name)                                                                             \
    std::pair<const char*, ::hrx::standard::Setter<Rec>> {                                         \
        name, nullptr                                                                              \
    }
