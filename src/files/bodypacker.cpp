/*
 * Prepares the image before writing it, so that the 1321 body holds the prepared values.
 */
#include "bodypacker.h"

#include "bodylayout.h"

namespace hrx {

BodyError PackFileData(Codeplug& image, const PackOptions& options, QByteArray& body) {
    PrepareImageForSave(image, options.nxdnEnabled);
    return WriteBody(image, 1321, options.englishEdition, body);
}

} // namespace hrx
