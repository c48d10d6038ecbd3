#pragma once
// The writer of a codeplug file body (tag "V1321").

#include "bodystream.h"

#include <QByteArray>

namespace hrx {

struct Codeplug;

struct PackOptions {
    bool englishEdition = false;    // the edition text is "Soft_English": packed digital contacts
    bool nxdnEnabled = false;       // saved as `isNXDN`
    QByteArray codePage = "CP1252"; // the code page texts are saved in (the system's)
};

// Packs the file image `image` into `body`. Packing repairs the file image as the save
// defines it (group-list member counts, the 5Tone information texts, `isNXDN`). Fails, with
// `body` to be dropped, when a field cannot be written or a list holds more records than the
// format can carry (TooLarge, `where` naming the list).
BodyError PackFileData(Codeplug& image, const PackOptions& options, QByteArray& body);

} // namespace hrx
