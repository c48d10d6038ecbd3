#include "recordfile.h"

#include "core/services/textcodec.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace hrx::appdata {

namespace {

// A query's rows: a stored text is read in place, any other value through its text form.
class QueryRows : public RecordRows {
public:
    explicit QueryRows(Statement& query) : query_(query) {}
    bool next() override { return query_.step(); }
    void appendValue(int column, QString& line) override {
        if (const std::optional<QStringView> text = query_.storedText(column))
            AppendRecordValue(line, *text);
        else
            AppendRecordValue(line, query_.columnText(column));
    }

private:
    Statement& query_;
};

// Lines gathered and written in blocks of the code page's bytes.
class Lines {
public:
    Lines(const RecordFileOut& out, const QByteArray& codePage) : out_(out), codePage_(codePage) {
        buffer_.reserve(BlockSize + 4096);
    }
    // The text being gathered: a line goes in whole, then lineDone() ends it.
    QString& buffer() { return buffer_; }
    void lineDone() {
        buffer_ += u"\r\n"_s;
        if (buffer_.size() >= BlockSize) flush();
    }
    void add(const QString& line) {
        buffer_ += line;
        lineDone();
    }
    void flush() {
        // Every code page the program writes keeps ASCII as it is, so a block of ASCII
        // needs no conversion.
        const bool ascii = std::all_of(buffer_.cbegin(), buffer_.cend(),
                                       [](QChar c) { return c.unicode() < 0x80; });
        const QByteArray bytes = ascii ? buffer_.toLatin1() : EncodeCodePage(buffer_, codePage_);
        buffer_.resize(0); // keeps the room for the next block
        if (!out_(bytes)) throw DbError("the file could not be written");
    }

private:
    static constexpr qsizetype BlockSize = 1 << 18;
    const RecordFileOut& out_;
    QByteArray codePage_;
    QString buffer_;
};

} // namespace

void AppendRecordValue(QString& line, QStringView value) {
    // Most values need no escape and go in whole.
    const auto special = [](QChar c) { return c == u'"' || c == u'\\' || c == u'\r'; };
    if (std::none_of(value.begin(), value.end(), special)) {
        line += value;
        return;
    }
    const qsizetype n = value.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = value[i];
        if (c == u'\r' && i + 1 < n && value[i + 1] == u'\n') {
            ++i; // a CR LF pair is removed
            continue;
        }
        if (c == u'"' || c == u'\\') line += u'\\';
        line += c;
    }
}

int WriteRecordFile(const QStringList& columns, RecordRows& source, const RecordFileOut& out,
                    const QByteArray& codePage, const std::function<void()>& rowDone) {
    // What goes before each value: `{"name":"` for the first column, `","name":"` for the
    // others, so that a row is its values between these and a closing `"}`.
    QStringList before;
    for (qsizetype c = 0; c < columns.size(); ++c)
        before << (c == 0 ? u"{\""_s : u"\",\""_s) + columns[c] + u"\":\""_s;
    Lines lines(out, codePage);
    int rows = 0;
    try {
        while (source.next()) {
            // A row goes into the buffer as it is read; one that fails part-way is taken out
            // again, as if it had never been read.
            QString& buffer = lines.buffer();
            const qsizetype mark = buffer.size();
            try {
                buffer += rows == 0 ? u"["_s : u","_s;
                buffer += u"\r\n"_s;
                for (int c = 0; c < before.size(); ++c) {
                    buffer += before[c];
                    source.appendValue(c, buffer);
                }
                if (!before.isEmpty())
                    buffer += u"\"}"_s;
                else
                    buffer += u"{}"_s;
            } catch (...) {
                buffer.truncate(mark);
                throw;
            }
            lines.lineDone();
            ++rows;
            if (rowDone) rowDone();
        }
        if (rows > 0) lines.add(u"]"_s);
        lines.flush();
    } catch (...) {
        // What was gathered before the failure still reaches the file.
        try {
            lines.flush();
        } catch (const DbError&) {
        }
        throw;
    }
    return rows;
}

int WriteRecordFile(Statement& query, const RecordFileOut& out, const QByteArray& codePage,
                    const std::function<void()>& rowDone) {
    QStringList columns;
    for (int c = 0; c < query.columnCount(); ++c)
        columns << query.columnName(c);
    QueryRows rows(query);
    return WriteRecordFile(columns, rows, out, codePage, rowDone);
}

} // namespace hrx::appdata
