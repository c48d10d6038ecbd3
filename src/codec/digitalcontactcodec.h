#pragma once
// The 10,000 digital contacts and the two relay black lists in the radio image: a contact
// index, a used bitmap (a bit of 0 means used), 200-byte contact records in pages of 1000,
// and three sorted ID look-up tables (ContactKeys(), contactarrange.h). The black lists have
// no area but their table. The encoder and decoder are declared in categories.h; both do
// nothing unless the codeplug itself is chosen (CommObj.OtherData).

#include "categories.h"
#include "memorymap.h"

#include "core/services/textcodec.h"

#include <cstdint>

namespace hrx {

// Entry i: i when contact i is used, FF FF FF FF when free.
inline constexpr uint32_t ContactIndexArea = area::ContactIndex.base;
inline constexpr uint32_t ContactBitmap = area::ContactBitmap.base;
inline constexpr int ContactBitmapBytes = 1251;
inline constexpr uint32_t ContactRecordArea = area::Contacts.base;
inline constexpr int ContactRecordBytes = 200;
inline constexpr uint32_t DigitalIdTable = area::DigitalIdTable.base;
inline constexpr uint32_t BlackIdTable = area::BlackIdTable.base;
inline constexpr uint32_t RxBlackIdTable = area::RxBlackIdTable.base;
inline constexpr int BlackTableEntries = 1000;

} // namespace hrx
