#include "aprslogwindow.h"

#include "aprslogcsv.h"
#include "aprslogdecode.h"
#include "aprslogfile.h"
#include "core/records/programstate.h"
#include "core/services/language.h"
#include "core/services/reporter.h"

using namespace Qt::StringLiterals;

namespace hrx {

QString AprsCommMessageText(AprsCommMessage message, int langIndex) {
    struct Texts {
        const char16_t* english;
        const char16_t* chinese;
    };
    static constexpr Texts Table[] = {
        {u"Cannot Open Communication Port.", u"不能打开通信端口！"},
        {u"ID Error!", u"ID错误！"},
        {u"Read Completed.", u"读取完成。"},
        {u"Read Failed.", u"读取失败。"},
        {u"Communication failed!", u"通信失败！"},
    };
    const Texts& t = Table[int(message)];
    return QString::fromUtf16(langIndex == 2 ? t.chinese : t.english);
}

AprsLogWindowState::AprsLogWindowState(AprsLogReader* reader) : reader_(reader) {
    grids_ = BuildAprsLogGrids(log_);
}

void AprsLogWindowState::open() {
    show(AprsLog{});
}

void AprsLogWindowState::startDownload() {
    if (!canDownload()) return;
    busy_ = true;
    notify();
    reader_->start([this](AprsLogReadEnd end, const AprsLogDownload& download) {
        finished(end, download);
    });
}

void AprsLogWindowState::finished(AprsLogReadEnd end, const AprsLogDownload& download) {
    busy_ = false;
    const int lang = Program().LangIndex;
    switch (end) {
    case AprsLogReadEnd::Done:
        show(DecodeAprsLog(download));
        Report(u"Read Aprs Information Success!"_s);
        return;
    case AprsLogReadEnd::CannotOpenPort:
        Report(AprsCommMessageText(AprsCommMessage::CannotOpenPort, lang));
        break;
    case AprsLogReadEnd::RadioBusy:
        Report(u"Is Playing!"_s);
        Report(AprsCommMessageText(AprsCommMessage::ReadFailed, lang));
        break;
    case AprsLogReadEnd::ReadFailed:
        Report(AprsCommMessageText(AprsCommMessage::ReadFailed, lang));
        break;
    case AprsLogReadEnd::CommFailed:
        Report(AprsCommMessageText(AprsCommMessage::CommFailed, lang));
        break;
    case AprsLogReadEnd::Stopped:
        break;
    }
    // The log shown before the download stays, with its grids.
    notify();
}

bool AprsLogWindowState::save(const QString& path) {
    if (busy_) return false;
    if (!SaveAprsLogFile(path, log_)) {
        Report(GetLanguageText("OTHER", 99113));
        return false;
    }
    Report(u"File saved."_s);
    return true;
}

bool AprsLogWindowState::load(const QString& path) {
    if (busy_) return false;
    std::optional<AprsLog> loaded = LoadAprsLogFile(path);
    if (!loaded) {
        Report(GetLanguageText("OTHER", 99113));
        return false;
    }
    show(std::move(*loaded));
    return true;
}

bool AprsLogWindowState::exportCsv(const QString& path) {
    if (busy_ || path.isEmpty()) return false;
    return WriteAprsLogCsv(path, grids_);
}

void AprsLogWindowState::close() {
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
