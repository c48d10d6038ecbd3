#pragma once
// The columns of a plain field of a record, in both directions: the formatter reads the field
// from the row's record, the import conversion stores the cell into the same field of the
// record the cell stands for. `record` and `stored` give those two records.

#include "importcell.h"
#include "listcolumns.h"

#include "core/records/fixedtext.h"

#include <QString>

#include <functional>

namespace hrx {

// The import of a text field of the record `record` gives for the cell: the cell's text,
// trimmed; with the untrimmed one the text as the line gave it, cut at its first NUL; with
// the one that marks use, a named record is in use and an unnamed one not.
template <class Record, int N>
std::function<QString(ImportCell&)> StoreText(Record& (*record)(ImportCell&),
                                              FixedText<N> Record::*field) {
    return [record, field](ImportCell& c) {
        (record(c).*field).set(c.value);
        return QString();
    };
}
template <class Record, int N>
std::function<QString(ImportCell&)> StoreUntrimmedText(Record& (*record)(ImportCell&),
                                                       FixedText<N> Record::*field) {
    return [record, field](ImportCell& c) {
        (record(c).*field).set(CutNull(c.raw));
        return QString();
    };
}
template <class Record, int N>
std::function<QString(ImportCell&)> StoreNameMarksUse(Record& (*record)(ImportCell&),
                                                      FixedText<N> Record::*name) {
    return [record, name](ImportCell& c) {
        (record(c).*name).set(c.value);
        record(c).Valid = c.value.isEmpty() ? 0 : 1;
        return QString();
    };
}

namespace columns {

// The column of a number field; the import stores a number and leaves the field for an empty
// cell.
template <class Record, class F>
ListColumn NumberField(const QString& caption, const Record& (*record)(const RowSource&),
                       Record& (*stored)(ImportCell&), F Record::*f) {
    return {-1,
            Fixed(caption),
            [record, f](const RowSource& s) { return Dec(record(s).*f); },
            {},
            {},
            [stored, f](ImportCell& c) {
                return StoreNumber(stored(c).*f, c.value, EmptyCell::Keeps);
            }};
}

// The column of a text field: the field's text, the cell's text trimmed.
template <class Record, int N>
ListColumn TextField(Caption caption, const Record& (*record)(const RowSource&),
                     Record& (*stored)(ImportCell&), FixedText<N> Record::*f) {
    return {-1,
            std::move(caption),
            [record, f](const RowSource& s) { return (record(s).*f).text(); },
            {},
            {},
            StoreText(stored, f)};
}

} // namespace columns

} // namespace hrx
