#include "fillers.h"

#include "tabledefs.h"

#include <stdexcept>

namespace hrx::appdata {

namespace {

const TableDescription& ContactDescription(Filler filler) {
    if (filler == Filler::Contacts || filler == Filler::RxContacts)
        for (const TableDescription& d : Descriptions())
            if (d.filler == filler) return d;
    throw std::logic_error("no contact filler");
}

} // namespace

QString ContactTableName(Filler filler) {
    return ContactDescription(filler).table.name;
}

std::unique_ptr<RecordRows> StraightContactRows(Filler filler, const Codeplug& cp,
                                                const Table& table) {
    return ContactDescription(filler).rows.straight(cp, table);
}

int UsedContactCount(const Codeplug& cp) {
    return ContactDescription(Filler::Contacts).rows.count(cp);
}
int UsedRxContactCount(const Codeplug& cp) {
    return ContactDescription(Filler::RxContacts).rows.count(cp);
}

// The filler's tables in the files' order, each filled whole before the next.
void RunFiller(Filler filler, MemDb& db, const Codeplug& cp,
               const std::function<void()>& recordDone) {
    for (const TableDescription& d : Descriptions()) {
        if (d.filler != filler || !d.rows.fill) continue;
        TableInserter rows(db, d.table.name);
        d.rows.fill(rows, cp, recordDone);
    }
}

} // namespace hrx::appdata
