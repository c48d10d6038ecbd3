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

#include "core/services/textcodec.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace hrx::appdata {

// Where a record file's bytes go, a block at a time as they are made; false when a block
// could not be written.
using RecordFileOut = std::function<bool(QByteArrayView)>;

// The bytes of a record file as they are made, in its code page. Half a million records go
// through here in one export, so in a code page that keeps ASCII (CodePageKeepsAscii) the
// names and separators go in as constant bytes and each value is escaped and converted once,
// on its own, which gives the bytes its whole line would. In any other code page the lines
// are gathered as text and converted a block at a time.
class RecordBytes {
public:
    explicit RecordBytes(const QByteArray& codePage);

    // A text that every row repeats (a member's name with its quotes), converted once.
    struct Constant {
        QByteArray bytes;
        QString text;
    };
    Constant constant(const QString& text);
    void add(const Constant& c);
    // Characters of ASCII alone.
    void addAscii(QLatin1StringView ascii);
    void addWhole(int64_t value);
    // A value's text form as a member carries it: each CR LF pair removed, a double quote and
    // a backslash escaped.
    void addText(QStringView value);

    // How much has been made since the last take(): a row that fails part-way is cut back
    // to where it began.
    qsizetype size() const { return direct_ ? used_ : text_.size(); }
    void truncate(qsizetype size);
    // The bytes made since the last take(), valid until the next add.
    QByteArrayView take();

private:
    // Room for `n` more bytes at used_.
    char* room(qsizetype n) {
        if (bytes_.size() - used_ < n) grow(n);
        return bytes_.data() + used_;
    }
    void grow(qsizetype n);
    void addBytes(const char* data, qsizetype n);

    bool direct_; // the code page keeps ASCII: bytes are made as the values come
    CodePageEncoder encoder_;
    QByteArray bytes_; // its first used_ bytes are made, the rest is room
    qsizetype used_ = 0;
    QString text_;    // the gathered text of a code page that does not keep ASCII
    QString escaped_; // a value with escapes, on its way to the converter
    QByteArray taken_;
};

// The rows of a record file, one at a time.
class RecordRows {
public:
    virtual ~RecordRows() = default;
    // Moves to the next row; false when there is none left.
    virtual bool next() = 0;
    // Adds the current row's value of `column` to the line; a value without a text form
    // throws DbError.
    virtual void appendValue(int column, RecordBytes& line) = 0;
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
