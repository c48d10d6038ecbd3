#pragma once
// Change detection: does the working codeplug differ from the file image in anything that a
// codeplug file keeps?
//
// The two are compared as a save would write them, through the body's own field tables
// (SameBodyContent): a record the body leaves out (not in use) only by its being left out, a
// carried record by every field the body carries, texts by their value (CutNull), member
// tables as far as their counts, group lists as the save repairs them. Fields and lists that
// no file keeps (the NXDN group contacts, the masked key flags, the radio-only fields) cannot
// make a difference that a save would keep, so they are not compared. The lists of the older
// file layout are compared whole.

namespace hrx {

struct Codeplug;

bool IsDataChanged(const Codeplug& cur, const Codeplug& pre);

} // namespace hrx
