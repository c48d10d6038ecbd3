/*
 * Shows the satellite window's state in widgets and passes the user's commands on to it. The
 * constructor builds the widgets, fills them from window_ and then connects the signals; table
 * data reaches the grid through the model and edits go through the cell delegate. Downloads and
 * radio writes switch the command buttons off until loadFinished() or writeFinished() arrives,
 * while the file commands finish within their click. Before the table is replaced from a CSV file,
 * exported or written, the open editor is closed so that its value is committed.
 */
#include "satellitedialog.h"

#include "satellitegrid.h"

#include "link/linkstate.h"
#include "shell/programinstance.h"
#include "shell/ui/messagebox.h"
#include "shell/ui/savefiledialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

constexpr double TwipsPerPixel = 15.0;
// Widths in grid column order. A width of 1000 becomes int(1000 / 15) = 66 pixels, plus the 12
// pixels of margin added below.
constexpr int ColumnTwips[SatelliteGridColumns] = {300, 1000, 2000, 1000, 1000, 800, 800, 800,
                                                   800, 800,  800,  1000, 800,  800, 800};

} // namespace

SatelliteDialog::SatelliteDialog(Codeplug& working, CodecState& st, QWidget* parent)
    : QDialog(parent), window_(working, st, Link()) {
    setObjectName(u"Frm_Satellite"_s);
    setModal(true);
    setWindowTitle(u"GPS Satellite Data Update"_s);

    auto* layout = new QVBoxLayout(this);
    auto* top = new QGridLayout;
    auto* sourceLabel = new QLabel(u"Select Satelilte Http Url"_s, this);
    sourceLabel->setObjectName(u"lblSatelilteHttp"_s);
    source_ = new QComboBox(this);
    source_->setObjectName(u"Combo5"_s);
    source_->addItems(window_.sourceItems());
    auto* otherLabel = new QLabel(u"Other"_s, this);
    otherLabel->setObjectName(u"lblOther"_s);
    address_ = new QLineEdit(this);
    address_->setObjectName(u"Text2"_s);
    top->addWidget(sourceLabel, 0, 0);
    top->addWidget(source_, 0, 1);
    top->addWidget(otherLabel, 1, 0);
    top->addWidget(address_, 1, 1);
    layout->addLayout(top);

    auto* buttons = new QHBoxLayout;
    auto button = [&](const QString& name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        // Otherwise Enter in the address box could press one of these buttons, since QDialog lets
        // an auto-default button take that key.
        b->setAutoDefault(false);
        buttons->addWidget(b);
        // Buttons in this list are the ones setCommandsEnabled() switches.
        commands_ << b;
        return b;
    };
    QPushButton* download = button(u"Command1"_s, u"&Http Download"_s);
    QPushButton* loadFile = button(u"Command2"_s, u"&Load DownLoad File"_s);
    QPushButton* update = button(u"cmdHttpUpdate"_s, u"Http CSV Update"_s);
    QPushButton* loadCsv = button(u"cmdLoadTable"_s, u"Load CSV"_s);
    QPushButton* exportCsv = button(u"cmdSaveTable"_s, u"Export CSV"_s);
    QPushButton* write = button(u"cmdWriteData"_s, u"Write data to radio"_s);
    writeAll_ = new QCheckBox(u"Write ALL"_s, this);
    writeAll_->setObjectName(u"chkWriteALL"_s);
    buttons->addWidget(writeAll_);
    layout->addLayout(buttons);

    model_ = new SatelliteGridModel(window_, this);
    grid_ = new QTableView(this);
    grid_->setObjectName(u"MSHFlexGrid1"_s);
    grid_->setModel(model_);
    grid_->setItemDelegate(new SatelliteCellDelegate(window_, grid_));
    // A cell opens its editor as soon as it becomes the current one, or on a click when already
    // selected. Clearing the current index therefore closes the editor, which the commands below
    // rely on.
    grid_->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked);
    // The ID column is shown as the vertical header, so grid column c sits in section c - 1 of the
    // view.
    grid_->verticalHeader()->setFixedWidth(int(ColumnTwips[0] / TwipsPerPixel) + 12);
    const QFontMetrics metrics(grid_->horizontalHeader()->font());
    const QStringList headers = SatelliteWindow::columnHeaders();
    // A column is at least as wide as its header text, whatever its listed width.
    for (int c = 1; c < SatelliteGridColumns; ++c)
        grid_->setColumnWidth(c - 1, std::max(int(ColumnTwips[c] / TwipsPerPixel),
                                              metrics.horizontalAdvance(headers.at(c))) +
                                         12);
    layout->addWidget(grid_, 1);

    progress_ = new QProgressBar(this);
    progress_->setObjectName(u"ProgressBar1"_s);
    progress_->setRange(0, 100);
    progress_->setValue(0);
    layout->addWidget(progress_);
    auto* howTo = new QLabel(SatelliteWindow::howToText(), this);
    howTo->setObjectName(u"lblHowTo"_s);
    layout->addWidget(howTo);

    // The main window's quick-help box.
    if (parent)
        if (auto* help = parent->window()->findChild<QPlainTextEdit*>(u"Text_QH"_s))
            help->setPlainText(SatelliteWindow::quickHelpText());

    // An index of -1 leaves the list without a selection. The activated signal used below comes
    // from the user's choice alone, so this call does not store anything.
    source_->setCurrentIndex(window_.source());
    address_->setEnabled(window_.addressBoxEnabled());
    connect(source_, &QComboBox::activated, this, [this](int item) {
        window_.setSource(item);
        address_->setEnabled(window_.addressBoxEnabled());
    });
    connect(&window_, &SatelliteWindow::progressChanged, progress_, &QProgressBar::setValue);
    // The result is ignored on purpose of both signals: the commands come back after a failure as
    // well as after a success.
    connect(&window_, &SatelliteWindow::loadFinished, this, [this] { setCommandsEnabled(true); });
    connect(&window_, &SatelliteWindow::writeFinished, this, [this] { setCommandsEnabled(true); });
    // Asked without a nested event loop: the answer comes when the box closes.
    connect(&window_, &SatelliteWindow::retryRequired, this, [this](const QString& text) {
        QMessageBox* box = NewMessageBox(QMessageBox::Warning, text,
                                         QMessageBox::Retry | QMessageBox::Cancel, this);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::WindowModal);
        connect(box, &QMessageBox::finished, this, [this, box](int) {
            // Closing the box in any way other than Retry counts as Cancel, so the waiting
            // exchange gets its answer in either case.
            window_.provideRetry(box->clickedButton() == box->button(QMessageBox::Retry));
        });
        box->open();
    });
    connect(download, &QPushButton::clicked, this, [this] {
        // Must come before the call: with no address set, loadFinished() arrives while
        // httpDownload() is still running, and switching off afterwards would leave the buttons
        // disabled.
        setCommandsEnabled(false);
        window_.httpDownload(address_->text());
    });
    connect(update, &QPushButton::clicked, this, [this] {
        setCommandsEnabled(false);
        window_.httpCsvUpdate(address_->text());
    });
    connect(loadFile, &QPushButton::clicked, this, &SatelliteDialog::loadTextFile);
    connect(loadCsv, &QPushButton::clicked, this, &SatelliteDialog::loadCsv);
    connect(exportCsv, &QPushButton::clicked, this, &SatelliteDialog::exportCsv);
    connect(write, &QPushButton::clicked, this, &SatelliteDialog::writeToRadio);
    connect(writeAll_, &QCheckBox::clicked, this, [this](bool on) { window_.setWriteAll(on); });
}

// Escape and the window's close button both end up here. Staying open while busy keeps window_,
// and the transfer it owns, alive until the end.
void SatelliteDialog::reject() {
    if (window_.busy()) return;
    QDialog::reject();
}

// The grid, the source list and the address box are left out and stay usable during a transfer.
void SatelliteDialog::setCommandsEnabled(bool on) {
    for (QPushButton* b : commands_)
        b->setEnabled(on);
    writeAll_->setEnabled(on);
}

void SatelliteDialog::loadTextFile() {
    const QString path =
        GetOpenFileName(this, FileKind::Satellite, u"Load SateLite File (*.txt)"_s);
    // The folder is remembered after a successful load alone, so a cancelled or failed one leaves
    // the earlier folder in place.
    if (!path.isEmpty() && window_.loadElementFile(path))
        RememberFileFolder(FileKind::Satellite, path);
}

void SatelliteDialog::loadCsv() {
    grid_->setCurrentIndex({}); // commits the open editor
    const QString path =
        GetOpenFileName(this, FileKind::Satellite, u"Load SateLite CSV File (*.CSV)"_s);
    if (!path.isEmpty() && window_.loadCsv(path)) RememberFileFolder(FileKind::Satellite, path);
}

void SatelliteDialog::exportCsv() {
    // Commits the value still being typed, which would otherwise be missing from the exported
    // file.
    grid_->setCurrentIndex({});
    const QString path =
        GetSaveFileName(this, FileKind::Satellite, QString(), u"Save CSV File (*.CSV)"_s);
    if (!path.isEmpty() && window_.exportCsv(path)) RememberFileFolder(FileKind::Satellite, path);
}

void SatelliteDialog::writeToRadio() {
    progress_->setValue(0);
    // Done before the question and the write, because startWrite() copies the table at once and
    // later edits do not reach the radio.
    grid_->setCurrentIndex({});
    const auto answer =
        ShowMessageBox(this, QMessageBox::Question, SatelliteWindow::writeQuestion(),
                       QMessageBox::Ok | QMessageBox::Cancel);
    if (answer != QMessageBox::Ok) return;
    setCommandsEnabled(false);
    // A write that does not start sends no writeFinished(), so the buttons are switched on again
    // here.
    if (!window_.startWrite(Link().ComPort)) setCommandsEnabled(true);
}

} // namespace hrx
