#pragma once
// The scan list editor's dialog: a view over ScanListEditor. It fills its widgets from the
// controller with their signals blocked, forwards the user's input and shows the
// controller's state again after each action.

#include "editors/channels/scanlisteditor.h"

#include "editors/frame/ui/recordbuttons.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QTreeWidget;

namespace hrx {

class ScanListEditorDialog : public QDialog {
    Q_OBJECT
public:
    ScanListEditorDialog(Codeplug& cp, const EditorContext& context, QWidget* parent = nullptr);

    int row() const { return editor_.row(); }
    const ScanListEditor& editor() const { return editor_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void loadCaptions();
    void showState();
    // The name box, Frame1's enabled state and the settings.
    void showSettings();
    void save(SaveAction action);
    template <class F> void act(F&& f) {
        f();
        showState();
    }

    ScanListEditor editor_;
    QLineEdit* name_ = nullptr;
    QLabel* nameLabel_ = nullptr;
    QWidget* frame1_ = nullptr;
    std::array<QTreeWidget*, 2> lists_{};
    std::array<QLabel*, 2> listLabels_{};
    std::array<QComboBox*, ScanCombo::Count> combos_{};
    std::array<QLabel*, ScanCombo::Count> comboLabels_{};
    RecordButtons buttons_;
};

} // namespace hrx
