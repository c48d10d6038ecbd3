#pragma once
// The tool menu's two bulk setters as dialogs: "All Checked" or "All UNChecked", and OK.

#include "editors/channels/bulksetters.h"

#include <QDialog>

class QRadioButton;

namespace hrx {

class BulkFlagDialog : public QDialog {
    Q_OBJECT
public:
    // OK sets the flag on every record in use of `cp` and closes; closing the window
    // otherwise changes nothing.
    BulkFlagDialog(Codeplug& cp, BulkFlag flag, QWidget* parent = nullptr);

private:
    BulkFlagSetter setter_;
    QRadioButton* checked_ = nullptr;
};

// Runs the dialog modally on the working codeplug.
void OpenBulkFlagDialog(BulkFlag flag, QWidget* parent);

} // namespace hrx
