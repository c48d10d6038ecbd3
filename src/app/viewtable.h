#pragma once
// The main window's 27 list views: what each shows and which list edit commands it offers.
// View v is shown in grid v; row r (1-based) shows record r - 1 of the view's list, except in
// the paged views 17 and 24, which show one page of 20,000 records at a time.

#include <QString>

namespace hrx {

// Data rows of a view's grid (the header row not counted) on a page: view 24 has 6,000 rows
// on its last page (records 60001-66000), view 17 20,000 on every page.
int ViewGridRowCount(int view, int page);
// Records of the view's list; 0 for a view outside 0-26.
int ViewRecordCount(int view);
bool IsPagedView(int view);
// Pages of a paged view (25 and 4); 1 for every other view.
int ViewPageCount(int view);
// "first---last" record numbers of a page, the last one cut to the list's end.
QString ViewPageText(int view, int page);
// The views whose records can be moved: the toolbar's arrows and the move commands.
bool IsMoveView(int view);
// The help-tip key of a view's grid ("ListChannel", ...).
QString ViewHelpTag(int view);

} // namespace hrx
