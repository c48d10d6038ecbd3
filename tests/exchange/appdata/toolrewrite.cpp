/*
 * Turns the records of an exported file into the bytes another JSON tool would write for them.
 * ReadExportedRecords decodes the file, splits it at CR LF and parses each line that starts with a
 * brace into key and value pairs. WriteAsTool then lays those pairs out again as one array, with
 * blanks, key order, escapes and line ends taken from the ToolLayout. Values are unescaped on
 * reading and escaped anew on writing, so the two forms may differ in bytes but carry the same
 * text.
 */
#include "toolrewrite.h"

#include "core/services/textcodec.h"

#include <QStringList>

#include <algorithm>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace hrx::test {

namespace {

// `{"key":"value",...}`: keys without escapes, values with \" and \\ only.
ToolRecord ParseExportedRecord(const QString& line) {
    ToolRecord record;
    qsizetype i = 0;
    // Steps over one required character at `i`, the cursor all the parsing shares; another
    // character or the end of the line throws.
    const auto expect = [&](QChar c) {
        if (i >= line.size() || line.at(i) != c)
            throw std::logic_error("not a record line of the export: " + line.toStdString());
        ++i;
    };
    expect(u'{');
    while (i < line.size() && line.at(i) != u'}') {
        if (!record.empty()) expect(u',');
        expect(u'"');
        // Keys are cut at the next quote without a look at backslashes, which is why they must
        // hold no escapes.
        const qsizetype keyEnd = line.indexOf(u'"', i);
        const QString key = line.mid(i, keyEnd - i);
        i = keyEnd + 1;
        expect(u':');
        expect(u'"');
        QString value;
        for (;;) {
            qsizetype stop = i;
            while (stop < line.size() && line.at(stop) != u'"' && line.at(stop) != u'\\')
                ++stop;
            value += QStringView(line).sliced(i, stop - i);
            i = stop;
            // Stops at the closing quote, or at the end of a line cut short, where the check after
            // the loop throws.
            if (i + 1 >= line.size() || line.at(i) == u'"') break;
            value += line.at(i + 1); // the character after a backslash
            i += 2;
        }
        expect(u'"');
        record.emplace_back(key, value);
    }
    expect(u'}');
    return record;
}

void AppendToolString(QString& out, const QString& text, bool asciiOnly) {
    out += u'"';
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'"' || u == u'\\')
            out += u'\\' + QString(c);
        else if (u == u'\n')
            out += u"\\n"_s;
        else if (u == u'\r')
            out += u"\\r"_s;
        else if (u == u'\t')
            out += u"\\t"_s;
        else if (u < 0x20 || (asciiOnly && u > 0x7E))
            out += u"\\u"_s + QString::number(u, 16).rightJustified(4, u'0');
        else
            out += c;
    }
    out += u'"';
}

} // namespace

std::vector<ToolRecord> ReadExportedRecords(const QByteArray& bytes, const QByteArray& codePage) {
    std::vector<ToolRecord> records;
    for (const QString& line : DecodeCodePage(bytes, codePage).split(u"\r\n"_s))
        if (line.startsWith(u'{')) records.push_back(ParseExportedRecord(line));
    return records;
}

QByteArray WriteAsTool(const std::vector<ToolRecord>& records, const ToolLayout& layout) {
    const QString end = QString::fromLatin1(layout.lineEnd);
    // With an indent of 4, level 2 gives a line end and 8 blanks; with an indent of 0 nothing is
    // added at any level.
    const auto newLine = [&](int level) {
        return layout.indent == 0 ? QString() : end + QString(level * layout.indent, u' ');
    };
    // Between items: the separator alone on one line, "," and a new line when indented.
    const QString between = layout.indent == 0 ? QString::fromLatin1(layout.separator) : u","_s;
    QString out = u"["_s;
    for (size_t r = 0; r < records.size(); ++r) {
        // A copy, so that sorting leaves the caller's records in their order.
        ToolRecord record = records[r];
        if (layout.sortKeys)
            std::stable_sort(record.begin(), record.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
        if (r > 0) out += between;
        out += newLine(1) + u'{';
        for (size_t m = 0; m < record.size(); ++m) {
            if (m > 0) out += between;
            out += newLine(2);
            AppendToolString(out, record[m].first, layout.asciiOnly);
            out += QLatin1StringView(layout.colon);
            AppendToolString(out, record[m].second, layout.asciiOnly);
        }
        out += newLine(1) + u'}';
    }
    // Skipped for an empty list, which must come out as "[]" even when indented.
    if (!records.empty()) out += newLine(0);
    out += u']';
    if (layout.finalLineEnd) out += end;
    QByteArray bytes = out.toUtf8();
    if (layout.byteOrderMark) bytes.prepend("\xEF\xBB\xBF");
    return bytes;
}

} // namespace hrx::test
