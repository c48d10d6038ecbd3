#pragma once
// The zone editor's dialog: a view over ZoneEditor. It fills its widgets from the controller
// with their signals blocked, forwards the user's input, and shows again what the controller
// holds after each action.

#include "editors/channels/zoneeditor.h"
#include "editors/frame/ui/recorddialog.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace hrx {

class ZoneEditorDialog : public RecordDialog<ZoneEditor> {
    Q_OBJECT
public:
    // Opens on the zone of the context's row of `cp`.
    ZoneEditorDialog(Codeplug& cp, const EditorContext& context, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void loadCaptions();
    // Everything the controller holds into the widgets.
    void showState();
    void showList(int id);
    void forwardSelection(int id);
    void save(SaveAction action) override;
    // Runs a user action on the controller, then shows the result.
    template <class F> void act(F&& f) {
        f();
        showState();
    }

    QLineEdit* name_ = nullptr;
    QCheckBox* hide_ = nullptr;
    std::array<QTreeWidget*, 4> lists_{};
    std::array<QComboBox*, 2> choices_{};
    std::array<QLabel*, 4> label1_{}; // 1 name, 2 and 3 the roaming headings
    std::array<QLabel*, 2> label3_{}; // the headings of the available and member lists
    std::array<QLabel*, 3> label2_{}; // 1 and 2: A and B channel
    QPushButton* in_ = nullptr;
    QPushButton* out_ = nullptr;
    QPushButton* roamIn_ = nullptr;
    QPushButton* roamOut_ = nullptr;
    QWidget* roaming_ = nullptr; // the roaming headings, lists and buttons
};

} // namespace hrx
