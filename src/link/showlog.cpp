/*
 * Cuts the communication log into numbered pages and formats one page's lines on request.
 */
#include "showlog.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace hrx {

QStringList ShowLog::pageTexts() const {
    QStringList pages;
    for (int p = 0; p < log_.pageCount(); ++p)
        pages << QString::number(p);
    return pages;
}

QStringList ShowLog::pageLines(int page) const {
    QStringList lines;
    if (page < 0 || page >= log_.pageCount()) return lines;
    const int64_t first = int64_t(page) * LogPageLines;
    // With 2,500 lines, page 2 starts at 2000 and ends before 2500.
    const int64_t end = std::min(first + LogPageLines, log_.count());
    for (int64_t i = first; i < end; ++i)
        lines << QString::number(i) + u"--"_s + log_.line(i);
    return lines;
}

} // namespace hrx
