#pragma once
// A writer of HRX_4N3 and HRX_4N3Pro files for the tests: no sample files exist, so the
// tests synthesise container bodies of any accepted tag from family data, through the same
// walk the reader uses (the fields the tree does not take are written as zeros).

#include "sibling/hrx4n3/hrx4n3records.h"

#include <QByteArray>

#include <memory>

namespace hrx::test {

// Family data of the variant with a few records in every list and recognisable settings.
std::unique_ptr<HRX_4N3_Data> SampleHRX4N3Data(HRX_4N3_Variant variant);

// The body of `data` for a file of tag number `tag`.
QByteArray WriteHRX4N3Body(const HRX_4N3_Data& data, HRX_4N3_Variant variant, int tag);
// The whole container file ("V" and the tag number).
QByteArray WriteHRX4N3File(const HRX_4N3_Data& data, HRX_4N3_Variant variant, int tag);

} // namespace hrx::test
