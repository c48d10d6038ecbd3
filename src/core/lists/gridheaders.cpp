/*
 * Turns a view number, a column or row, and a page into header texts and row numbers, and keeps no
 * state. Headers rest on one key rule, the view's base key plus the column; row numbers come in
 * one form for editors and one for the grid's number column.
 */
#include "gridheaders.h"

#include "core/lists/views.h"
#include "core/services/language.h"

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

QString VfoLetterText(int n) {
    // 4001 gives A and 4002 gives B (4002 - 4001 = 1 letter past A).
    return u"VFO "_s + QChar(u'A' + (n - 4001));
}

} // namespace

int ViewHeaderBaseKey(int view) {
    const ViewDescriptor* d = FindView(view);
    return d ? d->headerKey : 0;
}

int ViewHeaderKey(int view, int column) {
    return ViewHeaderBaseKey(view) + column;
}

QStringList GetViewHeaderTexts(int view, int columnCount) {
    QStringList texts;
    for (int c = 0; c <= columnCount - 2; ++c)
        texts << GetLanguageText("OTHER", ViewHeaderKey(view, c));
    return texts;
}

QList<int> GridHeaderKeys() {
    QList<int> keys;
    for (int view = 0; view < ViewCount; ++view)
        for (int c = 0; c <= GridColumnCount(view) - 2; ++c)
            keys << ViewHeaderKey(view, c);
    return keys;
}

QString GetViewRowNoText(int view, int n, int page) {
    if (view == View::Channels) return n >= 4001 ? VfoLetterText(n) : QString::number(n);
    if (view == View::FmChannels)
        return n >= 101 ? u"VFO"_s + QString::number(n - 100) : QString::number(n);
    // Unlike GetViewRowLabel, this counts the page for unpaged views too, so their callers must
    // pass 0. Page 1, row 5 gives 20005.
    return QString::number(qint64(page) * ListPageRows + n);
}

QString GetViewRowLabel(int view, int row, int page) {
    switch (ViewOf(view)) {
    case View::Channels:
        return row >= 4001 ? VfoLetterText(row) : QString::number(row);
    case View::AmChannels:
        return row >= 257 ? u"VFO"_s : QString::number(row);
    case View::FmChannels:
        return row >= 101 ? u"VFO"_s : QString::number(row);
    default:
        if (IsPagedView(view)) return QString::number(qint64(page) * ListPageRows + row);
        return QString::number(row);
    }
}

} // namespace hrx
