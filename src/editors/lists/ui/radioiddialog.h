#pragma once
// The radio-ID editor's dialog (Frm_X_Person): a view over RadioIdEditor.

#include "editors/lists/radioideditor.h"

#include "editors/frame/ui/recordbuttons.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLineEdit;

namespace hrx {

class RadioIdDialog : public QDialog {
    Q_OBJECT
public:
    RadioIdDialog(Codeplug& cp, const EditorContext& context, QWidget* parent = nullptr);

    int row() const { return editor_.row(); }
    const RadioIdEditor& editor() const { return editor_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showState();
    void save(SaveAction action);

    RadioIdEditor editor_;
    int page_;
    std::array<QLineEdit*, 2> boxes_{}; // Text1(0) ID, Text1(1) name
    QComboBox* colourCode_ = nullptr;   // Combo1
    RecordButtons buttons_;
};

} // namespace hrx
