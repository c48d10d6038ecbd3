#pragma once
// One record of a JSON record file applied to the codeplug: the selecting key moving the
// record (and member slot) first, wherever it stands, then the other keys in their order, each
// that names a column storing its value there.

#include "bindings.h"

#include "exchange/appdata/json/jsonreader.h"

#include <QHash>
#include <QSet>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace hrx::appdata {

// The counters of one import: set once at its start and carried from record to record and
// from file to file (a file listed twice goes on where it stopped). A counter holds the number
// that names a record (its ID, the parent's ID of a member, the count of the records met) and
// not its position, so that files that share one and number their records from 0 and from 1
// mean the same record by it.
class ImportCounters {
public:
    ImportCounters();
    // The counter `c` of the file of `b` (one of Bindings()); a scratch value for None.
    int32_t& at(const Binding& b, Counter c);

private:
    int32_t sharedA_ = -1;
    int32_t sharedB_ = -1;
    std::vector<std::array<int32_t, 3>> own_; // per binding
    int32_t unused_ = 0;
};

// A file's binding with what its records need of the table, looked up once per file.
class FileApplier {
public:
    explicit FileApplier(const Binding& binding);

    // Applies one object. A position outside the target or a value that does not convert
    // ends the record: the keys before stay applied. The key that ended it; none when the
    // whole record was applied.
    std::optional<QString> apply(const JsonValue& object, Codeplug& cp, ImportCounters& counters);

    const Binding& binding() const { return b_; }

private:
    bool select(const QString& value, Codeplug& cp, int32_t& record, int32_t& member,
                int32_t& count, int32_t& local);
    // The position of the record a counter's number names; -1 for one before the first.
    int positionOf(int32_t number) const;

    const Binding& b_;
    const Table& table_;
    const QString key_;           // upper case
    QHash<QString, int> columns_; // upper-case name -> column
};

} // namespace hrx::appdata
