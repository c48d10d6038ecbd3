#include "importform.h"

#include "core/records/codeplugmembers.h"
#include "core/services/outofmemory.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

const QString LineEnd = u"\r\n"_s;

// Clears the running flag however the run ends.
struct RunningFlag {
    explicit RunningFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~RunningFlag() { flag_ = false; }
    RunningFlag(const RunningFlag&) = delete;
    RunningFlag& operator=(const RunningFlag&) = delete;
    bool& flag_;
};

ImportOutcome busy() {
    return {false, ProgramText(3070), false, {}};
}

} // namespace

QString ImportForm::importCaption() const {
    return OtherText(29102);
}
QString ImportForm::conflictQuestion() const {
    return OtherText(99011);
}

QStringList ImportForm::fileFilters(ListKind kind) const {
    QStringList filters{WithoutAmpersands(caption(kind)) + u" (*.CSV)"_s};
    if (kind == ListKind::Contacts || kind == ListKind::RxContacts)
        filters << u"Down Contact List (*.cgi)"_s;
    return filters;
}

QString ImportForm::fileLine(const ImportedFile& f) const {
    const auto kind = ListKindFromNumber(f.kind);
    const QString name = kind ? WithoutAmpersands(caption(*kind)) : QString::number(f.kind);
    return ProgramText(3071).arg(name, f.path).arg(f.result.rows);
}

// A run that runs out of memory ends with nothing imported: the buffers it read go, and the
// codeplug takes the lists only whole (finish).
ImportOutcome ImportForm::importFiles(Codeplug& cur, ImportQuestions& questions,
                                      ImportProgress& progress) {
    ImportOutcome outcome;
    WithinMemory(
        MemoryTask::Import, [&] { outcome = readFiles(cur, questions, progress); },
        [&](const QString& text) { outcome = outOfMemory(progress, text); });
    return outcome;
}

ImportOutcome ImportForm::readFiles(Codeplug& cur, ImportQuestions& questions,
                                    ImportProgress& progress) {
    if (running_) return busy();
    std::vector<ImportedFile> chosen;
    for (int k = 0; k < ListKindCount; ++k) {
        const QString p = chosenPath(k);
        if (!p.isEmpty()) chosen.push_back({k, p, {}});
    }
    if (chosen.empty()) return {false, ProgramText(3072), false, {}};

    const RunningFlag flag(running_);
    ListImport run(cur, questions, progress, settings(), store_);
    run.begin();
    progress.reset();
    for (const ImportedFile& f : chosen)
        progress.addStage(ListRowCount(ListKind(f.kind)));
    progress.start(OtherText(30603));
    std::vector<ImportedFile> read;
    for (ImportedFile& f : chosen) {
        f.result = run.importFile(f.kind, f.path);
        read.push_back(f);
        if (!f.result.goesOn()) {
            progress.end();
            return finish(cur, run, read, false, f.result.message);
        }
    }
    progress.end(); // already closed when the last file filled its stage
    return finish(cur, run, read, true, {});
}

ImportOutcome ImportForm::importListSet(Codeplug& cur, const QString& path,
                                        ImportQuestions& questions, ImportProgress& progress) {
    ImportOutcome outcome;
    WithinMemory(
        MemoryTask::Import, [&] { outcome = readListSet(cur, path, questions, progress); },
        [&](const QString& text) { outcome = outOfMemory(progress, text); });
    return outcome;
}

ImportOutcome ImportForm::outOfMemory(ImportProgress& progress, const QString& text) {
    progress.end();
    return {false, text, false, {}};
}

ImportOutcome ImportForm::readListSet(Codeplug& cur, const QString& path,
                                      ImportQuestions& questions, ImportProgress& progress) {
    if (running_) return busy();
    const RunningFlag flag(running_);
    ListImport run(cur, questions, progress, settings(), store_);
    run.begin();
    const ListSetResult set = run.importList(path);
    progress.end();
    QString failure;
    if (!set.ok) {
        failure = set.message;
        // The file that stopped the set, when one did.
        if (!set.files.empty()) failure += LineEnd + set.files.back().result.message;
    }
    return finish(cur, run, set.files, set.ok, failure);
}

ImportOutcome ImportForm::finish(Codeplug& cur, ListImport& run,
                                 const std::vector<ImportedFile>& files, bool allRead,
                                 const QString& failure) {
    ImportOutcome outcome;
    outcome.offerConflicts = run.conflictsToReport();
    outcome.conflictLines = run.conflictLines();
    QStringList done, skipped, notes;
    for (const ImportedFile& f : files) {
        if (f.result.outcome == ImportFileOutcome::Read) done << fileLine(f);
        if (f.result.skipped()) skipped << f.result.message;
        if (!f.result.note.isEmpty()) notes << f.result.note;
    }
    QStringList lines;
    if (allRead && done.isEmpty()) {
        // Every file was passed over: nothing reaches the codeplug, and the reasons follow.
        lines << ProgramText(3074);
    } else if (allRead) {
        // The lists go into a copy, which the codeplug then takes whole: when the memory runs
        // out on the way, the codeplug is as it was.
        const auto applied = std::make_unique<Codeplug>(cur);
        apply_(*applied, run.buffers(), run.texts());
        CopyCodeplug(cur, *applied);
        skipped << run.buffers().unresolved;
        outcome.applied = true;
        outcome.complete = skipped.isEmpty();
        // A run that passed a file over imported only part of what it was given.
        lines << (outcome.complete ? u"Import Complete!"_s : ProgramText(3073));
    } else {
        lines << ProgramText(3074) << failure;
    }
    if (!done.isEmpty()) lines << (allRead ? ProgramText(3075) : ProgramText(3076)) << done;
    if (!skipped.isEmpty()) lines << ProgramText(3077) << skipped;
    lines << notes;
    outcome.message = lines.join(LineEnd);
    return outcome;
}

QString ImportCompatibilityNote() {
    // Eight lines, each ended as a line of a message box.
    QString note;
    for (int key = 3090; key <= 3097; ++key)
        note += ProgramText(key) + LineEnd;
    return note;
}

} // namespace hrx
