#pragma once
// The received-contact database (500,000 records of RxContacts) in st.CommDataContact: an
// 8-byte header (record count, end address), the records packed one after another with
// texts of variable length in pages of 0x80000 bytes of which the first 200,000 hold data,
// and an index of 8-byte entries (search key, record offset counted in used bytes) sorted
// by key, with one filler entry of eight FF bytes after an odd count.
//
// The database moves in a phase of its own, after the other data, when the transfer choice
// names it (CommObj.RxContacts); neither procedure is in the dispatch.

#include "memorymap.h"
#include <QString>

#include <cstdint>
#include <functional>

namespace hrx {

struct Codeplug;
struct CodecState;

inline constexpr uint32_t RxHeader = area::RxHeader.base;
inline constexpr int RxHeaderBytes = 8;
inline constexpr uint32_t RxIndexArea = area::RxIndex.base;
inline constexpr int RxIndexEntriesPerPage = 32000;
inline constexpr uint32_t RxRecordArea = area::RxRecords.base;
inline constexpr int RxRecordPages = 334;
// The folded address right after the last usable byte of the last page.
inline constexpr uint32_t RxRecordAreaEnd = 0x12000000;
// Every record is marked as this many bytes from its start.
inline constexpr int RxRecordMarkBytes = 200;

// What the write's progress window shows while a database of more than 3000 records is
// prepared. The link fills the members (each lets the user interface process its pending
// events after showing); empty members do nothing.
struct RxContactProgress {
    std::function<void(bool done)> ReadDataToWrite;  // records being laid out, then done
    std::function<void(bool done)> OrderDataToWrite; // index being sorted, then done
    std::function<void(int percent)> SetProgressValue;
};

// The write's database phase: with the image of the database zero, after ArrangeContactLists
// packed RxContacts and put their keys behind the digital part of ContactKeys()
// (contactarrange.h). Writes the records, the header and the index, marks their lines in
// the database line map and leaves each record's offset beside its key, the keys sorted.
// Nothing unless CommObj.RxContacts is chosen. A failure reports "SetCommDataByContactError" and
// clears CommDataReady: the write then sends no line of the database.
void SetCommDataByRxContact(Codeplug& cp, CodecState& st, const RxContactProgress& progress = {});

// The read's database phase, once the header and the record pages are in the image: every
// record of RxContacts is rewritten, those past the image's count as not in use. Nothing
// unless IsCommDecode is set and CommObj.RxContacts is chosen. The image is checked whole before
// the list changes, so a failure (reported, IsCommDecode cleared) leaves the list as it was.
void GetRxContactFromCommData(Codeplug& cp, CodecState& st);

} // namespace hrx
