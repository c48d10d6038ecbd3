#include "csvline.h"

#include "core/records/fixedtext.h"

using namespace Qt::StringLiterals;

namespace hrx {

void AppendQuotedField(QString& line, const QString& text) {
    line += u'"';
    if (!text.contains(u'"')) {
        line += text;
    } else {
        for (const QChar c : text) {
            if (c == u'"') line += u'"';
            line += c;
        }
    }
    line += u'"';
}

QString QuoteCsvField(const QString& text) {
    QString out;
    AppendQuotedField(out, text);
    return out;
}

SplitLine SplitListLine(const QString& line, ListKind kind) {
    SplitLine result;
    SplitListLine(line, kind, result);
    return result;
}

void SplitListLine(const QString& line, ListKind kind, SplitLine& into) {
    into.tooManyFields = false;
    into.fixedContactLayout = false;
    QStringList& fields = into.fields;
    qsizetype count = 0; // the fields of this line so far
    const auto done = [&fields, &count] { fields.resize(count); };
    if (kind == ListKind::RxContacts && line.size() > MaxRxContactLineLength) {
        into.fixedContactLayout = true;
        done();
        return;
    }
    // Each field is made in the text of the field that stood at its place in the line before,
    // whose room it keeps: half a million lines are split without a text for each field.
    const auto next = [&fields, &count]() -> QString& {
        if (count == fields.size()) fields.emplace_back();
        QString& field = fields[count];
        field.resize(0);
        return field;
    };
    // Counts the field just ended; past the most fields a line may hold, the line is cut there
    // and marked, and false ends the split.
    const auto countField = [&into, &count, &done] {
        if (++count <= MaxListLineFields) return true;
        count = MaxListLineFields;
        into.tooManyFields = true;
        done();
        return false;
    };
    // The text between two special characters goes into the field as one run, not a
    // character at a time.
    const QChar* data = line.constData();
    const qsizetype n = line.size();
    QString* current = &next();
    qsizetype run = 0; // where the run not yet in the current field starts
    int quotes = 0;    // the double quotes seen in the current field
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = data[i];
        if (c != u'"' && c != u',') continue;
        if (c == u',' && quotes % 2 == 1) continue; // a comma inside quotes is text
        current->append(data + run, i - run);
        run = i + 1;
        if (c == u'"') {
            ++quotes;
            // The first quote opens the field and the second closes it; every further odd
            // one is a doubled quote inside it.
            if (quotes != 1 && quotes % 2 == 1) *current += c;
            continue;
        }
        quotes = 0;
        if (!countField()) return;
        current = &next();
    }
    current->append(data + run, n - run);
    if (!countField()) return;
    *current = CutNull(*current);
    done();
}

QString TooManyFieldsMessage(const QString& line) {
    return u"Data Error,"_s + line;
}

QStringList SplitCsvLines(const QString& text, int* openQuoteLine) {
    QStringList lines;
    QString current;
    bool inQuotes = false;
    int line = 1; // the line of the text being read, line breaks inside quotes counted
    OpenQuote open;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == u'"') {
            inQuotes = !inQuotes;
            if (inQuotes) open.opened(line);
        }
        const bool crlf = c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n';
        if (crlf || c == u'\n') {
            if (inQuotes) open.holdsBreak();
            ++line;
        }
        if (!inQuotes && (crlf || c == u'\n')) {
            lines.append(current);
            current.clear();
            open = {};
            if (crlf) ++i;
            continue;
        }
        current += c;
        if (crlf) current += text.at(++i);
    }
    if (!current.isEmpty()) lines.append(current);
    if (openQuoteLine) *openQuoteLine = inQuotes ? open.line() : 0;
    return lines;
}

} // namespace hrx
