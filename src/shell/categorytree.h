#pragma once
// The main window's category tree as data: its nodes in order, what a click on a node means,
// and the window caption. The window builds its tree widget from the nodes and carries out
// the click.
//
// Node keys: "NR" the root, the groups "NP", "ND", "NB" (NXDN, only when the radio or file
// supports it) and "NA"; a view or dialog node is "N" and a number n (caption OTHER 12000 + n;
// "N338" takes OTHER 12038); page nodes are "C17" and a page 0-24 (view 17) and "N40" and a
// page 0-3 (view 24).

#include <QList>
#include <QString>

namespace hrx {

struct TreeNodeDef {
    QString key;
    QString parentKey; // empty for the root
    QString text;
    bool expanded = false;
};

// Every node in the order the tree adds them; captions come from the current language.
QList<TreeNodeDef> BuildTreeNodes(bool nxdnEnabled);
// The language keys of the node captions (the groups and every view and dialog node).
QList<int> TreeCaptionKeys();

enum class NodeAction {
    None,          // a group node or a key without a number: nothing
    ShowView,      // show view `view`
    ShowPage,      // show page `page` of the paged view `view` (17 or 24)
    OpenDialog,    // open the settings dialog `dialog`
    RadioInfoRead, // read the radio information
    GroupHelpTip,  // only the help tip `helpTag` of a group
};

struct NodeClick {
    NodeAction action = NodeAction::None;
    int view = -1;
    int page = -1;
    QString dialog; // the dialog's window name ("Frm_Opt", ...)
    QString helpTag;
    // Which list the NXDN contact editor edits after this click: false for node N37 only.
    bool nxdnContactsRxMode = true;
};

// What a click on the node with `key` does.
NodeClick ClassifyNodeClick(const QString& key);

// The help topic that the main window's activation shows beside the window's own: the APRS
// settings while node 29 is selected, else the grid of the view on screen, `shownView`
// (-1: none). The view on screen, not the node selected, names the grid: a view of a node
// above 19, a dialog's node and a tree rebuilt by a refill leave the pane with the tip of
// the list the user sees.
struct ActivationTopic {
    int grid = -1; // the view whose grid's topic is shown; -1 none
    QString form;  // or the window whose topic is shown
};
ActivationTopic ActivationHelpTopic(const QString& key, int shownView);

// The window caption: "CP_5N3[:<band text>][<OTHER 2012>:<file>]", and with the version part
// " <OTHER 2200> <version> d" after a refill (a save sets it without).
QString MainCaption(bool withVersion);
// The program version as the caption shows it: major, ".", minor and revision ("1.00").
QString ProgramVersionText();

} // namespace hrx
