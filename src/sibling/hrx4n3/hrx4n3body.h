#pragma once
// The reader of the body of an HRX_4N3 or HRX_4N3Pro container file into the family data.

#include "hrx4n3records.h"

#include "files/bodystream.h"

#include <QByteArrayView>

namespace hrx {

// Reads `body` (of a file whose tag number is `tag`: 1231-1260, HRX_4N3Pro up to 1261) into
// `data`, which starts all zero. Except in a V1245 file the body must end exactly where its
// last section does. On failure the first error and its offset; `data` is then partly filled.
BodyError HRX_4N3_Get_FileData_Ver(HRX_4N3_Variant variant, QByteArrayView body, int tag,
                                   HRX_4N3_Data& data, const QByteArray& codePage);

} // namespace hrx
