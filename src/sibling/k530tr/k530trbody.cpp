#include "k530trbody.h"
#include "k530trbodyreader.h"
#include "k530trbodywalk.h"

namespace hrx {

BodyError K530TR_Get_FileData_Ver(QByteArrayView body, int tag, const K530TR_Layout& layout,
                                  K530TR_Data& data, const std::array<double, 4>& bandLimits,
                                  const QByteArray& codePage) {
    BodyReader r(body, codePage);
    k530tr::BodyReadIO io(r);
    k530tr::WalkBody(io, tag, layout, data, bandLimits);
    if (r.ok() && !r.atEnd()) r.fail(BodyErrorKind::TrailingBytes, "end");
    return r.error();
}

} // namespace hrx
