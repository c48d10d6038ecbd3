#pragma once
// The JSON record file of one table: the rows of a query as a "[" line, one line per row
// ("{", the members joined by ",", "}") with a "," line between rows, and a "]" line, every
// line ended by CR LF. A member is "name":"value": the column name as declared, the value's
// text form with each CR LF pair removed, a double quote written \" and a backslash \\.
// A query without rows gives an empty file.
//
// The rows come from a query of the database or straight from the records (the long contact
// lists): both give the same bytes.

#include "memdb.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <functional>

namespace hrx::appdata {

// Where a record file's bytes go, a block at a time as they are made; false when a block
// could not be written.
using RecordFileOut = std::function<bool(QByteArrayView)>;

// Appends a value's text form as a member carries it: each CR LF pair removed, a double
// quote and a backslash escaped.
void AppendRecordValue(QString& line, QStringView value);

// The rows of a record file, one at a time.
class RecordRows {
public:
    virtual ~RecordRows() = default;
    // Moves to the next row; false when there is none left.
    virtual bool next() = 0;
    // Appends the current row's value of `column` through AppendRecordValue; a value without
    // a text form throws DbError.
    virtual void appendValue(int column, QString& line) = 0;
};

// Writes the rows to `out` in the code page, a member per column name; `rowDone` runs after
// each row. Returns the number of rows. A failing value or write throws DbError; the lines
// given to `out` before it stay given and no "]" follows.
int WriteRecordFile(const QStringList& columns, RecordRows& rows, const RecordFileOut& out,
                    const QByteArray& codePage, const std::function<void()>& rowDone = {});

// The same for the rows of the query (not yet stepped), the members named as its columns.
int WriteRecordFile(Statement& query, const RecordFileOut& out, const QByteArray& codePage,
                    const std::function<void()>& rowDone = {});

} // namespace hrx::appdata
