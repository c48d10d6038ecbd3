#pragma once
// The copies between the working codeplug and the file image: whole copies of every list
// and settings record the two share (all but the NXDN group contacts, which no file keeps).
// Each is made whole or not at all: when the memory for it cannot be had (std::bad_alloc),
// the codeplug copied into is as it was.

namespace hrx {

struct Codeplug;

// Puts the own model and data version into the working settings header; its band code stays
// the codeplug's own. A save and GetCurAllData do this first.
void StampOwnModel(Codeplug& cur);

// StampOwnModel, then copies the working codeplug into the file image. Runs after a read from
// the radio and after a new codeplug.
void GetCurAllData(Codeplug& cur, Codeplug& pre);

// Copies the file image into the working codeplug after a file was read into it; the model
// text is stored again as a text. The keys of the two encryption key lists are masked again
// (show flag 0).
void SetCurAllData(Codeplug& cur, const Codeplug& pre);

} // namespace hrx
