/*
 * Reads a whole body by running the section walk with the reading IO, so the order of calls in the
 * walk alone fixes the field order.
 */
#include "k530trbody.h"
#include "k530trbodyreader.h"
#include "k530trbodywalk.h"

namespace hrx {

BodyError K530TR_Get_FileData_Ver(QByteArrayView body, int tag, const K530TR_Layout& layout,
                                  K530TR_Data& data, const std::array<double, 4>& bandLimits,
                                  const QByteArray& codePage) {
    return sibling::ReadWholeBody<k530tr::BodyReadIO>(
        body, codePage, [&](auto& io) { k530tr::WalkBody(io, tag, layout, data, bandLimits); });
}

} // namespace hrx
