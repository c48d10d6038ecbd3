/*
 * Describes the category tree as plain data and maps a clicked node's key back to an action.
 * BuildTreeNodes composes the keys from the group tables, and ClassifyNodeClick takes them apart
 * again by length and digits, so both must keep to the same key format. Captions are looked up in
 * the current language while the nodes are built, which means that a change of language needs a
 * new list.
 */
#include "categorytree.h"

#include "core/lists/views.h"
#include "core/records/codeplug.h"
#include "core/records/programstate.h"
#include "core/records/tables.h"
#include "core/services/language.h"
#include "core/services/numberednames.h"
#include "programinstance.h"
#include "viewtable.h"

#include <array>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// The about box takes its version from CurrentProgramVersion in about.h, a separate constant with
// the same values. Both have to change together for the two texts to agree.
constexpr int ProgramVersionMajor = 1;
constexpr int ProgramVersionMinor = 0;
constexpr int ProgramVersionRevision = 0;

// The view and dialog nodes of each group, in tree order.
constexpr std::array GroupP{0, 2, 3, 9, 39, 12, 13, 18, 20, 21, 26, 27, 28, 29, 33};
constexpr std::array GroupD{338, 1, 5, 19, 6, 15, 32, 8, 16, 17, 30, 31, 41};
constexpr std::array GroupB{10, 11, 35, 36, 37, 40};
constexpr std::array GroupA{4, 34, 14, 22, 23, 24};

int nodeCaptionKey(int n) {
    // Node 42 gives 12042 by the rule; node 338 would give 12338, so it is mapped to its own
    // number.
    return n == 338 ? 12038 : 12000 + n;
}

QString nodeKey(int n) {
    return u"N"_s + QString::number(n);
}

// The dialogs that the tree opens, by node number.
constexpr NumberedName NodeDialogs[] = {
    {20, u"Frm_Normal"},     {21, u"Frm_Opt"},     {22, u"Frm5Tone"},   {23, u"Frm2Tone"},
    {24, u"FrmDTMF"},        {26, u"FrmAlert"},    {28, u"Frm_OneKey"}, {29, u"Frm_APRS"},
    {30, u"Frm_Friend"},     {31, u"Frm_TxAlias"}, {34, u"Frm_MDC"},    {35, u"Frm_X_NxdnSetting"},
    {338, u"Frm_Master_Id"},
};

QString dialogOfNode(int n) {
    return NameOfNumber(NodeDialogs, n);
}

// The view a view node shows; -1 for a node that shows none.
int viewOfNode(int n) {
    // Up to 19 a node and its view share their number; above that the switch translates. View 7
    // has no node 7 in the group tables and is reached through node 33. Node 40 is left out
    // because its view opens only through page nodes.
    if (n >= 0 && n <= 19) return n;
    switch (n) {
    case 32:
        return 20;
    case 33:
        return 7;
    case 36:
        return 21;
    case 37:
        return 22;
    case 39:
        return 23;
    case 42:
        return 25;
    case 43:
        return 26;
    default:
        return -1;
    }
}

bool isDigits(const QString& text) {
    // Without this test an empty text would pass the loop and count as a number.
    if (text.isEmpty()) return false;
    for (QChar c : text)
        if (!c.isDigit()) return false;
    return true;
}

} // namespace

QList<TreeNodeDef> BuildTreeNodes(bool nxdnEnabled) {
    QList<TreeNodeDef> nodes;
    nodes.append({u"NR"_s, {}, ProgramName.toString(), true});
    nodes.append({u"NP"_s, u"NR"_s, GetLanguageText("OTHER", 13000), true});
    nodes.append({u"ND"_s, u"NR"_s, GetLanguageText("OTHER", 13001), false});
    if (nxdnEnabled) nodes.append({u"NB"_s, u"NR"_s, GetLanguageText("OTHER", 13002), false});
    nodes.append({u"NA"_s, u"NR"_s, GetLanguageText("OTHER", 13003), false});

    const auto addGroup = [&nodes](const QString& group, const auto& members) {
        for (int n : members)
            nodes.append({nodeKey(n), group, GetLanguageText("OTHER", nodeCaptionKey(n)), false});
    };
    addGroup(u"NP"_s, GroupP);
    addGroup(u"ND"_s, GroupD);
    // Nodes 42 and 43 hang below N41, which GroupD has just added, so a parent stays ahead of its
    // children in the list.
    nodes.append({nodeKey(42), nodeKey(41), GetLanguageText("OTHER", 12042), false});
    nodes.append({nodeKey(43), nodeKey(41), GetLanguageText("OTHER", 12043), false});
    if (nxdnEnabled) addGroup(u"NB"_s, GroupB);
    addGroup(u"NA"_s, GroupA);

    // The page number is appended without a separator: page 3 of view 17 gets the key "C173", page
    // 12 gets "C1712".
    for (int p = 0; p < ViewPageCount(ViewNumber(View::RxContacts)); ++p)
        nodes.append({u"C17"_s + QString::number(p), nodeKey(17),
                      ViewPageText(ViewNumber(View::RxContacts), p), false});
    if (nxdnEnabled) {
        for (int p = 0; p < ViewPageCount(ViewNumber(View::NxdnRxContacts)); ++p)
            nodes.append({u"N40"_s + QString::number(p), nodeKey(40),
                          ViewPageText(ViewNumber(View::NxdnRxContacts), p), false});
        // addGroup appends its nodes collapsed, so N40 is opened afterwards.
        for (TreeNodeDef& node : nodes)
            if (node.key == u"N40"_s) node.expanded = true;
    }
    return nodes;
}

QList<int> TreeCaptionKeys() {
    QList<int> keys{13000, 13001, 13002, 13003};
    // The NXDN group is listed here even when the tree leaves it out.
    for (const auto& group :
         {std::vector<int>(GroupP.begin(), GroupP.end()),
          std::vector<int>(GroupD.begin(), GroupD.end()),
          std::vector<int>(GroupB.begin(), GroupB.end()),
          std::vector<int>(GroupA.begin(), GroupA.end()), std::vector<int>{42, 43}})
        for (int n : group)
            keys << nodeCaptionKey(n);
    return keys;
}

NodeClick ClassifyNodeClick(const QString& key) {
    NodeClick click;
    // Dropping the first letter treats "N" and "C" keys alike: "N29" leaves "29", "C1712" leaves
    // "1712" and "N403" leaves "403".
    const QString k = key.mid(1);
    // Set before the first return, so clicks that otherwise do nothing also put it back to true.
    click.nxdnContactsRxMode = k != u"37"_s;
    // Length tells plain nodes from pages, since a page key leaves at least three characters, such
    // as "170". Node 338 also leaves three and must be caught here, or it would be split into "33"
    // and "8".
    if (k == u"338"_s || k.size() <= 2) {
        // Group keys such as "NP" leave a letter and end here with no action.
        if (!isDigits(k)) return click;
        const int n = k.toInt();
        if (const int view = viewOfNode(n); view >= 0) {
            click.action = NodeAction::ShowView;
            click.view = view;
        } else if (const QString dialog = dialogOfNode(n); !dialog.isEmpty()) {
            click.action = NodeAction::OpenDialog;
            click.dialog = dialog;
        } else if (n == 27) {
            click.action = NodeAction::RadioInfoRead;
        } else if (n == 40) {
            click.action = NodeAction::GroupHelpTip;
            click.helpTag = u"LIST NX Digital Contact list"_s;
        } else if (n == 41) {
            click.action = NodeAction::GroupHelpTip;
            click.helpTag = u"LISTRepeater whitelist"_s;
        }
        return click;
    }
    // A page node: the view's two digits, then the page.
    const QString viewPart = k.left(2);
    const QString pagePart = k.mid(2);
    if (!isDigits(pagePart)) return click;
    // Node and view numbers differ for the second paged list: node 40 shows view 24.
    const int view = viewPart == u"17"_s ? 17 : viewPart == u"40"_s ? 24 : -1;
    if (view < 0) return click;
    const int page = pagePart.toInt();
    // The digit test has already ruled out a minus sign, so only the upper bound needs checking.
    if (page >= ViewPageCount(view)) return click;
    click.action = NodeAction::ShowPage;
    click.view = view;
    click.page = page;
    return click;
}

ActivationTopic ActivationHelpTopic(const QString& key, int shownView) {
    ActivationTopic topic;
    if (key == u"N29"_s)
        topic.form = u"Frm_APRS"_s;
    else if (shownView >= 0 && shownView < ViewCount)
        topic.grid = shownView;
    return topic;
}

QString ProgramVersionText() {
    return QString::number(ProgramVersionMajor) + u"."_s + QString::number(ProgramVersionMinor) +
           QString::number(ProgramVersionRevision);
}

QString MainCaption(bool withVersion) {
    const ProgramState& p = Program();
    QString caption = ProgramName.toString() + u"[:"_s + p.ModelBandText + u"]["_s +
                      GetLanguageText("OTHER", 2012) + u":"_s + p.CurrentFile + u"]"_s;
    if (withVersion)
        caption +=
            u" "_s + GetLanguageText("OTHER", 2200) + u" "_s + ProgramVersionText() + u" d"_s;
    return caption;
}

} // namespace hrx
