#pragma once
// Element-set text into the satellite table. The text is a list of lines in threes: a name
// line, element line 1, element line 2; only a line's position counts. Every load works on a
// copy of the table and hands back the new table only when it succeeds, so a failed load
// changes nothing.
//
// Satellites are found again by twelve built-in name keys of FM repeater satellites and, when
// no key matches, by their exact name. A key matches a name only as a word of it: "iss" finds
// "ISS (ZARYA)" but not "SWISSCUBE".

#include "satellitetable.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace hrx {

// "ao-27", "ao-91", "so-50", "po-101", "tevel2-2", "tevel2-3", "tevel2-4", "tevel2-7",
// "tevel2-8", "lilacsat", "iss", "io-86", in this order.
const QStringList& FmSatelliteKeys();
// True when `name`, in lower case, holds `key` with no letter or digit right before or after.
bool NameHasKey(const QString& name, const QString& key);

// The fields a set's lines give: the name line after CutNull, first 50 characters; line 1
// from its 19th character, 25 characters; line 2 from its 9th character, 60 characters.
QString ElementName(const QString& nameLine);
QString ElementLine1(const QString& line1);
QString ElementLine2(const QString& line2);

struct ElementLoad {
    bool ok = false;
    SatelliteTable table{}; // the new table, on success
    int added = 0;          // sets that took a new row
    int renewed = 0;        // sets that renewed the lines of a row found again
    QStringList unmatched;  // a refresh: the names of the sets it found no row for
    QString error;          // on failure
};

// A download: renews the lines of every satellite found again; a new satellite takes the
// first row without a name. The rows new to the table then get the frequencies, tones and
// write flag of the key their name holds. Stops, successfully, when no row is free.
ElementLoad LoadElementSets(const SatelliteTable& table, const QStringList& lines);
// A refresh: renews only the lines of the satellites found again, adds nothing and changes no
// name, frequency, tone or flag; the sets it found no row for are listed.
ElementLoad RefreshElementSets(const SatelliteTable& table, const QStringList& lines);
// A text file in file order: set k overwrites the name and lines of row k, then every row
// gets the values of its key. More than 200 sets fail the load.
ElementLoad LoadElementFile(const SatelliteTable& table, const QStringList& lines);

// The defaults pass over one row: the values of the last key its name holds.
void ApplyFmSatelliteDefaults(SatelliteInfo& row);

} // namespace hrx
