#pragma once
// The conflict report "Frm_Conflict" of a CSV import: one line per conflict under a header.

#include <QDialog>
#include <QStringList>

class QTableView;

namespace hrx {

class ConflictDialog : public QDialog {
    Q_OBJECT
public:
    explicit ConflictDialog(const QStringList& lines, QWidget* parent = nullptr);

    QTableView* grid() const { return grid_; }

private:
    QTableView* grid_ = nullptr;
};

} // namespace hrx
