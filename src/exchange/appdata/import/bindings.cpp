/*
 * Derives the import's bindings from the table descriptions, once on first use, and looks them up
 * by exact file name.
 */
#include "bindings.h"

#include "exchange/appdata/tabledefs.h"

#include <QHash>

namespace hrx::appdata {

const std::vector<Binding>& Bindings() {
    static const std::vector<Binding> bindings = [] {
        std::vector<Binding> out;
        for (const TableDescription& d : Descriptions()) {
            if (d.file.isEmpty()) continue;
            Binding b = d.read;
            b.file = d.file;
            b.table = d.table.name;
            b.target = d.rows.target;
            out.push_back(std::move(b));
        }
        return out;
    }();
    return bindings;
}

const Binding* FindBinding(const QString& file) {
    // Holds pointers into the static vector, not copies: ImportCounters::at takes a binding's
    // offset in that vector as the index of its counters.
    static const QHash<QString, const Binding*> byName =
        IndexByName(Bindings(), [](const Binding& b) { return b.file; });
    return byName.value(file, nullptr);
}

} // namespace hrx::appdata
