#pragma once
// The received-APRS log window without its widgets: the log it shows and its grids, the
// download through a reader of the radio link, the log file and the CSV export.
//
// A download decodes into a new log and replaces the shown one only when it succeeds; a
// failed download or load leaves the log and its grids as they were. While a download
// runs the window's commands are off (`busy`).

#include "aprslog.h"
#include "aprsloggrid.h"
#include "core/services/textcodec.h"
#include "link/recordlists.h"

#include <QString>

#include <functional>
#include <optional>

namespace hrx {

// How a read of the log ended.
enum class AprsLogReadEnd { Done, Failed, Stopped };

// The read of the log over the serial link. It reports its own messages (the success, the
// port that cannot be opened, the radio that does not answer).
class AprsLogReader {
public:
    using Finished = std::function<void(AprsLogReadEnd end, const AprsLogDownload& download)>;
    virtual ~AprsLogReader() = default;
    // Opens the port and starts the read; `finished` is called once when it ends (also when
    // it cannot start). The download is only meaningful with AprsLogReadEnd::Done.
    virtual void start(Finished finished) = 0;
    // Ends a running read and closes the port; `finished` then reports Stopped.
    virtual void stop() = 0;
};

class AprsLogWindowState {
public:
    // `coding`: how the radio's texts of a download are read (the shell's text coding).
    explicit AprsLogWindowState(AprsLogReader* reader = nullptr, TextCoding coding = {});

    // The window opens with an empty log.
    void open();

    const AprsLog& log() const { return log_; }
    const AprsLogGrids& grids() const { return grids_; }
    bool busy() const { return busy_; }
    bool canDownload() const { return reader_ && !busy_; }

    // Starts a download unless one runs or there is no reader.
    void startDownload();
    // Save and load show "File saved." or the failure text, as a warning that names the file
    // and why it failed; nothing changes on failure.
    bool save(const QString& path);
    bool load(const QString& path);
    // An empty path (the dialog was cancelled) writes nothing. A file that cannot be written
    // is reported with its path; success shows no message.
    bool exportCsv(const QString& path);
    // The window closes: a running download is ended.
    void close();

    // Called after the log, its grids or `busy` changed.
    std::function<void()> changed;

private:
    void finished(AprsLogReadEnd end, const AprsLogDownload& download);
    void show(AprsLog log);
    void notify();

    AprsLogReader* reader_;
    TextCoding coding_;
    AprsLog log_;
    AprsLogGrids grids_;
    bool busy_ = false;
};

} // namespace hrx
