#pragma once
// The NXDN contacts (1,000) and the NXDN received contacts (66,000) in the high image
// st.CommDataHigh: used bitmaps (a bit of 0 means used), 200-byte records in pages of 1000
// and sorted ID look-up tables (ContactKeys(), contactarrange.h); only the contacts have an
// index area. SetCommDataByContact and GetContactFromCommData (categories.h) run in the
// codeplug's encode and decode when it is chosen (CommObj.OtherData); the two received-contact
// codecs below belong to the NXDN database phase of a transfer (CommObj.NxdnRx).

#include "categories.h"
#include "memorymap.h"

#include "core/services/textcodec.h"

#include <QString>

#include <cstdint>

namespace hrx {

// Entry i: i when contact i is used, FF FF FF FF when free.
inline constexpr uint32_t NxdnContactIndexArea = area::NxdnContactIndex.base;
inline constexpr uint32_t NxdnContactBitmap = area::NxdnContactBitmap.base;
inline constexpr int NxdnContactBitmapBytes = 126;
inline constexpr uint32_t NxdnContactRecordArea = area::NxdnContacts.base;
inline constexpr uint32_t NxdnIdTable = area::NxdnIdTable.base;
inline constexpr uint32_t NxdnRxBitmap = area::NxdnRxBitmap.base;
// Entries 0 to 64007; the read fetches 8000 bytes of it.
inline constexpr int NxdnRxBitmapBytes = int(area::NxdnRxBitmap.bytes);
inline constexpr int NxdnRxBitmapEntries = 64008;
inline constexpr uint32_t NxdnRxRecordArea = area::NxdnRxContacts.base;
inline constexpr uint32_t NxdnRxIdTable = area::NxdnRxIdTable.base;
inline constexpr int NxdnRecordBytes = 200;

// The received contacts' encoder, for the NXDN database phase of a write, after
// ArrangeContactLists packed the list again; nothing unless CommObj.NxdnRx is chosen. Marks every
// range it writes (the whole bitmap included), whatever the automatic test chose. Fails as
// SetCommDataByContact does; a used entry beyond the bitmap's NxdnRxBitmapEntries fails it
// before anything is written, with NxdnRxTooManyText().
void SetCommDataByNxdnRxContact(Codeplug& cp, CodecState& st);
// "... more than 64008 ...": the refusal of a received-contact list the radio cannot hold.
QString NxdnRxTooManyText();
// The received contacts' decoder, at the end of a read; nothing unless IsCommDecode is set
// and CommObj.NxdnRx is chosen. The used entries form one run from entry 0: the first free bit
// ends it, and every later entry is free; entries past the bitmap's NxdnRxBitmapEntries are
// free.
void GetNxdnRxContactFromCommData(Codeplug& cp, CodecState& st);

} // namespace hrx
