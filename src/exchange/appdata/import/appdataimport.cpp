#include "appdataimport.h"

#include "bindings.h"
#include "lineapply.h"
#include "recordfiletext.h"

#include "exchange/appdata/json/arrayelements.h"

#include "core/lists/memberclean.h"
#include "core/records/fixedtext.h"
#include "core/records/tables.h"
#include "core/services/filetext.h"
#include "core/services/language.h"
#include "core/services/regularfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace hrx::appdata {

namespace {

// The bytes a contact line takes, for the bar's maximum before the file is read.
constexpr double ContactLineBytes = 286.0;

// The largest list file: it names the set's 96 files, a line each, and the import passes over
// any other line; a megabyte is far more than a list of names needs.
constexpr qint64 LargestListFileBytes = 1 << 20;
// The largest file of a set: the received contacts' records, the most any file holds, each at
// most 8 KiB (no table's record takes that much, with every text at its longest and escaped).
constexpr qint64 LargestSetFileBytes = qint64(RxContactCount) * 8192;

struct Refused {
    ImportError error;
};

class ImportRun {
public:
    ImportRun(const Codeplug& working, const QString& listPath, ImportProgress& progress)
        : cp_(std::make_unique<Codeplug>(working)), listPath_(listPath), progress_(progress),
          codePage_(SystemCodePageName()) {}

    std::unique_ptr<Codeplug> run() {
        const QString listName = QFileInfo(listPath_).fileName();
        const RegularFileBytes list = ReadRegularFile(listPath_, LargestListFileBytes);
        if (!list.check) throw Refused{{listName, 0, refusalText(listName, list.check)}};
        folder_ = QFileInfo(listPath_).absoluteDir();
        inside_ = folder_.canonicalPath() + u'/';
        const QStringList names = DecodeFileText(list.bytes, codePage_).split(u'\n');
        for (QString name : names) {
            if (name.endsWith(u'\r')) name.chop(1);
            if (CutNull(name).isEmpty()) continue;
            // Only the set's own names: anything else is never opened.
            if (const Binding* b = FindBinding(name)) readFile(*b);
        }
        const int band = cp_->CodeplugSettings.Band;
        if (GetBandModeText(band).isEmpty())
            throw Refused{{u"machine.json"_s, 0, ProgramText(3102).arg(band)}};
        CheckListMembers(*cp_);
        return std::move(cp_);
    }

    std::vector<LineReport> takeReports() { return std::move(reports_); }

private:
    // The system's reason for a file that cannot be read; what is no regular file, or is
    // larger than any of its kind, by name.
    static QString refusalText(const QString& name, const FileCheck& check) {
        if (check.named()) return FileRefusalText(name, check);
        return check.reasonText();
    }

    // Opens a file of the set inside the list's folder; a link that leads elsewhere, or
    // anything but a regular file, is refused.
    void open(QFile& file, const QString& name) {
        const QFileInfo info(folder_.filePath(name));
        if (!info.exists()) throw Refused{{name, 0, ProgramText(3103)}};
        if (!info.canonicalFilePath().startsWith(inside_))
            throw Refused{{name, 0, ProgramText(3104)}};
        // The record text takes the file in large blocks of its own: no buffer of the file's
        // between.
        const FileCheck check = OpenRegularFile(file, info.canonicalFilePath(), LargestSetFileBytes,
                                                QIODevice::Unbuffered);
        if (!check) throw Refused{{name, 0, refusalText(name, check)}};
    }

    void readFile(const Binding& b) {
        QFile file;
        open(file, b.file);
        startProgress(b, file.size());
        FileApplier applier(b);
        JsonElementText element;
        int firstLine = 0; // of the file's first element
        bool records = false;
        try {
            RecordFileText text(file, codePage_);
            JsonArrayElements elements([&text] { return text.next(); });
            while (elements.next(element)) {
                if (firstLine == 0) firstLine = element.line;
                records = records || element.text.startsWith(u'{');
                applyElement(b, applier, element);
                stepProgress(b);
            }
            refuseBadDocument(b, elements.ending());
        } catch (const std::runtime_error& e) {
            throw Refused{{b.file, element.line, QString::fromStdString(e.what())}};
        }
        // An empty table is an empty file, as the export writes it, or an empty array; a file
        // with elements of which none is a record is some other document.
        if (firstLine > 0 && !records) throw Refused{{b.file, firstLine, ProgramText(3105)}};
    }

    void applyElement(const Binding& b, FileApplier& applier, const JsonElementText& element) {
        const JsonResult parsed = JsonParse(element.text);
        if (!parsed.value || !parsed.errors.isEmpty()) {
            report(b, element.line, parsed);
        } else if (parsed.value->kind == JsonValue::Kind::Object) {
            refuseUnreadable(b, element.line, *parsed.value);
            const std::optional<QString> failed = applier.apply(*parsed.value, *cp_, counters_);
            if (failed && b.strict)
                throw Refused{{b.file, element.line, ProgramText(3106).arg(*failed)}};
        } else if (b.strict && !parsed.value->elements.empty()) {
            throw Refused{{b.file, element.line, ProgramText(3107)}};
        }
        // Elsewhere an array fails at its first member, as a value that does not convert: the
        // element ends without a word.
    }

    // This program writes no U+FFFD: a record that holds one was read by another program in
    // the wrong character set, which put it in place of what it could not read. The set is
    // refused rather than take the damaged text.
    void refuseUnreadable(const Binding& b, int line, const JsonValue& record) const {
        for (const JsonMember& m : record.members) {
            const bool damaged = m.key.contains(QChar::ReplacementCharacter) ||
                                 (m.value.kind == JsonValue::Kind::Text &&
                                  m.value.text.contains(QChar::ReplacementCharacter));
            if (damaged)
                throw Refused{
                    {b.file, line, ProgramText(3042).arg(m.key, CharacterSetName(codePage_))}};
        }
    }

    // A file that is no JSON array, or has more after it, is not a file of the set.
    static void refuseBadDocument(const Binding& b, const JsonArrayElements::Ending& end) {
        using enum JsonArrayElements::End;
        if (end.how == NoArray)
            throw Refused{{b.file, end.line, ProgramText(3108).arg(end.excerpt)}};
        if (end.how == TextAfter)
            throw Refused{{b.file, end.line, ProgramText(3109).arg(end.excerpt)}};
    }

    // An element the reader does not take: text that is neither object nor array is reported
    // by most files and passed over by some; the reader's own errors are always reported. The
    // line is the one the element starts on.
    void report(const Binding& b, int line, const JsonResult& parsed) {
        const QString where = ProgramText(3101).arg(b.file, QString::number(line));
        if (!parsed.value) {
            if (!b.quietOnNoJson)
                reports_.push_back(
                    {b.file, line, {}, u"An error occurred parsing "_s + where, false});
            return;
        }
        reports_.push_back({b.file, line, u"Parsing Error(s) "_s,
                            where + u":\r\n"_s + parsed.errors.trimmed(), true});
    }

    void startProgress(const Binding& b, qint64 bytes) {
        if (b.progress == Progress::Hundred) setMaximum(100);
        if (b.progress != Progress::Contacts) return;
        const int estimate = int(std::nearbyint(double(bytes) / ContactLineBytes));
        setValue(0);
        if (estimate >= 1) setMaximum(estimate);
        progress_.processEvents(3);
    }

    void stepProgress(const Binding& b) {
        if (b.mark > 0) setValue(std::min(b.mark, maximum_));
        if (b.progress != Progress::Contacts) return;
        if (value_ < maximum_) setValue(value_ + 1);
        progress_.processEvents(3);
    }

    void setValue(int v) {
        value_ = v;
        progress_.setValue(v);
    }
    void setMaximum(int m) {
        maximum_ = m;
        progress_.setMaximum(m);
    }

    std::unique_ptr<Codeplug> cp_;
    std::vector<LineReport> reports_;
    const QString listPath_;
    ImportProgress& progress_;
    const QByteArray codePage_;
    QDir folder_;
    QString inside_; // the folder's canonical path and a "/", what a file's must start with
    ImportCounters counters_;
    int value_ = 0;
    int maximum_ = 100;
};

} // namespace

QString ImportError::message() const {
    const QString where = line > 0 ? ProgramText(3101).arg(file, QString::number(line)) : file;
    return ProgramText(3100).arg(where, text);
}

ImportOutcome ImportAppData(const Codeplug& working, const QString& listPath,
                            ImportProgress& progress) {
    ImportOutcome out;
    try {
        ImportRun run(working, listPath, progress);
        out.codeplug = run.run();
        out.reports = run.takeReports();
    } catch (const Refused& r) {
        out.error = r.error;
    }
    return out;
}

} // namespace hrx::appdata
