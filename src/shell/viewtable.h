#pragma once
// The pages of the main window's list views. View v is shown in grid v; row r (1-based) shows
// record r - 1 of the view's list, except in the paged views (the received contacts and the
// NXDN received contacts), which show one page of 20,000 records at a time. Everything else
// a view answers is in its descriptor (core/lists/views.h).

#include "core/lists/views.h"

#include <QString>

namespace hrx {

// Data rows of a view's grid (the header row not counted) on a page: the NXDN received
// contacts have 6,000 rows on their last page (records 60001-66000), the received contacts
// 20,000 on every page.
int ViewGridRowCount(int view, int page);
// Pages of a paged view (25 and 4); 1 for every other view.
int ViewPageCount(int view);
// "first---last" record numbers of a page, the last one cut to the list's end.
QString ViewPageText(int view, int page);

} // namespace hrx
