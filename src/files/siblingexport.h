#pragma once
// The export of the working codeplug as a codeplug file of the sibling model "K506TRE" in
// its untagged counted layout: the settings header (model "K506TRE", version "V102", the
// converted settings parts), the count table, the records in use of each list, the fixed
// parts, the received contacts marked as friends, the band limits, APRS and the extended
// options. The own file image is not touched: an export is not a save of the own file.

#include "compaction.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace hrx {

struct BandLimits;
struct Codeplug;

inline constexpr int SiblingHeaderLength = 12688;

struct SiblingExportOptions {
    bool packContacts = false; // both contact lists as packed blocks (the English edition)
    int bandCode = 0;          // the working band code
    // Receive limits, MHz: band 1 low and high, then band 0 low and high.
    double band1RxLow = 0, band1RxHigh = 0, band0RxLow = 0, band0RxHigh = 0;
    QByteArray codePage = "CP1252"; // the code page texts are written in (the system's)
};

// The options of the working band (its code and limits), the edition (the English edition
// packs the contact lists) and the system's code page.
SiblingExportOptions SiblingExportOptionsOf(const BandLimits& band, bool englishEdition,
                                            const QByteArray& codePage);

// The number of received contacts in use that are private calls marked as friends.
int32_t CountFriendContacts(const Codeplug& cp);

// The whole file for `cp`.
QByteArray BuildSiblingFile(const Codeplug& cp, const SiblingExportOptions& options);

enum class ExportOutcome { Written, Failed };

struct ExportResult {
    ExportOutcome outcome = ExportOutcome::Failed;
    QString message; // what was shown
    bool ok() const { return outcome == ExportOutcome::Written; }
};

// Writes the export of the working codeplug to `path` (replacing a file of that name only
// once the new one is complete) and shows "Export File OK", or OTHER 99113 on failure.
ExportResult ExportFile(const QString& path, const Codeplug& cur,
                        const SiblingExportOptions& options);

} // namespace hrx
