#pragma once
// The list edit commands of the main window: copy, cut, paste, insert, delete and the moves,
// on the record in a row of a view, with what each does to the references into that list.
//
// A view (0-26) selects one working list; rows are 1-based grid rows. The paged views 17 and
// 24 show 20,000 rows a page: there the record is page x 20,000 + row - 1. Every operation
// reports what the window must redraw; the window does the drawing.
//
// The clipboard holds one record per view's record type and belongs to the program run, not
// to the codeplug: only building the default codeplug empties it (ClearClipboards).

#include "core/lists/views.h"
#include "core/lists/viewset.h"
#include "core/records/codeplug.h"

#include <array>
#include <cstdint>

namespace hrx {

// The record each view copies into. Views 22 and 24 share the NXDN contact, views 25 and 26
// the black-list entry; each view has its own flag.
struct ListClipboard {
    hrx::ChannelData Channel{};
    hrx::SelfCodeData RadioId{};
    hrx::zones Zone{};
    hrx::ScanList Scan{};
    hrx::CommunicationUnit Unit{};
    hrx::Contacts Contact{};
    hrx::Contacts RxContact{};
    hrx::Cur_RomaZones RoamZone{};
    hrx::STR_ZONE_BARS ZoneBar{};
    hrx::ARC4s Arc4Key{};
    hrx::Amdata AmChannel{};
    hrx::NXDN_EMG_Code_List NxdnCode{};
    hrx::nxdnStatus NxdnStatus{};
    hrx::SMSData Message{};
    hrx::Fmdata FmChannel{};
    hrx::Mdc_Contacts MdcContact{};
    hrx::GCall_List GroupList{};
    hrx::EMG_Code32s Key256{};
    double AutoRepFreq = 0.0;
    hrx::Wander_Channel RoamChannel{};
    hrx::GCall_List NxdnGroupList{};
    hrx::PrivateContacts NxdnContact{};
    hrx::Relay_Black_contact BlackEntry{};
    // -1 once a record of the view was copied, 0 before.
    std::array<int16_t, ViewCount> ClipboardUsed{};
};

// The program-wide clipboard.
ListClipboard& Clipboard();
// Empties the clipboard of every view (all flags 0); part of building the default codeplug.
void ClearClipboards();

// What an operation did.
struct ListEditResult {
    bool ok = false;  // the operation's answer (see each operation)
    int firstRow = 0; // rows of the shown view to redraw, 1-based; 0 = none
    int lastRow = 0;
    ViewSet views; // other views (or the shown one) to redraw whole
};

// The 0-based record of a grid row; the page counts only in views 17 and 24.
int ListRecordIndex(int view, int row, int page);

// Puts the row's record into the view's clipboard. Views 20 and 23 do nothing (ok false).
ListEditResult ListCopy(Codeplug& cp, int view, int row, int page);
// Copies, then takes the record out of use and repairs the references into the list. ok is
// false only on the VFO rows (views 0, 9 and 13), which are copied but stay as they are.
ListEditResult ListCut(Codeplug& cp, int view, int row, int page);
// As ListCut without the clipboard; zones and AM zones also lose name and members. ok is
// false when nothing could be taken out of use (VFO rows, view 20, the last group call).
ListEditResult ListDelete(Codeplug& cp, int view, int row, int page);
// Overwrites the record with the view's clipboard record, keeps the row's number, makes the
// name unique and repairs the references. ok is false when nothing was pasted.
ListEditResult ListPaste(Codeplug& cp, int view, int row, int page);
// Views 0 (rows 1-4000) and 5 only: makes room at the row by moving the records below one
// place down (the last channel or contact is dropped, and every reference to it with it),
// moves the references along, and pastes into the freed row.
ListEditResult ListInsert(Codeplug& cp, int view, int row);
// Exchanges the row's record with the one above (direction -1) or below (1) and remaps the
// references, for the views whose records move (IsMoveView). The menu's move
// commands and the grid's keys both come here. Nothing happens at either end of the list or,
// in the paged views, of the page, and no VFO record (views 0, 9, 13) moves or is moved over:
// a VFO must stay in use at its own position.
ListEditResult ListMoveRecord(Codeplug& cp, int view, int row, int direction, int page);
// True when ListMoveRecord would exchange the row's record with its neighbour.
bool CanMoveRecord(int view, int row, int direction, int page);

// True when the digital contact is in use, a group call, and no other used contact is one.
bool IsLastGroupCallContact(const Codeplug& cp, int index);

} // namespace hrx
