/*
 * Builds the two-tab MDC1200 settings window and passes each user action to the MdcSettingsEditor
 * it owns, then shows what the editor holds afterwards. The constructor loads the editor first,
 * builds the widgets, fills them through showSettings and only then sets loaded_, which lets grid
 * moves open cell editors. The call-list grid itself is read-only: entering a cell asks the call
 * list what kind of editor it needs and lays one of two frames over the cell. Typed cell text
 * lives in the call list and reaches the grid when showGridRow redraws that row. OK closes the
 * window only if the editor accepts the data.
 */
#include "editors/digital/ui/mdcsettingsdialog.h"

#include "editors/frame/ui/editorlayout.h"

#include "editors/digital/ui/digitalwidgets.h"
#include "editors/frame/ui/namedcombo.h"

#include "editors/frame/ui/boxtext.h"
#include "editors/frame/ui/celleditor.h"

#include "shell/gridlayouts.h"
#include "shell/helptips.h"
#include "shell/ui/formlanguage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

using S = MdcSettingsEditor;
using G = MdcCallList;

QLabel* Label(QWidget* parent, int index, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(u"Label1_%1"_s.arg(index));
    return label;
}

} // namespace

MdcSettingsDialog::MdcSettingsDialog(Codeplug& cp, QWidget* parent) : QDialog(parent), editor_(cp) {
    setObjectName(u"Frm_MDC"_s);
    setModal(true);
    editor_.load();
    setWindowTitle(S::title());
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(u"SSTTab0"_s);

    for (S::List list : {S::PreTime, S::ResetTime, S::AckWait, S::Resend, S::MonitorTime}) {
        QComboBox* combo = MakeNamedCombo(this, u"Combo1_%1"_s.arg(int(list)), S::items(list));
        combo->setToolTip(S::toolTip(combo->objectName()));
        combo->installEventFilter(this);
        // activated fires for a user's choice and not for setCurrentIndex, so filling the list
        // from the editor does not come back as an edit.
        connect(combo, &QComboBox::activated, this,
                [this, list](int row) { editor_.choose(list, row); });
        combos_[list] = combo;
    }
    for (S::Check check : {S::SideTone, S::KillAllowed, S::MonitorAllowed}) {
        auto* box = new QCheckBox(S::checkText(check), this);
        box->setObjectName(u"Check%1"_s.arg(int(check)));
        box->setToolTip(S::toolTip(box->objectName()));
        box->installEventFilter(this);
        connect(box, &QCheckBox::clicked, this,
                [this, check](bool on) { editor_.setChecked(check, on); });
        // Check values count from 1 and the array from 0, so the box named Check1 sits in slot 0.
        checks_[check - 1] = box;
    }
    for (S::Box b : {S::PrivateIdBox, S::GroupIdBox}) {
        auto* box = new QLineEdit(this);
        box->setObjectName(u"txtText1_%1"_s.arg(int(b)));
        // The length limit counts hexadecimal digits, as eventFilter puts both boxes through the
        // hex key filter: four digits reach FFFF, three reach FFF.
        box->setMaxLength(b == S::PrivateIdBox ? 4 : 3);
        box->setToolTip(S::toolTip(box->objectName()));
        box->installEventFilter(this);
        // The editor may store something other than what was typed, so its own text is put back in
        // the box after each edit. textEdited is not emitted by setText, which keeps this from
        // looping.
        connect(box, &QLineEdit::textEdited, this, [this, b, box](const QString& text) {
            editor_.editText(b, text);
            ShowBoxText(box, editor_.text(b));
        });
        ids_[b] = box;
    }

    // The controls were created as children of the dialog; adding them to a page's layout moves
    // them under that page, so they show and hide with its tab.
    auto* basic = new QWidget;
    auto* basicForm = new QFormLayout(basic);
    basicForm->addRow(Label(basic, 1, S::labelText(1)), combos_[S::ResetTime]);
    basicForm->addRow(Label(basic, 2, S::labelText(2)), ids_[0]);
    basicForm->addRow(Label(basic, 3, S::labelText(3)), ids_[1]);
    basicForm->addRow(Label(basic, 11, S::labelText(11)), combos_[S::MonitorTime]);
    basicForm->addRow(checks_[1]);
    basicForm->addRow(checks_[2]);
    tabs->addTab(basic, S::tabCaption(0));

    auto* calls = new QWidget;
    auto* callsLayout = new QVBoxLayout(calls);
    callsLayout->addWidget(checks_[0]);
    auto* row = new QHBoxLayout;
    auto* left = new QFormLayout;
    left->addRow(Label(calls, 4, S::labelText(4)), combos_[S::AckWait]);
    auto* right = new QFormLayout;
    right->addRow(Label(calls, 0, S::labelText(0)), combos_[S::PreTime]);
    right->addRow(Label(calls, 5, S::labelText(5)), combos_[S::Resend]);
    row->addLayout(left);
    row->addLayout(right);
    callsLayout->addLayout(row);

    grid_ = new QTableWidget(G::Rows, G::Columns, calls);
    grid_->setObjectName(u"MSHFlexGrid1"_s);
    grid_->verticalHeader()->hide();
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->horizontalHeader()->setFixedHeight(TwipsToPixels(500));
    const int widths[G::Columns] = {500, 1250, 1250, 1250, 1250, 1250, 2000};
    QStringList headers;
    for (int c = 0; c < G::Columns; ++c) {
        headers << G::header(c);
        grid_->setColumnWidth(c, TwipsToPixels(widths[c]));
    }
    grid_->setHorizontalHeaderLabels(headers);
    grid_->horizontalHeader()->setStyleSheet(u"color: rgb(0, 0, 155);"_s);
    // Every cell needs its item before showGridRow runs, because that method uses item() without a
    // null check. Rows count from 1 here, as in the call list, and from 0 in the table: call-list
    // row 1 is table row 0.
    for (int r = 1; r <= G::Rows; ++r)
        for (int c = 0; c < G::Columns; ++c) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            if (c == 0) item->setForeground(QColor(0, 0, 255));
            grid_->setItem(r - 1, c, item);
        }
    callsLayout->addWidget(grid_, 1);
    tabs->addTab(calls, S::tabCaption(1));

    // The in-cell editors, parked hidden until a cell is entered.
    listFrame_ = new QWidget(calls);
    cellList_ = new QComboBox(listFrame_);
    cellList_->setObjectName(u"Combo1_4"_s);
    boxFrame_ = new QWidget(calls);
    cellBox_ = new QLineEdit(boxFrame_);
    cellBox_->setObjectName(u"txtText1_2"_s);
    cellBox_->installEventFilter(this);
    listFrame_->hide();
    boxFrame_->hide();
    connect(cellList_, &QComboBox::activated, this,
            [this](int r) { editor_.callList().chooseItem(r); });
    // Typing changes only the call list and this box; the grid cell beneath is redrawn when the
    // cell is left or OK succeeds.
    connect(cellBox_, &QLineEdit::textEdited, this, [this](const QString& text) {
        editor_.callList().editText(text);
        ShowBoxText(cellBox_, editor_.callList().editor().text);
    });
    // Follows the current cell, so mouse and arrow keys both open editors. The table's 0-based row
    // is raised by one for the call list; when the table has no current cell it reports -1, which
    // arrives as row 0.
    connect(grid_, &QTableWidget::currentCellChanged, this,
            [this](int r, int c, int, int) { enterCell(r + 1, c); });

    auto* ok = new QPushButton(u"O K"_s, this);
    ok->setObjectName(u"CommandOK"_s);
    // With autoDefault off on both buttons the dialog has no default button, so Enter in a text
    // box does not close it.
    ok->setAutoDefault(false);
    auto* cancel = new QPushButton(u"Cancel"_s, this);
    cancel->setObjectName(u"CommandCancel"_s);
    cancel->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &MdcSettingsDialog::ok);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    LayOutWithButtonRow(this, tabs, 1, {ok, cancel});

    showSettings();
    SetFormHelpNode(objectName());
    resize(820, 560);
    // Set last, so current-cell changes during construction open no editor.
    loaded_ = true;
}

// Copies the whole editor state into the widgets, both at the start and after a refused OK, when
// the editor may have changed values. It needs all widgets and grid items to exist.
void MdcSettingsDialog::showSettings() {
    for (S::List list : {S::PreTime, S::ResetTime, S::AckWait, S::Resend, S::MonitorTime})
        ShowComboRow(combos_[list], editor_.row(list));
    for (S::Check check : {S::SideTone, S::KillAllowed, S::MonitorAllowed}) {
        const QSignalBlocker block(checks_[check - 1]);
        checks_[check - 1]->setChecked(editor_.checked(check));
    }
    for (S::Box b : {S::PrivateIdBox, S::GroupIdBox})
        ShowBoxText(ids_[b], editor_.text(b));
    for (int r = 1; r <= G::Rows; ++r)
        showGridRow(r);
}

// Takes the call list's 1-based row and rewrites all its columns, since the table keeps its own
// copy of the cell texts.
void MdcSettingsDialog::showGridRow(int row) {
    for (int c = 0; c < G::Columns; ++c)
        grid_->item(row - 1, c)->setText(editor_.callList().cell(row, c));
}

// Closes the editor of the cell being left, moves the call list to the new cell and, if that cell
// can be edited, fills and shows the matching in-cell editor.
void MdcSettingsDialog::enterCell(int row, int column) {
    if (!loaded_) return;
    MdcCallList& calls = editor_.callList();
    // Read before the call list moves on, because enterCell replaces the editor state. A value of
    // 0 names no grid row, so nothing is redrawn for it below.
    const int left = calls.editor().row;
    // Both frames are hidden while the call list still stands on the old cell, so a focus-out
    // caused by the hiding is credited to that cell and not to the new one.
    listFrame_->hide();
    boxFrame_->hide();
    const bool opened = calls.enterCell(row, column);
    // The old row is redrawn even when the new cell opens no editor; otherwise the grid would go
    // on showing the text from before the edit.
    if (left > 0) showGridRow(left);
    if (!opened) return;
    const MdcCallList::Editor& ed = calls.editor();
    if (ed.list) {
        const QSignalBlocker block(cellList_);
        // The choices belong to the entered cell, so the list is refilled each time. The chosen
        // row comes last because adding items to an empty combo box selects the first one.
        cellList_->clear();
        cellList_->addItems(ed.items);
        cellList_->setCurrentIndex(ed.chosen);
        MoveEditFrameToCell(listFrame_, grid_);
        listFrame_->show();
        cellList_->setFocus();
    } else {
        // The limit must be set before the text: a limit of 4 left from an earlier cell would cut
        // a longer text to its first four characters.
        cellBox_->setMaxLength(ed.maxLength);
        ShowBoxText(cellBox_, ed.text);
        MoveEditFrameToCell(boxFrame_, grid_);
        boxFrame_->show();
        cellBox_->setFocus();
        cellBox_->selectAll();
    }
}

void MdcSettingsDialog::ok() {
    // Remembered before editor_.ok(), which may change which cell is open.
    const int row = editor_.callList().editor().row;
    // A refusal keeps the dialog open and shows the editor's current values again.
    if (!editor_.ok()) {
        showSettings();
        return;
    }
    if (row > 0) showGridRow(row);
    accept();
}

bool MdcSettingsDialog::eventFilter(QObject* watched, QEvent* event) {
    const bool idBox = watched == ids_[0] || watched == ids_[1];
    // The shared cell box takes names as well as codes, so the hex filter depends on the column
    // open at the moment; in the name column any key passes.
    const bool hexCell = watched == cellBox_ && editor_.callList().editor().column != G::Name;
    if ((idBox || hexCell) && DropHexKey(watched, event)) return true;
    if (event->type() == QEvent::FocusIn)
        if (auto* w = qobject_cast<QWidget*>(watched); w && watched != cellBox_)
            ShowControlHelpTip(w);
    if (event->type() == QEvent::FocusOut) {
        if (watched == ids_[0] || watched == ids_[1]) {
            const S::Box b = watched == ids_[0] ? S::PrivateIdBox : S::GroupIdBox;
            // Leaving a box lets the editor settle its text, which is then shown again. The event
            // still goes on to the base class, so the box handles its own loss of focus.
            editor_.leaveBox(b);
            ShowBoxText(ids_[b], editor_.text(b));
        } else if (watched == cellBox_) {
            editor_.callList().leaveEditor();
            ShowBoxText(cellBox_, editor_.callList().editor().text);
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace hrx
