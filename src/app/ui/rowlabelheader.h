#pragma once
// The row labels of a list grid. The table sizes its label column from the labels of the
// first and last hundred rows, and measures them afresh each time the header's size hint is
// dropped: when the grid is made and again when it is first shown. Here each label text is
// measured once for the header's font and style, so the second pass costs no text layout;
// the widths are those a plain header finds.

#include <QFont>
#include <QHash>
#include <QHeaderView>
#include <QPointer>
#include <QStyle>

namespace hrx {

class RowLabelHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit RowLabelHeader(QWidget* parent = nullptr);

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;

private:
    // The label sizes measured with measuredFont_ under measuredStyle_.
    mutable QHash<QString, QSize> sizes_;
    mutable QFont measuredFont_;
    mutable QPointer<QStyle> measuredStyle_;
};

} // namespace hrx
