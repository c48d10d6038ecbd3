#pragma once
// The communication-unit editor's dialog (Frm_X_CB): a view over UnitEditor.

#include "editors/lists/uniteditor.h"

#include "editors/frame/ui/recordbuttons.h"

#include <QDialog>

#include <array>

class QLineEdit;

namespace hrx {

class UnitDialog : public QDialog {
    Q_OBJECT
public:
    UnitDialog(Codeplug& cp, const EditorContext& context, QWidget* parent = nullptr);

    int row() const { return editor_.row(); }
    const UnitEditor& editor() const { return editor_; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showState();
    void save(SaveAction action);

    UnitEditor editor_;
    int page_;
    std::array<QLineEdit*, 2> boxes_{}; // Text1(0) code, Text1(1) name
    RecordButtons buttons_;
};

} // namespace hrx
