#pragma once
// A writer of K530TR-shaped files (K530TR and K512TRII) for the tests: no sample files
// exist, so the tests synthesise container bodies of any accepted tag from family data,
// through the same walk and layout tables the reader uses.

#include "sibling/k530tr/k530trlayout.h"
#include "sibling/k530tr/k530trrecords.h"

#include <QByteArray>

#include <memory>

namespace hrx::test {

// Family data with a few records in every list and recognisable settings, for the model of
// `layout`.
std::unique_ptr<K530TR_Data> SampleK530TRData(const K530TR_Layout& layout = K530TR_BodyLayout);

// The body of `data` for a file of tag number `tag` laid out as `layout` says.
QByteArray WriteK530TRBody(const K530TR_Data& data, int tag,
                           const K530TR_Layout& layout = K530TR_BodyLayout);
// The whole container file ("V" and the tag number).
QByteArray WriteK530TRFile(const K530TR_Data& data, int tag,
                           const K530TR_Layout& layout = K530TR_BodyLayout);

} // namespace hrx::test
