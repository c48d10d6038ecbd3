#pragma once
// The reader of a codeplug file body (every tag from "V1231" to "V1321").

#include "bodystream.h"

#include <QByteArrayView>

#include <optional>

namespace hrx {

struct Codeplug;

// What a body carries for the program beside the file image. The open path applies it only
// when the whole file was read, so a failed open changes none of it.
struct BodyExtras {
    std::optional<bool> nxdnEnabled; // isNXDN == 1, from files of "V1318" on
    int heightUnit = 0;              // highunit; 0 for files up to "V1289"
};

// Reads `body`, written under the tag value `tagValue` (1231 to 1321), into `image`, which
// the caller gives holding the defaults of a new codeplug (so nothing of an earlier codeplug
// can remain). Level 0 reads only the settings sections 0-12 and does not check the end;
// any other level reads the whole body, which must end exactly at its last byte. Texts are
// read in `codePage`. On failure the error says what and where; `image` is then to be
// dropped.
BodyError UnpackFileData(QByteArrayView body, int tagValue, int level, const QByteArray& codePage,
                         Codeplug& image, BodyExtras& extras);

} // namespace hrx
