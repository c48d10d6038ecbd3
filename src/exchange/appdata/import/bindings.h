#pragma once
// The JSON files of an app-data set that the import knows, in the order the export lists
// them, made from the tables' descriptions (tabledefs.h): for each, the schema table whose columns
// its keys name, how a record of the file chooses the record (and member slot) it writes, and
// where that record lies in the codeplug.
//
// The selecting key (when the file has one) first moves the position, wherever it stands in
// the record; then the other keys are walked in order, and a key naming a column stores its
// value into that column's field of the record at the position. A position outside the target
// ends the record.

#include "exchange/appdata/schema.h"

#include "core/records/codeplug.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace hrx::appdata {

// How a record of the file chooses its record in the codeplug, which lies at the number that
// names it minus the base.
enum class Pick {
    One,       // a single record
    IdLocal,   // the key's number, for this record only (none until the key)
    IdCounter, // the key's number, kept in the record counter
    Step,      // the key moves the record counter on by one (from before the first to the
               // base): records in the file's order
    Member,    // the key's number names the parent: the same parent moves to its next member
               // slot, another starts at member 0
    ZoneMember // as Member, and the zone's member count follows its records
};

// The counters that records carry over. Two are shared by several files (they keep the
// number of the record one file chose for the next); the others belong to one file.
enum class Counter { None, SharedA, SharedB, Own, Own2, Own3 };

// Stores a value text into column `column` of the record at position `at` (member `member`);
// false when the position lies outside the target or the value does not convert.
using Target = std::function<bool(Codeplug& cp, int at, int member, const Table& table, int column,
                                  const QString& text)>;

// What the progress bar does for a file.
enum class Progress { None, Hundred, Contacts };

struct Binding {
    QString file;
    QString table;
    Pick pick = Pick::One;
    QString key;                    // the selecting key, as the table names it
    Counter record = Counter::None; // the record (or parent) counter
    Counter member = Counter::None; // the member counter
    int base = 1;                   // the number of the first record
    bool wide = false;              // 32-bit numbers and counter (received contacts)
    bool storeKey = true;           // the selecting key is also a field
    QStringList ignored;            // columns read and dropped
    Target target;
    Progress progress = Progress::None; // set up when the file starts
    int mark = 0;                       // the bar's value after each record; 0 none
    bool strict = false;                // a value that does not convert refuses the set
    bool quietOnNoJson = false; // an element that is no JSON at all is passed over unreported
};

// The 96 files, in the export's order.
const std::vector<Binding>& Bindings();
// The binding of a list-file name (letter case counts); nullptr for a name it does not know.
const Binding* FindBinding(const QString& file);

} // namespace hrx::appdata
