#include "viewtable.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace hrx {

int ViewPageCount(int view) {
    if (!IsPagedView(view)) return 1;
    return (ViewRecordCount(view) + ListPageRows - 1) / ListPageRows;
}

int ViewGridRowCount(int view, int page) {
    if (!IsPagedView(view)) return ViewRecordCount(view);
    // A paged grid is cut to the records on its page; a page beyond the list keeps the
    // length of the last one.
    page = std::clamp(page, 0, ViewPageCount(view) - 1);
    return std::min(ListPageRows, ViewRecordCount(view) - page * ListPageRows);
}

QString ViewPageText(int view, int page) {
    const int first = page * ListPageRows + 1;
    const int last = std::min((page + 1) * ListPageRows, ViewRecordCount(view));
    return QString::number(first) + u"---"_s + QString::number(last);
}

} // namespace hrx
