/*
 * Runs the K506TR walk over a body with the reading IO; the band limits serve only tags up to
 * 1237.
 */
#include "k506trbody.h"
#include "k506trbodyreader.h"

namespace hrx {

BodyError K506TR_Get_FileData_Ver(QByteArrayView body, int tag, K506TR_Data& data,
                                  const std::array<double, 4>& bandLimits,
                                  const QByteArray& codePage) {
    return sibling::ReadWholeBody<k506tr::BodyReadIO>(
        body, codePage, [&](auto& io) { k506tr::WalkBody(io, tag, data, bandLimits); });
}

} // namespace hrx
