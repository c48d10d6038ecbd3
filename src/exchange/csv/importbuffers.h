#pragma once
// The buffers of a CSV import run. The files of a run are read field by field into these
// buffers, never into the working codeplug; only when every file was read does
// ApplyImportedLists (importapply.h) put the imported kinds into the codeplug and resolve
// the references the files give by name. A run that stops part-way leaves the codeplug as
// it was.

#include "importconflicts.h"
#include "listkind.h"

#include "core/records/codeplug.h"

#include <array>

namespace hrx {

struct ImportBuffers {
    // The record lists and settings records the files fill, in the codeplug's own members.
    Codeplug lists;
    // The kinds whose header was accepted in this run (the driver sets them).
    std::array<bool, ListKindCount> imported{};
    // The AM-channel and MDC records chosen by the number column of the line being read.
    int amRow = 0;
    int mdcRow = 0;
    // What the files give by name (contacts, members, work channels), kept beside the
    // records until the names are resolved.
    // (filled in by the field conversions)
};

// A new run: every kind's buffers take their start values and the imported flags are
// cleared. Settings records start from `cur`'s, so that a column a file does not carry
// leaves that field as it is.
void InitImportBuffers(ImportBuffers& buffers, const Codeplug& cur);
void InitImportBuffersOfKind(ImportBuffers& buffers, const Codeplug& cur, ListKind kind);

// The buffers the conflict check of a run compares rows with.
ImportRecords ConflictRecords(const ImportBuffers& buffers);

} // namespace hrx
