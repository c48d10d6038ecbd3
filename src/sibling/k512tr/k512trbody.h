#pragma once
// The reader of the body of a K512TR or K106TR container file into the family data.

#include "k512trrecords.h"

#include "files/bodystream.h"

#include <QByteArrayView>

#include <array>
#include <functional>

namespace hrx {

// Reads `body` (of a file whose tag number is `tag`) into `data`, which starts all zero and
// names its family. `bandLimits` are the auto-repeater limits older K512TR files do not carry
// (band 1 low and high, band 0 low and high, MHz). The body must end exactly where its last
// section does. On failure the first error and its offset; `data` is then partly filled.
BodyError K512TR_Get_FileData_Ver(QByteArrayView body, int tag, K512TR_Data& data,
                                  const std::array<double, 4>& bandLimits,
                                  const QByteArray& codePage);

// Calls `visit(record)` for the received contacts of `rx` in ascending position: the stored
// ones, or those of the packed block with their friend marks.
void K512TR_ForEachRxContact(const K512TR_RxContacts& rx,
                             const std::function<void(const Contacts&)>& visit);

} // namespace hrx
