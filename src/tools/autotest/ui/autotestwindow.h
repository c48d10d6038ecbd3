#pragma once
// The automatic-test window (Frm_AutoTest): the block boxes, the export of the ".EPM" file
// and Cancel. While it is open the encoders mark the test maps.

#include "tools/autotest/autotestfile.h"

#include <QDialog>

class QCheckBox;

namespace hrx {

class AutoTestWindow : public QDialog {
    Q_OBJECT
public:
    explicit AutoTestWindow(QWidget* parent = nullptr);

    QCheckBox* box(int k) const { return boxes_[k]; }
    // The export with the file already chosen; an empty path does nothing.
    bool ExportTo(const QString& path);

private:
    AutoTestSession session_;
    QCheckBox* boxes_[AutoTestBoxCount] = {};
};

} // namespace hrx
