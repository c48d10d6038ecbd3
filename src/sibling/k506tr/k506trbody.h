#pragma once
// The reader of the body of a K506TR container file into the family data.

#include "k506trrecords.h"

#include "files/bodystream.h"

#include <QByteArrayView>

#include <array>

namespace hrx {

// Reads `body` (of a file whose tag number is `tag`, 1231-1244) into `data`, which starts
// all zero. `bandLimits` are the auto-repeater limits files before tag 1238 do not carry
// (band 1 low and high, band 0 low and high, MHz). The body must end exactly where its last
// section does. On failure the first error and its offset; `data` is then partly filled.
BodyError K506TR_Get_FileData_Ver(QByteArrayView body, int tag, K506TR_Data& data,
                                  const std::array<double, 4>& bandLimits,
                                  const QByteArray& codePage);

} // namespace hrx
