// The grids' row-label header sizes its column as a plain header does, also after its labels
// or its font changed (a size remembered from before would cut the labels or leave a gap).

#include "app/ui/rowlabelheader.h"

#include <QAbstractTableModel>
#include <QFont>

#include <gtest/gtest.h>

#include <utility>

using namespace Qt::StringLiterals;

namespace hrx {
namespace {

// Rows with the given labels and nothing else.
class LabelModel : public QAbstractTableModel {
public:
    explicit LabelModel(QStringList labels) : labels_(std::move(labels)) {}
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(labels_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : 1;
    }
    QVariant data(const QModelIndex&, int) const override { return {}; }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Vertical || role != Qt::DisplayRole) return {};
        return labels_.value(section);
    }
    // New labels for the same rows, as a page switch or a language change gives them.
    void relabel(QStringList labels) {
        labels_ = std::move(labels);
        emit headerDataChanged(Qt::Vertical, 0, int(labels_.size()) - 1);
    }

private:
    QStringList labels_;
};

QStringList Numbers(int first, int count) {
    QStringList labels;
    for (int i = 0; i < count; ++i)
        labels << QString::number(first + i);
    return labels;
}

TEST(RowLabelHeader, SizesLikeAPlainHeaderAfterNewLabelsAndFonts) {
    struct Case {
        const char* what;
        QStringList labels;
        QStringList relabelled; // as many rows
    };
    const Case cases[] = {
        // More rows than the header measures (the first and last hundred).
        {"4002 numbered rows, then a page further on", Numbers(1, 4002), Numbers(96001, 4002)},
        // Labels of one length but different widths: a size kept by length would be wrong.
        {"narrow letters, then wide ones",
         {u"ii"_s, u"il"_s, u"li"_s},
         {u"WW"_s, u"MW"_s, u"WM"_s}},
        {"wide letters, then narrow ones", {u"WW"_s, u"MM"_s}, {u"ii"_s, u"ll"_s}},
        // The same text on another row is the same size; an empty label is measured too.
        {"repeated and empty labels", {u"7"_s, u""_s, u"7"_s}, {u""_s, u"777"_s, u""_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LabelModel model(c.labels);
        RowLabelHeader ours;
        QHeaderView plain(Qt::Vertical);
        ours.setModel(&model);
        plain.setModel(&model);
        EXPECT_EQ(ours.sizeHint(), plain.sizeHint());

        model.relabel(c.relabelled);
        EXPECT_EQ(ours.sizeHint(), plain.sizeHint()) << "after new labels";

        QFont larger = ours.font();
        larger.setPointSize(larger.pointSize() * 3);
        ours.setFont(larger);
        plain.setFont(larger);
        EXPECT_EQ(ours.sizeHint(), plain.sizeHint()) << "after a larger font";
        EXPECT_GT(ours.sizeHint().height(), 0);
    }
}

} // namespace
} // namespace hrx
