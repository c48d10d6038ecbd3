#pragma once
// The list tests of a radio write: a write does not start while a list the radio needs has
// no record in use.

#include "core/records/codeplug.h"

#include <QString>

namespace hrx {

// True when no record of the list is in use (the received-contact database does not count
// for the contacts).
bool IsRadioIdListEmpty(const Codeplug& cp);
bool IsContactListEmpty(const Codeplug& cp);
bool IsZoneListEmpty(const Codeplug& cp);
// Why a radio write may not start: the caption of the first empty list of radio IDs,
// digital contacts and zones (in that order), a blank and the "no record" text; empty when
// the write may go on.
QString WriteRefusalText(const Codeplug& cp);
// Reports WriteRefusalText when it is not empty; true when the write may go on.
bool CheckWritePreconditions(const Codeplug& cp);

} // namespace hrx
