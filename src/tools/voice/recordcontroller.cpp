/*
 * Drives a voice-record window as a state machine over an asynchronous radio exchange: calls start
 * a read, a play command or a download and return, and the outcome arrives through the exchange's
 * signals. A list read fills records_, then either goes straight to Ready or polls for the record
 * drive first, depending on the list format. Downloads share one path for listening and export,
 * told apart by downloadKind_, while busy_ keeps a second one from starting. Playing state serves
 * both the computer's player and the radio itself, with radioPlaying_ deciding which of the two a
 * stop addresses. Close hands the exchange over, so entry points test exchange_ first.
 */
#include "recordcontroller.h"

#include "recorddrive.h"
#include "wavfile.h"

#include "link/linkstate.h"

#include "core/services/language.h"
#include "core/services/reporter.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace hrx {

RecordController::RecordController(LinkState& link, QObject* parent)
    : RecordController(link, Options{}, parent) {}

RecordController::RecordController(LinkState& link, Options options, QObject* parent)
    : QObject(parent), link_(link), options_(std::move(options)),
      exchange_(std::make_unique<VoiceRecordExchange>(link)), ports_(link) {
    exchange_->setTimeouts(options_.timeouts);
    // The callback captures this, so Close must clear it before the exchange is left to live on
    // its own.
    exchange_->makeRecordList = [this](const VoiceRecordListDownload& d) { return buildList(d); };
    connect(exchange_.get(), &VoiceRecordExchange::listReadFinished, this,
            &RecordController::onListRead);
    connect(exchange_.get(), &VoiceRecordExchange::playModeChanged, this,
            &RecordController::onPlayModeChanged);
    connect(exchange_.get(), &VoiceRecordExchange::playConfirmed, this,
            &RecordController::onPlayConfirmed);
    connect(exchange_.get(), &VoiceRecordExchange::playCommandsFinished, this,
            &RecordController::onPlayCommandsFinished);
    connect(exchange_.get(), &VoiceRecordExchange::downloadFinished, this,
            &RecordController::onDownloadFinished);

    scanTimer_.setInterval(options_.scanIntervalMs);
    connect(&scanTimer_, &QTimer::timeout, this, &RecordController::ScanTick);
    // Single shot because ProgressTick starts it again itself; once the bar is full it is simply
    // not restarted.
    progressTimer_.setSingleShot(true);
    progressTimer_.setInterval(options_.progressIntervalMs);
    connect(&progressTimer_, &QTimer::timeout, this, &RecordController::ProgressTick);
    radioPlayTimer_.setInterval(1000);
    connect(&radioPlayTimer_, &QTimer::timeout, this, &RecordController::RadioPlayTick);

    filter_ = LoadRecordFilter();
    // The window's own exchanges never run behind an echo.
    link_.NoEcho = true;
}

RecordController::~RecordController() = default;

// "abc" and "100" give {0, 100}; "500" and "20" give {20, 500}. A number too large for toInt
// counts as no number, while a negative one is kept. The swap runs after the defaults are filled
// in, so "2000000" with an empty upper field gives {999999, 2000000}.
std::pair<qint32, qint32> RecordController::CheckRange(const QString& low, const QString& high) {
    bool ok = false;
    qint32 lo = low.trimmed().toInt(&ok);
    if (!ok) lo = 0;
    qint32 hi = high.trimmed().toInt(&ok);
    if (!ok) hi = 999999;
    if (lo > hi) std::swap(lo, hi);
    return {lo, hi};
}

QString RecordController::allFileCaption() const {
    return ToolMessageText(playMode_ ? ToolMessage::QuitPlayMode : ToolMessage::GetFileList);
}

// --- the list read and the playback mode --------------------------------------------------

bool RecordController::AllFileClicked() {
    if (!exchange_ || exchange_->running()) return false;
    if (playMode_) {
        // Leaving is normally asynchronous: the mode ends when onPlayCommandsFinished reports
        // leftPlayMode. If the queue does not take End, the mode is dropped on this side at once.
        if (exchange_->queue().add(PlayCommand::End))
            sendPlayCommands();
        else
            showQuitPlayMode();
        return true;
    }
    exchange_->queue().clear();
    SaveRecordFilter(filter_);
    stopHandling();
    // The old list is cleared further down, after the read has started, so a port that does not
    // open leaves the records and pages on show as they were.
    if (!exchange_->StartListRead(link_.ComPort)) return false;
    state_ = State::Reading;
    allFileEnabled_ = false;
    driveText_.clear();
    statusText_.clear();
    records_.clear();
    page_ = pageCount_ = 0;
    scanTimer_.stop();
    emit changed();
    // Deferred to the next turn of the event loop, so this call has returned and the window has
    // seen the Reading state before the first command goes out.
    QTimer::singleShot(0, exchange_.get(), &VoiceRecordExchange::SendLinkCmd);
    return true;
}

// Called by the exchange during a list read. The format and drive key must be stored along with
// the records: driveMode() depends on the first and the probe paths in ScanTick on the second.
int RecordController::buildList(const VoiceRecordListDownload& download) {
    format_ = download.format;
    driveKey_ = download.driveKey;
    records_ = MakeRecordFileList(download, filter_);
    return int(records_.size());
}

void RecordController::onListRead(bool ok) {
    // The button comes back at the end of every read, to read again or leave the playback
    // mode.
    allFileEnabled_ = true;
    state_ = State::Idle;
    if (ok && !records_.empty()) {
        // Rounds up: 50 records give 99 / 50 = 1 page, 51 give 2, 120 give 3. It must be set
        // before ShowPage, which clamps the page to it. A failed or empty read skips all this and
        // stays Idle, which keeps the list area disabled.
        pageCount_ = int((records_.size() + PageRows - 1) / PageRows);
        ShowPage(0);
        if (driveMode())
            startFindMp3();
        else
            showPlaybackModeOK();
    }
    emit changed();
}

void RecordController::onPlayModeChanged(bool on) {
    playMode_ = on;
    emit changed();
}

void RecordController::showQuitPlayMode() {
    if (exchange_) exchange_->queue().clear();
    playMode_ = false;
    state_ = State::Idle;
    scanTimer_.stop();
    emit changed();
}

// Play commands carry the entry number and duration of the record last played. When playRecord_ is
// -1 or beyond a newly read, shorter list, the fields of a default record are sent instead of
// indexing out of range.
void RecordController::sendPlayCommands() {
    const bool known = playRecord_ >= 0 && playRecord_ < int(records_.size());
    const RecordFileInfo none;
    const RecordFileInfo& r = known ? records_[size_t(playRecord_)] : none;
    exchange_->StartPlayCommands(link_.ComPort, r.EntryNo, r.Duration);
}

void RecordController::onPlayCommandsFinished(bool, bool leftPlayMode) {
    if (leftPlayMode) showQuitPlayMode();
    emit changed();
}

// A confirmed start fixes the end time from the given length: 12 seconds from 10:00:00 ends at
// 10:00:12. The progress range is in seconds here, whereas startPlayer uses milliseconds.
void RecordController::onPlayConfirmed(bool playing, int seconds) {
    radioPlaying_ = playing;
    if (playing) {
        playState_ = PlayState::Playing;
        playStart_ = QDateTime::currentDateTime();
        playEnd_ = playStart_.addSecs(seconds);
        progressMax_ = seconds;
        progressValue_ = 0;
        radioPlayTimer_.start();
    } else {
        playState_ = PlayState::Stopped;
        radioPlayTimer_.stop();
    }
    emit changed();
}

// Progress is taken from the clock, not from counted ticks, so late ticks do not add up to an
// error. The max with 0 covers a clock set back during playing. Past playEnd_ the radio is taken
// to have stopped, without waiting for a message from it.
void RecordController::RadioPlayTick() {
    const QDateTime now = QDateTime::currentDateTime();
    if (now <= playEnd_) {
        progressValue_ = int(std::max<qint64>(playStart_.secsTo(now), 0));
    } else {
        radioPlayTimer_.stop();
        radioPlaying_ = false;
        playState_ = PlayState::Stopped;
    }
    emit changed();
}

// --- the record drive -----------------------------------------------------------------------

void RecordController::startFindMp3() {
    state_ = State::DriveSearch;
    progressMax_ = 100;
    progressValue_ = 0;
    scanTicks_ = 0;
    driveText_ = ProgramText(2238);
    statusText_ = ProgramText(2239);
    scanTimer_.start();
}

void RecordController::ScanTick() {
    ++scanTicks_;
    const QString root =
        FindRecordDrive(RecordDriveRoots(options_.driveOverride), MakeRecordProbePaths(driveKey_));
    if (!root.isEmpty()) {
        scanTimer_.stop();
        drivePath_ = root;
        showPlaybackModeOK();
    } else {
        progressValue_ = scanTicks_ % 100;
        // The limit is tested after the search, so a drive found on the last tick still counts.
        // The search gives up on tick 601, about ten minutes at the default interval of one
        // second. The bar has no known end and wraps from 99 to 0.
        if (scanTicks_ > ScanTicksLimit) {
            driveText_ = ProgramText(2240);
            scanTimer_.stop();
            state_ = State::DriveTimeout;
        }
    }
    emit changed();
}

void RecordController::showPlaybackModeOK() {
    driveText_.clear();
    statusText_ = ProgramText(2242);
    state_ = State::Ready;
    progressValue_ = 0;
    playState_ = PlayState::Stopped;
    if (!driveMode()) statusText_.clear(); // the stopped display of radio mode
    emit changed();
}

// --- pages and download choices ------------------------------------------------------------

int RecordController::rowsOnPage() const {
    // With 120 records, page index 2 has min(50, 120 - 100) = 20 rows.
    if (records_.empty()) return 0;
    return std::min<int>(PageRows, int(records_.size()) - PageRows * page_);
}

int RecordController::entryOfRow(int row) const {
    // Rows count from 1 and entries from 0: row 3 on page index 2 is 100 + 3 - 1 = entry 102.
    const int entry = PageRows * page_ + row - 1;
    return row >= 1 && row <= rowsOnPage() ? entry : -1;
}

// Changing the page also stops playing. The clamp lets NextPage on the last page stay there, and
// gives page 0 for an empty list.
void RecordController::ShowPage(int page) {
    stopHandling();
    if (page >= 0) page_ = page;
    page_ = std::clamp(page_, 0, std::max(pageCount_ - 1, 0));
    emit changed();
}

void RecordController::SetSelected(int entry, bool selected) {
    if (entry < 0 || entry >= int(records_.size())) return;
    records_[size_t(entry)].Selected = selected ? 1 : 0;
    emit changed();
}

// Returns to the first page as well, and through ShowPage stops what is playing.
void RecordController::SelectAll(bool selected) {
    for (RecordFileInfo& r : records_)
        r.Selected = selected ? 1 : 0;
    ShowPage(0);
}

int RecordController::selectedCount() const {
    return int(std::count_if(records_.begin(), records_.end(),
                             [](const RecordFileInfo& r) { return r.Selected == 1; }));
}

QStringList RecordController::GridHeader() {
    QStringList header;
    // The order must match the column cases 0 to 7 in cellText.
    for (int key : {2231, 2232, 2233, 2234, 2235, 2236, 2209, 2211})
        header << ProgramText(key);
    return header;
}

QString RecordController::cellText(int row, int column) const {
    const int entry = entryOfRow(row);
    if (entry < 0) return {};
    const RecordFileInfo& r = records_[size_t(entry)];
    switch (column) {
    case 0:
        return QString::number(PageRows * page_ + row);
    case 1:
        return r.Selected == 1 ? u"Yes!"_s : u"No"_s;
    case 2:
        return QString::number(qint64(r.RecordId) + 1);
    case 3:
        return GetDurationText(r.Duration);
    case 4:
        return GetRecordTimeText(r);
    case 5:
        return GetRecordKindText(r.Kind);
    case 6:
        return GetRecordCallTypeText(r.CallType);
    case 7:
        return GetRecordCallIdText(r.CallId, r.Kind);
    default:
        return {};
    }
}

// --- export and playback ---------------------------------------------------------------------

QString RecordController::scratchFolder() const {
    if (!options_.scratchFolder.isEmpty()) return options_.scratchFolder;
    if (!scratch_) {
        // The temporary folder is made on first need, hence the cast in a const method. It is kept
        // as a member because QTemporaryDir deletes the folder when destroyed, and fetched records
        // are played again from there.
        auto* self = const_cast<RecordController*>(this);
        self->scratch_ = std::make_unique<QTemporaryDir>();
    }
    return scratch_->path();
}

void RecordController::Export(const QString& folder) {
    if (!exchange_ || busy_ || exchange_->running()) return;
    std::vector<int> chosen;
    for (size_t i = 0; i < records_.size(); ++i)
        if (records_[i].Selected == 1) chosen.push_back(int(i));
    // Nothing chosen, or the folder question cancelled: nothing happens.
    if (chosen.empty() || folder.isEmpty()) return;
    exportFolder_ = folder;
    // The queue holds indices taken now, so changing the choices while the export runs does not
    // alter it.
    exportQueue_ = std::move(chosen);
    exportDone_ = 0;
    progressMax_ = int(exportQueue_.size());
    progressValue_ = 0;
    busy_ = true;
    nextExport();
}

// One step of a loop that runs through signals: it starts a download, and onDownloadFinished
// writes the file, raises exportDone_ and calls back here. downloadKind_ is set again each time
// because onDownloadFinished resets it to 0. The progress shows the record being fetched, counted
// from 1.
void RecordController::nextExport() {
    if (exportDone_ == exportQueue_.size()) {
        busy_ = false;
        exportQueue_.clear();
        emit changed();
        Report(u"Export voice files Success!"_s);
        return;
    }
    progressValue_ = int(exportDone_) + 1;
    downloadKind_ = 2;
    emit changed();
    if (!startDownload(exportQueue_[exportDone_])) {
        busy_ = false;
        exportQueue_.clear();
        emit changed();
    }
}

bool RecordController::startDownload(int entry) {
    downloadIndex_ = entry;
    const RecordFileInfo& r = records_[size_t(entry)];
    return exchange_->StartDownload(link_.ComPort, r.EntryNo, r.SizeUnits);
}

// Returns the written path, or an empty string on failure with the reason in `error`. It reads the
// exchange's audio buffer, so it must run before another download starts.
QString RecordController::writeWav(const RecordFileInfo& r, QString& error) const {
    const QString folder = exportFolder_.isEmpty() ? scratchFolder() : exportFolder_;
    QDir().mkpath(folder);
    const QString name = QString::number(qint64(r.RecordId) + 1) + u'_' +
                         GetRecordCallIdText(r.CallId, r.Kind) + u'_' + GetRecordTimeText2(r) +
                         u".wav"_s;
    const QString path = FileInFolder(folder, name);
    if (!WriteWavFile(path, RecordSamplesFromRadio(exchange_->audio()), RecordSampleRate,
                      RecordSampleBits, RecordChannels, error))
        return {};
    return path;
}

void RecordController::onDownloadFinished(bool ok) {
    const int kind = std::exchange(downloadKind_, 0);
    const int entry = downloadIndex_;
    if (!ok || entry < 0 || entry >= int(records_.size())) {
        // The exchange has said why; an export stops at the record that failed.
        busy_ = false;
        exportQueue_.clear();
        emit changed();
        return;
    }
    QString error;
    const QString path = writeWav(records_[size_t(entry)], error);
    if (path.isEmpty()) {
        busy_ = false;
        exportQueue_.clear();
        emit changed();
        Report(ProgramText(2243).arg(error));
        return;
    }
    if (kind == 2) {
        ++exportDone_;
        nextExport();
        return;
    }
    busy_ = false;
    // RxMarker now holds the path of the WAV file, so the next Play of this record finds the file
    // and needs no download.
    records_[size_t(entry)].RxMarker = path;
    startPlayer(path, WavDuration(quint32(exchange_->audio().size()), RecordSampleRate,
                                  RecordSampleBits, RecordChannels));
}

// Copies regardless of the download choices, and does not return until the last copy is done. A
// failed copy does not end the run; the failures are gathered into one message.
void RecordController::ExportAll(const QString& folder) {
    if (!driveMode() || folder.isEmpty() || busy_) return;
    QStringList failed;
    for (const RecordFileInfo& r : records_) {
        const QString target = FileInFolder(folder, GetRecordExportName(r) + u".mp3"_s);
        QString refusal;
        if (!CopyRecordFile(GetRecordMp3Path(drivePath_, r), target, &refusal))
            failed << (refusal.isEmpty() ? QFileInfo(target).fileName() : refusal);
    }
    if (!failed.isEmpty()) Report(ProgramText(2243).arg(failed.join(u'\n')));
}

// playRecord_ must already name a valid record, as Play sees to. The range is in milliseconds, so
// 2.55 seconds give 2550.
void RecordController::startPlayer(const QString& path, double seconds) {
    playState_ = PlayState::Playing;
    progressMax_ = int(std::lround(seconds * 1000));
    progressValue_ = 0;
    progressTimer_.start();
    const RecordFileInfo& r = records_[size_t(playRecord_)];
    statusText_ = ProgramText(2244).arg(r.RecordId).arg(r.Duration);
    emit changed();
    emit playFile(path);
}

void RecordController::Play(int row) {
    if (!exchange_ || busy_ || exchange_->running()) return;
    const int entry = entryOfRow(row);
    if (entry < 0) {
        if (driveMode()) Report(ProgramText(2245));
        return;
    }
    emit stopPlayer();
    progressTimer_.stop();
    playRecord_ = entry;
    RecordFileInfo& r = records_[size_t(entry)];
    // A single receive-folder character of format 1 is no file fetched before.
    if (r.RxMarker.size() > 1 && QFileInfo(r.RxMarker).isFile()) {
        // Length without the WAV header; a file shorter than the header counts as 0 bytes, not as
        // a negative size.
        const qint64 bytes = std::max<qint64>(QFileInfo(r.RxMarker).size() - WavHeaderBytes, 0);
        startPlayer(r.RxMarker, WavDuration(quint32(bytes), RecordSampleRate, RecordSampleBits,
                                            RecordChannels));
        return;
    }
    if (driveMode()) {
        const QString mp3 = GetRecordMp3Path(drivePath_, r);
        if (!QFileInfo(mp3).isFile()) {
            Report(ProgramText(2245));
            return;
        }
        startPlayer(mp3, r.Duration);
        return;
    }
    downloadKind_ = 1;
    busy_ = true;
    emit changed();
    if (!startDownload(entry)) {
        busy_ = false;
        downloadKind_ = 0;
        emit changed();
    }
}

void RecordController::ProgressTick() {
    // Each tick counts as 100 ms whatever the timer's interval is. With a maximum of 2550 the
    // value climbs to 2500, then 2550 < 2600 sets it to exactly 2550 and the timer stays off.
    if (progressMax_ < progressValue_ + 100) {
        progressValue_ = progressMax_;
    } else {
        progressValue_ += 100;
        progressTimer_.start();
    }
    emit changed();
}

void RecordController::Pause() {
    // Pausing works on the computer's player alone; playing on the radio is left untouched.
    if (playState_ != PlayState::Playing || radioPlaying_) return;
    emit pausePlayer();
    playState_ = PlayState::Paused;
    progressTimer_.stop();
    emit changed();
}

void RecordController::Stop() {
    stopHandling();
}

void RecordController::stopHandling() {
    // For the radio a stop is just a request: playState_ stays as it is until onPlayConfirmed
    // reports the stop or RadioPlayTick passes the end time. While the exchange is busy no request
    // is made.
    if (radioPlaying_) {
        if (exchange_ && !exchange_->running() && exchange_->queue().add(PlayCommand::Stop))
            sendPlayCommands();
        return;
    }
    if (playState_ == PlayState::Stopped) return;
    emit stopPlayer();
    playState_ = PlayState::Stopped;
    progressTimer_.stop();
    progressValue_ = 0;
    statusText_.clear();
    emit changed();
}

// Unlike Stop, this sends no stopPlayer, since the player has already ended, and leaves the
// progress value where it is.
void RecordController::PlayerStopped() {
    if (radioPlaying_ || playState_ == PlayState::Stopped) return;
    playState_ = PlayState::Stopped;
    progressTimer_.stop();
    statusText_.clear();
    emit changed();
}

bool RecordController::playEnabled() const {
    return listAreaEnabled() && playState_ != PlayState::Playing;
}
bool RecordController::pauseEnabled() const {
    return listAreaEnabled() && playState_ == PlayState::Playing && !radioPlaying_;
}
bool RecordController::stopEnabled() const {
    return listAreaEnabled() && playState_ != PlayState::Stopped;
}

void RecordController::Close() {
    if (!exchange_) return;
    stopHandling();
    scanTimer_.stop();
    // The exchange outlives the window until its END is out.
    VoiceRecordExchange* ex = exchange_.release();
    // The old connections and the list callback are cut so that late results no longer reach this
    // object. From here exchange_ is null, and the exchange deletes itself once its closed signal
    // comes.
    ex->disconnect(this);
    ex->makeRecordList = nullptr;
    connect(ex, &VoiceRecordExchange::closed, this, &RecordController::closed);
    connect(ex, &VoiceRecordExchange::closed, ex, &QObject::deleteLater);
    if (!ex->SendEndAndClose(link_.ComPort)) {
        ex->deleteLater();
        // Deferred so that closed() arrives after Close has returned, as it would not if emitted
        // here directly.
        QTimer::singleShot(0, this, &RecordController::closed);
    }
}

} // namespace hrx
