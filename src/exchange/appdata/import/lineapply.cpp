#include "lineapply.h"

#include "exchange/appdata/valuestore.h"

#include "core/records/fixedtext.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace hrx::appdata {

namespace {

// A member's value as the text the fields take; none for a null, an object or an array.
std::optional<QString> ValueText(const JsonValue& v) {
    switch (v.kind) {
    case JsonValue::Kind::Text:
    case JsonValue::Kind::Number:
        return CutNull(v.text);
    case JsonValue::Kind::Boolean:
        return v.boolean ? u"1"_s : u"0"_s;
    default:
        return std::nullopt;
    }
}

size_t OwnIndex(Counter c) {
    return c == Counter::Own ? 0 : c == Counter::Own2 ? 1 : 2;
}

} // namespace

ImportCounters::ImportCounters() : own_(Bindings().size()) {
    for (size_t i = 0; i < own_.size(); ++i) {
        own_[i] = {-1, -1, -1};
        // A zone's members start in zone 1, with its count at 0.
        if (Bindings()[i].pick == Pick::ZoneMember) own_[i] = {Bindings()[i].base, -1, 0};
    }
}

int32_t& ImportCounters::at(const Binding& b, Counter c) {
    if (c == Counter::SharedA) return sharedA_;
    if (c == Counter::SharedB) return sharedB_;
    if (c == Counter::None) return unused_;
    const size_t file = size_t(&b - Bindings().data());
    return own_[file][OwnIndex(c)];
}

FileApplier::FileApplier(const Binding& binding)
    : b_(binding), table_(*FindTable(binding.table)), key_(binding.key.toUpper()) {
    QSet<QString> ignored;
    for (const QString& name : b_.ignored)
        ignored.insert(name.toUpper());
    for (size_t i = 0; i < table_.columns.size(); ++i) {
        const QString name = QString::fromLatin1(table_.columns[i].name).toUpper();
        if (ignored.contains(name)) continue;
        if (name == key_ && !b_.storeKey) continue;
        if (!table_.columns[i].store) continue;
        columns_.insert(name, int(i));
    }
}

bool FileApplier::select(const QString& value, Codeplug& cp, int32_t& record, int32_t& member,
                         int32_t& count, int32_t& local) {
    const int64_t top = b_.wide ? std::numeric_limits<int32_t>::max() : 32767;
    const int64_t bottom = b_.wide ? std::numeric_limits<int32_t>::min() : -32768;
    const auto number = [&]() { return WholeNumber(value, bottom, top); };
    switch (b_.pick) {
    case Pick::One:
        return true;
    case Pick::IdLocal: {
        const auto n = number();
        if (!n) return false;
        local = int32_t(*n - b_.base);
        return true;
    }
    case Pick::IdCounter: {
        const auto n = number();
        if (!n) return false;
        record = int32_t(*n);
        return true;
    }
    case Pick::Step:
        if (record >= top) return false;
        // From a number before the first (the start's -1 among them) to the first.
        record = record < b_.base ? b_.base : record + 1;
        return true;
    case Pick::Member:
    case Pick::ZoneMember: {
        const auto n = number();
        if (!n) return false;
        if (*n == int64_t(record)) {
            if (member >= top) return false;
            ++member;
            if (b_.pick == Pick::ZoneMember) count = std::min(count + 1, ZoneMemberCount);
            return true;
        }
        // The zone being left keeps the count of its records. One outside the list has no count
        // to keep: the record ends there, and the counters stay where they are.
        if (b_.pick == Pick::ZoneMember) {
            const int zone = positionOf(record);
            if (zone < 0 || zone >= int(cp.zones.size())) return false;
            cp.zones[size_t(zone)].CH_Count = int16_t(count);
        }
        record = int32_t(*n);
        member = 0;
        count = 1;
        return true;
    }
    }
    return false;
}

int FileApplier::positionOf(int32_t number) const {
    const int64_t at = int64_t(number) - b_.base;
    return at < 0 ? -1 : int(at);
}

std::optional<QString> FileApplier::apply(const JsonValue& object, Codeplug& cp,
                                          ImportCounters& counters) {
    int32_t& record = counters.at(b_, b_.record);
    int32_t& member = counters.at(b_, b_.member);
    int32_t none = 0;
    int32_t& count = b_.pick == Pick::ZoneMember ? counters.at(b_, Counter::Own3) : none;
    // A record chosen by its own ID starts outside the list until the ID is met.
    int32_t local = -b_.base;
    const auto store = [&](const JsonMember& m) -> std::optional<QString> {
        const QString key = CutNull(m.key).toUpper();
        const std::optional<QString> text = ValueText(m.value);
        if (!text) return key;
        if (!key_.isEmpty() && key == key_ && !select(*text, cp, record, member, count, local))
            return key;
        const auto column = columns_.constFind(key);
        if (column == columns_.cend()) return std::nullopt;
        const int at = b_.pick == Pick::IdLocal ? local
                       : b_.pick == Pick::One   ? 0
                                                : positionOf(record);
        const int slot = b_.pick == Pick::Member || b_.pick == Pick::ZoneMember ? member : 0;
        if (!b_.target(cp, at, slot, table_, *column, *text)) return key;
        return std::nullopt;
    };
    // The selecting key chooses the record before any other key is stored, wherever it
    // stands: a tool that sorts the keys puts others before it.
    const JsonMember* selecting = nullptr;
    if (!key_.isEmpty())
        for (const JsonMember& m : object.members)
            if (CutNull(m.key).toUpper() == key_) {
                selecting = &m;
                break;
            }
    if (selecting)
        if (std::optional<QString> failed = store(*selecting)) return failed;
    for (const JsonMember& m : object.members)
        if (&m != selecting)
            if (std::optional<QString> failed = store(m)) return failed;
    if (b_.pick == Pick::ZoneMember) {
        const int zone = positionOf(record);
        if (zone >= 0 && zone < int(cp.zones.size()))
            cp.zones[size_t(zone)].CH_Count = int16_t(count);
    }
    return std::nullopt;
}

} // namespace hrx::appdata
