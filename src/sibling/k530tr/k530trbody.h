#pragma once
// The reader of the body of a K530TR-shaped container file into the family data.

#include "k530trlayout.h"
#include "k530trrecords.h"

#include "files/bodystream.h"

#include <QByteArrayView>

#include <array>

namespace hrx {

// Reads `body` (of a file whose tag number is `tag`, laid out as `layout` says) into `data`,
// which starts all zero. `bandLimits` are the auto-repeater limits files before tag 1241 do
// not carry (band 1 low and high, band 0 low and high, MHz). The body must end exactly where
// its last section does. On failure the first error and its offset; `data` is then partly
// filled.
BodyError K530TR_Get_FileData_Ver(QByteArrayView body, int tag, const K530TR_Layout& layout,
                                  K530TR_Data& data, const std::array<double, 4>& bandLimits,
                                  const QByteArray& codePage);

} // namespace hrx
