/*
 * Holds the satellite table and runs the commands that fill, edit, export and send it. A download
 * starts in fetch() and comes back later through onFetched(), while file loads finish within the
 * call; both replace the table, mark it as loaded and announce it with tableChanged(). The grid
 * functions look up a column's meaning in the Columns list, so display and editing agree. A write
 * copies the table into the memory image and then runs as a CodeplugExchange, and busy() keeps
 * loads, downloads and writes from overlapping.
 */
#include "satellitewindow.h"

#include "elementsets.h"
#include "satellitecsv.h"
#include "satelliteimage.h"

#include "codec/codecstate.h"
#include "core/records/fixedtext.h"
#include "core/services/language.h"
#include "core/services/reporter.h"
#include "link/codeplugexchange.h"
#include "link/linkstate.h"

#include <QTimer>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

const QString DownloadFailed = u"GPS data was not successfully downloaded,exit"_s;
const QString FileFailed = u"GPS data File is Error"_s;
const QString CsvUpdated = u"CSV Update Complete!"_s;

// The grid's columns: header, editor, and the field or tone set each shows.
struct GridColumn {
    const char16_t* header;
    SatelliteEditor editor;
    const ToneSet* tones = nullptr; // tone columns: their set
};

// The position in this list is the column number used everywhere below. Column 0 is handled apart
// in cellText(), and FrequencyField() names columns 3, 4 and 11 by number, so moving an entry
// means changing those places too. Every tone type, CTCSS and DCS column needs its tone set,
// because the code follows that pointer without a test.
const std::array<GridColumn, SatelliteGridColumns> Columns{{
    {u"ID", SatelliteEditor::None},
    {u"Write", SatelliteEditor::WriteFlag},
    {u"Name", SatelliteEditor::None},
    {u"RX Freq(Hz)", SatelliteEditor::Frequency},
    {u"TX Freq(Hz)", SatelliteEditor::Frequency},
    {u"CTC/DCS RX", SatelliteEditor::ToneType, &RxTones},
    {u"CTCSS", SatelliteEditor::Ctcss, &RxTones},
    {u"DCS", SatelliteEditor::Dcs, &RxTones},
    {u"CTC/DCS TX", SatelliteEditor::ToneType, &TxTones},
    {u"CTCSS", SatelliteEditor::Ctcss, &TxTones},
    {u"DCS", SatelliteEditor::Dcs, &TxTones},
    {u"Aprs TxFreq(Hz)", SatelliteEditor::Frequency},
    {u"Arm Tx Cdt", SatelliteEditor::ToneType, &ArmTones},
    {u"Arm Ctc", SatelliteEditor::Ctcss, &ArmTones},
    {u"Arm Dcs", SatelliteEditor::Dcs, &ArmTones},
}};

bool ValidColumn(int column) {
    return column >= 0 && column < SatelliteGridColumns;
}

bool ValidRow(int row) {
    return row >= 0 && row < SatelliteRows;
}

// The frequency field of a frequency column.
FixedText<8>* FrequencyField(SatelliteInfo& row, int column) {
    switch (column) {
    case 3:
        return &row.rxFreq1;
    case 4:
        return &row.txFreq1;
    case 11:
        return &row.AprsTxFreq;
    default:
        return nullptr;
    }
}

const FixedText<8>* FrequencyField(const SatelliteInfo& row, int column) {
    // The cast lets both overloads share one switch. Nothing is written through it, and the caller
    // gets a const pointer back.
    return FrequencyField(const_cast<SatelliteInfo&>(row), column);
}

// The number a list editor shows and sets.
int16_t* ListField(SatelliteInfo& row, int column) {
    // The column must already be checked with ValidColumn(). Frequency, ID and name columns have
    // no number to edit and end in the null result.
    const GridColumn& c = Columns[size_t(column)];
    switch (c.editor) {
    case SatelliteEditor::WriteFlag:
        return &row.isOk;
    case SatelliteEditor::ToneType:
        return &(row.*(c.tones->type));
    case SatelliteEditor::Ctcss:
        return &(row.*(c.tones->ctcss));
    case SatelliteEditor::Dcs:
        return &(row.*(c.tones->dcs));
    default:
        return nullptr;
    }
}

} // namespace

SatelliteWindow::SatelliteWindow(Codeplug& working, CodecState& st, LinkState& link,
                                 QObject* parent)
    : QObject(parent), working_(working), st_(st), link_(link),
      addresses_(ReadSatelliteAddresses()) {
    // The cleared row differs from a default one: its frequencies are set to "0".
    ClearSatelliteTable(table_);
    const int item = ReadSatelliteSource();
    // Without a valid stored choice source_ stays -1, which shows no item in the source list and
    // makes fetch() report that nothing is chosen.
    if (item >= 0) source_ = item;
    connect(&elements_, &ElementSource::progressChanged, this, &SatelliteWindow::progressChanged);
    connect(&elements_, &ElementSource::finished, this, &SatelliteWindow::onFetched);
}

// Defined here and not in the header, because the unique_ptr member needs the complete
// CodeplugExchange type to delete it.
SatelliteWindow::~SatelliteWindow() = default;

// Draws the table but leaves tableLoaded_ as it was, so cells set this way before any load are
// visible and still refuse edits.
void SatelliteWindow::setTable(const SatelliteTable& table) {
    table_ = table;
    show();
}

// Once set, shown_ stays true; from then on the data cells show their contents.
void SatelliteWindow::show() {
    shown_ = true;
    emit tableChanged();
}

// ---- the grid --------------------------------------------------------------------------

QStringList SatelliteWindow::columnHeaders() {
    QStringList headers;
    for (const GridColumn& c : Columns)
        headers << QString::fromUtf16(c.header);
    return headers;
}

QString SatelliteWindow::cellText(int row, int column) const {
    if (!ValidRow(row) || !ValidColumn(column)) return {};
    // The ID comes before the test on shown_, so the rows are numbered even while the grid is
    // still empty.
    if (column == 0) return QString::number(row + 1);
    const SatelliteInfo& r = table_[size_t(row)];
    const GridColumn& c = Columns[size_t(column)];
    // Before the first table is drawn, the Write column alone may show text, and that after
    // setWriteAll() has run.
    if (!shown_ && !(writeFlagsShown_ && c.editor == SatelliteEditor::WriteFlag)) return {};
    switch (c.editor) {
    case SatelliteEditor::WriteFlag:
        return WriteFlagText(r.isOk);
    case SatelliteEditor::ToneType:
        return ToneTypeText(r.*(c.tones->type));
    case SatelliteEditor::Ctcss:
        // A tone index shows under its own type alone. With type Dcs and CTCSS index 5 stored, the
        // CTCSS cell is empty, yet the 5 stays in the row and shows again when the type goes back
        // to CTCSS.
        return r.*(c.tones->type) == ToneCtcss ? CtcssText(r.*(c.tones->ctcss)) : QString();
    case SatelliteEditor::Dcs:
        return r.*(c.tones->type) == ToneDcs ? DcsText(r.*(c.tones->dcs)) : QString();
    case SatelliteEditor::Frequency:
        return FrequencyField(r, column)->text();
    case SatelliteEditor::None:
        return r.TLE_Name.text();
    }
    return {};
}

SatelliteEditor SatelliteWindow::editorOf(int column) {
    return ValidColumn(column) ? Columns[size_t(column)].editor : SatelliteEditor::None;
}

QStringList SatelliteWindow::editorItems(SatelliteEditor editor) {
    switch (editor) {
    case SatelliteEditor::WriteFlag:
        return WriteFlagTexts();
    case SatelliteEditor::ToneType:
        return ToneTypeTexts();
    case SatelliteEditor::Ctcss: {
        // The items stand in index order from 0, so the chosen list position is the number
        // commitItem() stores.
        QStringList items;
        for (int i = 0; i < SatelliteCtcssCount; ++i)
            items << CtcssText(i);
        return items;
    }
    case SatelliteEditor::Dcs: {
        QStringList items;
        for (int i = 0; i < SatelliteDcsCount; ++i)
            items << DcsText(i);
        return items;
    }
    default:
        return {};
    }
}

// The CTCSS and DCS cells follow the row's current tone type, so changing the type cell decides
// which of the two can be opened next. Both commit functions ask here first.
bool SatelliteWindow::canEdit(int row, int column) const {
    if (!tableLoaded_ || !ValidRow(row) || editorOf(column) == SatelliteEditor::None) return false;
    const GridColumn& c = Columns[size_t(column)];
    const SatelliteInfo& r = table_[size_t(row)];
    if (c.editor == SatelliteEditor::Ctcss) return r.*(c.tones->type) == ToneCtcss;
    if (c.editor == SatelliteEditor::Dcs) return r.*(c.tones->type) == ToneDcs;
    return true;
}

int SatelliteWindow::editorItem(int row, int column) const {
    if (!ValidRow(row) || !ValidColumn(column)) return 0;
    const int16_t* field = ListField(const_cast<SatelliteInfo&>(table_[size_t(row)]), column);
    if (!field) return 0;
    const int count = int(editorItems(editorOf(column)).size());
    // A stored number outside the list starts the editor at item 0; the field itself keeps its
    // value until an item is committed.
    return *field >= 0 && *field < count ? *field : 0;
}

QString SatelliteWindow::editorText(int row, int column) const {
    if (!ValidRow(row) || !ValidColumn(column)) return {};
    const FixedText<8>* field = FrequencyField(table_[size_t(row)], column);
    return field ? field->text() : QString();
}

bool SatelliteWindow::commitItem(int row, int column, int item) {
    if (!canEdit(row, column)) return false;
    int16_t* field = ListField(table_[size_t(row)], column);
    // The range test keeps the cast below exact, since the longest list has 1,024 items. A
    // frequency column has no list field and is refused here.
    if (!field || item < 0 || item >= editorItems(editorOf(column)).size()) return false;
    *field = int16_t(item);
    emit tableChanged();
    return true;
}

bool SatelliteWindow::commitText(int row, int column, const QString& text) {
    if (!canEdit(row, column)) return false;
    FixedText<8>* field = FrequencyField(table_[size_t(row)], column);
    if (!field) return false;
    QString value = text;
    // Trailing spaces are dropped before the digit test; a space at the front or in the middle
    // makes the text refused.
    while (value.endsWith(u' '))
        value.chop(1);
    for (const QChar c : value)
        if (c < u'0' || c > u'9') return false;
    // A longer entry is cut and not refused: "145800001" is stored as "14580000". An empty text
    // passes the digit test and is stored as no frequency.
    field->set(value.left(8));
    emit tableChanged();
    return true;
}

void SatelliteWindow::setWriteAll(bool on) {
    for (SatelliteInfo& row : table_)
        row.isOk = on ? 1 : 0;
    // Lets cellText() show the flags even when no table has been drawn yet.
    writeFlagsShown_ = true;
    emit tableChanged();
}

// ---- sources ---------------------------------------------------------------------------

QStringList SatelliteWindow::sourceItems() const {
    const QString daily = addresses_.dailyFile.isEmpty() ? ProgramText(2407) : addresses_.dailyFile;
    const QString query =
        addresses_.queryService.isEmpty()
            ? ProgramText(2408)
            : TleQueryAddress(addresses_.queryService, u"VALUE"_s)
                  .replace(u"?NAME=VALUE&FORMAT=tle"_s, u"?{QUERY}=VALUE[&FORMAT=VALUE]"_s);
    return {daily, query, u"Other!"_s};
}

// The choice takes effect for this window at once, whatever storing it returns.
void SatelliteWindow::setSource(int item) {
    if (item < 0 || item >= SatelliteSourceCount) return;
    source_ = item;
    WriteSatelliteSource(item);
}

// exchange_ is set from startWrite() until the exchange reports its end, so the pointer itself
// marks a running write.
bool SatelliteWindow::busy() const {
    return elements_.busy() || exchange_ != nullptr;
}

void SatelliteWindow::httpDownload(const QString& typed) {
    // Set before the fetch starts, because onFetched() reads it to decide whether the lines load a
    // table or refresh the present one.
    refreshing_ = false;
    fetch(typed);
}

void SatelliteWindow::httpCsvUpdate(const QString& typed) {
    refreshing_ = true;
    fetch(typed);
}

// Starts the download for the chosen source, or collects the reason why it cannot. A missing
// address ends in loadFinished(false) before this function returns, whereas a started download
// answers later through onFetched(). A call while busy is dropped without a signal.
void SatelliteWindow::fetch(const QString& typed) {
    if (busy()) return;
    QString missing;
    switch (source_) {
    case SourceDaily:
        if (addresses_.dailyFile.isEmpty())
            missing = ProgramText(2409);
        else
            elements_.fetchDaily(addresses_.dailyFile);
        break;
    case SourceQuery:
        if (addresses_.queryService.isEmpty())
            missing = ProgramText(2410);
        else
            elements_.fetchByNames(addresses_.queryService);
        break;
    case SourceOther: {
        const QString address = CutNull(typed);
        if (address.isEmpty())
            missing = ProgramText(2411);
        else
            elements_.fetchAddress(address);
        break;
    }
    default:
        missing = ProgramText(2412);
        break;
    }
    // An empty text means that a download was started, so its result is left to onFetched().
    if (missing.isEmpty()) return;
    Report(missing);
    Report(DownloadFailed);
    emit loadFinished(false);
}

void SatelliteWindow::onFetched(const ElementFetch& fetch) {
    // On failure the present table stays as it was.
    if (!fetch.ok) {
        Report(fetch.error);
        Report(DownloadFailed);
        emit loadFinished(false);
        return;
    }
    const ElementLoad load = refreshing_ ? RefreshElementSets(table_, fetch.lines)
                                         : LoadElementSets(table_, fetch.lines);
    table_ = load.table;
    if (refreshing_) {
        QString text = CsvUpdated;
        if (!load.unmatched.isEmpty()) {
            // The message gives the number of unmatched satellites and at most ten names. With 12
            // of them it counts 12, lists ten and ends in ", ..."; with exactly ten the dots are
            // left out.
            text += u'\n' + ProgramText(2413)
                                .arg(load.unmatched.size())
                                .arg(load.unmatched.mid(0, 10).join(u", "_s) +
                                     (load.unmatched.size() > 10 ? u", ..."_s : QString()));
        }
        Report(text);
    }
    // Set before show(), so that whoever reacts to tableChanged() already finds the cells
    // editable.
    tableLoaded_ = true;
    show();
    emit loadFinished(true);
}

// A table read from a file replaces the one shown.
void SatelliteWindow::showTable(const SatelliteTable& table) {
    table_ = table;
    tableLoaded_ = true;
    show();
}

bool SatelliteWindow::loadElementFile(const QString& path) {
    if (busy()) return false;
    const ElementFetch fetch = ReadElementFile(path);
    // A failed read gives a default ElementLoad, which has to count as not ok for the one test
    // below to catch both failures. The report then takes the error from the step that failed.
    const ElementLoad load = fetch.ok ? LoadElementFile(table_, fetch.lines) : ElementLoad{};
    if (!load.ok) {
        Report(fetch.ok ? load.error : fetch.error);
        Report(FileFailed);
        return false;
    }
    showTable(load.table);
    return true;
}

bool SatelliteWindow::loadCsv(const QString& path) {
    if (busy() || path.isEmpty()) return false;
    const SatelliteCsvLoad load = LoadSatelliteCsv(path);
    if (!load.ok) {
        // The table stays as it was.
        Report(load.error);
        return false;
    }
    showTable(load.rows);
    return true;
}

bool SatelliteWindow::exportCsv(const QString& path) {
    if (path.isEmpty()) return false;
    // An empty string from the export means success. The table is just read here, so no test on
    // busy() is made.
    const QString failure = ExportSatelliteCsv(table_, path);
    if (!failure.isEmpty()) Report(failure);
    return failure.isEmpty();
}

// ---- the write -------------------------------------------------------------------------

QString SatelliteWindow::writeQuestion() {
    return GetLanguageText("OTHER", 30516);
}

bool SatelliteWindow::startWrite(const QString& port) {
    if (busy()) return false;
    emit progressChanged(0);
    exchange_ = std::make_unique<CodeplugExchange>(working_, st_, link_);
    // The signals are connected further down, so a failed start gives no writeFinished(); the
    // caller learns of it from the return value. The memory image is not filled in that case.
    if (!exchange_->Start(ExchangeKind::SatelliteWrite, port)) {
        exchange_.reset();
        return false;
    }
    // Built now, so that edits made while the write runs do not reach the radio.
    st_.CommData.setBytes(SatelliteAreaBegin, BuildSatelliteImage(table_));
    CodeplugExchange* ex = exchange_.get();
    connect(ex, &CodeplugExchange::progressChanged, this, &SatelliteWindow::progressChanged);
    connect(ex, &CodeplugExchange::retryRequired, this, &SatelliteWindow::retryRequired);
    connect(ex, &CodeplugExchange::finished, this, [this](bool ok) {
        // The exchange is still inside its own signal here, so it is deleted later from the event
        // loop. Releasing it first makes busy() false before writeFinished() reaches the dialog.
        exchange_.release()->deleteLater();
        emit writeFinished(ok);
    });
    // The first command goes out from the event loop after 100 ms, when the image is in place and
    // the signals are connected. With ex as the receiver, the timer does nothing if the exchange
    // is gone by then.
    QTimer::singleShot(100, ex, &CodeplugExchange::SendLinkCmd);
    return true;
}

void SatelliteWindow::provideRetry(bool retry) {
    // An answer that arrives after the exchange has ended is dropped.
    if (exchange_) exchange_->ProvideRetry(retry);
}

// ---- texts -----------------------------------------------------------------------------

QString SatelliteWindow::howToText() {
    return u"How to use Satellite CSV\n"
           "1.  Select your - Satellite Http Url\n"
           "2.  Click on - Http Download\n"
           "3.  Click on - Export CSV -  save the CSV\n"
           "To load it later:\n"
           "a.  Click on - Load CSV - Open saved CSV\n"
           "b.  Select your - Satellite Http Url (Should be the same as No1)\n"
           "c.  Click on - Http CSV Update\n"
           "d.  Click on - Write Data to Radio\n"
           "This will only update the TLE_LINE1 and TLE_LINE2.\n"
           "Satellites that are not in the list cannot be added.\n"
           "If anything goes wrong, restart the program."_s;
}

// A separate text from howToText(), with shorter lines and some other button names, so a change to
// the steps has to be made in both.
QString SatelliteWindow::quickHelpText() {
    return u" How to use Satellite CSV\n"
           "1.  Select your - Satellite Http Url\n"
           "2.  Click on - Http Download\n"
           "3.  Click on - Export Data -  save the CSV\n"
           "\n"
           "To load it later:\n"
           "a.  Click on - Load Data - Open saved CSV\n"
           "b.  Select your - Satellite Http Url\n"
           "    (Should be the same as No1)\n"
           "c.  Click on - Http Download\n"
           "d.  Click on - Write Data to Radio\n"
           "\n"
           "This will only update the TLE_LINE1\n"
           "and TLE_LINE2.\n"
           "Satellites that are not in the list\n"
           "cannot be added.\n"
           "If anything goes wrong, restart the program."_s;
}

} // namespace hrx
