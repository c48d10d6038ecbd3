#pragma once
// The older K506TR codeplug file without container: a settings block (smaller form, or the
// larger one when the file is exactly 33,032,348 bytes long), then the lists as whole
// records, either every record of every list (the fixed layout) or, when the option part's
// count-prefixed flag is set, a table of 100 counts followed by that many records per list,
// contacts as whole records or packed blocks.

#include "k506trrecords.h"

#include "files/bodystream.h"

#include <QByteArrayView>

namespace hrx {

enum class WholeRecordOutcome { Loaded, OtherModel, Damaged };

struct WholeRecordResult {
    WholeRecordOutcome outcome = WholeRecordOutcome::Damaged;
    BodyError error; // where a damaged file went wrong
};

// Reads the whole file into `data` (all zero at the start). The file must end where its
// layout does. On anything but Loaded `data` is partly filled and must be dropped.
WholeRecordResult K506TR_LoadLegacyRecordFile(QByteArrayView file, K506TR_Data& data,
                                              const QByteArray& codePage);

// Moves every record of the ten counted lists to the slot its 1-based ID names, takes the
// records from the stored count on out of use and numbers every record by its slot. False
// when an ID points beyond its list.
bool K506TR_RepairLegacyTables(K506TR_Data& data, const std::array<int32_t, 100>& counts);

} // namespace hrx
