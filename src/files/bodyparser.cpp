/*
 * Hands body, tag value and level straight to ReadBody and returns its error unchanged.
 */
#include "bodyparser.h"

#include "bodylayout.h"

namespace hrx {

BodyError UnpackFileData(QByteArrayView body, int tagValue, int level, Codeplug& image,
                         BodyExtras& extras) {
    return ReadBody(body, tagValue, level, image, extras);
}

} // namespace hrx
