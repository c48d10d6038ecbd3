/*
 * Shows a TwoToneEditor as tabs of settings and two grids, and passes the user's actions on to it.
 * The grids hold display text only: edit boxes are laid over the current cell, what is typed goes
 * straight to the editor, and the sync methods copy the editor's cells back. Encode cells open as
 * soon as they become current; decode cells open on a double click or Enter and are committed when
 * the focus returns to the grid. Editor rows count from 1 and grid rows from 0, so calls between
 * them shift the row by one.
 */
#include "twotonedialog.h"

#include "editors/frame/ui/editorlayout.h"
#include "editors/frame/ui/enterkey.h"

#include "dtmfdialogs.h"
#include "toneboxfilter.h"

#include "core/services/language.h"
#include "shell/gridlayouts.h"
#include "shell/helptips.h"
#include "shell/ui/formlanguage.h"
#include "shell/ui/listcontrols.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

using Decode = TwoToneDecodeList;

// Indexed by the number the editor takes in comboItems, combo and chooseCombo, so the order here
// must follow the editor's. Index 3, for example, pairs label key 60048 with the help tag "Gap
// Time".
constexpr struct {
    int labelKey;
    const char16_t* tag;
} ComboDefs[TwoToneEditor::ComboCount] = {{60045, u"1st Tone Duration"},
                                          {60046, u"2nd Tone Duration"},
                                          {60047, u"Long Tone Duration"},
                                          {60048, u"Gap Time"},
                                          {60307, u"Auto Reset Time"}};

// Lays an editor over a grid cell and gives it the focus. The row counts from 1 and the column
// from 0, so row 3 is model row 2. visualRect answers in viewport coordinates, which fit only
// because the editors are children of that viewport. The rectangle loses a pixel at the right and
// at the bottom, so that the grid lines stay visible.
void placeOver(QWidget* editor, QTableWidget* grid, int row, int column) {
    editor->setGeometry(
        grid->visualRect(grid->model()->index(row - 1, column)).adjusted(0, 0, -1, -1));
    editor->show();
    editor->setFocus();
    if (auto* line = qobject_cast<QLineEdit*>(editor)) line->selectAll();
}

} // namespace

TwoToneDialog::TwoToneDialog(Codeplug& cp, QWidget* parent) : QDialog(parent), editor_(cp) {
    setObjectName(u"Frm2Tone"_s);
    setModal(true);
    SetFormHelpNode(u"Frm2ToneSetting"_s);
    setWindowTitle(OptionText(60051));

    tabs_ = new QTabWidget;
    tabs_->setObjectName(u"SSTab1"_s);
    tabs_->addTab(buildEncodeTab(), OptionText(60043));
    // Each decode tab has its own caption, so that the two can be told apart.
    tabs_->addTab(buildDecodeSettingsTab(), OptionText(600441));
    tabs_->addTab(buildDecodeTab(), OptionText(60044));
    // The decode settings are not offered; their fields pass through.
    tabs_->setTabEnabled(1, false);
    tabs_->installEventFilter(this);
    // Connected after the tabs are added, as adding the first one already emits this signal. A
    // decode cell still being edited is stored when the user changes the tab.
    connect(tabs_, &QTabWidget::currentChanged, this, [this] { commitDecode(); });

    StackAboveOkCancel(this, tabs_);
    SetFormFont(this);
    syncEncodeGrid();
    syncDecodeGrid();
    resize(620, 560);
}

// Creates an item for each cell, which the sync methods rely on: they use item() without a null
// test, so the heading list must have at least as many keys as the editor has columns. Column 0
// carries the row numbers, from 1.
QTableWidget* TwoToneDialog::makeGrid(const QString& name, int rows, const QList<int>& keys) {
    auto* grid = new QTableWidget(rows, int(keys.size()));
    grid->setObjectName(name);
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->horizontalHeader()->setMinimumHeight(TwipsToPixels(500));
    grid->horizontalHeader()->setStretchLastSection(true);
    for (int c = 0; c < keys.size(); ++c) {
        auto* heading = new QTableWidgetItem(OptionText(keys[c]));
        heading->setForeground(QColor(0, 0, 155));
        grid->setHorizontalHeaderItem(c, heading);
    }
    grid->setColumnWidth(0, TwipsToPixels(500));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < keys.size(); ++c) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            if (c == 0) {
                item->setText(QString::number(r + 1));
                item->setForeground(QColor(0, 0, 255));
                item->setFlags(Qt::ItemIsEnabled); // the row numbers are not a cell to edit
            }
            grid->setItem(r, c, item);
        }
    // No cell is current before the user enters one.
    const QSignalBlocker block(grid);
    grid->setCurrentCell(-1, -1);
    grid->installEventFilter(this);
    return grid;
}

QWidget* TwoToneDialog::buildEncodeTab() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* settings = new QGridLayout;
    for (int i = 0; i < TwoToneEditor::ComboCount; ++i) {
        auto* combo = new QComboBox;
        combo->setObjectName(u"ComboBox1_"_s + QString::number(i));
        combo->addItems(TwoToneEditor::comboItems(i));
        combo->setCurrentIndex(editor_.combo(i));
        new ToneControlFilter(combo, QString::fromUtf16(ComboDefs[i].tag));
        // activated comes only from the user's choice, so setting the index in code does not call
        // the editor.
        connect(combo, &QComboBox::activated, this,
                [this, i](int position) { editor_.chooseCombo(i, position); });
        combos_[size_t(i)] = combo;
        // Three rows to each pair of columns: index 4 lands in row 1, with its label in column 2
        // and its box in column 3. Row 2 of column 3 is left for the check box below.
        settings->addWidget(RightAlignedLabel(OptionText(ComboDefs[i].labelKey)), i % 3, i / 3 * 2);
        settings->addWidget(combo, i % 3, i / 3 * 2 + 1);
    }
    sideTone_ = new QCheckBox(OptionText(60312));
    sideTone_->setObjectName(u"Check1"_s);
    sideTone_->setChecked(editor_.sideTone());
    new ToneControlFilter(sideTone_, u"Side Tone"_s);
    connect(sideTone_, &QCheckBox::toggled, this, [this](bool on) { editor_.setSideTone(on); });
    settings->addWidget(sideTone_, 2, 3);
    layout->addLayout(settings);

    encodeGrid_ = makeGrid(u"MSHFlexGrid1"_s, TwoToneEditor::Rows, {60053, 60054, 60055, 60304});
    for (int c = 1; c < TwoToneEditor::Columns; ++c)
        encodeGrid_->setColumnWidth(c, TwipsToPixels(1600));
    connect(encodeGrid_, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
        // entering_ is set while encodeCellEntered moves the current cell itself; without the test
        // the editor would be told of the same entry twice. The row is negative when no cell is
        // current.
        if (entering_ || row < 0) return;
        encodeCellEntered(editor_.enterCell(row + 1, column));
    });
    connect(encodeGrid_, &QTableWidget::cellClicked, this, [this](int row, int column) {
        // A click enters the cell again, reopening an editor that scrolling hid.
        if (editor_.openEditor() != 0 && editor_.current() == TwoToneEditor::Cell{row + 1, column})
            return;
        encodeCellEntered(editor_.enterCell(row + 1, column));
    });
    connect(encodeGrid_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (!toneCell_->isVisible()) return;
        // The editor is told of the scrolling before its box goes, and the grid is refreshed last
        // so that it shows what the editor then holds.
        editor_.scrolled();
        toneCell_->hide();
        syncEncodeGrid();
    });
    QWidget* port = encodeGrid_->viewport();
    toneCell_ = new QLineEdit(port);
    toneCell_->setObjectName(u"Text1"_s);
    toneCell_->setMaxLength(TwoToneEditor::ToneLength);
    nameCell_ = new QLineEdit(port);
    nameCell_->setObjectName(u"Text3"_s);
    nameCell_->setMaxLength(TwoToneEditor::NameLength);
    // On Enter the editor chooses the cell to enter next, and the focus stays within the grid's
    // boxes.
    const auto enter = [this] { encodeCellEntered(editor_.enterKey()); };
    new ToneBoxFilter(toneCell_, ToneBox::Frequency, {{}, {}, enter});
    new ToneBoxFilter(nameCell_, ToneBox::ToneName, {{}, {}, enter});
    for (QLineEdit* cell : {toneCell_, nameCell_}) {
        connect(cell, &QLineEdit::textChanged, this,
                [this](const QString& t) { editor_.setEditorText(t); });
        // Hidden explicitly, so that showing the dialog does not show the boxes with it.
        cell->hide();
    }
    layout->addWidget(encodeGrid_);
    return page;
}

QWidget* TwoToneDialog::buildDecodeSettingsTab() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    for (int k = 0; k < 2; ++k) {
        auto* box = new QLineEdit(editor_.decodeTone(k));
        box->setObjectName(u"Text2_"_s + QString::number(k));
        box->setMaxLength(TwoToneEditor::ToneLength);
        new ToneBoxFilter(box, ToneBox::Frequency,
                          {{},
                           [this, k, box] {
                               // The editor settles the tone first and the box is then reloaded
                               // from it, so that both hold the same value once the user has left.
                               editor_.leaveDecodeTone(k);
                               box->setText(editor_.decodeTone(k));
                           },
                           {}});
        connect(box, &QLineEdit::textChanged, this,
                [this, k](const QString& t) { editor_.setDecodeTone(k, t); });
        decodeTones_[size_t(k)] = box;
        grid->addWidget(RightAlignedLabel(OptionText(k == 0 ? 60054 : 60055)), k, 0);
        grid->addWidget(box, k, 1);
    }
    decodeAck_ = new QComboBox;
    decodeAck_->setObjectName(u"ComboBox2_0"_s);
    decodeAck_->addItems(Decode::ackItems());
    decodeAck_->setCurrentIndex(editor_.decodeAck());
    new ToneControlFilter(decodeAck_, QString());
    connect(decodeAck_, &QComboBox::activated, this,
            [this](int position) { editor_.chooseDecodeAck(position); });
    grid->addWidget(RightAlignedLabel(OptionText(60050)), 2, 0);
    grid->addWidget(decodeAck_, 2, 1);
    grid->setRowStretch(3, 1);
    return page;
}

QWidget* TwoToneDialog::buildDecodeTab() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    decodeGrid_ = makeGrid(u"MSHFlexGrid2"_s, Decode::Rows, {60053, 60054, 60055, 60050, 60304});
    for (const auto& [c, twips] : {std::pair{1, 1250}, {2, 1250}, {3, 2200}})
        decodeGrid_->setColumnWidth(c, TwipsToPixels(twips));
    connect(decodeGrid_, &QTableWidget::cellDoubleClicked, this, [this] { openDecodeEditor(); });
    connect(decodeGrid_, &QTableWidget::cellClicked, this, [this] { commitDecode(); });
    QWidget* port = decodeGrid_->viewport();
    // Enter only moves the focus: the grid's FocusIn reaches eventFilter, and that commits the
    // cell. The edit is thus stored the same way whether the user presses Enter or clicks back
    // into the grid.
    const auto backToGrid = [this] { decodeGrid_->setFocus(); };
    for (int k = 0; k < 2; ++k) {
        auto* cell = new QLineEdit(port);
        cell->setObjectName(u"Text2_"_s + QString::number(k + 2));
        cell->setMaxLength(TwoToneEditor::ToneLength);
        new ToneBoxFilter(cell, ToneBox::Frequency, {{}, {}, backToGrid});
        decodeToneCells_[size_t(k)] = cell;
    }
    decodeNameCell_ = new QLineEdit(port);
    decodeNameCell_->setObjectName(u"Text4"_s);
    decodeNameCell_->setMaxLength(Decode::NameLength);
    new ToneBoxFilter(decodeNameCell_, ToneBox::ToneName, {{}, {}, backToGrid});
    for (QLineEdit* cell : {decodeToneCells_[0], decodeToneCells_[1], decodeNameCell_}) {
        connect(cell, &QLineEdit::textChanged, this,
                [this](const QString& t) { editor_.decodeList().setEditorText(t); });
        cell->hide();
    }
    decodeAckCell_ = new QComboBox(port);
    decodeAckCell_->setObjectName(u"ComboBox2_1"_s);
    decodeAckCell_->addItems(Decode::ackItems());
    // This box has no ToneControlFilter, which would turn Enter into Tab; the dialog's own filter
    // sends the focus back to the grid instead.
    decodeAckCell_->installEventFilter(this);
    connect(decodeAckCell_, &QComboBox::activated, this,
            [this](int position) { editor_.decodeList().chooseAck(position); });
    decodeAckCell_->hide();
    layout->addWidget(decodeGrid_);
    return page;
}

// The cell is the editor's answer and may differ from the one the user chose; a row below 1 means
// there is nothing to enter. Both boxes are hidden first, because the column decides which of them
// is shown. For row 3, column 1 the grid's current cell becomes row 2, column 1, and the box is
// placed there.
void TwoToneDialog::encodeCellEntered(TwoToneEditor::Cell cell) {
    if (cell.row < 1) return;
    toneCell_->hide();
    nameCell_->hide();
    if (encodeGrid_->currentRow() != cell.row - 1 || encodeGrid_->currentColumn() != cell.column) {
        // setCurrentCell emits currentCellChanged before it returns, so the flag has to be set
        // around exactly this call.
        entering_ = true;
        encodeGrid_->setCurrentCell(cell.row - 1, cell.column);
        entering_ = false;
    }
    syncEncodeGrid();
    QLineEdit* box = cell.column == TwoToneEditor::NameColumn ? nameCell_ : toneCell_;
    {
        // Loading the stored text is not an edit, so it must not come back through setEditorText.
        const QSignalBlocker block(box);
        box->setText(editor_.editorText());
    }
    placeOver(box, encodeGrid_, cell.row, cell.column);
}

void TwoToneDialog::openDecodeEditor() {
    // An editor still open is stored first, so its text is not lost when the boxes are reused for
    // another cell.
    commitDecode();
    Decode& list = editor_.decodeList();
    const int row = decodeGrid_->currentRow() + 1;
    // The list answers with the column it opened, or 0 for none. That may not be the column asked
    // for, and the grid's current cell is then moved to match.
    const int open = list.openEditor(row, decodeGrid_->currentColumn());
    if (open == 0) return;
    if (open != decodeGrid_->currentColumn()) {
        const QSignalBlocker block(decodeGrid_);
        decodeGrid_->setCurrentCell(row - 1, open);
    }
    QWidget* editor = nullptr;
    switch (open) {
    case Decode::AckColumn:
        decodeAckCell_->setCurrentIndex(list.ackEditor());
        editor = decodeAckCell_;
        break;
    case Decode::NameColumn:
        editor = decodeNameCell_;
        break;
    default:
        // For the tone columns the offset from FirstColumn must be 0 or 1, as the array holds two
        // boxes and the index is not checked.
        editor = decodeToneCells_[size_t(open - Decode::FirstColumn)];
        break;
    }
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        const QSignalBlocker block(line);
        line->setText(list.editorText());
    }
    placeOver(editor, decodeGrid_, row, open);
}

// Reached from tab changes, clicks and focus changes, so one user action can call it more than
// once; with no column open it returns at once. The four editors are all hidden without asking
// which was open, and the grid is refreshed last, from the committed values.
void TwoToneDialog::commitDecode() {
    if (editor_.decodeList().openColumn() == 0) return;
    editor_.decodeList().commit();
    for (QWidget* w :
         {static_cast<QWidget*>(decodeToneCells_[0]), static_cast<QWidget*>(decodeToneCells_[1]),
          static_cast<QWidget*>(decodeAckCell_), static_cast<QWidget*>(decodeNameCell_)})
        w->hide();
    syncDecodeGrid();
}

// The commits on FocusIn do not consume the event, so the grid and the tabs still take the focus
// as usual. Enter is consumed, since passed on it could press the dialog's default button.
bool TwoToneDialog::eventFilter(QObject* watched, QEvent* event) {
    const bool enter = IsEnterPress(event);
    if (watched == decodeGrid_) {
        if (event->type() == QEvent::FocusIn) commitDecode();
        if (enter) {
            openDecodeEditor();
            return true;
        }
    } else if (watched == tabs_ && event->type() == QEvent::FocusIn) {
        commitDecode();
    } else if (watched == decodeAckCell_ && enter) {
        decodeGrid_->setFocus();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Starts at column 1, as column 0 holds the fixed row numbers. Only texts that differ are set, so
// unchanged cells cause no item change or repaint.
void TwoToneDialog::syncEncodeGrid() {
    for (int r = 1; r <= TwoToneEditor::Rows; ++r)
        for (int c = 1; c < TwoToneEditor::Columns; ++c) {
            QTableWidgetItem* item = encodeGrid_->item(r - 1, c);
            if (item->text() != editor_.cell(r, c)) item->setText(editor_.cell(r, c));
        }
}

void TwoToneDialog::syncDecodeGrid() {
    const Decode& list = editor_.decodeList();
    for (int r = 1; r <= Decode::Rows; ++r)
        for (int c = 1; c < Decode::Columns; ++c) {
            QTableWidgetItem* item = decodeGrid_->item(r - 1, c);
            if (item->text() != list.cell(r, c)) item->setText(list.cell(r, c));
        }
}

void TwoToneDialog::accept() {
    toneCell_->hide();
    nameCell_->hide();
    ViewSet views;
    // The editor notes in views what has to be redrawn, so the redraw must follow this call. The
    // base accept comes last and closes the dialog.
    editor_.ok(&views);
    RedrawToneViews(views);
    QDialog::accept();
}

} // namespace hrx
