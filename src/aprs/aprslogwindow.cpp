/*
 * Holds the shown log together with the grids built from it and replaces both in show(), so the
 * two match whenever `changed` is called. Opening the window, a finished download and a loaded
 * file all end there. Saving writes the log itself, while the CSV export writes the grids' texts.
 * busy_ is set from the start of a download until the reader reports its end.
 */
#include "aprslogwindow.h"

#include "aprslogcsv.h"
#include "aprslogdecode.h"
#include "aprslogfile.h"
#include "core/services/filereason.h"
#include "core/services/language.h"
#include "core/services/reporter.h"

using namespace Qt::StringLiterals;

namespace hrx {

AprsLogWindowState::AprsLogWindowState(AprsLogReader* reader, TextCoding coding)
    : reader_(reader), coding_(std::move(coding)) {
    grids_ = BuildAprsLogGrids(log_);
}

void AprsLogWindowState::open() {
    show(AprsLog{});
}

void AprsLogWindowState::startDownload() {
    if (!canDownload()) return;
    // Set before the reader starts, because a port that cannot be opened is reported from inside
    // start(); set afterwards, busy_ would stay true with no read running.
    busy_ = true;
    notify();
    reader_->start(
        [this](AprsLogReadEnd end, const AprsLogDownload& download) { finished(end, download); });
}

void AprsLogWindowState::finished(AprsLogReadEnd end, const AprsLogDownload& download) {
    busy_ = false;
    if (end == AprsLogReadEnd::Done) {
        show(DecodeAprsLog(download, coding_));
        return;
    }
    // The log shown before the download stays, with its grids.
    notify();
}

namespace {

// The file text, and the file with the reason when a file was chosen (a cancelled dialog
// gives none).
void reportFileFailure(const QString& path, const QString& reason) {
    const QString text = GetLanguageText("OTHER", 99113);
    Report(path.isEmpty() ? text : FileFailureText(text, path, reason), ReportIcon::Warning);
}

} // namespace

bool AprsLogWindowState::save(const QString& path) {
    if (busy_) return false;
    QString reason;
    if (!SaveAprsLogFile(path, log_, &reason)) {
        reportFileFailure(path, reason);
        return false;
    }
    Report(u"File saved."_s);
    return true;
}

bool AprsLogWindowState::load(const QString& path) {
    if (busy_) return false;
    AprsLogFileError error;
    std::optional<AprsLog> loaded = LoadAprsLogFile(path, &error);
    // Here the reason is shown without the path. An empty path skips this branch and gets the bare
    // failure text below.
    if (!loaded && error.kind == AprsLogFileError::NotRegular && !path.isEmpty()) {
        Report(GetLanguageText("OTHER", 99113) + u"\r\n"_s + error.reason, ReportIcon::Warning);
        return false;
    }
    if (!loaded) {
        reportFileFailure(path, error.kind == AprsLogFileError::CannotRead ? error.reason
                                                                           : ProgramText(2500));
        return false;
    }
    show(std::move(*loaded));
    return true;
}

bool AprsLogWindowState::exportCsv(const QString& path) {
    if (busy_ || path.isEmpty()) return false;
    if (WriteAprsLogCsv(path, grids_)) return true;
    // A file not written is not left to pass for an export.
    Report(ProgramText(2501).arg(path));
    return false;
}

void AprsLogWindowState::close() {
    // busy_ is not cleared here: the reader's Stopped report does it through finished().
    if (busy_ && reader_) reader_->stop();
}

void AprsLogWindowState::show(AprsLog log) {
    log_ = std::move(log);
    grids_ = BuildAprsLogGrids(log_);
    notify();
}

void AprsLogWindowState::notify() {
    if (changed) changed();
}

} // namespace hrx
