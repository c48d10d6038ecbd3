#pragma once
// The communication-unit editor's dialog (Frm_X_CB): a view over UnitEditor.

#include "editors/lists/uniteditor.h"

#include "editors/frame/ui/recorddialog.h"

#include <array>

class QLineEdit;

namespace hrx {

class UnitDialog : public RecordDialog<UnitEditor> {
    Q_OBJECT
public:
    UnitDialog(Codeplug& cp, const EditorContext& context, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showState();
    void save(SaveAction action) override;

    int page_;
    std::array<QLineEdit*, 2> boxes_{}; // Text1(0) code, Text1(1) name
};

} // namespace hrx
