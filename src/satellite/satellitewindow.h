#pragma once
// The satellite window without its widgets: the table with its grid texts and cell editors,
// the source choice, the downloads, the text-file and CSV loads, the CSV export and the write
// to the radio. Messages go through Report(); the dialog asks the questions (the write
// confirmation, Retry or Cancel) and shows the grid and the progress bar.

#include "elementsources.h"
#include "satellitesettings.h"
#include "satellitetable.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace hrx {

struct Codeplug;
struct CodecState;
struct LinkState;
class CodeplugExchange;

inline constexpr int SatelliteGridColumns = 15;

// The editor of a grid column.
enum class SatelliteEditor { None, WriteFlag, ToneType, Ctcss, Dcs, Frequency };

class SatelliteWindow : public QObject {
    Q_OBJECT
public:
    // The working codeplug, codec state and link state are the radio exchange's; the write
    // touches only the satellite area of the memory image. Opening clears the table.
    SatelliteWindow(Codeplug& working, CodecState& st, LinkState& link, QObject* parent = nullptr);
    ~SatelliteWindow() override;

    const SatelliteTable& table() const { return table_; }
    // For tests and the CSV round trip; redraws.
    void setTable(const SatelliteTable& table);
    bool tableLoaded() const { return tableLoaded_; }

    // ---- The grid ----
    static QStringList columnHeaders();
    // The text of a cell (row 0 to 199, column 0 to 14); the data cells stay empty until a
    // command filled the table, but for the Write column once "Write ALL" set its flags.
    QString cellText(int row, int column) const;
    static SatelliteEditor editorOf(int column);
    static QStringList editorItems(SatelliteEditor editor);
    // Whether the cell opens its editor: the table is loaded and, for a tone column, its set
    // has that tone type.
    bool canEdit(int row, int column) const;
    // The editor's start value: the list item, or the frequency text.
    int editorItem(int row, int column) const;
    QString editorText(int row, int column) const;
    // Commits a list editor's item; a frequency editor's text (digits only, at most 8; empty
    // empties the frequency). False when the value is refused.
    bool commitItem(int row, int column, int item);
    bool commitText(int row, int column, const QString& text);
    // "Write ALL": every row's write flag.
    void setWriteAll(bool on);

    // ---- Sources ----
    // The three items of the source list: the daily-file address, the query address pattern
    // and "Other!"; an address that is not set shows as such.
    QStringList sourceItems() const;
    int source() const { return source_; }
    // Chooses an item and stores the choice.
    void setSource(int item);
    bool addressBoxEnabled() const { return source_ == SourceOther; }
    const SatelliteAddresses& addresses() const { return addresses_; }
    void setAddresses(const SatelliteAddresses& addresses) { addresses_ = addresses; }
    ElementSource& elementSource() { return elements_; }

    // ---- Commands ----
    // "&Http Download" and "Http CSV Update" from the chosen source (`typed`: the address
    // box); they end with loadFinished().
    void httpDownload(const QString& typed);
    void httpCsvUpdate(const QString& typed);
    // "&Load DownLoad File", "Load CSV", "Export CSV" with the path the file dialog gave
    // (empty: cancelled). True on success.
    bool loadElementFile(const QString& path);
    bool loadCsv(const QString& path);
    bool exportCsv(const QString& path);
    bool busy() const;

    // "Write data to radio": the question to ask first (text 30516 of "OTHER"), then the
    // write on `port`. False when it could not start (the reason reported).
    static QString writeQuestion();
    bool startWrite(const QString& port);
    // The answer to retryRequired().
    void provideRetry(bool retry);

    static QString quickHelpText();
    static QString howToText();

signals:
    void tableChanged();
    void progressChanged(int percent);
    void loadFinished(bool ok);
    // The radio does not answer: ask Retry or Cancel with this text, then provideRetry().
    void retryRequired(const QString& text);
    void writeFinished(bool ok);

private:
    void fetch(const QString& typed);
    void onFetched(const ElementFetch& fetch);
    void show();
    void showTable(const SatelliteTable& table);

    Codeplug& working_;
    CodecState& st_;
    LinkState& link_;
    SatelliteTable table_{};
    bool tableLoaded_ = false;
    bool shown_ = false;
    bool writeFlagsShown_ = false; // "Write ALL" shows its flags before any table is drawn
    int source_ = -1;
    SatelliteAddresses addresses_;
    ElementSource elements_;
    bool refreshing_ = false; // the running fetch is a CSV update
    std::unique_ptr<CodeplugExchange> exchange_;
};

} // namespace hrx
