/*
 * Builds the main window from the category tree, the list grids, the quick-help pane, the menus
 * and the bars, and turns tree clicks and menu commands into views, dialogs and handlers. Menu
 * items are found by name in one table, which the toolbar and connectCommand share, so the menus
 * have to be built before either. A tree click goes through NodeClick, which shows a view or page,
 * opens a registered dialog or shows a help tip. The transfer flag blocks commands, tree clicks
 * and closing, and every close passes through closeEvent and unload.
 */
#include "mainwindow.h"

#include "core/lists/views.h"
#include "core/records/programstate.h"
#include "core/records/tables.h"
#include "core/services/language.h"
#include "core/services/reporter.h"
#include "files/container.h"
#include "fontdialog.h"
#include "languagedialog.h"
#include "listgrids.h"
#include "progresswindow.h"
#include "shell/categorytree.h"
#include "shell/filecommands.h"
#include "shell/framelimits.h"
#include "shell/helptips.h"
#include "shell/menutable.h"
#include "shell/programinstance.h"
#include "shell/shellsettings.h"
#include "shell/showprogress.h"
#include "shell/startup.h"
#include "shell/ui/formlanguage.h"
#include "shell/ui/menushortcuts.h"
#include "shell/viewtable.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// The quick-help pane's height at the first start (1695 twips).
constexpr int QuickHelpHeight = 1695 / TwipsPerPixel;
constexpr int MinimumWidth = 3000 / TwipsPerPixel;
// The item data role that holds a node's key; LoadShowTree writes it and the click handlers read
// it back.
constexpr int KeyRole = Qt::UserRole;

// A static inside the function is made on first use, so dialogs can be registered before any main
// window exists.
std::map<QString, std::function<void(QWidget*)>>& treeDialogs() {
    static std::map<QString, std::function<void(QWidget*)>> dialogs;
    return dialogs;
}

// Stands for the progress window until a display is first shown, then makes it: the window
// installs itself as the view, so only that first call comes here.
class ProgressStandIn : public ProgressView {
public:
    explicit ProgressStandIn(std::function<ProgressWindow*()> window)
        : window_(std::move(window)) {}
    // window_() makes the window on the first call and returns the same one later.
    void showDisplay(const QString& text) override { window_()->showDisplay(text); }
    void setBar(int bar, int value) override { window_()->setBar(bar, value); }
    // No display was shown: there is nothing to hide.
    void hideDisplay() override {}
    void yield() override { window_()->yield(); }
    void raiseDisplay() override { window_()->raiseDisplay(); }

private:
    std::function<ProgressWindow*()> window_;
};

// Gives no value for a missing key or for text that is not a number, so the caller can use its own
// default: "120.5" gives 120.5, "abc" gives nothing.
std::optional<double> storedNumber(const QSettings& settings, const QString& key) {
    if (!settings.contains(key)) return std::nullopt;
    bool ok = false;
    const double v = settings.value(key).toString().toDouble(&ok);
    if (!ok) return std::nullopt;
    return v;
}

} // namespace

// The order of the steps matters: the menus take actions from the grids, the toolbar takes actions
// from the menus, and the translation runs once all of them exist. The lists are filled before the
// first view is shown, so that its grid is made over filled models.
MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName(u"frmMain"_s);
    setMinimumWidth(MinimumWidth);

    progressStandIn_ = std::make_unique<ProgressStandIn>([this] { return progressWindow(); });
    SetProgressView(progressStandIn_.get());

    tree_ = new QTreeWidget(this);
    tree_->setObjectName(u"tvTreeView"_s);
    tree_->setHeaderHidden(true);
    // Every node is one line of text in the tree's font: the rows need not be measured one
    // by one.
    tree_->setUniformRowHeights(true);
    // The column is as wide as the longest label, so a narrow tree scrolls sideways.
    tree_->header()->setStretchLastSection(false);
    tree_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    tree_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grids_ = new ListGrids(this);
    horizontal_ = new QSplitter(Qt::Horizontal, this);
    horizontal_->addWidget(tree_);
    horizontal_->addWidget(grids_);
    // The grids take the extra width when the window grows, and the tree keeps its own.
    horizontal_->setStretchFactor(1, 1);
    horizontal_->setChildrenCollapsible(false);

    quickHelp_ = new QGroupBox(this);
    quickHelp_->setObjectName(u"Frame_QH"_s);
    auto* helpLayout = new QVBoxLayout(quickHelp_);
    quickHelpText_ = new QPlainTextEdit(quickHelp_);
    quickHelpText_->setObjectName(u"Text_QH"_s);
    quickHelpText_->setReadOnly(true);
    helpLayout->addWidget(quickHelpText_);

    vertical_ = new QSplitter(Qt::Vertical, this);
    vertical_->addWidget(horizontal_);
    vertical_->addWidget(quickHelp_);
    vertical_->setStretchFactor(0, 1);
    vertical_->setSizes({1000, QuickHelpHeight});
    setCentralWidget(vertical_);
    // The splitters stop where the frame's limits are.
    connect(horizontal_, &QSplitter::splitterMoved, this, [this] {
        // Puts the handle back when it was dragged past the limit and gives the difference to the
        // grids: if 700 and 300 are limited to a tree of 600, they become 600 and 400. setSizes
        // does not emit splitterMoved, so this does not call itself.
        const QList<int> sizes = horizontal_->sizes();
        const int tree = LimitTreeWidth(sizes.value(0), width());
        if (tree != sizes.value(0))
            horizontal_->setSizes({tree, sizes.value(0) + sizes.value(1) - tree});
    });
    connect(vertical_, &QSplitter::splitterMoved, this, [this] {
        // The same for the help pane, which is the second part here, so the upper part gets what
        // remains.
        const QList<int> sizes = vertical_->sizes();
        const int total = sizes.value(0) + sizes.value(1);
        const int pane = LimitQuickHelpHeight(sizes.value(1), total);
        if (pane != sizes.value(1)) vertical_->setSizes({total - pane, pane});
    });

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        Program().IsScreen800x600 = IsScreen800x600(screen->size());

    // An empty caption keeps the old title, and hasText false keeps the old text. An empty text
    // with hasText true clears the pane.
    SetHelpTipSink([this](const QString& caption, const QString& text, bool hasText) {
        if (!caption.isEmpty()) quickHelp_->setTitle(caption);
        if (hasText) quickHelpText_->setPlainText(text);
    });

    buildMenus();
    buildToolBar();
    buildStatusBar();
    applyMenuVisibility();
    LoadFormLanguage(this);
    restorePosition();

    // A mouse press on another node changes the current item before the click is reported. The
    // item is remembered here so that the click that follows does not run NodeClick a second time.
    connect(tree_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (!item) return;
        justChanged_ = item;
        NodeClick(item->data(0, KeyRole).toString());
    });
    connect(tree_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        // A click that made the item current was handled as the change.
        if (item == justChanged_) {
            // Forgotten after one click, so another click on the same node counts again and can
            // reopen its dialog.
            justChanged_ = nullptr;
            return;
        }
        NodeClick(item->data(0, KeyRole).toString());
    });
    // The separator and both arrows change together, so no lone separator is left on the toolbar.
    connect(grids_, &ListGrids::moveButtonsShown, this, [this](bool shown) {
        moveSeparator_->setVisible(shown);
        grids_->MoveUpAction()->setVisible(shown);
        grids_->MoveDownAction()->setVisible(shown);
    });
    connect(grids_, &ListGrids::helpTipRequested, this,
            [](const QString& tag) { ShowControlHelpTip(QStringList{tag}); });
    connect(grids_, &ListGrids::listsChanged, this, &MainWindow::refreshModified);

    // The signals are connected before this, so the listsChanged of the first fill already updates
    // the modified mark.
    ShowListByData();
    fitTreeToLabels();
    grids_->ShowView(ViewNumber(View::Channels));
    applyQuickHelp();
}

// Widens the tree so that its longest label fits, as far as StartTreeWidth allows. It has to run
// again whenever the labels or their language change.
void MainWindow::fitTreeToLabels() {
    // Every label counts, those inside collapsed groups too.
    const QFontMetrics metrics = tree_->fontMetrics();
    int widest = 0;
    // A std::function, because the lambda calls itself for the children.
    const std::function<void(const QTreeWidgetItem*, int)> measure =
        [&](const QTreeWidgetItem* item, int depth) {
            // Each level adds one indentation, the top level included: with an indentation of 20,
            // a label 100 pixels wide at depth 2 needs 100 + 3 * 20 = 160.
            widest = std::max(widest, metrics.horizontalAdvance(item->text(0)) +
                                          tree_->indentation() * (depth + 1));
            for (int k = 0; k < item->childCount(); ++k)
                measure(item->child(k), depth + 1);
        };
    for (int k = 0; k < tree_->topLevelItemCount(); ++k)
        measure(tree_->topLevelItem(k), 0);
    constexpr int ItemMargins = 12;
    // Room for the frame and the vertical scroll bar is added even when the bar is not shown, so
    // its appearing does not cover the labels.
    const int labels = widest + ItemMargins + 2 * tree_->frameWidth() +
                       tree_->verticalScrollBar()->sizeHint().width();
    const QList<int> sizes = horizontal_->sizes();
    // Before the first layout the splitter's sizes may be smaller than the window, so the window's
    // width is the least total used.
    const int total = std::max(sizes.value(0) + sizes.value(1), width());
    // The present width counts as well as the labels, so a tree the user has made wider is not
    // asked to shrink to its labels.
    const int tree = StartTreeWidth(std::max(labels, sizes.value(0)), width());
    // The grids get at least 1 pixel, since a size of 0 or less would hide them.
    horizontal_->setSizes({tree, std::max(1, total - tree)});
}

// The sinks capture this window and are cleared before its child widgets go.
MainWindow::~MainWindow() {
    SetHelpTipSink({});
    SetStatusSink({});
    // A window never made leaves the stand-in installed; a window made uninstalls itself.
    if (ProgressView* was = SetProgressView(nullptr); was != progressStandIn_.get())
        SetProgressView(was);
}

// Made once and then reused. The main window is its parent and deletes it.
ProgressWindow* MainWindow::progressWindow() {
    if (!progress_) progress_ = new ProgressWindow(this);
    return progress_;
}

// Makes the menus from the table and enters each named item in actions_, where commands and
// toolbar buttons find it later. The window's own commands are connected after the loop, when
// their items exist.
void MainWindow::buildMenus() {
    for (const MenuDef& def : MainMenus()) {
        auto* menu = new QMenu(this);
        menu->setObjectName(def.name);
        TagLangKey(menu, def.key); // the window is translated whole once it is built
        menus_[def.name] = menu;
        if (def.name == u"MnuListEdit"_s) {
            // The grids' pop-up menu: the views' edit actions stand for its items.
            menu->addActions(grids_->EditActions());
            // Skips the table's own items, so their names are not in actions_ and connectCommand
            // finds nothing for them.
            continue;
        }
        QAction* menuAction = menuBar()->addMenu(menu);
        menuAction->setVisible(!def.hidden);
        for (const MenuItemDef& item : def.items) {
            // An item without a name is a separator.
            if (item.name.isEmpty()) {
                menu->addSeparator()->setVisible(!item.hidden);
                continue;
            }
            auto* action = new QAction(this);
            action->setObjectName(item.name);
            TagLangKey(action, item.key);
            action->setShortcuts(MenuItemShortcuts(item));
            action->setCheckable(item.checkable);
            action->setVisible(!item.hidden);
            // Stays disabled until connectCommand gives it a handler, so an item without a
            // function is greyed out.
            action->setEnabled(false);
            menu->addAction(action);
            actions_[item.name] = action;
        }
    }
    connectCommand(u"mnuFileExit"_s, [this] { close(); });
    connectCommand(u"MnuViewToolBar"_s,
                   [this] { toggleView(u"MnuViewToolBar"_s, u"ViewToolBar"_s); });
    connectCommand(u"MnuViewStatusBar"_s,
                   [this] { toggleView(u"MnuViewStatusBar"_s, u"ViewStatusBar"_s); });
    connectCommand(u"MnuViewQuickHelp"_s,
                   [this] { toggleView(u"MnuViewQuickHelp"_s, u"ViewQuickHelp"_s); });
    connectCommand(u"MnuSetLanguage"_s, [this] { openLanguageDialog(); });
    connectCommand(u"MnuToolFont"_s, [this] { openFontDialog(); });
}

void MainWindow::buildToolBar() {
    toolBar_ = addToolBar(QString());
    toolBar_->setObjectName(u"tbToolBar"_s);
    toolBar_->setMovable(false);
    // The style's 16-pixel images: its whole icons decode every size up to 128 pixels,
    // which costs more than the rest of the toolbar.
    toolBar_->setIconSize(QSize(16, 16));
    const auto image = [this](QStyle::StandardPixmap icon) {
        return QIcon(style()->standardPixmap(icon));
    };
    struct Button {
        const char16_t* command;
        QStyle::StandardPixmap icon;
    };
    // A command missing from the menus gets no button. The button is the menu's own action, so
    // both share their text, enabled state and handler.
    const auto add = [&](const Button& b) {
        QAction* action = commandAction(QString::fromUtf16(b.command));
        if (!action) return;
        action->setIcon(image(b.icon));
        toolBar_->addAction(action);
    };
    toolBar_->addSeparator();
    for (const Button& b : {Button{u"mnuFileNew", QStyle::SP_FileIcon},
                            Button{u"mnuFileOpen", QStyle::SP_DialogOpenButton},
                            Button{u"mnuFileSave", QStyle::SP_DialogSaveButton}})
        add(b);
    toolBar_->addSeparator();
    for (const Button& b : {Button{u"mnuProRead", QStyle::SP_ArrowDown},
                            Button{u"MnuSetCom", QStyle::SP_DriveNetIcon},
                            Button{u"MnuProWrite", QStyle::SP_ArrowUp}})
        add(b);
    toolBar_->addSeparator();
    add({u"MnuHelpAbout", QStyle::SP_MessageBoxInformation});
    // Kept so that the line before the arrows can be shown and hidden with them.
    moveSeparator_ = toolBar_->addSeparator();
    // These are the actions the edit menus use, so the enabled state set for the current row shows
    // on the arrows too, and hiding an arrow hides its menu item.
    QAction* up = grids_->MoveUpAction();
    QAction* down = grids_->MoveDownAction();
    if (up) {
        up->setToolTip(u"Up"_s);
        if (up->icon().isNull()) up->setIcon(image(QStyle::SP_ArrowUp));
        toolBar_->addAction(up);
    }
    if (down) {
        down->setToolTip(u"Down"_s);
        if (down->icon().isNull()) down->setIcon(image(QStyle::SP_ArrowDown));
        toolBar_->addAction(down);
    }
}

void MainWindow::buildStatusBar() {
    auto* status = new QLabel(u"Status"_s, this);
    auto* date = new QLabel(this);
    auto* time = new QLabel(this);
    statusBar()->setObjectName(u"sbStatusBar"_s);
    statusBar()->addWidget(status, 1);
    statusBar()->addPermanentWidget(date);
    statusBar()->addPermanentWidget(time);
    const auto tick = [date, time] {
        date->setText(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
        time->setText(QLocale::system().toString(QTime::currentTime(), QLocale::ShortFormat));
    };
    // Fills in the date and time at once; the timer's first tick comes a second later.
    tick();
    // The message has no time limit and stays until the next one. It covers the label at the left,
    // while the date and time are permanent widgets and stay in sight; an empty text brings the
    // label back.
    SetStatusSink([this](const QString& text) { statusBar()->showMessage(text); });
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, tick);
    timer->start(1000);
}

void MainWindow::applyMenuVisibility() {
    const ProgramState& p = Program();
    for (const QString& name : {u"MnuHelpAutoTest"_s, u"MnuToolFont"_s, u"MnuSetLanguage"_s})
        if (QAction* a = commandAction(name))
            a->setVisible(IsMenuItemShown(name, p.EditionStr, p.IsTestMode));
    const auto& flags = Shell().SettingFlags;
    // The action is used without a test here, so the menu table has to contain these names.
    commandAction(u"MnuView5Tone"_s)->setVisible(flags[0] != 0);
    commandAction(u"MnuView2Tone"_s)->setVisible(flags[1] != 0);
    commandAction(u"MnuViewDTMF"_s)->setVisible(flags[2] != 0);
    // setChecked does not emit triggered, so setting the marks does not run toggleView.
    commandAction(u"MnuViewToolBar"_s)->setChecked(true);
    commandAction(u"MnuViewStatusBar"_s)->setChecked(true);
}

// With the help tips off, both the pane and its menu item are hidden, so the pane cannot be
// brought back from the menu.
void MainWindow::applyQuickHelp() {
    QAction* item = commandAction(u"MnuViewQuickHelp"_s);
    const bool on = HelpTips().HelpTipsOn;
    item->setVisible(on);
    item->setChecked(on);
    quickHelp_->setVisible(on);
    if (on) {
        HelpTips().CurHelpNode = 0;
        ShowHelpTip(0, ProgramName.toString());
    }
}

QAction* MainWindow::commandAction(const QString& name) const {
    const auto it = actions_.find(name);
    return it == actions_.end() ? nullptr : it->second;
}

// Gives a menu item its handler and enables it. A name not in the menus is ignored. A second call
// for the same name adds a handler and does not replace the first.
void MainWindow::connectCommand(const QString& name, std::function<void()> handler) {
    QAction* action = commandAction(name);
    if (!action) return;
    // A shortcut still reaches a disabled menu's action: the handler itself waits for the
    // transfer to end.
    connect(action, &QAction::triggered, this, [this, handler = std::move(handler)] {
        if (!transferRunning_) handler();
    });
    action->setEnabled(true);
}

// Registering a name again replaces the earlier dialog.
void MainWindow::RegisterTreeDialog(const QString& name, std::function<void(QWidget*)> open) {
    treeDialogs()[name] = std::move(open);
}

void MainWindow::setRadioInfoRead(std::function<void()> read) {
    radioInfoRead_ = std::move(read);
}

// The status bar stays enabled. Disabling the widgets is not the only guard: command handlers,
// NodeClick and closeEvent test the flag themselves.
void MainWindow::setTransferRunning(bool running) {
    transferRunning_ = running;
    menuBar()->setEnabled(!running);
    toolBar_->setEnabled(!running);
    centralWidget()->setEnabled(!running);
}

// The function returns true when the window may close.
void MainWindow::setCloseQuestion(std::function<bool()> ask) {
    closeQuestion_ = std::move(ask);
}

// A name other than the toolbar's or status bar's means the quick-help pane.
void MainWindow::toggleView(const QString& name, const QString& helpTopic) {
    ShowMenuHelpTip(helpTopic);
    QAction* item = commandAction(name);
    // The action has already toggled its check mark.
    const bool shown = item->isChecked();
    if (name == u"MnuViewToolBar"_s)
        toolBar_->setVisible(shown);
    else if (name == u"MnuViewStatusBar"_s)
        statusBar()->setVisible(shown);
    else
        quickHelp_->setVisible(shown);
}

void MainWindow::LoadShowTree() {
    // Without the blocker, clearing and filling the tree could report a new current item and run
    // NodeClick in the middle of the rebuild.
    const QSignalBlocker block(tree_);
    tree_->clear();
    // clear() has deleted the item this pointed to.
    justChanged_ = nullptr;
    std::map<QString, QTreeWidgetItem*> items;
    QList<QTreeWidgetItem*> toExpand;
    for (const TreeNodeDef& node : BuildTreeNodes(Program().NxdnEnabled)) {
        QTreeWidgetItem* item = nullptr;
        if (node.parentKey.isEmpty()) {
            item = new QTreeWidgetItem(tree_);
        } else {
            const auto parent = items.find(node.parentKey);
            // A parent has to come before its children in the list; a node whose parent is not
            // there yet is left out, and so are its own children.
            if (parent == items.end()) continue;
            item = new QTreeWidgetItem(parent->second);
        }
        item->setText(0, node.text);
        item->setData(0, KeyRole, node.key);
        items[node.key] = item;
        if (node.expanded) toExpand << item;
    }
    // Expanded only after the whole tree is built, when the items have their children.
    for (QTreeWidgetItem* item : toExpand)
        item->setExpanded(true);
}

void MainWindow::ShowListByData() {
    setCaption(MainCaption(true));
    LoadShowTree();
    grids_->ReShowAll();
}

void MainWindow::setCaption(const QString& caption) {
    // Qt replaces [*] with the modified mark when setWindowModified is true and with nothing
    // otherwise; without it in the title no mark could be shown.
    setWindowTitle(caption + u"[*]"_s);
    refreshModified();
}

// The mark comes from comparing the two data sets, not from a flag, so undoing a change by hand
// can clear it again.
void MainWindow::refreshModified() {
    setWindowModified(HasUnsavedWork(Cur, Pre));
}

// The texts are reloaded first, because the caption, the tree and the lists are built from them;
// the tree is measured after it has its new labels.
void MainWindow::Form_ReLoad() {
    LoadFormLanguage(this);
    ShowListByData();
    fitTreeToLabels();
    applyQuickHelp();
}

void MainWindow::showViewNode(int view) {
    grids_->ShowView(view);
    // ReShowGridData may change the number it is given, so it gets a copy and the help tip still
    // uses the original view.
    int v = view;
    grids_->ReShowGridData(v);
    ShowControlHelpTip(QStringList{ViewHelpTag(view)});
}

void MainWindow::NodeClick(const QString& key) {
    // Tested here as well, for calls that do not come through the disabled widgets.
    if (transferRunning_) return;
    HelpTips().CurHelpNode = 0;
    // While a progress display is up, a click only brings it to the front.
    if (ProgressShown()) {
        RaiseShowProgress();
        return;
    }
    // The type needs its namespace, because inside the class NodeClick names this method.
    const hrx::NodeClick click = ClassifyNodeClick(key);
    // Set on every classified click and before the switch, so the view or dialog opened below
    // already sees the new mode.
    Shell().NxdnContactsRxMode = click.nxdnContactsRxMode;
    switch (click.action) {
    case NodeAction::None:
        break;
    case NodeAction::ShowView:
        showViewNode(click.view);
        break;
    case NodeAction::ShowPage:
        grids_->ShowPage(click.view, click.page);
        ShowControlHelpTip(QStringList{ViewHelpTag(click.view)});
        break;
    case NodeAction::OpenDialog:
        // A dialog that was not registered is passed over without a message.
        if (const auto it = treeDialogs().find(click.dialog); it != treeDialogs().end())
            it->second(this);
        break;
    case NodeAction::RadioInfoRead:
        if (radioInfoRead_) radioInfoRead_();
        break;
    case NodeAction::GroupHelpTip:
        ShowControlHelpTip(QStringList{click.helpTag});
        break;
    }
}

// Refreshes the quick help when the window becomes active: first the program's general tip, then
// the tip of the current grid or, failing that, of the form that belongs to the tree node. If
// there is neither, the general tip stays.
void MainWindow::onActivated() {
    if (ProgressShown()) {
        RaiseShowProgress();
        return;
    }
    if (!HelpTips().HelpTipsOn) return;
    HelpTips().CurHelpNode = 0;
    ShowHelpTip(0, ProgramName.toString());
    const QTreeWidgetItem* item = tree_->currentItem();
    // A page node's page is the page its view shows already: the page stays as it is.
    const ActivationTopic topic = ActivationHelpTopic(
        item ? item->data(0, KeyRole).toString() : QString(), Program().CurrentView);
    if (topic.grid >= 0)
        ShowControlHelpTip(QStringList{ViewHelpTag(topic.grid)});
    else if (!topic.form.isEmpty())
        SetFormHelpNode(topic.form);
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Back from a dialog, which may have changed the codeplug.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        refreshModified();
        onActivated();
    }
}

// Each of the four values has its own default from the screen, so one missing or unreadable entry
// does not discard the others. The stored numbers are twips and are divided down to pixels.
void MainWindow::restorePosition() {
    QSettings settings(ProgramName.toString(), ProgramName.toString());
    settings.beginGroup(u"Settings"_s);
    const QRect screen =
        this->screen() ? this->screen()->availableGeometry() : QRect(0, 0, 800, 600);
    const auto left = storedNumber(settings, u"MainLeft"_s);
    const auto top = storedNumber(settings, u"MainTop"_s);
    const auto width = storedNumber(settings, u"MainWidth"_s);
    const auto height = storedNumber(settings, u"MainHeight"_s);
    // A first start fills the screen.
    const QRect frame(left ? int(*left / TwipsPerPixel) : screen.left(),
                      top ? int(*top / TwipsPerPixel) : screen.top(),
                      width ? int(*width / TwipsPerPixel) : screen.width(),
                      height ? int(*height / TwipsPerPixel) : screen.height());
    move(frame.topLeft());
    // A stored size that is too small is raised to the minimum: a height of 60 pixels becomes 100.
    resize(std::max(frame.width(), MinimumWidth), std::max(frame.height(), 100));
}

void MainWindow::storePosition() {
    // A minimized window keeps the position stored earlier, so the next start does not restore
    // from the minimized state.
    if (isMinimized()) return;
    QSettings settings(ProgramName.toString(), ProgramName.toString());
    settings.beginGroup(u"Settings"_s);
    // The position with the frame and the size without it, as move() and resize() take them
    // back at the next start (else the window creeps by its title bar on every start).
    const QRect frame(pos(), size());
    // Stored in twips, the unit restorePosition divides by; the factor has to be the same in both.
    settings.setValue(u"MainLeft"_s, QString::number(float(frame.x() * TwipsPerPixel)));
    settings.setValue(u"MainTop"_s, QString::number(float(frame.y() * TwipsPerPixel)));
    settings.setValue(u"MainWidth"_s, QString::number(float(frame.width() * TwipsPerPixel)));
    settings.setValue(u"MainHeight"_s, QString::number(float(frame.height() * TwipsPerPixel)));
}

bool MainWindow::mayClose() {
    // The file commands' question is the one save-on-close path; a window without it keeps
    // unsaved changes rather than dropping them.
    if (closeQuestion_) return closeQuestion_();
    // Without the question there is nobody to ask, so closing is allowed only when Cur and Pre
    // show no unsaved work.
    return !HasUnsavedWork(Cur, Pre);
}

// Runs once, however often the window is closed. The progress display ends first, then the other
// open windows close, and the files are shut down last, after those windows are done.
void MainWindow::unload() {
    if (unloaded_) return;
    // Set before the work starts, so a close that arrives meanwhile returns at once and closeEvent
    // does not ask about saving again.
    unloaded_ = true;
    EndShow_Progress();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible()) w->close();
    storePosition();
    ShutdownFiles();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // As under the progress window of a read: the window stays while the radio is talked to.
    if (transferRunning_ || (!unloaded_ && !mayClose())) {
        event->ignore();
        return;
    }
    unload();
    event->accept();
}

void MainWindow::openLanguageDialog() {
    LanguageDialog dialog(this);
    // The reload runs directly inside exec(), as the dialog emits the signal from its accept().
    connect(&dialog, &LanguageDialog::languageChanged, this, &MainWindow::Form_ReLoad);
    dialog.exec();
}

void MainWindow::openFontDialog() {
    FontDialog dialog(this);
    dialog.exec();
    // Read after exec() has returned, while the dialog still exists; the window's font is set
    // again only if the choice changed it.
    if (dialog.fontChanged()) SetFormFont(this);
}

} // namespace hrx
