#pragma once
// One line of a JSON record file applied to the codeplug: its object's keys in order, the
// selecting key moving the record (and member slot), every key that names a column storing
// its value there.

#include "bindings.h"

#include "exchange/appdata/json/jsonreader.h"

#include <QHash>
#include <QSet>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace hrx::appdata {

// The counters of one import: set once at its start and carried from line to line and
// from file to file (a file listed twice goes on where it stopped).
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

// A file's binding with what its lines need of the table, looked up once per file.
class FileApplier {
public:
    explicit FileApplier(const Binding& binding);

    // Applies one object. A position outside the target or a value that does not convert
    // ends the line: the keys before stay applied. The key that ended it; none when the
    // whole line was applied.
    std::optional<QString> apply(const JsonValue& object, Codeplug& cp, ImportCounters& counters);

    const Binding& binding() const { return b_; }

private:
    bool select(const QString& value, Codeplug& cp, int32_t& record, int32_t& member,
                int32_t& count, int32_t& local);

    const Binding& b_;
    const Table& table_;
    const QString key_;           // upper case
    QHash<QString, int> columns_; // upper-case name -> column
};

} // namespace hrx::appdata
