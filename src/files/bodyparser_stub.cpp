// Stand-in for the body parser until it is built: every body is refused as unsupported, so
// the open road leaves the codeplug as it was. Remove this file with the real UnpackFileData.

#include "bodyparser.h"

namespace hrx {

BodyError UnpackFileData(QByteArrayView, int, int, Codeplug&, BodyExtras&) {
    return {BodyErrorKind::Unsupported, 0, "body parser"};
}

} // namespace hrx
