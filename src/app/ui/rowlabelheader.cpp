#include "rowlabelheader.h"

namespace hrx {

namespace {

// A grid measures at most two hundred labels per pass; a page switch brings new ones.
constexpr qsizetype RememberedLabels = 2048;

} // namespace

RowLabelHeader::RowLabelHeader(QWidget* parent) : QHeaderView(Qt::Vertical, parent) {
    // As the table's own row header.
    setSectionsClickable(true);
    setHighlightSections(true);
}

QSize RowLabelHeader::sectionSizeFromContents(int logicalIndex) const {
    // The model gives the labels no font, icon or size of their own: the text alone tells
    // one label's size from another's, for one font and style.
    ensurePolished();
    if (!model()) return QHeaderView::sectionSizeFromContents(logicalIndex);
    if (font() != measuredFont_ || style() != measuredStyle_) {
        sizes_.clear();
        measuredFont_ = font();
        measuredStyle_ = style();
    }
    const QString label = model()->headerData(logicalIndex, orientation()).toString();
    if (const auto it = sizes_.constFind(label); it != sizes_.cend()) return *it;
    const QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    if (sizes_.size() >= RememberedLabels) sizes_.clear();
    sizes_.insert(label, size);
    return size;
}

} // namespace hrx
