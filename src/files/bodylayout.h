#pragma once
// The codeplug file body: 54 sections, written and read through the same field tables for
// every tag from "V1231" to "V1321" (bodyfields.h, bodyio.h). The entry points of the file
// path, PackFileData and UnpackFileData (declared in bodypacker.h and bodyparser.h), are
// defined with them; a body of an older tag can be written too, which is how the reading of
// every older tag is tested.

#include "bodypacker.h"
#include "bodyparser.h"
#include "bodystream.h"

#include <QByteArray>
#include <QByteArrayView>

#include <array>

namespace hrx {

struct Codeplug;
struct GCall_List;

inline constexpr int BodySectionCount = 54;

// Where each section of a written body starts; the last entry is the body's length.
using BodySectionStarts = std::array<qsizetype, BodySectionCount + 1>;

// The body of `image` as a body of the tag `tagValue` (1231 to 1321). `englishEdition`
// selects the packed form of the digital contacts in the edition byte (bodies before
// "V1253" have no edition byte and always pack them); texts go in `codePage`. The image is
// taken as it is: the save repairs (PrepareImageForSave) come first. On failure `body` is
// empty.
BodyError WriteBody(const Codeplug& image, int tagValue, bool englishEdition,
                    const QByteArray& codePage, QByteArray& body,
                    BodySectionStarts* starts = nullptr);

// The same into a sink (PackFileData); no section starts.
BodyError WriteBody(const Codeplug& image, int tagValue, bool englishEdition,
                    const QByteArray& codePage, BodySink& body);

// Reads a body of the tag into `image` (see UnpackFileData). `extras` changes only when the
// whole body was read.
BodyError ReadBody(QByteArrayView body, int tagValue, int level, const QByteArray& codePage,
                   Codeplug& image, BodyExtras& extras);

// True when a body written from `a` holds what one written from `b` holds, as far as the
// image decides it: every list and settings record compared through its field tables in the
// newest tag, a list by the records it carries, each record as the save prepares it, the
// fields the save sets itself left out.
bool SameBodyContent(const Codeplug& a, const Codeplug& b);

// What a save does to the file image before packing it: both kinds of group lists repaired
// (Fix_GroupList_Count), the texts of the 5Tone information codes cut (CutNull) and `isNXDN`
// set from the NXDN switch.
void PrepareImageForSave(Codeplug& image, bool nxdnEnabled);

} // namespace hrx
