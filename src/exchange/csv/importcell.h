#pragma once
// One field of an imported data row, as the column tables' import conversions see it: the
// run's buffers, the record the row stands for and the field's text.

#include "importbuffers.h"
#include "importvalues.h"
#include "listkind.h"
#include "listtexts.h"

#include <QString>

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

// The record a number column chose lies beyond its list.
QString RecordBeyond(int number, int count);

// The number column of the AM-channel and MDC lists: the number (1-based) chooses the line's
// record, which `chosen` keeps; a number beyond `count` records is refused. Returns the
// error text, empty when the cell is taken; `chose` is false when the cell gives no number.
QString ChooseRecord(ImportCell& cell, int& chosen, int count, bool& chose);

} // namespace hrx
