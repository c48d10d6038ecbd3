#pragma once
// The radio-wide settings areas, encoded and decoded together by SetCommDataByOption and
// GetOptionFromCommData (declared in categories.h): the general settings block with the
// tone tips (generalblock.h), the boot texts, password and GPS text (tonetipcodec.h), the
// APRS areas (aprscodec.h), the roaming channels and zones (roamcodec.h) and the master ID.
//
// The encoder marks, besides its own lines, the area of the position-based zone switches
// (0x3502000 to 0x35023FF), which the zone-switch encoder fills later in the same dispatch.

#include "categories.h"

#include <QString>

namespace hrx {

class PagedImage;

// The decoder's failure message: the error text, "---", then the general block's address
// and a dump of its 0x200 bytes.
QString OptionDecodeErrorText(const PagedImage& image);

} // namespace hrx
