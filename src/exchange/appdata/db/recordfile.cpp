#include "recordfile.h"

#include "core/services/language.h"

#include <algorithm>
#include <charconv>

using namespace Qt::StringLiterals;

namespace hrx::appdata {

namespace {

bool needsEscape(char16_t c) {
    return c == u'"' || c == u'\\' || c == u'\r';
}

// Appends a value's text with its escapes: each CR LF pair removed, a double quote and a
// backslash preceded by a backslash.
void appendEscaped(QString& line, QStringView value) {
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

bool isAsciiText(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// A query's rows: a stored text is read in place, any other value through its text form.
class QueryRows : public RecordRows {
public:
    explicit QueryRows(Statement& query) : query_(query) {}
    bool next() override { return query_.step(); }
    void appendValue(int column, RecordBytes& line) override {
        if (const std::optional<QStringView> text = query_.storedText(column))
            line.addText(*text);
        else
            line.addText(query_.columnText(column));
    }

private:
    Statement& query_;
};

} // namespace

RecordBytes::RecordBytes(const QByteArray& codePage)
    : direct_(CodePageKeepsAscii(codePage)), encoder_(codePage) {}

void RecordBytes::grow(qsizetype n) {
    bytes_.resize(std::max(bytes_.size() * 2, used_ + n + 4096));
}

void RecordBytes::addBytes(const char* data, qsizetype n) {
    std::copy(data, data + n, room(n));
    used_ += n;
}

RecordBytes::Constant RecordBytes::constant(const QString& text) {
    return {direct_ ? encoder_.encode(text) : QByteArray(), text};
}

void RecordBytes::add(const Constant& c) {
    if (direct_)
        addBytes(c.bytes.constData(), c.bytes.size());
    else
        text_ += c.text;
}

void RecordBytes::addAscii(QLatin1StringView ascii) {
    if (direct_)
        addBytes(ascii.data(), ascii.size());
    else
        text_ += ascii;
}

void RecordBytes::addWhole(int64_t value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    addAscii(QLatin1StringView(digits, end - digits));
}

void RecordBytes::addText(QStringView value) {
    if (!direct_) {
        appendEscaped(text_, value);
        return;
    }
    // Most values are ASCII without an escape: their characters are their bytes.
    const char16_t* units = value.utf16();
    const qsizetype n = value.size();
    char* out = room(n);
    qsizetype i = 0;
    for (; i < n && units[i] < 0x80 && !needsEscape(units[i]); ++i)
        out[i] = char(units[i]);
    if (i == n) {
        used_ += n;
        return;
    }
    escaped_.resize(0);
    appendEscaped(escaped_, value);
    const QByteArray bytes =
        isAsciiText(escaped_) ? escaped_.toLatin1() : encoder_.encode(escaped_);
    addBytes(bytes.constData(), bytes.size());
}

void RecordBytes::truncate(qsizetype size) {
    if (direct_)
        used_ = std::min(used_, size);
    else
        text_.truncate(size);
}

QByteArrayView RecordBytes::take() {
    if (direct_) {
        const QByteArrayView made(bytes_.constData(), used_);
        used_ = 0;
        return made;
    }
    // Text of ASCII alone needs no converter; anything else is converted as a whole block.
    taken_ = isAsciiText(text_) ? text_.toLatin1() : EncodeCodePage(text_, encoder_.codePage());
    text_.resize(0);
    return taken_;
}

int WriteRecordFile(const QStringList& columns, RecordRows& source, const RecordFileOut& out,
                    const QByteArray& codePage, const std::function<void()>& rowDone) {
    RecordBytes line(codePage);
    // What goes before each value: `{"name":"` for the first column, `","name":"` for the
    // others, so that a row is its values between these and a closing `"}`.
    std::vector<RecordBytes::Constant> before;
    for (qsizetype c = 0; c < columns.size(); ++c)
        before.push_back(line.constant((c == 0 ? u"{\""_s : u"\",\""_s) + columns[c] + u"\":\""_s));
    const auto flush = [&] {
        if (!out(line.take())) throw DbError(ProgramText(3113).toStdString());
    };
    constexpr qsizetype BlockSize = 1 << 18;
    int rows = 0;
    try {
        while (source.next()) {
            // A row goes into the block as it is read; one that fails part-way is taken out
            // again, as if it had never been read.
            const qsizetype mark = line.size();
            try {
                line.addAscii(rows == 0 ? "[\r\n"_L1 : ",\r\n"_L1);
                for (size_t c = 0; c < before.size(); ++c) {
                    line.add(before[c]);
                    source.appendValue(int(c), line);
                }
                line.addAscii(before.empty() ? "{}\r\n"_L1 : "\"}\r\n"_L1);
            } catch (...) {
                line.truncate(mark);
                throw;
            }
            if (line.size() >= BlockSize) flush();
            ++rows;
            if (rowDone) rowDone();
        }
        if (rows > 0) line.addAscii("]\r\n"_L1);
        flush();
    } catch (...) {
        // What was gathered before the failure still reaches the file.
        try {
            flush();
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
