#pragma once
// K530TR and K512TRII bodies written from the section tables (k530trtables.cpp holds the
// tables where these two families differ from the others and from each other).

#include "tablefixture.h"

namespace hrx::test::tables {

inline constexpr int K530TRRxCapacity = 500000;

// Counts of the K530TR sections the import reads over, as a body holds them.
struct K530TRCounts {
    int amChannels = 2, mdcContacts = 2, nxdnGroups = 2, nxdnContacts = 2, amZones = 2,
        nxdnRxContacts = 2, relayBlack = 2, relayRxBlack = 2;
    int rxContacts = K530TRRxCapacity; // the received-contact count of bodies from 1323
};

// A K530TR body (a K512TRII one with `k512trii`) of tag number `tag`; `counts` are those of
// the sections read over (a count beyond a section's limit is written without records).
Fixture BuildK530TRBody(bool k512trii, int tag, const Shape& shape = {},
                        const K530TRCounts& counts = {});

} // namespace hrx::test::tables
