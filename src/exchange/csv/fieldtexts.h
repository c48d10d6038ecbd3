#pragma once
// Texts of referenced records and coded fields as the CSV columns write them, with the
// language texts taken from the export's ListTexts (the shared look-ups read the language
// file on every call).

#include "listtexts.h"

#include "core/records/codeplug.h"

#include <QString>

namespace hrx::columns {

// The call-type caption (CallTypeCaptions) of a used contact of call type 0-2; "" otherwise.
QString ContactCallTypeText(ListTexts& t, const Codeplug& cp, int index);
// The used scan list's name, else T 20089.
QString ScanListName(ListTexts& t, const Codeplug& cp, int index);
// The used group list `number` - 1's name, else T 20089.
QString GroupListName(ListTexts& t, const Codeplug& cp, int number);
// 0 T 2430, 1 T 10320, v >= 2 the name of channel v - 2 ("" when not in use).
QString ScanPriorityText(ListTexts& t, const Codeplug& cp, int value);
// A squelch tone; type 0 is T 10050.
QString ToneText(ListTexts& t, int type, int ctcssIndex, int dcsWord, int ownTone);
QString CCText(ListTexts& t, int colourCode);
QString SlotText(ListTexts& t, int slot);

} // namespace hrx::columns
