#include "k506trbody.h"
#include "k506trbodyreader.h"

namespace hrx {

BodyError K506TR_Get_FileData_Ver(QByteArrayView body, int tag, K506TR_Data& data,
                                  const std::array<double, 4>& bandLimits,
                                  const QByteArray& codePage) {
    BodyReader r(body, codePage);
    k506tr::BodyReadIO io(r);
    k506tr::WalkBody(io, tag, data, bandLimits);
    if (r.ok() && !r.atEnd()) r.fail(BodyErrorKind::TrailingBytes, "end");
    return r.error();
}

} // namespace hrx
