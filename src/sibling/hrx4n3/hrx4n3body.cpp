#include "hrx4n3body.h"
#include "hrx4n3bodyreader.h"
#include "hrx4n3bodywalk.h"

namespace hrx {

BodyError HRX_4N3_Get_FileData_Ver(HRX_4N3_Variant variant, QByteArrayView body, int tag,
                                   HRX_4N3_Data& data, const QByteArray& codePage) {
    BodyReader r(body, codePage);
    hrx4n3::BodyReadIO io(r);
    hrx4n3::WalkBody(io, variant, tag, data);
    // V1245 files may carry anything after their last section.
    if (r.ok() && tag != 1245 && !r.atEnd()) r.fail(BodyErrorKind::TrailingBytes, "end");
    return r.error();
}

} // namespace hrx
