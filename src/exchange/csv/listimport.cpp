#include "listimport.h"

#include "csvline.h"
#include "importfields.h"
#include "importtext.h"
#include "listcolumns.h"

#include "core/lists/lookups.h"
#include "core/records/fixedtext.h"
#include "core/services/convert.h"
#include "core/services/language.h"
#include "core/services/textcodec.h"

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
    return ProgramText(3002);
}

// A caption or cell as a message quotes it: a whole line taken for one caption would run
// past the message's edge.
QString quoted(const QString& text) {
    constexpr qsizetype Shown = 60;
    return text.size() > Shown ? text.left(Shown) + u'\u2026' : text;
}

// This program writes no U+FFFD: where a text holds one, another program read the file in the
// wrong character set and put it in place of what it could not read.
bool holdsUnreadable(const QString& text) {
    return text.contains(QChar::ReplacementCharacter);
}

// Whether the line, split at semicolons, is mostly captions of the kind: the header of a
// spreadsheet that separates its fields so.
bool isSemicolonHeader(const ListColumnIds& ids, const QString& line) {
    int used = 0;
    int captions = 0;
    for (QString field : line.split(u';')) {
        field = field.trimmed();
        if (field.size() >= 2 && field.startsWith(u'"') && field.endsWith(u'"'))
            field = field.mid(1, field.size() - 2);
        if (field.isEmpty()) continue;
        ++used;
        if (ids.of(field) >= 0) ++captions;
    }
    return used > 1 && 2 * captions > used;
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
    // The language the header was written in, and the code page the file is read in.
    ListTexts* texts = nullptr;
    QByteArray codePage;
    QStringList captions; // the header's fields, for messages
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
    return ProgramText(3005).arg(f.path, QString::number(f.line), what);
}

ListTexts& ListImport::textsOf(int language) {
    if (language == 0) return texts_;
    std::unique_ptr<ListTexts>& t = languageTexts_[size_t(language)];
    if (!t) t = std::make_unique<ListTexts>(texts_.settings(), language);
    return *t;
}

ImportFileResult ListImport::importFile(int kind, const QString& path) {
    const auto k = ListKindFromNumber(kind);
    if (!k) {
        return {ImportFileOutcome::Skipped,
                0,
                u"ImportFromFileError---%1--%2: "_s.arg(kind).arg(path) + ProgramText(3001),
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
            u"ImportFromFileError---%1--%2: "_s.arg(KindNumber(f.kind)).arg(f.path) +
                ProgramText(3004).arg(QString::number(f.line), what),
            {}};
}

ImportFileResult ListImport::readFile(File& f) {
    const auto failed = [&f](const QString& what) {
        return ImportFileResult{
            ImportFileOutcome::Failed,
            f.steps,
            u"ImportFromFileError---%1--%2: "_s.arg(KindNumber(f.kind)).arg(f.path) + what,
            {}};
    };
    f.map.assign(size_t(GetListColumnMapSize(f.kind, f.sameName)), -1);
    f.texts = &texts_;
    f.codePage = texts_.settings().codePage;
    conflicts_.beginFile();
    if (const FileCheck check = f.text.open(f.path, f.codePage, largestListFileBytes(f.kind));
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
    if (f.text.failed()) return failed(ProgramText(3003));
    // The names the file gives are compared with the texts of its language when applied.
    if (r.outcome == ImportFileOutcome::Read)
        buffers_->languages[size_t(KindNumber(f.kind))] = f.texts->language();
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
    // version may hold a caption this one does not know. Seven of the received contacts'
    // captions are fixed English texts: a header written in another language passes too, and
    // its language is found with the header.
    return 2 * captions > used;
}

bool ListImport::readAgainIn(File& f, const QByteArray& codePage, ImportTextFile::Line& line,
                             qsizetype limit) {
    if (codePage == f.codePage) return true;
    const int headerLine = line.number;
    f.codePage = codePage;
    if (!f.text.rewind(codePage)) return false;
    while (f.text.readLine(line, limit) && line.number < headerLine) {
    }
    return line.number == headerLine;
}

std::vector<ListImport::HeaderLanguage> ListImport::headerLanguages() const {
    // The current language first, read in the run's code page: a header that reads in it is
    // taken as before. Then the others, each in its own code page.
    const QByteArray& runCodePage = texts_.settings().codePage;
    std::vector<HeaderLanguage> languages{{0, runCodePage}};
    for (int language = 1; language <= 6; ++language) {
        const QByteArray codePage = LanguageCodePage(language);
        if (language == CurrentLanguage().index && codePage == runCodePage) continue;
        languages.push_back({language, codePage});
    }
    return languages;
}

QString ListImport::readHeader(File& f, ImportTextFile::Line& line, SplitLine& split,
                               qsizetype limit) {
    // Maps the header in one language; the header is read again when its code page differs.
    const auto mapIn = [&](const HeaderLanguage& language) -> QString {
        // The rest of the file is read in the language's code page, the header again too.
        if (!readAgainIn(f, language.codePage, line, limit)) return ProgramText(3003);
        ListTexts& texts = textsOf(language.language);
        f.texts = &texts;
        f.fixedLayout = false;
        f.wideGroups = IsWideGroupListHeader(f.kind, line.text, texts);
        buffers_->groupListWide = f.wideGroups;
        f.map.assign(size_t(GetListColumnMapSize(f.kind, f.sameName, f.wideGroups)), -1);
        SplitListLine(line.text, f.kind, split);
        if (split.tooManyFields) return ProgramText(3011).arg(MaxListLineFields);
        return mapHeader(f, split.fields);
    };
    const std::vector<HeaderLanguage> languages = headerLanguages();
    QString firstError;
    bool fixedLayout = false; // the current language takes the line for a headerless record
    bool semicolons = false;
    // The language whose captions most header fields are: the code page a field that could
    // not be read is named by.
    int bestMatched = -1;
    QByteArray bestCodePage = f.codePage;
    int unreadable = -1; // the first field that could not be read
    QString unreadableCaption;
    for (const HeaderLanguage& language : languages) {
        const QString error = mapIn(language);
        if (error.isEmpty() && !f.fixedLayout) {
            f.captions = split.fields;
            return {};
        }
        if (error.isEmpty()) {
            // Seven fields without a caption of this language may be a header of another.
            fixedLayout = true;
            continue;
        }
        if (firstError.isEmpty()) firstError = error;
        for (int p = 0; p < int(split.fields.size()) && unreadable < 0; ++p)
            if (holdsUnreadable(split.fields[p])) {
                unreadable = p;
                unreadableCaption = quoted(TrimNull(split.fields[p]));
            }
        const int matched =
            int(std::count_if(f.map.begin(), f.map.end(), [](int id) { return id >= 0; }));
        if (matched > bestMatched) {
            bestMatched = matched;
            bestCodePage = language.codePage;
        }
        semicolons = semicolons || (line.text.contains(u';') &&
                                    isSemicolonHeader(ListColumnIds(f.kind, *f.texts), line.text));
    }
    if (fixedLayout) return mapIn(languages.front());
    if (unreadable >= 0)
        return ProgramText(3040).arg(QString::number(unreadable + 1), unreadableCaption,
                                     CharacterSetName(bestCodePage));
    if (semicolons) return ProgramText(3012);
    return firstError;
}

void ListImport::setDefaultContactColumns(File& f) {
    for (int p = 0; p < FixedLayoutFields; ++p)
        f.map[size_t(p)] = p + 1;
}

QString ListImport::mapHeader(File& f, const QStringList& fields) {
    const int n = int(fields.size());
    const int mapped = std::min(n, int(f.map.size()));
    const ListColumnIds ids(f.kind, *f.texts, f.wideGroups);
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
        const QString caption = quoted(TrimNull(fields[p]));
        if (p >= mapped)
            return ProgramText(3007).arg(QString::number(p + 1), caption, QString::number(mapped));
        const int id = f.map[size_t(p)];
        if (id < 0) return ProgramText(3008).arg(p + 1).arg(caption);
        // Two columns of one caption (language texts that are alike) would fill one field.
        for (int q = 0; q < p; ++q)
            if (f.map[size_t(q)] == id)
                return ProgramText(3009).arg(QString::number(q + 1), QString::number(p + 1),
                                             caption);
    }
    if (!anyData) return ProgramText(3010);
    f.headerFields = n;
    f.headerUsed = usedFieldCount(fields);
    return {};
}

ImportFileResult ListImport::storeRow(File& f, QStringList& fields, bool conflictPass) {
    const auto failed = [&](const QString& what) {
        return ImportFileResult{ImportFileOutcome::Failed, f.steps, lineError(f, what), {}};
    };
    for (int p = 0; p < int(fields.size()); ++p) {
        if (!holdsUnreadable(fields[p])) continue;
        const QString hint = CharacterSetName(f.codePage);
        if (p < int(f.captions.size()))
            return failed(ProgramText(3040).arg(QString::number(p + 1),
                                                quoted(TrimNull(f.captions[p])), hint));
        return failed(ProgramText(3041).arg(p + 1).arg(hint));
    }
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
                c = conflicts_.check(f.kind, row, f.map[size_t(p)], fields[p], f.texts);
            } catch (const ImportValueError& e) {
                return failed(QString::fromUtf8(e.what()));
            }
            if (c.kind == ConflictCase::IdTaken) {
                questions_.tell(GetImportConflictText(ConflictCase::IdTaken));
                conflictStopShown_ = true;
                return {ImportFileOutcome::Refused, f.steps, lineError(f, ProgramText(3013)), {}};
            }
            if (c.kind != ConflictCase::NameTaken) continue;
            if (!duplicateNameAsked_) {
                duplicateNameAsked_ = true;
                if (!questions_.askYesNo(GetImportConflictText(ConflictCase::NameTaken)))
                    return {
                        ImportFileOutcome::Refused, f.steps, lineError(f, ProgramText(3014)), {}};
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
        const QString error = store_(*buffers_, *f.texts, f.kind, row, id, fields[p]);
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
        if (split.tooManyFields) return failed(ProgramText(3015).arg(MaxListLineFields));
        if (!allEmpty(split.fields)) {
            const int count = int(split.fields.size());
            if (count < f.headerUsed || usedFieldCount(split.fields) > f.headerFields)
                return failed(ProgramText(3016).arg(count).arg(f.headerFields));
            for (int p = 0; p < count; ++p) {
                const bool read = p < int(f.map.size()) && f.map[size_t(p)] >= 0;
                if (!read && !isEmptyField(split.fields[p]))
                    return failed(
                        ProgramText(3017).arg(QString::number(p + 1), quoted(split.fields[p])));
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
        return ProgramText(3018);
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
            const QString error = readHeader(f, line, split, limit);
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
        if (line.tooLong) return failed(ProgramText(3019).arg(MaxRxContactLineLength));
        SplitListLine(line.text, f.kind, split);
        const ImportFileResult r = dataLine(split);
        if (r.outcome != ImportFileOutcome::Read) return r;
    }
    ImportFileResult r{ImportFileOutcome::Read, f.steps, {}, {}};
    if (f.counter > f.rowCount) {
        // Lines beyond the list's rows are not read; say so when there are any.
        while (f.text.readLine(line, 1)) {
            if (line.text.isEmpty() && !line.tooLong) continue;
            r.note =
                ProgramText(3020).arg(f.path, QString::number(f.line), QString::number(f.rowCount));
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
                return failed(ProgramText(3021).arg(MaxListLineFields));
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
        return {ImportFileOutcome::Failed, f.steps, lineError(f, ProgramText(3003)), {}};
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
                QString error;
                if (holdsUnreadable(fields[p]))
                    error = ProgramText(3041).arg(p + 1).arg(CharacterSetName(f.codePage));
                else if (id > 0)
                    error = store_(*buffers_, *f.texts, f.kind, f.counter, id, fields[p]);
                if (!error.isEmpty())
                    return {ImportFileOutcome::Failed,
                            f.steps,
                            ProgramText(3006).arg(f.path, QString::number(f.line), error),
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
        result.message = u"ImportFromFileListError: %1: "_s.arg(path) + what;
        return result;
    };
    // The entries as the file reads in one coding, or why they cannot be read so.
    struct Reading {
        std::vector<ImportedFile> entries;
        QStringList names;
        QString error;
        bool nonAscii = false;
    };
    const auto read = [&path](const QByteArray& codePage, ImportTextFile::Choice choice) {
        Reading r;
        ImportTextFile set;
        if (const FileCheck check = set.open(path, codePage, LargestListSetBytes, choice); !check) {
            r.error = openRefusal(path, check);
            return r;
        }
        // Items on lines of their own: an editor may have saved the lines with LF ends.
        const auto next = [&set](QString& item) {
            return set.readItem(item, ImportTextFile::LoneLf::Separates);
        };
        QString item;
        bool number = false;
        const int count = next(item) ? item.trimmed().toInt(&number) : 0;
        if (!number || count < 1) {
            r.error = ProgramText(3030);
            return r;
        }
        // Every entry is checked before the first file is read.
        for (int i = 1; i <= count; ++i) {
            ImportedFile e;
            QString name;
            if (!next(item) || !next(name)) {
                r.error = set.failed() ? ProgramText(3003) : ProgramText(3031).arg(i);
                return r;
            }
            e.kind = item.trimmed().toInt(&number);
            if (!number) {
                r.error = ProgramText(3032).arg(i);
                return r;
            }
            QString error;
            e.path = ResolveListSetPath(path, name, &error);
            if (e.path.isEmpty()) {
                r.error = ProgramText(3033).arg(QString::number(i), name, error);
                return r;
            }
            r.nonAscii = r.nonAscii || std::any_of(name.cbegin(), name.cend(),
                                                   [](QChar c) { return c.unicode() >= 0x80; });
            r.names << name;
            r.entries.push_back(std::move(e));
        }
        return r;
    };
    const auto namesFiles = [](const Reading& r) {
        return r.error.isEmpty() &&
               std::all_of(r.entries.begin(), r.entries.end(),
                           [](const ImportedFile& e) { return QFileInfo::exists(e.path); });
    };
    // Another edition of the program wrote its list file in its own code page: names beyond
    // ASCII are read as UTF-8 when they are, else in the program's code page, else in each
    // other code page of the languages until one names the files beside the list file.
    const QByteArray own = texts_.settings().codePage;
    Reading first = read(own, ImportTextFile::Choice::ByTheFile);
    if (!first.error.isEmpty()) return fail(first.error);
    if (first.nonAscii && !namesFiles(first)) {
        std::optional<Reading> found;
        QList<QByteArray> pages{own};
        for (const QByteArray& page : LanguageCodePages())
            if (!pages.contains(page)) pages << page;
        for (const QByteArray& page : std::as_const(pages)) {
            Reading r = read(page, ImportTextFile::Choice::CodePage);
            if (namesFiles(r)) {
                found = std::move(r);
                break;
            }
        }
        if (!found) {
            qsizetype unnamed = 0;
            while (unnamed + 1 < first.names.size() &&
                   QFileInfo::exists(first.entries[size_t(unnamed)].path))
                ++unnamed;
            result.message = ProgramText(8010).arg(path, TrimNull(first.names[unnamed]));
            return result;
        }
        first = std::move(*found);
    }
    std::vector<ImportedFile> entries = std::move(first.entries);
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
    if (entry.isEmpty()) return refuse(ProgramText(3034));
    const QString resolved =
        QDir::cleanPath(QDir::isAbsolutePath(entry) ? entry : folder + u'/' + entry);
    const QString inside = folder.endsWith(u'/') ? folder : folder + u'/';
    if (!resolved.startsWith(inside)) return refuse(ProgramText(3035));
    // The name stays inside; the file it leads to must too, through any link on the way. A
    // name that leads to nothing is left to the read, which says that it cannot open it.
    const QFileInfo file(resolved);
    if (!file.exists()) return resolved;
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    const QString canonicalInside =
        canonicalFolder.endsWith(u'/') ? canonicalFolder : canonicalFolder + u'/';
    if (!file.canonicalFilePath().startsWith(canonicalInside)) return refuse(ProgramText(3035));
    if (!file.isFile()) return refuse(ProgramText(3036));
    return file.canonicalFilePath();
}

} // namespace hrx
