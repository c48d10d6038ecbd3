#pragma once
// The received-contact database full (500,000 records in use), as the CSV benches write and
// read it, or its first `used` records in use and the rest untouched.

#include "core/records/codeplug.h"

#include <algorithm>
#include <memory>

namespace hrx::bench {

inline std::unique_ptr<Codeplug> FullRxContacts(int used = RxContactCount) {
    using namespace Qt::StringLiterals;
    auto c = std::make_unique<Codeplug>();
    for (int i = 0; i < std::min(used, RxContactCount); ++i) {
        Contacts& r = c->RxContacts[size_t(i)];
        r.ID = i + 1;
        r.Valid = 1;
        r.Call_Type = int16_t(i % 3);
        r.Code = 1000000 + i;
        r.Ring = int16_t(i % 3);
        r.Name.set(u"Callsign %1"_s.arg(i));
        r.City.set(u"City"_s);
        r.CallSign.set(u"BG%1"_s.arg(i % 10000));
        r.Prov.set(u"State"_s);
        r.Country.set(u"Country"_s);
    }
    return c;
}

} // namespace hrx::bench
