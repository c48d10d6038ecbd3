/*
 * Supplies the app-data dialog's texts and runs its export and import commands without touching
 * widgets. Both commands work alike: an empty path or a run under way gives back an empty result
 * that is not ok; otherwise the work runs inside WithinMemory, and its outcome or the memory
 * message becomes notices for the caller to show. The working codeplug is only read; an imported
 * one is handed back in the result.
 */
#include "appdataform.h"

#include "core/services/language.h"
#include "core/services/outofmemory.h"
#include "files/textloss.h"

using namespace Qt::StringLiterals;

namespace hrx::appdata {

QString AppDataForm::windowTitle() const {
    return GetLanguageText("OTHER", 29021);
}
QString AppDataForm::exportCaption() const {
    return GetLanguageText("OTHER", 3201);
}
QString AppDataForm::clearTextNote() const {
    return GetLanguageText("OTHER", 29022);
}
QString AppDataForm::question() const {
    return GetLanguageText("OTHER", 29133);
}
QString AppDataForm::saveQuestion() const {
    return ReadLanguageFileText("MSG", 9001);
}
QString AppDataForm::importQuestion() const {
    return GetLanguageText("OTHER", 29134);
}

QString AppDataForm::fileFilter() const {
    return GetLanguageText("OTHER", 29104) + u" (*.LSTJ)"_s;
}

QStringList AppDataForm::Result::texts() const {
    QStringList out;
    for (const Notice& n : notices)
        out << n.text;
    return out;
}

bool AppDataForm::mayExport(const Codeplug& cp, Questions& ask) const {
    // The search and the question must name the same write form, so that the user is asked about
    // the losses this export would cause.
    return MayWriteDespiteLosses(FindTextLosses(cp, SystemCodePageName(), TextWrite::CodePage),
                                 TextWrite::CodePage, ask);
}

AppDataForm::Result AppDataForm::runExport(const Codeplug& cp, int bandCode,
                                           const QString& listPath, ExportProgress& progress) {
    Result r;
    if (running_ || listPath.isEmpty()) return r;
    ExportOutcome out;
    running_ = true;
    WithinMemory(
        MemoryTask::Export, [&] { out = ExportAppData(cp, bandCode, listPath, boxes_, progress); },
        [&out](const QString& text) {
            // The whole outcome is replaced, so the memory message takes the normal failure path
            // below.
            out = {false, text, {}};
        });
    running_ = false;
    r.ok = out.ok;
    // One message ends the run: the driver's own end message would only repeat it.
    if (out.ok)
        r.notices.push_back({u"Export Complete!"_s, {}, Notice::Icon::Information});
    else
        r.notices.push_back({out.message, {}, Notice::Icon::Warning});
    return r;
}

AppDataForm::Result AppDataForm::runImport(const Codeplug& working, const QString& listPath,
                                           ImportProgress& progress) {
    Result r;
    if (running_ || listPath.isEmpty()) return r;
    ImportOutcome out;
    QString shortOfMemory;
    running_ = true;
    WithinMemory(
        MemoryTask::Import, [&] { out = ImportAppData(working, listPath, progress); },
        [&shortOfMemory](const QString& text) { shortOfMemory = text; });
    running_ = false;
    r.ok = out.ok();
    // Tested before the outcome, which the interrupted call may have left unassigned; out.error is
    // read only when no memory message came.
    if (!shortOfMemory.isEmpty()) {
        r.notices.push_back({shortOfMemory, {}, Notice::Icon::Warning});
    } else if (r.ok) {
        // Ownership passes to the caller. Two line reports, for example, give three notices, with
        // the completion message last.
        r.imported = std::move(out.codeplug);
        for (const LineReport& l : out.reports)
            r.notices.push_back(
                {l.text, l.title, l.information ? Notice::Icon::Information : Notice::Icon::None});
        r.notices.push_back({u"Import Complete!"_s, {}, Notice::Icon::None});
    } else {
        r.notices.push_back({out.error->message(), {}, Notice::Icon::Warning});
    }
    return r;
}

} // namespace hrx::appdata
