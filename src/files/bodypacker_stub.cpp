// Stand-in for the body packer until it is built: every save is refused as unsupported, so
// no half-written file appears. Remove this file with the real PackFileData.

#include "bodypacker.h"

namespace hrx {

BodyError PackFileData(Codeplug&, const PackOptions&, QByteArray& body) {
    body.clear();
    return {BodyErrorKind::Unsupported, 0, "body packer"};
}

} // namespace hrx
