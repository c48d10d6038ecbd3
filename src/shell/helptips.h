#pragma once
// Quick-help tips: a tree of named nodes read from the help-tip file of the current language
// ("Help/<language file name with HPT for its last three characters>" under DataDir()). Node 0
// is the main window; the top-level nodes, one per window, are chained from it by NextSibling;
// the children of a node start at FirstChild. Child names are the help tags of controls and
// their containers, "TAB" and a page index, or command names ("FileExit").
//
// The file is a sequence of values separated by commas or line ends: the node count, the count
// of node entries, then per entry its index, NodeName, TipText, Value3, NextSibling, Value5,
// FirstChild and Value7. Texts are quoted or bare.
//
// The tips are shown through a sink that the main window installs (its quick-help pane).

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace hrx {

struct HelpNode {
    QString NodeName;
    QString TipText;
    int Value3 = 0;
    int NextSibling = -1;
    int Value5 = 0;
    int FirstChild = -1;
    int Value7 = 0;
    int NodeIndex = -1; // -1 for a node that the file does not define
};

struct HelpTipStore {
    std::vector<HelpNode> HelpNodes;
    bool HelpTreeLoaded = false;
    // Tips are available for the current language; nothing is shown while it is false.
    bool HelpTipsOn = false;
    // The node of the active window, -1 for none.
    int CurHelpNode = -1;
};

HelpTipStore& HelpTips();

// The help-tip file of the current language.
QString HelpTipFilePath();
// Loads the current language's file when it exists; false without the file or when it is
// damaged (a new load replaces the whole tree).
bool LoadHelpTips();
bool LoadHelpTree(const QString& path);
// The same from the file's contents (tests).
bool LoadHelpTreeFromBytes(const QByteArray& bytes);

// The child of `parent` named `name` (CutNull, exact case), -1 when none.
int FindHelpNode(int parent, const QString& name);

// Where shown tips go: a non-empty caption becomes the pane's caption; with `hasText` the
// pane shows `text`, else it keeps its text.
using HelpTipSink = std::function<void(const QString& caption, const QString& text, bool hasText)>;
HelpTipSink SetHelpTipSink(HelpTipSink sink);

void ShowHelpTip(int node, const QString& caption);
// A text of the program's own in the quick-help pane, keeping the pane's caption (the key
// functions' explanations, the hot-key dialog's menu entries); shown whether or not a help-tip
// file is loaded.
void ShowQuickHelpText(const QString& text);
// Makes the window's top-level node current and shows it; -1 when the window has none.
void SetFormHelpNode(const QString& windowName);
void ShowMenuHelpTip(const QString& commandName);
void ShowTabHelpTip(int tabIndex);
// The tip of a control given the help tags of the control and its containers, innermost
// first (empty tags are skipped); at most six tags are followed, more show nothing.
void ShowControlHelpTip(const QStringList& tagsInnermostFirst);

} // namespace hrx
