#include "hrx4n3body.h"
#include "hrx4n3bodyreader.h"
#include "hrx4n3bodywalk.h"

namespace hrx {

BodyError HRX_4N3_Get_FileData_Ver(HRX_4N3_Variant variant, QByteArrayView body, int tag,
                                   HRX_4N3_Data& data, const QByteArray& codePage) {
    // V1245 files may carry anything after their last section.
    const bool trailingAllowed = tag == 1245;
    return sibling::ReadWholeBody<hrx4n3::BodyReadIO>(
        body, codePage, [&](auto& io) { hrx4n3::WalkBody(io, variant, tag, data); },
        trailingAllowed);
}

} // namespace hrx
