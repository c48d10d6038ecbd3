#pragma once
// The JSON record file of one table: the rows of a query as a "[" line, one line per row
// ("{", the members joined by ",", "}") with a "," line between rows, and a "]" line, every
// line ended by CR LF. A member is "name":"value": the column name as declared, the value's
// text form with each CR LF pair removed, a double quote written \" and a backslash \\.
// A query without rows gives an empty file.

#include "memdb.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

class QIODevice;

namespace hrx::appdata {

// One row's line without its line end.
QString RecordLine(const QStringList& names, const QStringList& values);

// Writes the rows of the query (not yet stepped) to `out` in the code page; `rowDone` runs
// after each row. Returns the number of rows. A failing value or write throws DbError; the
// lines written before it stay in the file and no "]" follows.
int WriteRecordFile(Statement& query, QIODevice& out, const QByteArray& codePage,
                    const std::function<void()>& rowDone = {});

} // namespace hrx::appdata
