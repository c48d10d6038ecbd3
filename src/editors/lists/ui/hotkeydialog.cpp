/*
 * Shows three grids of hot key settings on tabs and edits a cell through a list, a text box or a
 * button laid over it. The HotKeyEditor owns the values and decides which kind of control a cell
 * gets; the dialog draws the grids from it and places the control. Double-clicking a cell opens
 * it, and moving focus to a grid, the tab bar, OK or Cancel commits the open cell. Each commit
 * redraws the grids and then the cell editor. The editor counts its header as row 0, so its row
 * numbers are one higher than those of the table widgets.
 */
#include "hotkeydialog.h"

#include "editors/frame/ui/editorlayout.h"

#include "editors/frame/ui/boxtext.h"
#include "editors/frame/ui/celleditor.h"

#include "shell/helptips.h"
#include "shell/ui/formlanguage.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// A twip is 1/1440 inch, which makes 15 to the pixel at 96 dots per inch. The divisions are
// whole-numbered: 500 twips become 33 pixels.
constexpr int TwipsPerPixel = 15;

// The help tags of the three tabs.
const char16_t* const TabTags[3] = {u"AnalogQuickCall", u"StateInformation", u"HotKey"};

// Builds an empty table for grid `g`. The header row counted by the editor becomes the real table
// header, so the table has one row fewer. Each cell gets its item here, which showGrids relies on
// when it writes to them without a null check.
QTableWidget* MakeGrid(QWidget* parent, int g) {
    auto* table =
        new QTableWidget(HotKeyEditor::rowCount(g) - 1, HotKeyEditor::columnCount(g), parent);
    table->setObjectName(u"MSHFlexGrid1_%1"_s.arg(g));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setMinimumHeight(500 / TwipsPerPixel);
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    QStringList headers;
    for (int c = 0; c < HotKeyEditor::columnCount(g); ++c)
        headers << HotKeyEditor::headerText(g, c);
    table->setHorizontalHeaderLabels(headers);
    for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < table->columnCount(); ++c) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            // The first column holds row labels, which cannot be selected.
            item->setFlags(c == 0 ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            table->setItem(r, c, item);
        }
    // The label column is 60 pixels wide in the hot key grid and 40 in the others; the wide text
    // columns below come to 333.
    table->setColumnWidth(0, (g == HotKeyGrid::HotKeys ? 900 : 600) / TwipsPerPixel);
    if (g == HotKeyGrid::StateInfo) table->setColumnWidth(1, 5000 / TwipsPerPixel);
    if (g == HotKeyGrid::HotKeys) table->setColumnWidth(6, 5000 / TwipsPerPixel);
    return table;
}

} // namespace

HotKeyDialog::HotKeyDialog(Codeplug& cp, bool nxdn, HotKeyEditor::ContactChooser chooser,
                           QWidget* parent)
    : QDialog(parent), editor_(cp, nxdn) {
    setObjectName(u"Frm_OneKey"_s);
    setModal(true);
    SetFormHelpNode(u"FrmHotKey"_s);
    editor_.setContactChooser(std::move(chooser));
    setWindowTitle(HotKeyEditor::title());

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(u"SSTab1"_s);
    for (int g = 0; g < 3; ++g) {
        grids_[g] = MakeGrid(tabs_, g);
        grids_[g]->installEventFilter(this);
        tabs_->addTab(grids_[g], HotKeyEditor::tabCaption(g));
        // Table row 0 is row 1 to the editor, hence the added one.
        connect(grids_[g], &QTableWidget::cellDoubleClicked, this,
                [this, g](int r, int c) { openCell(g, r + 1, c); });
    }
    tabs_->tabBar()->installEventFilter(this);
    // A click on the tab already open does not raise currentChanged, so the commit is made here as
    // well. The handler below covers tab changes made without a click, such as by keyboard.
    connect(tabs_->tabBar(), &QTabBar::tabBarClicked, this, [this](int tab) {
        commit();
        showTabTip(tab);
    });
    connect(tabs_, &QTabWidget::currentChanged, this, [this] { commit(); });

    list_ = new QComboBox(this);
    list_->setObjectName(u"ComboBox1"_s);
    text_ = new QLineEdit(this);
    text_->setObjectName(u"TextBox1"_s);
    text_->setMaxLength(HotKeyEditor::StateTextBytes);
    contact_ = new QPushButton(this);
    contact_->setObjectName(u"Command_Contact"_s);
    contact_->setAutoDefault(false);
    const QString frameNames[3] = {u"Frame_List"_s, u"Frame_Text"_s, u"Frame_Contact"_s};
    QWidget* controls[3] = {list_, text_, contact_};
    // The controls move into frames that are kept out of the layout, since they float over a cell.
    // The order of list, text and button fixes the frame indexes used in showEditor.
    for (int i = 0; i < 3; ++i) {
        frames_[i] = new QFrame(this);
        frames_[i]->setObjectName(frameNames[i]);
        controls[i]->setParent(frames_[i]);
    }
    connect(list_, &QComboBox::activated, this, [this](int i) {
        // The choice is stored first; the kind of list is then read to decide whether the chosen
        // entry has a help text to show.
        editor_.choose(i);
        const HotKeyList list = editor_.editor().list;
        if (list == HotKeyList::MenuType || list == HotKeyList::CallAttr)
            if (const QString tip = HotKeyEditor::QuickHelpText(list_->itemText(i)); !tip.isEmpty())
                ShowQuickHelpText(tip);
    });
    connect(text_, &QLineEdit::textChanged, this, [this](const QString& t) {
        // The box is refreshed from the editor's text, so it shows what was kept rather than what
        // was typed.
        editor_.editText(t);
        ShowBoxText(text_, editor_.editor().text);
    });
    connect(contact_, &QPushButton::clicked, this, [this] {
        // The choice may change the contact, so the caption and tip are read from the editor again
        // afterwards.
        editor_.pickContact();
        contact_->setText(editor_.editor().caption);
        contact_->setToolTip(editor_.editor().toolTip);
    });

    ok_ = new QPushButton(this);
    ok_->setObjectName(u"CommandOK"_s);
    cancel_ = new QPushButton(this);
    cancel_->setObjectName(u"CommandCancel"_s);
    // Without this, Enter pressed in a cell editor could trigger a button of the dialog. The event
    // filter lets an open cell be committed as soon as one of these buttons gets focus.
    for (QPushButton* b : {ok_, cancel_}) {
        b->setAutoDefault(false);
        b->installEventFilter(this);
    }
    connect(ok_, &QPushButton::clicked, this, [this] {
        editor_.ok();
        accept();
    });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    LayOutWithButtonRow(this, tabs_, 1, {ok_, cancel_});
    resize(960, 600);

    SetOKCancelCaptions(this);
    SetFormFont(this);
    // Loading must come before drawing, and the grids and frames must already exist for both show
    // calls.
    editor_.load();
    showGrids();
    showEditor();
    // Keeps the switch to the hot key tab from raising currentChanged and so running a commit
    // during setup. The page still changes, because the tab bar inside is not blocked.
    const QSignalBlocker block(tabs_);
    tabs_->setCurrentIndex(HotKeyGrid::HotKeys);
}

// Rewrites every cell of all three grids from the editor, since a change in one cell may alter the
// text or enabled state of others. Painting is paused for each table meanwhile.
void HotKeyDialog::showGrids() {
    const QBrush disabledBack = palette().brush(QPalette::Button);
    const QBrush disabledFore = palette().brush(QPalette::Disabled, QPalette::Text);
    for (int g = 0; g < 3; ++g) {
        QTableWidget* table = grids_[g];
        table->setUpdatesEnabled(false);
        for (int r = 1; r < HotKeyEditor::rowCount(g); ++r)
            for (int c = 0; c < HotKeyEditor::columnCount(g); ++c) {
                QTableWidgetItem* item = table->item(r - 1, c);
                item->setText(editor_.cellText(g, r, c));
                // The row labels look like the header; disabled cells are greyed.
                const bool plain = c > 0 && editor_.cellEnabled(g, r, c);
                // An empty brush gives the cell the table's normal colours. A label therefore has
                // the button background with normal text, and a disabled cell has that background
                // with greyed text.
                item->setBackground(plain ? QBrush() : disabledBack);
                item->setForeground(plain || c == 0 ? QBrush() : disabledFore);
            }
        table->setUpdatesEnabled(true);
    }
}

// Hides every cell editor, then lays the open one's frame over its cell and focuses it.
void HotKeyDialog::showEditor() {
    for (QFrame* f : frames_)
        f->hide();
    const HotKeyCellEditor& e = editor_.editor();
    // With no cell open the frames simply stay hidden.
    if (e.kind == HotKeyCellEditor::Kind::None || editor_.editGrid() < 0) return;
    QWidget* control = nullptr;
    QFrame* frame = nullptr;
    switch (e.kind) {
    case HotKeyCellEditor::Kind::List: {
        // Refilling the list moves its index several times, and the blocker keeps those changes
        // from being signalled.
        const QSignalBlocker block(list_);
        list_->clear();
        list_->addItems(e.entries);
        list_->setCurrentIndex(e.current);
        control = list_;
        frame = frames_[0];
        break;
    }
    case HotKeyCellEditor::Kind::Text: {
        ShowBoxText(text_, e.text);
        control = text_;
        frame = frames_[1];
        break;
    }
    case HotKeyCellEditor::Kind::ContactButton:
        contact_->setText(e.caption);
        contact_->setToolTip(e.toolTip);
        control = contact_;
        frame = frames_[2];
        break;
    case HotKeyCellEditor::Kind::None:
        return;
    }
    const int g = editor_.editGrid();
    QTableWidget* table = grids_[g];
    {
        const QSignalBlocker block(table);
        table->setCurrentCell(editor_.editRow(g) - 1, editor_.editColumn(g));
    }
    // Scrolling has to come before the frame is placed, because it changes where the cell lies.
    table->scrollTo(table->currentIndex());
    MoveEditFrameToCell(frame, table);
    // The frame is shown and raised above the table first, so that the control is visible when it
    // takes the focus.
    frame->show();
    frame->raise();
    control->setFocus();
    if (control == text_) text_->selectAll();
}

// Stores the open cell, then redraws the values before the cell editor, which is hidden if the
// editor no longer has one open.
void HotKeyDialog::commit() {
    editor_.commit();
    showGrids();
    showEditor();
}

// Takes the editor's row number, not the table's. The grids are redrawn even if the cell refuses
// to open, but the frames are touched only when it did open.
void HotKeyDialog::openCell(int grid, int row, int column) {
    const bool opened = editor_.openEditor(grid, row, column);
    showGrids();
    if (opened) showEditor();
}

void HotKeyDialog::showTabTip(int tab) {
    // Qt reports a click beside the tabs as -1, which must not index the tag table.
    if (tab < 0 || tab > 2) return;
    // One tab widget serves three help topics, so its tag is switched before the tip is shown.
    tabs_->setProperty(HelpTagProperty, QString::fromUtf16(TabTags[tab]));
    ShowControlHelpTip(tabs_);
}

// Focus arriving at one of these widgets means the user has left the cell editor, so its value is
// committed. The event is not consumed, so the widget still gets its focus. Reaching Cancel
// commits the cell too, but only to the editor object; the editor's ok is not called.
bool HotKeyDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        const bool grid = std::find(grids_.begin(), grids_.end(), watched) != grids_.end();
        if (grid || watched == ok_ || watched == cancel_ || watched == tabs_->tabBar()) commit();
        if (watched == tabs_->tabBar()) showTabTip(tabs_->currentIndex());
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace hrx
