#pragma once
// The program's main window: the menu bar and toolbar built from the menu table, the category
// tree on the left, the list grids on the right, the quick-help pane below them and the status
// bar. Commands are present from the start and enabled once a handler is connected to their
// name; the tree's dialogs are opened through a registry filled by the dialogs' code.

#include <QMainWindow>

#include <functional>
#include <map>
#include <memory>

class QAction;
class QGroupBox;
class QMenu;
class QPlainTextEdit;
class QSplitter;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace hrx {

class ListGrids;
class ProgressView;
class ProgressWindow;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The action of a menu command by its name ("mnuFileOpen"); nullptr for an unknown name.
    QAction* commandAction(const QString& name) const;
    // Connects a handler to a command and enables it.
    void connectCommand(const QString& name, std::function<void()> handler);
    // A dialog the tree opens ("Frm_Opt", ...); until one is registered its node does nothing.
    static void RegisterTreeDialog(const QString& name, std::function<void(QWidget*)> open);
    // What the radio-information node runs.
    void setRadioInfoRead(std::function<void()> read);
    // While a radio transfer runs the window takes no other command: its menus, toolbar, tree
    // and grids are disabled, its commands and tree clicks do nothing and it does not close.
    // The transfer's own questions open as windows of their own and stay usable.
    void setTransferRunning(bool running);
    // The unsaved-changes question of a close (false keeps the window open): the file
    // commands' QueryClose. Without one, a window with unsaved changes stays open.
    void setCloseQuestion(std::function<bool()> ask);

    // Caption, tree and every grid after the whole codeplug changed.
    void ShowListByData();
    // The caption (MainCaption) with the mark of unsaved changes.
    void setCaption(const QString& caption);
    // Marks the caption when the working codeplug differs from the one last loaded or saved.
    void refreshModified();
    void LoadShowTree();
    // After a language change: texts, tree and grids again, the quick-help pane by the tips.
    void Form_ReLoad();
    // The tree's node click by node key.
    void NodeClick(const QString& key);

    QTreeWidget* tree() const { return tree_; }
    ListGrids* grids() const { return grids_; }
    QGroupBox* quickHelpPane() const { return quickHelp_; }
    // Made when a progress display is first shown (or asked for here): no start shows one.
    ProgressWindow* progressWindow();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildMenus();
    void buildToolBar();
    void buildStatusBar();
    void applyMenuVisibility();
    void applyQuickHelp();
    void toggleView(const QString& name, const QString& helpTopic);
    void onActivated();
    void restorePosition();
    // Widens the tree to its labels (after a language change too), within the frame's limits.
    void fitTreeToLabels();
    void storePosition();
    // The close question's answer; false when the window is to stay open.
    bool mayClose();
    void unload();
    void showViewNode(int view);
    void openLanguageDialog();
    void openFontDialog();

    std::map<QString, QAction*> actions_;
    std::map<QString, QMenu*> menus_;
    QTreeWidget* tree_ = nullptr;
    ListGrids* grids_ = nullptr;
    QGroupBox* quickHelp_ = nullptr;
    QPlainTextEdit* quickHelpText_ = nullptr;
    QSplitter* vertical_ = nullptr;
    QSplitter* horizontal_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    QAction* moveSeparator_ = nullptr;
    ProgressWindow* progress_ = nullptr;
    // The progress view until the window is made; it makes the window when a display shows.
    std::unique_ptr<ProgressView> progressStandIn_;
    std::function<void()> radioInfoRead_;
    std::function<bool()> closeQuestion_;
    QTreeWidgetItem* justChanged_ = nullptr;
    bool unloaded_ = false;
    bool transferRunning_ = false;
};

} // namespace hrx
