#include "recordfile.h"

#include "core/services/textcodec.h"

#include <QIODevice>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace hrx::appdata {

namespace {

void AppendValue(QString& line, const QString& value) {
    // Most values need no escape and go in whole.
    if (!value.contains(u'"') && !value.contains(u'\\') && !value.contains(u'\r')) {
        line += value;
        return;
    }
    QString v = value;
    v.remove(u"\r\n"_s);
    for (QChar c : std::as_const(v)) {
        if (c == u'"' || c == u'\\') line += u'\\';
        line += c;
    }
}

// Lines gathered and written in blocks of the code page's bytes.
class Lines {
public:
    Lines(QIODevice& out, const QByteArray& codePage) : out_(out), codePage_(codePage) {
        buffer_.reserve(BlockSize + 4096);
    }
    void add(const QString& line) {
        buffer_ += line;
        buffer_ += u"\r\n"_s;
        if (buffer_.size() >= BlockSize) flush();
    }
    void flush() {
        // Every code page the program writes keeps ASCII as it is, so a block of ASCII
        // needs no conversion.
        const bool ascii = std::all_of(buffer_.cbegin(), buffer_.cend(),
                                       [](QChar c) { return c.unicode() < 0x80; });
        const QByteArray bytes = ascii ? buffer_.toLatin1() : EncodeCodePage(buffer_, codePage_);
        buffer_.resize(0); // keeps the room for the next block
        if (out_.write(bytes) != bytes.size()) throw DbError("the file could not be written");
    }

private:
    static constexpr qsizetype BlockSize = 1 << 18;
    QIODevice& out_;
    QByteArray codePage_;
    QString buffer_;
};

} // namespace

QString RecordLine(const QStringList& names, const QStringList& values) {
    QString line = u"{"_s;
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (i > 0) line += u',';
        line += u'"';
        line += names[i];
        line += u"\":\""_s;
        AppendValue(line, values[i]);
        line += u'"';
    }
    return line + u'}';
}

int WriteRecordFile(Statement& query, QIODevice& out, const QByteArray& codePage,
                    const std::function<void()>& rowDone) {
    QStringList names;
    for (int c = 0; c < query.columnCount(); ++c) names << query.columnName(c);
    Lines lines(out, codePage);
    int rows = 0;
    QStringList values;
    try {
        while (query.step()) {
            values.clear();
            for (int c = 0; c < names.size(); ++c) values << query.columnText(c);
            lines.add(rows == 0 ? u"["_s : u","_s);
            lines.add(RecordLine(names, values));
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

} // namespace hrx::appdata
