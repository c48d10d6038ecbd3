#pragma once
// A writer of K512TR and K106TR files for the tests: no sample files exist, so the tests
// synthesise container bodies of any accepted tag from family data, through the same walk
// the reader uses.

#include "sibling/k512tr/k512trrecords.h"

#include <QByteArray>

#include <memory>

namespace hrx::test {

// Family data with a few records in every list and recognisable settings.
std::unique_ptr<K512TR_Data> SampleK512TRData(K512TR_Kind kind);

// The body of `data` for a file of tag number `tag`.
QByteArray WriteK512TRBody(const K512TR_Data& data, int tag);
// The whole container file ("V" and the tag number).
QByteArray WriteK512TRFile(const K512TR_Data& data, int tag);

} // namespace hrx::test
