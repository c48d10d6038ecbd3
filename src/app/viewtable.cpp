/*
 * Answers questions about a list view from its number: its record count, its pages, its help tag
 * and whether its records can be moved. One fixed table holds the counts and tags, and the paging
 * functions derive rows and page labels from it, so a changed count carries through to them.
 */
#include "viewtable.h"

#include "core/lists/listedit.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

struct ViewEntry {
    int records;
    const char16_t* helpTag;
};

// An entry's position is its view number, and IsPagedView and IsMoveView name views by that
// number, so inserting or reordering entries means changing them too.
constexpr std::array<ViewEntry, ViewCount> Views = {{
    {4002, u"ListChannel"},
    {250, u"ListRadioID"},
    {250, u"ListZone"},
    {250, u"ListScan"},
    {128, u"ListAnalogAddressBook"},
    {10000, u"ListTalkGroup"},
    {64, u"ListRoamingZone"},
    {32, u"ListGPS Roaming"},
    {255, u"LISTARC4"},
    {257, u"AMList"},
    {32, u"LISTNX Encryption Code"},
    {50, u"LIST NX State MSG"},
    {100, u"ListPrefabricatedSMS"},
    {101, u"ListFM"},
    {128, u"KTC1200 address book"},
    {250, u"ListReceiveGroupCallList"},
    {255, u"ListAesEncryptionCode"},
    {RxContactCount, u"ListDigitalContact"},
    {250, u"ListAutoRepeaterOffsetFrequency"},
    {250, u"ListRoamingChannel"},
    {32, u"ListEncryptionCode"},
    {250, u"LIST NX Receive Group list"},
    {1000, u"List NX Contact/Talk Group"},
    {16, u"ListAMZone"},
    {PrivateRxContactCount, u"LIST NX Digital Contact list"},
    {1000, u"LISTTalk Group White list"},
    {1000, u"LISTDigital Contact White list"},
}};

bool InRange(int view) {
    return view >= 0 && view < ViewCount;
}

} // namespace

int ViewRecordCount(int view) {
    // The range check must come first, as indexing the array does no check of its own.
    return InRange(view) ? Views[view].records : 0;
}

bool IsPagedView(int view) {
    return view == 17 || view == 24;
}

int ViewPageCount(int view) {
    if (!IsPagedView(view)) return 1;
    // Rounds up so that a partly filled page counts: 66000 records at 20000 a page give 85999 /
    // 20000 = 4.
    return (ViewRecordCount(view) + ListPageRows - 1) / ListPageRows;
}

int ViewGridRowCount(int view, int page) {
    if (!IsPagedView(view)) return ViewRecordCount(view);
    // The grid of view 24 is cut to the records on its page; a page beyond the list keeps
    // the length of the last one.
    page = std::clamp(page, 0, ViewPageCount(view) - 1);
    return std::min(ListPageRows, ViewRecordCount(view) - page * ListPageRows);
}

QString ViewPageText(int view, int page) {
    // Pages count from 0 but records from 1, so page 3 of view 24 reads "60001---66000".
    const int first = page * ListPageRows + 1;
    const int last = std::min((page + 1) * ListPageRows, ViewRecordCount(view));
    return QString::number(first) + u"---"_s + QString::number(last);
}

bool IsMoveView(int view) {
    switch (view) {
    case 0:
    case 1:
    case 2:
    case 5:
    case 9:
    case 12:
    case 13:
    case 19:
        return true;
    default:
        return false;
    }
}

QString ViewHelpTag(int view) {
    return InRange(view) ? QString::fromUtf16(Views[view].helpTag) : QString();
}

} // namespace hrx
