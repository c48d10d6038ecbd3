#include "gridheaders.h"

#include "core/records/programstate.h"
#include "core/services/language.h"

#include <array>

using namespace Qt::StringLiterals;

namespace hrx {

namespace {

// Columns of each view's grid: the number column, the data columns and the spare column.
constexpr std::array<int, 27> ColumnCounts = {
    13, 5, 8, 11, 4, 11, 4, 13, 4,  4, 4,  6, 6, 5, //  0-13
    8,  5, 4, 11, 3, 7,  4, 5,  12, 7, 12, 4, 3,    // 14-26
};

constexpr int RowsPerPage = 20000;

QString VfoLetterText(int n) {
    return u"VFO "_s + QChar(u'A' + (n - 4001));
}

} // namespace

int ViewHeaderBaseKey(int view) {
    if (view == 17) view = 5;
    if (view == 20) return 11600;
    if (view > 20) return 10000 + 1000 * view;
    return 10000 + 100 * view;
}

int ViewHeaderKey(int view, int column) {
    return ViewHeaderBaseKey(view) + column;
}

int GridColumnCount(int view) {
    return view >= 0 && view < int(ColumnCounts.size()) ? ColumnCounts[view] : 0;
}

QStringList GetViewHeaderTexts(int view, int columnCount) {
    QStringList texts;
    for (int c = 0; c <= columnCount - 2; ++c)
        texts << GetLanguageText("OTHER", ViewHeaderKey(view, c));
    return texts;
}

QList<int> GridHeaderKeys() {
    QList<int> keys;
    for (int view = 0; view < int(ColumnCounts.size()); ++view)
        for (int c = 0; c <= ColumnCounts[view] - 2; ++c)
            keys << ViewHeaderKey(view, c);
    return keys;
}

QString GetViewRowNoText(int view, int n, int page) {
    if (view == 0) return n >= 4001 ? VfoLetterText(n) : QString::number(n);
    if (view == 13) return n >= 101 ? u"VFO"_s + QString::number(n - 100) : QString::number(n);
    return QString::number(qint64(page) * RowsPerPage + n);
}

QString GetViewRowLabel(int view, int row) {
    switch (view) {
    case 0:
        return row >= 4001 ? VfoLetterText(row) : QString::number(row);
    case 9:
        return row >= 257 ? u"VFO"_s : QString::number(row);
    case 13:
        return row >= 101 ? u"VFO"_s : QString::number(row);
    case 17:
    case 24:
        return QString::number(qint64(Program().CurrentListPage) * RowsPerPage + row);
    default:
        return QString::number(row);
    }
}

} // namespace hrx
