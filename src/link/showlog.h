#pragma once
// The log window's content: the communication log page by page, 1000 lines a page. The log
// holds secret data already masked, so the window shows nothing the log file would not.

#include "commlog.h"

#include <QStringList>

namespace hrx {

class ShowLog {
public:
    explicit ShowLog(const CommLog& log) : log_(log) {}

    // The page list: the page numbers 0 to count / 1000 as decimal text.
    QStringList pageTexts() const;
    // Page p: one entry per line, its number, "--" and the line; lines p x 1000 up to the
    // page's end, not beyond the log's last line. A page outside the list shows nothing.
    QStringList pageLines(int page) const;

private:
    const CommLog& log_;
};

} // namespace hrx
