#include "listwriter.h"

#include "csvline.h"
#include "listcolumns.h"

#include "core/services/convert.h"
#include "core/services/textcodec.h"
#include "core/services/wholefile.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

const QString CsvLineEnd = u"\r\n"_s;

// Appends `field` of each column the run's settings keep, separated by commas: the header
// and every row leave out the same optional columns.
template <class Field>
void appendColumnFields(QString& line, const ListLayout& layout, const ListTexts& texts,
                        Field field) {
    bool first = true;
    for (const ListColumn& c : layout.columns) {
        if (c.present && !c.present(texts.settings())) continue;
        if (!first) line += u',';
        first = false;
        field(c);
    }
}

QString exportError(int kind, const QString& path) {
    return u"ExportToFileError---"_s + QString::number(kind) + u"--"_s + path;
}

// The message of a file that failed, and why.
QString exportError(int kind, const QString& path, const QString& reason) {
    return exportError(kind, path) + u": "_s + reason;
}

QString listFileError(const QString& path, const QString& reason) {
    return u"ExportToFileListError--"_s + path + u": "_s + reason;
}

// Lines are gathered in one buffer, whose room is kept from block to block, and written in
// blocks through one converter to a whole-file writer; a failed write ends the file.
class LineFile {
public:
    LineFile(WholeFileWriter& file, QByteArray codePage)
        : file_(file), encoder_(std::move(codePage)) {
        buffer_.reserve(BlockSize + BlockSize / 8);
    }
    // False once the file could not be made or a write failed.
    bool ok() const { return file_.ok(); }
    QString errorString() const { return file_.errorString(); }
    // The text being gathered: a line goes in whole, then lineDone() ends it.
    QString& buffer() { return buffer_; }
    bool lineDone() {
        buffer_ += CsvLineEnd;
        return buffer_.size() < BlockSize || flush();
    }
    bool add(const QString& line) {
        buffer_ += line;
        return lineDone();
    }
    bool flush() {
        file_.append(encoder_.encode(buffer_));
        buffer_.resize(0);
        return file_.ok();
    }
    // The rest of the lines, then the file synced and closed.
    bool finish() { return flush() && file_.finish(); }

private:
    static constexpr qsizetype BlockSize = 1 << 20;
    WholeFileWriter& file_;
    CodePageEncoder encoder_;
    QString buffer_;
};

// Appends the data line of a row to `line`; false, with nothing appended, when the row's
// record is not written. A record that cannot be written throws RowError and leaves `line`
// as it was.
bool appendRowLine(QString& line, const Codeplug& cp, ListKind kind, int row, ListTexts& texts) {
    const ListLayout& layout = GetListLayout(kind);
    const int index = row - 1;
    if (layout.inUse && !layout.inUse(cp, index)) return false;
    const RowSource source{cp, index, texts};
    const qsizetype mark = line.size();
    try {
        appendColumnFields(line, layout, texts,
                           [&](const ListColumn& c) { AppendQuotedField(line, c.value(source)); });
    } catch (const RowError&) {
        line.truncate(mark);
        throw;
    }
    if (layout.rowEndsWithComma) line += u',';
    return line.size() > mark;
}

} // namespace

QString GetListHeaderLine(ListKind kind, ListTexts& texts) {
    const ListLayout& layout = GetListLayout(kind);
    QString line;
    appendColumnFields(line, layout, texts, [&](const ListColumn& c) {
        AppendQuotedField(line, c.caption(texts));
        line += c.captionSuffix;
    });
    if (layout.headerEndsWithComma) line += u',';
    return line;
}

QString GetListHeaderLine(int kind, const CsvSettings& settings) {
    const auto k = ListKindFromNumber(kind);
    if (!k) return {};
    ListTexts texts(settings);
    return GetListHeaderLine(*k, texts);
}

QString GetListRowLine(const Codeplug& cp, ListKind kind, int row, ListTexts& texts) {
    QString line;
    appendRowLine(line, cp, kind, row, texts);
    return line;
}

namespace {

// Writes the file of a kind into `out` and finishes it, ready to be put in place.
ExportResult writeListFile(const Codeplug& cp, int kind, const QString& path,
                           const CsvSettings& settings, WholeFileWriter& out) {
    const auto k = ListKindFromNumber(kind);
    if (!k) return {false, exportError(kind, path)};
    LineFile file(out, settings.codePage);
    if (!file.ok()) return {false, exportError(kind, path, file.errorString())};
    ListTexts texts(settings);
    bool ok = file.add(GetListHeaderLine(*k, texts));
    try {
        const int rows = ListRowCount(*k);
        for (int row = 1; ok && row <= rows; ++row)
            if (appendRowLine(file.buffer(), cp, *k, row, texts)) ok = file.lineDone();
    } catch (const RowError& e) {
        return {false, exportError(kind, path, QString::fromUtf8(e.what()))};
    }
    if (ok && file.finish()) return {};
    return {false, exportError(kind, path, file.errorString())};
}

} // namespace

ExportResult ExportToFile(const Codeplug& cp, int kind, const QString& path,
                          const CsvSettings& settings) {
    if (!ListKindFromNumber(kind)) return {false, exportError(kind, path)};
    // A file that fails is never committed: the earlier one at the path stays as it was.
    WholeFileWriter file(path);
    ExportResult r = writeListFile(cp, kind, path, settings, file);
    if (r.ok && !file.commit()) r = {false, exportError(kind, path, file.errorString())};
    return r;
}

QString SafeListFileName(const QString& caption, int kind) {
    static const QString forbidden = u"&/\\:*?\"<>| "_s;
    QString name;
    for (const QChar c : caption) {
        if (forbidden.contains(c) || c.category() == QChar::Other_Control) continue;
        // No run of dots, and none in front: a name never climbs out of its folder.
        if (c == u'.' && (name.isEmpty() || name.endsWith(u'.'))) continue;
        name += c;
    }
    while (name.endsWith(u'.'))
        name.chop(1);
    if (name.isEmpty()) name = u"List"_s + QString::number(kind);
    return name + u".CSV"_s;
}

ListSetTable BuildListSetTable() {
    ListSetTable table;
    QSet<QString> taken;
    for (int kind = 0; kind < ListKindCount; ++kind) {
        QString name = SafeListFileName(ListKindCaption(ListKind(kind)), kind);
        if (taken.contains(name.toUpper())) name.insert(name.size() - 4, QString::number(kind));
        taken.insert(name.toUpper());
        table.push_back({kind, name});
    }
    return table;
}

QByteArray ListSetFileBytes(const ListSetTable& table, const QByteArray& codePage) {
    QString text = QString::number(table.size()) + CsvLineEnd;
    for (const ListSetEntry& e : table)
        text += QString::number(e.kind) + u","_s + u'"' + e.fileName + u'"' + CsvLineEnd;
    return EncodeCodePage(text, codePage);
}

ListExportResult ExportList(const Codeplug& cp, const ListSetTable& table, const QString& path,
                            const CsvSettings& settings) {
    ListExportResult result;
    // Every entry is written before any takes the place of its earlier file, and the list
    // file goes last: a set that fails or is cut off leaves the earlier set whole. The list
    // file is made first, so that one which cannot be made stops before any entry is written.
    WholeFileSet set(path);
    set.list().append(ListSetFileBytes(table, settings.codePage));
    if (!set.list().ok()) {
        result.listFileOk = false;
        result.listFileMessage = listFileError(path, set.list().errorString());
        return result;
    }
    const QString folder = GetPathFolder(path);
    for (const ListSetEntry& e : table) {
        const QString file = folder + u'/' + e.fileName;
        const ExportResult r = writeListFile(cp, e.kind, file, settings, set.add(file));
        if (!r.ok) result.failedEntries.append(r.message);
    }
    if (!result.failedEntries.isEmpty() || set.commit()) return result;
    if (set.failedPath() == path) {
        result.listFileOk = false;
        result.listFileMessage = listFileError(path, set.errorString());
    } else {
        for (const ListSetEntry& e : table)
            if (folder + u'/' + e.fileName == set.failedPath())
                result.failedEntries.append(
                    exportError(e.kind, set.failedPath(), set.errorString()));
    }
    return result;
}

} // namespace hrx
