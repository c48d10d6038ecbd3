#pragma once
// The voice-record window without its widgets: the list read and the radio's playback mode,
// the record list in pages of 50 with each record's download choice, the search for the
// radio's record drive, the export of chosen records as WAV files, the copy of the drive's
// MP3 files, and the playing state. The window shows what this holds and forwards its
// clicks; the media player is the window's, driven through playFile / pausePlayer /
// stopPlayer.

#include "recordlist.h"

#include "link/recordexchange.h"
#include "link/toolportbox.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>
#include <vector>

namespace hrx {

struct LinkState;

class RecordController : public QObject {
    Q_OBJECT
public:
    static constexpr int PageRows = 50;
    static constexpr int ScanTicksLimit = 600;

    enum class State { Idle, Reading, DriveSearch, Ready, DriveTimeout };
    enum class PlayState { Stopped = 0, Playing = 1, Paused = 2 };

    struct Options {
        QString scratchFolder; // where records fetched for listening go; a temporary one when empty
        QString driveOverride; // the only root searched for the record drive (tests)
        ToolTimeouts timeouts;
        int scanIntervalMs = 1000;
        int progressIntervalMs = 100;
    };

    // `link`: the link state the window's exchanges run under. The texts are those of the
    // current language.
    RecordController(LinkState& link, Options options, QObject* parent = nullptr);
    explicit RecordController(LinkState& link, QObject* parent = nullptr);
    ~RecordController() override;

    // The filters, as loaded from "mysetup.ini"; the window writes the fields.
    RecordFilter& filter() { return filter_; }
    // The port box, at the port of the radio exchanges, which the window's exchanges use.
    ToolPortBox& portBox() { return ports_; }
    // The range boxes' rule: a lower bound that is no number is 0, an upper one 999999, and
    // the two are swapped when the lower is greater.
    static std::pair<qint32, qint32> CheckRange(const QString& low, const QString& high);

    // The list button: in the list state a list read on the link's port (false when the
    // port did not open), in the playback mode the command that leaves it.
    bool AllFileClicked();
    State state() const { return state_; }
    bool playMode() const { return playMode_; }
    bool allFileEnabled() const { return allFileEnabled_; }
    QString allFileCaption() const;
    bool listAreaEnabled() const { return state_ == State::Ready && !busy_; }
    bool driveMode() const { return format_ == 1; }
    // The status lines: drive search (above the list) and mode and playing (in it).
    QString driveText() const { return driveText_; }
    QString statusText() const { return statusText_; }

    // The list and its pages.
    const std::vector<RecordFileInfo>& records() const { return records_; }
    int pageIndex() const { return page_; }
    int pageCount() const { return pageCount_; }
    int rowsOnPage() const;
    // The record of grid row `row` (1-based) of the page shown; -1 when there is none.
    int entryOfRow(int row) const;
    void ShowPage(int page); // a negative page shows the current one again
    bool nextEnabled() const { return page_ < pageCount_ - 1; }
    bool previousEnabled() const { return page_ > 0; }
    void NextPage() { ShowPage(page_ + 1); }
    void PreviousPage() { ShowPage(std::max(page_ - 1, 0)); }
    void SetSelected(int entry, bool selected);
    void SelectAll(bool selected);
    int selectedCount() const;
    // The grid's header and the text of a cell of a row of the page shown.
    static QStringList GridHeader();
    QString cellText(int row, int column) const;

    // Downloads every chosen record into `folder` (the folder picker's answer; empty, the
    // picker cancelled, exports nothing). Messages at the end.
    void Export(const QString& folder);
    // Copies every record's MP3 file from the drive into `folder`.
    void ExportAll(const QString& folder);
    // Plays grid row `row` of the page shown: its file fetched before, its MP3 file in drive
    // mode, else it is downloaded first.
    void Play(int row);
    void Pause();
    void Stop();
    // The media player finished or stopped by itself.
    void PlayerStopped();
    PlayState playState() const { return playState_; }
    bool playEnabled() const;
    bool pauseEnabled() const;
    bool stopEnabled() const;
    bool exportEnabled() const { return listAreaEnabled(); }
    bool exportAllEnabled() const { return listAreaEnabled() && driveMode(); }
    int progressMax() const { return progressMax_; }
    int progressValue() const { return progressValue_; }
    // The folder of the last export of this window; records fetched for listening go there too.
    QString exportFolder() const { return exportFolder_; }

    // The window closes: END leaves the radio's playback mode (no message when the port
    // does not open). closed() follows once it is sent.
    void Close();

    // The timers' ticks, public for tests.
    void ScanTick();
    void ProgressTick();
    void RadioPlayTick();

    VoiceRecordExchange& exchange() { return *exchange_; }

signals:
    void changed();
    void playFile(const QString& path);
    void pausePlayer();
    void stopPlayer();
    void closed();

private:
    void onListRead(bool ok);
    void onPlayModeChanged(bool on);
    void onPlayConfirmed(bool playing, int seconds);
    void onPlayCommandsFinished(bool ok, bool leftPlayMode);
    void onDownloadFinished(bool ok);
    int buildList(const VoiceRecordListDownload& download);
    void startFindMp3();
    void showPlaybackModeOK();
    void showQuitPlayMode();
    void nextExport();
    bool startDownload(int entry);
    QString writeWav(const RecordFileInfo& entry, QString& error) const;
    void startPlayer(const QString& path, double seconds);
    void stopHandling();
    void sendPlayCommands();
    QString scratchFolder() const;

    LinkState& link_;
    Options options_;
    std::unique_ptr<VoiceRecordExchange> exchange_;
    std::unique_ptr<QTemporaryDir> scratch_;
    RecordFilter filter_;
    ToolPortBox ports_;
    State state_ = State::Idle;
    bool playMode_ = false;
    bool allFileEnabled_ = true;
    bool busy_ = false; // a download or a copy runs
    int format_ = 0;
    QByteArray driveKey_;
    QString drivePath_;
    QString driveText_;
    QString statusText_;
    std::vector<RecordFileInfo> records_;
    int page_ = 0;
    int pageCount_ = 0;

    // Export and playback.
    QString exportFolder_;
    std::vector<int> exportQueue_;
    size_t exportDone_ = 0;
    int downloadKind_ = 0; // 1 to listen, 2 to export
    int downloadIndex_ = -1;
    PlayState playState_ = PlayState::Stopped;
    bool radioPlaying_ = false; // the radio itself plays (confirmed over the link)
    int playRecord_ = -1;
    QDateTime playStart_;
    QDateTime playEnd_;
    int progressMax_ = 100;
    int progressValue_ = 0;
    int scanTicks_ = 0;
    QTimer scanTimer_;
    QTimer progressTimer_;
    QTimer radioPlayTimer_;
};

} // namespace hrx
