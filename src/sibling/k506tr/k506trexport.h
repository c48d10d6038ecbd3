#pragma once
// The export of the working codeplug as a whole-record file of the sibling model "K506TRE",
// in the count-prefixed layout the family's loader reads (k506trwholerecord.h): the settings
// block (model "K506TRE", version "V102", the working band code, the converted settings
// parts and the layout flags), the count table, the records in use of each list the layout
// holds, the fixed parts, the friend marks, the band limits, APRS and the start-channel
// block. Every record goes through the family's record walks, so the file is written in the
// very layout it is read in. The own file image is not touched: an export is not a save.

#include <QByteArray>
#include <QString>

namespace hrx {

struct BandLimits;
struct Codeplug;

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

// The whole file for `cp`. Received contacts beyond the family's 200,000 have no place in it.
QByteArray BuildSiblingFile(const Codeplug& cp, const SiblingExportOptions& options);

struct SiblingExportResult {
    bool written = false;
    QString message; // what was shown
    bool ok() const { return written; }
};

// Writes the export of the working codeplug to `path` (replacing a file of that name only
// once the new one is complete) and shows "Export File OK", or on failure a warning of OTHER
// 99113 with the file and the system's reason.
SiblingExportResult ExportFile(const QString& path, const Codeplug& cur,
                               const SiblingExportOptions& options);

} // namespace hrx
