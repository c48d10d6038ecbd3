/*
 * Keeps one editor slot per view and a single row redrawer, so that grids and editors reach each
 * other by view number alone.
 */
#include "recordeditors.h"

#include "core/records/codeplug.h"

#include <array>

namespace hrx {

namespace {

// Built on first use, so an editor may register even during static initialisation.
std::array<RecordEditor, ViewCount>& Editors() {
    static std::array<RecordEditor, ViewCount> editors;
    return editors;
}

ViewRowRedrawer& Redrawer() {
    static ViewRowRedrawer redrawer;
    return redrawer;
}

} // namespace

void RegisterRecordEditor(int view, RecordEditor editor) {
    if (view >= 0 && view < ViewCount) Editors()[view] = std::move(editor);
}

bool OpenRecordEditor(int view, QWidget* parent) {
    // The range is checked before the slot is read; calling an empty std::function would throw.
    if (view < 0 || view >= ViewCount || !Editors()[view]) return false;
    // A copy: the editor may register editors itself while it runs.
    const RecordEditor editor = Editors()[view];
    editor(parent);
    return true;
}

void RedrawViewRow(int view, int row) {
    if (Redrawer()) Redrawer()(view, row);
}

void SetViewRowRedrawer(ViewRowRedrawer redrawer) {
    Redrawer() = std::move(redrawer);
}

} // namespace hrx
