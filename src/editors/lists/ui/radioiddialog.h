#pragma once
// The radio-ID editor's dialog (Frm_X_Person): a view over RadioIdEditor.

#include "editors/lists/radioideditor.h"

#include "editors/frame/ui/recorddialog.h"

#include <array>

class QComboBox;
class QLineEdit;

namespace hrx {

class RadioIdDialog : public RecordDialog<RadioIdEditor> {
    Q_OBJECT
public:
    RadioIdDialog(Codeplug& cp, const EditorContext& context, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showState();
    void save(SaveAction action) override;

    int page_;
    std::array<QLineEdit*, 2> boxes_{}; // Text1(0) ID, Text1(1) name
    QComboBox* colourCode_ = nullptr;   // Combo1
};

} // namespace hrx
