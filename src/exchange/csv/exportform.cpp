/*
 * Writes list rows to CSV files and reduces each run to one flag and one message. The two loss
 * checks ask the user about text the code page cannot hold; the export methods do not repeat them,
 * so they have to run first. Both exports collect failure texts and succeed only when none were
 * collected.
 */
#include "exportform.h"

#include "core/services/outofmemory.h"
#include "files/textloss.h"

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

QString other(int key) {
    return OtherText(key);
}

const QString Complete = u"Export Complete!"_s;

} // namespace

QString ExportForm::exportCaption() const {
    return other(29132);
}

QString ExportForm::secretsNote() const {
    QStringList kinds;
    for (int k = 0; k < ListKindCount; ++k)
        if (KindHoldsSecrets(ListKind(k))) kinds << WithoutAmpersands(caption(ListKind(k)));
    return ProgramText(3080).arg(kinds.join(u", "_s));
}

QString ExportForm::fileFilter(ListKind kind) const {
    return WithoutAmpersands(caption(kind)) + u" (*.CSV)"_s;
}

QString ExportForm::overwriteQuestion(const QString& path) const {
    return path + u"\r\n"_s + other(99120);
}

bool ExportForm::mayExport(const Codeplug& cp, Questions& ask) const {
    // A negative list number is ruled out before chosenPath() is called with it; a row without a
    // path raises no question, since it will not be written.
    const auto chosen = [this](int list) { return list >= 0 && !chosenPath(list).isEmpty(); };
    return MayWriteDespiteLosses(
        FindTextLosses(cp, settings().codePage, TextWrite::CodePage, false, chosen),
        TextWrite::CodePage, ask);
}

bool ExportForm::mayExportListSet(const Codeplug& cp, Questions& ask) const {
    const auto listed = [](int list) { return list >= 0; };
    return MayWriteDespiteLosses(
        FindTextLosses(cp, settings().codePage, TextWrite::CodePage, false, listed),
        TextWrite::CodePage, ask);
}

ExportOutcome ExportForm::exportFiles(const Codeplug& cp) const {
    QStringList failures;
    WithinMemory(
        MemoryTask::Export,
        [&] {
            for (int k = 0; k < ListKindCount; ++k) {
                const QString p = chosenPath(k);
                if (p.isEmpty()) continue;
                const ExportResult r = ExportToFile(cp, k, p, settings());
                // A failed file does not end the loop: if two of five fail, three are still
                // written and the message has two lines.
                if (!r.ok) failures << r.message;
            }
        },
        [&failures](const QString& text) { failures << text; });
    // With no path chosen nothing is written, and the outcome is still ok.
    if (failures.isEmpty()) return {true, Complete};
    return {false, failures.join(u"\r\n"_s)};
}

ExportOutcome ExportForm::exportListSet(const Codeplug& cp, const QString& path) const {
    QStringList failures;
    // A memory failure replaces the list with its single text, whereas exportFiles() adds it to
    // the failures already gathered.
    WithinMemory(
        MemoryTask::Export,
        [&] {
            const ListExportResult r = ExportList(cp, BuildListSetTable(), path, settings());
            failures = r.failedEntries;
            if (!r.listFileOk) failures << r.listFileMessage;
        },
        [&failures](const QString& text) { failures = QStringList{text}; });
    if (failures.isEmpty()) return {true, Complete};
    return {false, failures.join(u"\r\n"_s)};
}

} // namespace hrx
