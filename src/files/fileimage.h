#pragma once
// The copies between the working codeplug and the file image: whole copies of every list
// and settings record the two share (all but the NXDN group contacts, which no file keeps).

#include <memory>

namespace hrx {

struct Codeplug;

// Puts the own model and data version into the working settings header (its band code stays
// the codeplug's own), then copies the working codeplug into the file image. Runs before a
// save, after a read from the radio and after a new codeplug.
void GetCurAllData(Codeplug& cur, Codeplug& pre);
// What GetCurAllData(cur, copy of pre) makes, built as one copy of the working codeplug: the
// save packs this, so that the file image changes only once the file is written.
std::unique_ptr<Codeplug> NewFileImage(Codeplug& cur, const Codeplug& pre);

// Copies the file image into the working codeplug after a file was read into it; the model
// text is stored again as a text. The keys of the two encryption key lists are masked again
// (show flag 0).
void SetCurAllData(Codeplug& cur, const Codeplug& pre);

} // namespace hrx
