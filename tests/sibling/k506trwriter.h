#pragma once
// A writer of K506TR files for the tests: no sample files exist, so the tests synthesise
// container bodies of any accepted tag and whole-record files from family data, through the
// same walks the readers use.

#include "sibling/k506tr/k506trrecords.h"

#include <QByteArray>

#include <memory>

namespace hrx::test {

// Family data with a few records in every list and recognisable settings.
std::unique_ptr<K506TR_Data> SampleK506TRData();

// The body of `data` for a file of tag number `tag` (1231-1244).
QByteArray WriteK506TRBody(const K506TR_Data& data, int tag);
// The whole container file ("V" and the tag number).
QByteArray WriteK506TRFile(const K506TR_Data& data, int tag);

// A whole-record file in the layout the option part's flags choose (count-prefixed or
// fixed; group lists, contact packing and scan priorities as flagged). In the counted
// layout every list holds its records up to the last one in use; `surplusRxRecords` unpacked
// received contacts follow beyond the list's 200,000 (counted in the table).
QByteArray WriteK506TRWholeRecordFile(const K506TR_Data& data, int surplusRxRecords = 0);

// Where the count-prefixed layout of `data` has its first packed block (its length field).
qsizetype K506TRPackedBlockOffset(const K506TR_Data& data);

} // namespace hrx::test
