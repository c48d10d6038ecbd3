#include "listimport.h"

#include "csvline.h"
#include "importfields.h"
#include "importtext.h"
#include "listcolumns.h"

#include "core/lists/lookups.h"
#include "core/records/fixedtext.h"
#include "core/services/convert.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// The fixed seven-field contact layout: Radio ID, Callsign, Name, City, State, Country,
// Remarks, stored as the contact columns 1 to 7.
constexpr int FixedLayoutFields = 7;

// True for a field that TrimNull leaves empty: blanks up to its end or its first NUL.
bool isEmptyField(const QString& field) {
    for (const QChar c : field) {
        if (c == u'\0') return true;
        if (c != u' ') return false;
    }
    return true;
}

bool allEmpty(const QStringList& fields) {
    return std::all_of(fields.begin(), fields.end(), isEmptyField);
}

// The fields up to the last one that holds something.
int usedFieldCount(const QStringList& fields) {
    int n = int(fields.size());
    while (n > 0 && isEmptyField(fields[n - 1]))
        --n;
    return n;
}

bool isDownloadedList(const QString& path) {
    return path.endsWith(u".cgi"_s, Qt::CaseSensitive);
}

// The longest line of a list file, in bytes: a received-contact line is read up to
// MaxRxContactLineLength characters, and the lines of the other lists, whose fields hold
// shorter texts, are shorter still. A character takes at most three bytes (in UTF-8; one or
// two in a code page), and the line end two more.
constexpr qint64 LongestListLineBytes = 3 * qint64(MaxRxContactLineLength) + 2;

// The largest list file of a kind: its header and a line for each of the list's rows, the
// downloaded lists' records taking no more.
qint64 largestListFileBytes(ListKind kind) {
    return (ListRowCount(kind) + 1) * LongestListLineBytes;
}

// The largest list set: its count and an entry for each kind, a list number and a path of at
// most 4096 bytes, four times over for entries named twice and the blanks around them.
constexpr qint64 LargestListSetBytes = 4 * (ListKindCount + 1) * (4096 + 16);

// Why a list file could not be opened: what is no regular file, or larger than any of its kind,
// by name; else as ever.
QString openRefusal(const QString& path, const FileCheck& check) {
    if (check.named()) return FileRefusalText(path, check);
    return u"the file cannot be opened"_s;
}

} // namespace

struct ListImport::File {
    ListKind kind{};
    QString path;
    int rowCount = 0;
    std::vector<int> map; // the column id of each header position; -1 not read
    bool sameName = false;
    bool wideGroups = false;
    bool fixedLayout = false;
    int counter = 0;      // lines (or records) read, the header being line 0: the next row
    int line = 0;         // the line (or record) of the file being read, for messages
    int headerFields = 0; // the fields of the header, and those up to its last caption
    int headerUsed = 0;
    int steps = 0;
    ImportTextFile text;
};

ListImport::ListImport(const Codeplug& cur, ImportQuestions& questions, ImportProgress& progress,
                       const CsvSettings& settings, ImportFieldStore store)
    : cur_(cur), questions_(questions), progress_(progress),
      store_(store ? std::move(store) : ImportFieldStore(StoreListField)),
      buffers_(std::make_unique<ImportBuffers>()), texts_(settings),
      conflicts_(ConflictRecords(*buffers_), settings) {}

ListImport::~ListImport() = default;

void ListImport::begin() {
    conflictStopShown_ = false;
    duplicateNameAsked_ = false;
    duplicateNames_ = DuplicateNames::Undecided;
    conflicts_.beginImport();
    InitImportBuffers(*buffers_, cur_);
}

QString ListImport::lineError(const File& f, const QString& what) const {
    return u"%1, line %2: %3"_s.arg(f.path).arg(f.line).arg(what);
}

ImportFileResult ListImport::importFile(int kind, const QString& path) {
    const auto k = ListKindFromNumber(kind);
    if (!k) {
        return {ImportFileOutcome::Skipped,
                0,
                u"ImportFromFileError---%1--%2: no list of this number"_s.arg(kind).arg(path),
                {}};
    }
    File f;
    f.kind = *k;
    f.path = path;
    f.rowCount = ListRowCount(*k);
    f.sameName = texts_.settings().sameName;
    const ImportFileResult r = readFile(f);
    // A file of fewer rows than its list (or one skipped) leaves the rest of its stage.
    if (r.goesOn() && f.steps < f.rowCount) progress_.nextStage();
    return r;
}

ImportFileResult ListImport::headerRefused(File& f, const QString& what) {
    // The file is passed over: nothing of it is imported (ImportFileOutcome::NotAccepted).
    buffers_->imported[size_t(KindNumber(f.kind))] = false;
    return {ImportFileOutcome::NotAccepted,
            0,
            u"ImportFromFileError---%1--%2: line %3: %4"_s.arg(KindNumber(f.kind))
                .arg(f.path)
                .arg(f.line)
                .arg(what),
            {}};
}

ImportFileResult ListImport::readFile(File& f) {
    const auto failed = [&f](const QString& what) {
        return ImportFileResult{
            ImportFileOutcome::Failed,
            f.steps,
            u"ImportFromFileError---%1--%2: %3"_s.arg(KindNumber(f.kind)).arg(f.path, what),
            {}};
    };
    f.map.assign(size_t(GetListColumnMapSize(f.kind, f.sameName)), -1);
    conflicts_.beginFile();
    if (const FileCheck check =
            f.text.open(f.path, texts_.settings().codePage, largestListFileBytes(f.kind));
        !check)
        return failed(openRefusal(f.path, check));
    if (f.kind == ListKind::RxContacts) {
        // Half a million records are about to be written, each first touch of a page a
        // fault: large pages make one fault of many, and take memory only where written.
        auto& list = buffers_->lists.RxContacts;
        PreferLargePages(list.first(0), sizeof(Contacts) * size_t(list.size()));
    }
    ImportFileResult r = isDownloadedList(f.path) ? readDownloaded(f) : readCsv(f);
    if (r.outcome == ImportFileOutcome::Read && f.fixedLayout) r = readFixedLayout(f);
    if (f.text.failed()) return failed(u"the file cannot be read"_s);
    return r;
}

bool ListImport::isHeaderLine(File& f, const QString& line) {
    const ListColumnIds ids(f.kind, texts_, f.wideGroups);
    int used = 0;
    int captions = 0;
    for (const QString& field : SplitListLine(line, f.kind).fields) {
        if (isEmptyField(field)) continue;
        ++used;
        if (ids.of(field) >= 0) ++captions;
    }
    // A record may hold a text that happens to be a caption ("City"); a header of another
    // version may hold a caption this one does not know.
    return 2 * captions > used;
}

void ListImport::setDefaultContactColumns(File& f) {
    for (int p = 0; p < FixedLayoutFields; ++p)
        f.map[size_t(p)] = p + 1;
}

QString ListImport::mapHeader(File& f, const QStringList& fields) {
    const int n = int(fields.size());
    const int mapped = std::min(n, int(f.map.size()));
    const ListColumnIds ids(f.kind, texts_, f.wideGroups);
    for (int p = 0; p < mapped; ++p)
        f.map[size_t(p)] = ids.of(fields[p]);
    const bool anyData = std::any_of(f.map.begin(), f.map.end(), [](int id) { return id > 0; });
    if (!anyData && f.kind == ListKind::RxContacts && n == FixedLayoutFields) {
        // No caption at all: a headerless contact file whose first line is a record.
        f.fixedLayout = true;
        setDefaultContactColumns(f);
        f.headerFields = f.headerUsed = FixedLayoutFields;
        return {};
    }
    for (int p = 0; p < n; ++p) {
        if (isEmptyField(fields[p])) continue;
        const QString caption = TrimNull(fields[p]);
        if (p >= mapped)
            return u"column %1 \"%2\" is beyond the %3 columns read for this list"_s.arg(p + 1)
                .arg(caption)
                .arg(mapped);
        const int id = f.map[size_t(p)];
        if (id < 0)
            return u"column %1 \"%2\" is not a column of this list"_s.arg(p + 1).arg(caption);
        // Two columns of one caption (language texts that are alike) would fill one field.
        for (int q = 0; q < p; ++q)
            if (f.map[size_t(q)] == id)
                return u"columns %1 and %2 are both \"%3\""_s.arg(q + 1).arg(p + 1).arg(caption);
    }
    if (!anyData) return u"the header names no data column of this list"_s;
    f.headerFields = n;
    f.headerUsed = usedFieldCount(fields);
    return {};
}

ImportFileResult ListImport::storeRow(File& f, QStringList& fields, bool conflictPass) {
    const auto failed = [&](const QString& what) {
        return ImportFileResult{ImportFileOutcome::Failed, f.steps, lineError(f, what), {}};
    };
    const int n = std::min(int(fields.size()), int(f.map.size()));
    int row = f.counter;
    for (int p = 0; p < n; ++p) {
        if (f.map[size_t(p)] != 0) continue;
        const int given = GetImportRowIndex(f.kind, fields[p]);
        if (given > 0) row = given;
        break;
    }
    if (conflictPass) {
        for (int p = 0; p < n; ++p) {
            Conflict c;
            try {
                c = conflicts_.check(f.kind, row, f.map[size_t(p)], fields[p]);
            } catch (const ImportValueError& e) {
                return failed(QString::fromUtf8(e.what()));
            }
            if (c.kind == ConflictCase::IdTaken) {
                questions_.tell(GetImportConflictText(ConflictCase::IdTaken));
                conflictStopShown_ = true;
                return {ImportFileOutcome::Refused,
                        f.steps,
                        lineError(f, u"the row conflicts with a row imported before"_s),
                        {}};
            }
            if (c.kind != ConflictCase::NameTaken) continue;
            if (!duplicateNameAsked_) {
                duplicateNameAsked_ = true;
                if (!questions_.askYesNo(GetImportConflictText(ConflictCase::NameTaken)))
                    return {ImportFileOutcome::Refused,
                            f.steps,
                            lineError(f, u"the name is already imported"_s),
                            {}};
                duplicateNames_ = questions_.askYesNo(GetImportConflictText(ConflictCase::Rename))
                                      ? DuplicateNames::Rename
                                      : DuplicateNames::Keep;
            }
            if (duplicateNames_ != DuplicateNames::Rename) continue;
            // The name column (which for a channel is not the column that found the repeat).
            int q = p;
            for (int i = 0; i < n; ++i)
                if (f.map[size_t(i)] == c.renameColumn) q = i;
            fields[q] = conflicts_.uniqueName(f.kind, fields[q]);
        }
    }
    for (int p = 0; p < n; ++p) {
        const int id = f.map[size_t(p)];
        if (id <= 0) continue;
        const QString error = store_(*buffers_, texts_, f.kind, row, id, fields[p]);
        if (!error.isEmpty()) return failed(error);
    }
    return {};
}

ImportFileResult ListImport::readCsv(File& f) {
    const auto failed = [&](const QString& what) {
        return ImportFileResult{ImportFileOutcome::Failed, f.steps, lineError(f, what), {}};
    };
    const bool contacts = f.kind == ListKind::RxContacts;
    // One data line: stored, or nothing when all its fields are empty; counted either way.
    const auto dataLine = [&](SplitLine& split) -> ImportFileResult {
        if (split.tooManyFields)
            return failed(u"the line has more than %1 fields"_s.arg(MaxListLineFields));
        if (!allEmpty(split.fields)) {
            const int count = int(split.fields.size());
            if (count < f.headerUsed || usedFieldCount(split.fields) > f.headerFields)
                return failed(u"the line has %1 fields where the header has %2"_s.arg(count).arg(
                    f.headerFields));
            for (int p = 0; p < count; ++p) {
                const bool read = p < int(f.map.size()) && f.map[size_t(p)] >= 0;
                if (!read && !isEmptyField(split.fields[p]))
                    return failed(u"column %1 holds \"%2\" under no caption"_s.arg(p + 1).arg(
                        split.fields[p]));
            }
            const ImportFileResult r = storeRow(f, split.fields, !contacts);
            if (r.outcome != ImportFileOutcome::Read) return r;
        }
        progress_.step();
        ++f.steps;
        ++f.counter;
        return {};
    };
    ImportTextFile::Line line;
    SplitLine split; // a data line's fields, their room kept from line to line
    const qsizetype limit = contacts ? MaxRxContactLineLength : 0;
    // A double quote that is never closed took the rest of the file into its line.
    const auto openQuote = [&f](const ImportTextFile::Line& l) {
        f.line = l.openQuoteLine;
        return u"a double quote opened on this line is never closed"_s;
    };
    while (f.counter <= f.rowCount && f.text.readLine(line, limit)) {
        f.line = line.number;
        if (line.text.isEmpty() && !line.tooLong) continue;
        if (f.counter == 0) {
            // A received-contact file whose first line is too long for a header, or ends with
            // (or holds) a lone LF and is no header, is the headerless layout of records
            // separated by LF: the fixed-layout pass reads it from its start. A first line of
            // the list's own captions is its header, whatever its line end.
            const bool lfRecords = line.endedByLf || line.text.contains(u'\n');
            if (contacts && (line.tooLong || (lfRecords && !isHeaderLine(f, line.text)))) {
                f.fixedLayout = true;
                setDefaultContactColumns(f);
                buffers_->imported[size_t(KindNumber(f.kind))] = true;
                f.counter = 1;
                return {};
            }
            if (line.openQuoteLine > 0) return headerRefused(f, openQuote(line));
            f.wideGroups = IsWideGroupListHeader(f.kind, line.text);
            buffers_->groupListWide = f.wideGroups;
            if (f.wideGroups)
                f.map.assign(size_t(GetListColumnMapSize(f.kind, f.sameName, true)), -1);
            SplitListLine(line.text, f.kind, split);
            if (split.tooManyFields)
                return headerRefused(
                    f, u"the header has more than %1 fields"_s.arg(MaxListLineFields));
            const QString error = mapHeader(f, split.fields);
            if (!error.isEmpty()) return headerRefused(f, error);
            buffers_->imported[size_t(KindNumber(f.kind))] = true;
            f.counter = 1;
            if (f.fixedLayout) {
                // Seven fields and no caption: the line is the first record.
                f.fixedLayout = false;
                const ImportFileResult r = dataLine(split);
                if (r.outcome != ImportFileOutcome::Read) return r;
            }
            continue;
        }
        if (line.openQuoteLine > 0) return failed(openQuote(line));
        if (line.tooLong)
            return failed(u"the line is longer than %1 characters"_s.arg(MaxRxContactLineLength));
        SplitListLine(line.text, f.kind, split);
        const ImportFileResult r = dataLine(split);
        if (r.outcome != ImportFileOutcome::Read) return r;
    }
    ImportFileResult r{ImportFileOutcome::Read, f.steps, {}, {}};
    if (f.counter > f.rowCount) {
        // Lines beyond the list's rows are not read; say so when there are any.
        while (f.text.readLine(line, 1)) {
            if (line.text.isEmpty() && !line.tooLong) continue;
            r.note = u"%1: the lines after line %2 are beyond the %3 rows of the list and were "
                     u"not read"_s.arg(f.path)
                         .arg(f.line)
                         .arg(f.rowCount);
            break;
        }
    }
    return r;
}

ImportFileResult ListImport::readDownloaded(File& f) {
    const auto failed = [&](const QString& what) {
        return ImportFileResult{ImportFileOutcome::Failed, f.steps, lineError(f, what), {}};
    };
    static const QString separator = u"<br/>"_s;
    const bool contacts = f.kind == ListKind::RxContacts;
    QStringList fields;
    QString item;
    while (f.counter <= f.rowCount && !f.fixedLayout && f.text.readItem(item)) {
        if (!item.contains(separator)) {
            fields.append(item);
            if (fields.size() >= MaxListLineFields) {
                f.line = f.counter + 1;
                return failed(u"the record has %1 fields without an end"_s.arg(MaxListLineFields));
            }
            continue;
        }
        const QStringList parts = item.split(separator, Qt::KeepEmptyParts, Qt::CaseInsensitive);
        fields.append(parts.first());
        f.line = f.counter + 1;
        if (f.counter == 0) {
            const QString error = mapHeader(f, fields);
            if (!error.isEmpty()) return headerRefused(f, error);
            buffers_->imported[size_t(KindNumber(f.kind))] = true;
        } else {
            const ImportFileResult r = storeRow(f, fields, !contacts);
            if (r.outcome != ImportFileOutcome::Read) return r;
            progress_.step();
            ++f.steps;
        }
        fields = QStringList{parts.value(1)};
        ++f.counter;
    }
    // A last record without its separator is not stored.
    return {ImportFileOutcome::Read, f.steps, {}, {}};
}

ImportFileResult ListImport::readFixedLayout(File& f) {
    if (!f.text.rewind())
        return {ImportFileOutcome::Failed, f.steps, lineError(f, u"the file cannot be read"_s), {}};
    // The text after the LF that ended the last record: the next record's first field.
    std::optional<QString> pending;
    QStringList fields;
    QString item;
    f.line = 0;
    while (f.counter <= f.rowCount && !f.text.atEnd()) {
        fields.clear();
        if (pending) fields.append(*pending);
        while (fields.size() < FixedLayoutFields && f.text.readItem(item))
            fields.append(item);
        // The end of the file inside a record: the partial record is dropped.
        if (fields.size() < FixedLayoutFields) break;
        pending.reset();
        qsizetype lf = fields[6].indexOf(u'\n');
        if (lf >= 0) {
            pending = fields[6].mid(lf + 1);
            fields[6].truncate(lf);
        } else {
            while (f.text.readItem(item)) {
                lf = item.indexOf(u'\n');
                if (lf >= 0) {
                    pending = item.mid(lf + 1);
                    break;
                }
            }
        }
        ++f.line;
        if (!allEmpty(fields)) {
            for (int p = 0; p < FixedLayoutFields; ++p) {
                const int id = f.map[size_t(p)];
                if (id <= 0) continue;
                const QString error = store_(*buffers_, texts_, f.kind, f.counter, id, fields[p]);
                if (!error.isEmpty())
                    return {ImportFileOutcome::Failed,
                            f.steps,
                            u"%1, record %2: %3"_s.arg(f.path).arg(f.line).arg(error),
                            {}};
            }
        }
        progress_.step();
        ++f.steps;
        ++f.counter;
    }
    return {ImportFileOutcome::Read, f.steps, {}, {}};
}

ListSetResult ListImport::importList(const QString& path) {
    ListSetResult result;
    const auto fail = [&](const QString& what) {
        result.message = u"ImportFromFileListError: %1: %2"_s.arg(path, what);
        return result;
    };
    ImportTextFile set;
    if (const FileCheck check = set.open(path, texts_.settings().codePage, LargestListSetBytes);
        !check)
        return fail(openRefusal(path, check));
    // Items on lines of their own: an editor may have saved the lines with LF ends.
    const auto next = [&set](QString& item) {
        return set.readItem(item, ImportTextFile::LoneLf::Separates);
    };
    QString item;
    bool number = false;
    const int count = next(item) ? item.trimmed().toInt(&number) : 0;
    if (!number || count < 1) return fail(u"the file names no lists"_s);
    // Every entry is checked before the first file is read.
    std::vector<ImportedFile> entries;
    for (int i = 1; i <= count; ++i) {
        ImportedFile e;
        QString name;
        if (!next(item) || !next(name)) {
            if (set.failed()) return fail(u"the file cannot be read"_s);
            return fail(u"the file ends before entry %1"_s.arg(i));
        }
        e.kind = item.trimmed().toInt(&number);
        if (!number) return fail(u"the list number of entry %1 is no number"_s.arg(i));
        QString error;
        e.path = ResolveListSetPath(path, name, &error);
        if (e.path.isEmpty()) return fail(u"entry %1 \"%2\": %3"_s.arg(i).arg(name, error));
        entries.push_back(std::move(e));
    }
    progress_.reset();
    for (const ImportedFile& e : entries) {
        const auto k = ListKindFromNumber(e.kind);
        progress_.addStage(k ? ListRowCount(*k) : 0);
    }
    progress_.start(texts_.other(30603));
    for (ImportedFile& e : entries) {
        e.result = importFile(e.kind, e.path);
        // A file of the set that cannot be read at all refuses the set as a whole.
        const bool goesOn = e.result.goesOn() && e.result.outcome != ImportFileOutcome::NotAccepted;
        result.files.push_back(e);
        if (!goesOn) {
            progress_.end();
            result.message = u"ImportFromFileListError"_s;
            return result;
        }
    }
    result.ok = true;
    return result;
}

int GetImportRowIndex(ListKind kind, const QString& text) {
    const QString t = TrimNull(text);
    if (kind == ListKind::HotKeys) {
        for (int key = 1; key <= ListRowCount(kind); ++key)
            if (GetKeypadKeyText(key) == t) return key;
        // Else the row number the export writes.
    }
    double v = 0;
    if (!IsNumericText(t, &v) || v > ListRowCount(kind)) return -1;
    const auto row = RoundToInt32(v);
    return row && *row >= 1 ? *row : -1;
}

QString ResolveListSetPath(const QString& listFile, const QString& name, QString* error) {
    const QString folder = QDir::cleanPath(QFileInfo(listFile).absolutePath());
    QString entry = TrimNull(name);
    entry.replace(u'\\', u'/');
    const auto refuse = [error](const QString& why) {
        if (error) *error = why;
        return QString();
    };
    if (entry.isEmpty()) return refuse(u"no file name"_s);
    const QString resolved =
        QDir::cleanPath(QDir::isAbsolutePath(entry) ? entry : folder + u'/' + entry);
    const QString inside = folder.endsWith(u'/') ? folder : folder + u'/';
    if (!resolved.startsWith(inside))
        return refuse(u"the file is outside the folder of the list file"_s);
    // The name stays inside; the file it leads to must too, through any link on the way. A
    // name that leads to nothing is left to the read, which says that it cannot open it.
    const QFileInfo file(resolved);
    if (!file.exists()) return resolved;
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    const QString canonicalInside =
        canonicalFolder.endsWith(u'/') ? canonicalFolder : canonicalFolder + u'/';
    if (!file.canonicalFilePath().startsWith(canonicalInside))
        return refuse(u"the file is outside the folder of the list file"_s);
    if (!file.isFile()) return refuse(u"the entry names no file"_s);
    return file.canonicalFilePath();
}

} // namespace hrx
