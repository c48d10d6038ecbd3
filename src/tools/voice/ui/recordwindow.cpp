/*
 * Builds the record dialog and binds its widgets to a RecordController, which holds the list, the
 * filter and the state. User actions call the controller; its changed signal runs refresh, which
 * reads the state back into the widgets, the grid model included. The filter travels separately:
 * loadFilter fills the widgets once at the start, and takeFilter copies them back just before the
 * list button's click is passed on. Playback runs through a media player that the controller
 * steers by signals and that reports back when it stops. Closing takes two steps, as done waits
 * for the controller's closed signal.
 */
#include "recordwindow.h"

#include "core/services/language.h"
#include "link/linkstate.h"
#include "shell/programinstance.h"
#include "shell/ui/savefiledialog.h"

#include <QAbstractButton>
#include <QAbstractTableModel>
#include <QAudioOutput>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMediaPlayer>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStandardPaths>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace hrx {

// One page of the record list; the download choice (column 1) is edited through a list of
// "No" and "Yes!".
class RecordGridModel : public QAbstractTableModel {
public:
    explicit RecordGridModel(RecordController& c, QObject* parent)
        : QAbstractTableModel(parent), c_(c) {}
    // A new page or list resets the grid; a changed choice only redraws it, so that an
    // open editor stays.
    void update() {
        // A new list with the same page, record count and row count takes the redraw path below,
        // which still refreshes every cell.
        const std::pair<int, int> shown{c_.pageIndex(), int(c_.records().size())};
        if (shown != shown_ || c_.rowsOnPage() != rows_) {
            shown_ = shown;
            beginResetModel();
            // The row count may change only between the begin and end calls, or attached views
            // would work with stale rows.
            rows_ = c_.rowsOnPage();
            endResetModel();
        } else if (rows_ > 0) {
            // Without the check on rows_ an empty page would ask for the index of row -1.
            emit dataChanged(index(0, 0), index(rows_ - 1, 7));
        }
    }
    int rowCount(const QModelIndex& parent = {}) const override {
        // The stored count is returned, not the controller's present one, so that views see a
        // change only through the reset in update. A valid parent has no children, as the table is
        // flat.
        return parent.isValid() ? 0 : rows_;
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : 8;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
        if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
        // Display and edit roles share one text. The controller counts rows of the page from 1,
        // the model from 0.
        return c_.cellText(index.row() + 1, index.column());
    }
    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        if (role != Qt::EditRole || index.column() != 1) return false;
        // The text must match the delegate's "Yes!" exactly; anything else clears the choice. No
        // dataChanged is sent here, since update does that when the window refreshes.
        c_.SetSelected(c_.entryOfRow(index.row() + 1), value.toString() == u"Yes!"_s);
        return true;
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        Qt::ItemFlags f = QAbstractTableModel::flags(index);
        // The grid opens editors on any cell that becomes current, so this flag is what limits
        // editing to the download choice.
        if (index.column() == 1) f |= Qt::ItemIsEditable;
        return f;
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (o != Qt::Horizontal) return {};
        if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
        if (role != Qt::DisplayRole) return {};
        return RecordController::GridHeader().value(section);
    }

private:
    RecordController& c_;
    // No record count is -1, so the first update always resets the model.
    std::pair<int, int> shown_{-1, -1};
    int rows_ = 0;
};

namespace {

// A label's or a button's caption.
void setRecordCaption(QWidget* control, const QString& text) {
    // QLabel and QAbstractButton share no setText in a common base, hence the two casts. Any other
    // widget is left unchanged.
    if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
}

// Edits the download choice with a combo box in place of the default text editor. The casts in the
// two data methods rely on createEditor returning a QComboBox.
class ChoiceDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override {
        auto* box = new QComboBox(parent);
        box->addItems({u"No"_s, u"Yes!"_s});
        return box;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        static_cast<QComboBox*>(editor)->setCurrentText(index.data().toString());
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        // Called without a role this uses Qt::EditRole, the one role the model's setData accepts.
        model->setData(index, static_cast<QComboBox*>(editor)->currentText());
    }
};

// The system's sound settings, where it has a program for them.
QString SoundSettingsProgram() {
    // The first program found wins. With neither installed the result is empty, and build disables
    // the sound button.
    for (const QString& name : {u"pavucontrol"_s, u"gnome-control-center"_s})
        if (const QString path = QStandardPaths::findExecutable(name); !path.isEmpty()) return path;
    return {};
}

} // namespace

RecordWindow::RecordWindow(QWidget* parent) : RecordWindow(RecordController::Options{}, parent) {}

// The controller is created before the body runs because build hands it to the grid model and to
// the button connections.
RecordWindow::RecordWindow(RecordController::Options options, QWidget* parent)
    : QDialog(parent), controller_(std::make_unique<RecordController>(Link(), std::move(options))) {
    // The order matters: build creates the combo boxes, setTexts fills them, and loadFilter can
    // only then select entries in them.
    build();
    setTexts();
    loadFilter();
    connect(controller_.get(), &RecordController::changed, this, &RecordWindow::refresh);
    // The player is a child of the window and exists once build has run, so these connections must
    // come after it.
    connect(controller_.get(), &RecordController::playFile, this, [this](const QString& path) {
        player_->setSource(QUrl::fromLocalFile(path));
        player_->play();
    });
    connect(controller_.get(), &RecordController::pausePlayer, player_, &QMediaPlayer::pause);
    connect(controller_.get(), &RecordController::stopPlayer, player_, &QMediaPlayer::stop);
    connect(player_, &QMediaPlayer::playbackStateChanged, this,
            [this](QMediaPlayer::PlaybackState s) {
                // The stopped state comes both at the end of a file and after a call to stop, so
                // the controller is told in either case.
                if (s == QMediaPlayer::StoppedState) controller_->PlayerStopped();
            });
    // Shows the controller's initial state without waiting for a first changed signal.
    refresh();
}

// Members are destroyed before Qt deletes the child objects, so controller_ is already gone when
// the grid model that refers to it is deleted.
RecordWindow::~RecordWindow() = default;

void RecordWindow::build() {
    auto* top = new QVBoxLayout(this);

    auto* filters = new QGridLayout;
    allFile_ = new QPushButton(this);
    filters->addWidget(allFile_, 0, 0);

    byTime_ = new QCheckBox(this);
    filters->addWidget(byTime_, 1, 0);
    timeFrame_ = new QGroupBox(this);
    auto* times = new QGridLayout(timeFrame_);
    startLabel_ = new QLabel(timeFrame_);
    endLabel_ = new QLabel(timeFrame_);
    start_ = new QDateTimeEdit(timeFrame_);
    end_ = new QDateTimeEdit(timeFrame_);
    for (QDateTimeEdit* e : {start_, end_}) {
        e->setDisplayFormat(u"yyyy-MM-dd hh:mm:ss"_s);
        // Both pickers start at midnight today, and loadFilter leaves them so. Until one is moved,
        // the time range covers a single instant.
        e->setDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
    }
    times->addWidget(startLabel_, 0, 0);
    times->addWidget(start_, 0, 1);
    times->addWidget(endLabel_, 1, 0);
    times->addWidget(end_, 1, 1);
    filters->addWidget(timeFrame_, 2, 0, 2, 1);

    byTime2_ = new QCheckBox(this);
    filters->addWidget(byTime2_, 1, 1);
    rangeFrame_ = new QGroupBox(this);
    auto* ranges = new QGridLayout(rangeFrame_);
    durationLabel_ = new QLabel(rangeFrame_);
    intervalLabel_ = new QLabel(rangeFrame_);
    // One validator serves the four range boxes and the call ID. The pattern also accepts empty
    // text, so a box may be blank until checkRanges runs.
    auto* digits = new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), this);
    for (int i = 0; i < 4; ++i) {
        // Boxes 0 and 1 hold the duration range, 2 and 3 the interval range. loadFilter,
        // checkRanges and takeFilter depend on this order.
        range_[i] = new QLineEdit(rangeFrame_);
        // Six digits hold 999999, the filter's default upper end.
        range_[i]->setMaxLength(6);
        range_[i]->setValidator(digits);
        // This fires on Enter and on leaving the box. Text set by the program does not fire it, so
        // checkRanges can write to the boxes without calling itself again.
        connect(range_[i], &QLineEdit::editingFinished, this, &RecordWindow::checkRanges);
        // Enter moves on to the next box.
        connect(range_[i], &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    }
    for (int i = 0; i < 2; ++i)
        to_[i] = new QLabel(rangeFrame_);
    ranges->addWidget(durationLabel_, 0, 0);
    ranges->addWidget(range_[0], 0, 1);
    ranges->addWidget(to_[0], 0, 2);
    ranges->addWidget(range_[1], 0, 3);
    ranges->addWidget(intervalLabel_, 1, 0);
    ranges->addWidget(range_[2], 1, 1);
    ranges->addWidget(to_[1], 1, 2);
    ranges->addWidget(range_[3], 1, 3);
    filters->addWidget(rangeFrame_, 2, 1, 2, 1);

    auto* choices = new QGridLayout;
    callTypeLabel_ = new QLabel(this);
    callType_ = new QComboBox(this);
    kindLabel_ = new QLabel(this);
    kind_ = new QComboBox(this);
    callIdLabel_ = new QLabel(this);
    callId_ = new QLineEdit(this);
    // A call ID decoded from four bytes has at most eight decimal digits.
    callId_->setMaxLength(8);
    callId_->setValidator(digits);
    connect(callId_, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    portLabel_ = new QLabel(this);
    port_ = new QComboBox(this);
    sound_ = new QPushButton(this);
    choices->addWidget(callTypeLabel_, 0, 0);
    choices->addWidget(callType_, 0, 1);
    choices->addWidget(kindLabel_, 1, 0);
    choices->addWidget(kind_, 1, 1);
    choices->addWidget(callIdLabel_, 2, 0);
    choices->addWidget(callId_, 2, 1);
    choices->addWidget(portLabel_, 3, 0);
    choices->addWidget(port_, 3, 1);
    choices->addWidget(sound_, 4, 1);
    filters->addLayout(choices, 0, 2, 4, 1);
    top->addLayout(filters);

    driveLabel_ = new QLabel(this);
    top->addWidget(driveLabel_);

    // The grid, pages, progress and playback buttons share this parent, so refresh can enable or
    // disable them together.
    listArea_ = new QWidget(this);
    auto* list = new QVBoxLayout(listArea_);
    list->setContentsMargins(0, 0, 0, 0);
    model_ = new RecordGridModel(*controller_, this);
    grid_ = new QTableView(listArea_);
    grid_->setModel(model_);
    grid_->setItemDelegateForColumn(1, new ChoiceDelegate(grid_));
    // Moving onto a cell of column 1 opens its list at once; no extra click is needed.
    grid_->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::DoubleClicked);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->verticalHeader()->hide();
    // The layout's widths in twips, at 15 twips a pixel, made for a smaller font: never
    // narrower than the header text.
    const int widths[] = {1000, 1500, 1000, 1000, 2250, 1000, 1200, 1200};
    // Needs the model to be set already, since the size hints come from its header texts. 1000
    // twips give 66 pixels and 2250 give 150.
    for (int c = 0; c < 8; ++c)
        grid_->setColumnWidth(
            c, std::max(widths[c] / 15, grid_->horizontalHeader()->sectionSizeHint(c)));
    list->addWidget(grid_);

    auto* pagesRow = new QHBoxLayout;
    pages_ = new QComboBox(listArea_);
    previous_ = new QPushButton(listArea_);
    next_ = new QPushButton(listArea_);
    downloadAll_ = new QCheckBox(listArea_);
    pagesRow->addWidget(pages_);
    pagesRow->addWidget(previous_);
    pagesRow->addWidget(next_);
    pagesRow->addWidget(downloadAll_);
    pagesRow->addStretch();
    list->addLayout(pagesRow);

    status_ = new QLabel(listArea_);
    list->addWidget(status_);
    progress_ = new QProgressBar(listArea_);
    list->addWidget(progress_);
    auto* buttons = new QHBoxLayout;
    play_ = new QPushButton(listArea_);
    pause_ = new QPushButton(listArea_);
    stop_ = new QPushButton(listArea_);
    export_ = new QPushButton(listArea_);
    exportAll_ = new QPushButton(listArea_);
    for (QPushButton* b : {play_, pause_, stop_, export_, exportAll_})
        buttons->addWidget(b);
    list->addLayout(buttons);
    top->addWidget(listArea_, 1);

    player_ = new QMediaPlayer(this);
    audio_ = new QAudioOutput(this);
    // In Qt 6 a media player without an audio output plays no sound.
    player_->setAudioOutput(audio_);

    // The lambdas below keep this reference, which holds as long as controller_ is never given
    // another object.
    RecordController& c = *controller_;
    connect(allFile_, &QPushButton::clicked, this, [this] {
        // The controller's filter must hold the current widget values before the click is passed
        // on.
        takeFilter();
        controller_->AllFileClicked();
    });
    // The activated signal comes only from the user, so setCurrentIndex in refresh does not lead
    // back into ShowPage.
    connect(pages_, &QComboBox::activated, this, [&c](int page) { c.ShowPage(page); });
    connect(previous_, &QPushButton::clicked, this, [&c] { c.PreviousPage(); });
    connect(next_, &QPushButton::clicked, this, [&c] { c.NextPage(); });
    // Likewise clicked, unlike toggled, stays silent when the program changes the box.
    connect(downloadAll_, &QCheckBox::clicked, this, [&c](bool on) { c.SelectAll(on); });
    connect(play_, &QPushButton::clicked, this, [this] {
        const QModelIndex current = grid_->currentIndex();
        // Rows are passed counting from 1; 0 means that no row is current.
        controller_->Play(current.isValid() ? current.row() + 1 : 0);
    });
    connect(pause_, &QPushButton::clicked, this, [&c] { c.Pause(); });
    connect(stop_, &QPushButton::clicked, this, [&c] { c.Stop(); });
    connect(export_, &QPushButton::clicked, this, &RecordWindow::chooseFolderAndExport);
    connect(exportAll_, &QPushButton::clicked, this, &RecordWindow::chooseFolderAndExportAll);
    connect(port_, &QComboBox::activated, this,
            [this](int row) { controller_->portBox().choose(row); });
    const QString soundProgram = SoundSettingsProgram();
    sound_->setEnabled(!soundProgram.isEmpty());
    // The path is captured by value because the local string is gone when the button is pressed.
    connect(sound_, &QPushButton::clicked, this,
            [soundProgram] { QProcess::startDetached(soundProgram, {}); });
    // Twips again, at 15 a pixel: 688 by 543 pixels.
    setMinimumSize(10320 / 15, 8145 / 15);
}

void RecordWindow::setTexts() {
    setWindowTitle(ProgramText(2200));
    timeFrame_->setTitle(ProgramText(2202));
    rangeFrame_->setTitle(ProgramText(2206));
    // Pairs each control with its text key, so a new caption needs only an entry here if the
    // control is a label or a button.
    const std::pair<QWidget*, int> captions[] = {
        {byTime_, 2201},        {startLabel_, 2203},    {endLabel_, 2204},      {byTime2_, 2205},
        {durationLabel_, 2207}, {intervalLabel_, 2208}, {callTypeLabel_, 2209}, {kindLabel_, 2210},
        {callIdLabel_, 2211},   {portLabel_, 2212},     {sound_, 2213},         {previous_, 2214},
        {next_, 2215},          {play_, 2216},          {pause_, 2217},         {stop_, 2218},
        {export_, 2219},        {exportAll_, 2220},
    };
    for (const auto& [control, key] : captions)
        setRecordCaption(control, ProgramText(key));
    for (QLabel* l : to_)
        l->setText(u"to"_s);
    downloadAll_->setText(u"DownLoad All"_s);
    // Private, Group, Both; the five kinds, then All.
    for (int key : {2221, 2222, 2223})
        callType_->addItem(ProgramText(key));
    for (int key : {2224, 2225, 2226, 2227, 2228, 2229})
        kind_->addItem(ProgramText(key));
}

void RecordWindow::loadFilter() {
    const RecordFilter& f = controller_->filter();
    byTime_->setChecked(f.ByTime > 0);
    byTime2_->setChecked(f.ByTime2 > 0);
    // The pickers show today, not the stored times.
    const auto item = [](QComboBox* box, int i) {
        // A stored value outside the box selects the first entry, where setCurrentIndex alone
        // would leave no selection.
        box->setCurrentIndex(i >= 0 && i < box->count() ? i : 0);
    };
    item(callType_, f.RecAttr);
    item(kind_, f.RecKind);
    callId_->setText(f.CallID);
    // In the order of the range_ boxes.
    const qint32 values[] = {f.StartDuration, f.EndDuration, f.StartInterval, f.EndInterval};
    for (int i = 0; i < 4; ++i)
        range_[i]->setText(QString::number(values[i]));

    const ToolPortBox& ports = controller_->portBox();
    port_->addItems(ports.names());
    port_->setCurrentIndex(ports.current());
    // A listed port stays the window's port while it is open; one the listing does not show
    // can be replaced by a listed one.
    port_->setEnabled(!ports.listed());
}

void RecordWindow::checkRanges() {
    // Takes the boxes in pairs, 0 with 1 and 2 with 3, and writes back both ends as the controller
    // returns them.
    for (int i = 0; i < 4; i += 2) {
        const auto [lo, hi] =
            RecordController::CheckRange(range_[i]->text(), range_[i + 1]->text());
        range_[i]->setText(QString::number(lo));
        range_[i + 1]->setText(QString::number(hi));
    }
}

void RecordWindow::takeFilter() {
    // Rewrites all four boxes as numbers first, so the toInt calls below do not meet empty text.
    checkRanges();
    // A reference, so the assignments below change the controller's own filter directly.
    RecordFilter& f = controller_->filter();
    f.ByTime = byTime_->isChecked() ? 1 : 0;
    f.StartTime = start_->dateTime();
    f.EndTime = end_->dateTime();
    // The index is the filter value itself, thanks to the order in which setTexts adds the items.
    f.RecAttr = int16_t(callType_->currentIndex());
    f.RecKind = int16_t(kind_->currentIndex());
    f.CallID = callId_->text().trimmed();
    // One check box turns on both the duration test and the interval choice.
    f.ByTime2 = byTime2_->isChecked() ? 1 : 0;
    f.StartDuration = range_[0]->text().toInt();
    f.EndDuration = range_[1]->text().toInt();
    f.StartInterval = range_[2]->text().toInt();
    f.EndInterval = range_[3]->text().toInt();
}

void RecordWindow::refresh() {
    const RecordController& c = *controller_;
    allFile_->setText(c.allFileCaption());
    allFile_->setEnabled(c.allFileEnabled());
    listArea_->setEnabled(c.listAreaEnabled());
    driveLabel_->setText(c.driveText());
    driveLabel_->setVisible(!c.driveText().isEmpty());
    status_->setText(c.statusText());
    // The status line is hidden only when the controller is idle and there are no records.
    status_->setVisible(c.state() != RecordController::State::Idle || !c.records().empty());

    // Runs on every change, and update itself decides between a reset and a plain redraw.
    model_->update();
    // The page numbers are rebuilt only when their count changes. Refilling selects the first
    // page, which the index comparison after this block corrects.
    if (pages_->count() != c.pageCount()) {
        pages_->clear();
        for (int p = 1; p <= c.pageCount(); ++p)
            pages_->addItem(QString::number(p));
    }
    if (pages_->currentIndex() != c.pageIndex()) pages_->setCurrentIndex(c.pageIndex());
    previous_->setEnabled(c.previousEnabled());
    next_->setEnabled(c.nextEnabled());

    // A range of 0 to 0 would turn the bar into a busy indicator, so the maximum is at least 1.
    progress_->setRange(0, std::max(c.progressMax(), 1));
    // QProgressBar ignores a value beyond its range, so it is clamped: with a maximum of 0 and a
    // value of 3, the bar shows 1 of 1.
    progress_->setValue(std::min(c.progressValue(), std::max(c.progressMax(), 1)));
    play_->setEnabled(c.playEnabled());
    pause_->setEnabled(c.pauseEnabled());
    stop_->setEnabled(c.stopEnabled());
    export_->setEnabled(c.exportEnabled());
    exportAll_->setEnabled(c.exportAllEnabled());
}

void RecordWindow::chooseFolderAndExport() {
    // With no record chosen the folder dialog does not open at all.
    if (controller_->selectedCount() < 1) return;
    const QString folder =
        GetExistingDirectory(this, FileKind::Voice, ProgramText(2246), controller_->exportFolder());
    // The records come over the radio later, into the folder the controller keeps.
    RememberFileFolder(FileKind::Voice, folder, true);
    controller_->Export(folder);
}

void RecordWindow::chooseFolderAndExportAll() {
    const QString folder =
        GetExistingDirectory(this, FileKind::Voice, ProgramText(2246), controller_->exportFolder());
    RememberFileFolder(FileKind::Voice, folder, true);
    // Needs no chosen records, hence no count check as in chooseFolderAndExport.
    controller_->ExportAll(folder);
}

void RecordWindow::done(int result) {
    // A second call while the controller is still closing ends the dialog at once, so a reply that
    // does not come cannot hold the window open.
    if (closing_) {
        QDialog::done(result);
        return;
    }
    // Nothing sets this back, and the window stays disabled below, so a window serves for one
    // showing only.
    closing_ = true;
    // If something is playing, this also reaches the controller through PlayerStopped, before
    // Close is called.
    player_->stop();
    setEnabled(false);
    // Connected before Close so that the signal is caught even if it comes during that call. It
    // calls the base class directly with the result of this first call.
    connect(controller_.get(), &RecordController::closed, this,
            [this, result] { QDialog::done(result); });
    controller_->Close();
}

} // namespace hrx
