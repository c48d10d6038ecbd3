#pragma once
// The scan list editor's dialog: a view over ScanListEditor. It fills its widgets from the
// controller with their signals blocked, forwards the user's input and shows the
// controller's state again after each action.

#include "editors/channels/scanlisteditor.h"

#include "editors/frame/ui/recorddialog.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QTreeWidget;

namespace hrx {

class ScanListEditorDialog : public RecordDialog<ScanListEditor> {
    Q_OBJECT
public:
    ScanListEditorDialog(Codeplug& cp, const EditorContext& context, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void loadCaptions();
    void showState();
    // The name box, Frame1's enabled state and the settings.
    void showSettings();
    void save(SaveAction action) override;

    QLineEdit* name_ = nullptr;
    QLabel* nameLabel_ = nullptr;
    QWidget* frame1_ = nullptr;
    std::array<QTreeWidget*, 2> lists_{};
    std::array<QLabel*, 2> listLabels_{};
    std::array<QComboBox*, ScanCombo::Count> combos_{};
    std::array<QLabel*, ScanCombo::Count> comboLabels_{};
};

} // namespace hrx
