#pragma once
// One field of an imported data row, as the column tables' import conversions see it: the
// run's buffers, the record the row stands for and the field's text.

#include "importbuffers.h"
#include "importvalues.h"
#include "listkind.h"
#include "listtexts.h"

#include "core/records/fixedtext.h"

#include <QString>

#include <functional>

namespace hrx {

struct ImportCell {
    ImportBuffers& buffers;
    ListTexts& texts;
    ListKind kind;
    // The 1-based row the driver gives the line.
    int row;
    // The record of the row (0-based): the row number - 1, or for the AM-channel and MDC
    // files the record their number column chose.
    int index;
    // The text trimmed of blanks and cut at its first NUL, and the text as the line gave it.
    QString value;
    QString raw;

    Codeplug& b() { return buffers.lists; }
};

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

// The record a number column chose lies beyond its list.
QString RecordBeyond(int number, int count);

// The number column of the AM-channel and MDC lists: the number (1-based) chooses the line's
// record, which `chosen` keeps; a number beyond `count` records is refused. False when the
// cell gives no number.
QString ChooseRecord(ImportCell& cell, int& chosen, int count, bool& chose);

} // namespace hrx
