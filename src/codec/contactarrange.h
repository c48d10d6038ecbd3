#pragma once
// The arrangement of the contact-type lists before a write (ArrangeContactLists, declared in
// categories.h): every list's used records are packed into one run from position 0, a moved
// record gets the ID of its new position and the references to a moved digital or NXDN
// contact follow it; and the ID keys of each list are collected for the sorted look-up
// tables that the contact encoders write.
//
// It changes the working lists themselves, so after a write the user sees them packed.
// Which lists it touches follows the transfer choice st.CommObj: OtherData the contacts, NXDN
// contacts and both relay black lists, RxContacts the received-contact database, NxdnRx the
// NXDN received contacts; the communication units are packed always.

#include "categories.h"

#include <cstdint>
#include <vector>

namespace hrx {

// The ID keys (IdKey, contacttables.h) and record positions of the arranged lists, kept until
// the next arrangement. Entry k of a key array belongs to the record at position k of its
// list; entries at and beyond a count are left over from earlier calls. The encoders sort
// the arrays in place when they write the tables.
struct ContactKeyTables {
    // The digital contacts, then the received-contact database. The database part, from
    // DigitalIdKept to DigitalIdCount - 1, carries no record positions here: the database
    // encoder fills them with its record offsets.
    std::vector<int64_t> DigitalIdKeys = std::vector<int64_t>(510000);
    std::vector<int32_t> DigitalIdRecords = std::vector<int32_t>(510000);
    int32_t DigitalIdCount = 0; // valid entries of DigitalIdKeys
    int32_t DigitalIdKept = 0;  // digital-contact entries at its front

    std::vector<int64_t> NxdnIdKeys = std::vector<int64_t>(1000);
    std::vector<int32_t> NxdnIdRecords = std::vector<int32_t>(1000);
    int32_t NxdnContactCount = 0;

    std::vector<int64_t> NxdnRxIdKeys = std::vector<int64_t>(66000);
    std::vector<int32_t> NxdnRxIdRecords = std::vector<int32_t>(66000);
    int32_t NxdnRxContactCount = 0;

    std::vector<int64_t> BlackIdKeys = std::vector<int64_t>(1000);
    std::vector<int32_t> BlackIdRecords = std::vector<int32_t>(1000);
    int32_t BlackListCount = 0;

    std::vector<int64_t> RxBlackIdKeys = std::vector<int64_t>(1000);
    std::vector<int32_t> RxBlackIdRecords = std::vector<int32_t>(1000);
    int32_t RxBlackListCount = 0;
};

// The program's key tables, written by ArrangeContactLists and read by the contact encoders
// that follow it in the same write.
ContactKeyTables& ContactKeys();

} // namespace hrx
