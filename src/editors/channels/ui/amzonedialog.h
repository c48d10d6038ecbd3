#pragma once
// The AM zone editor's dialog: a view over AMZoneEditor. It fills its widgets from the
// controller with their signals blocked, forwards the user's input, and shows again what the
// controller holds after each action.

#include "editors/channels/amzoneeditor.h"
#include "editors/frame/ui/recorddialog.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QTreeWidget;

namespace hrx {

class AMZoneDialog : public RecordDialog<AMZoneEditor> {
    Q_OBJECT
public:
    AMZoneDialog(Codeplug& cp, const EditorContext& context, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void loadCaptions();
    void showState();
    void save(SaveAction action) override;
    template <class F> void act(F&& f) {
        f();
        showState();
    }

    QLineEdit* name_ = nullptr;    // TextBox1(1)
    QComboBox* channel_ = nullptr; // ComboBox1(1)
    std::array<QTreeWidget*, 4> lists_{};
    std::array<QLabel*, 4> headings_{}; // Label3(0), Label3(1), Label1(2), Label1(3)
    QLabel* nameLabel_ = nullptr;       // Label1(1)
    QLabel* channelLabel_ = nullptr;    // Label2(1)
};

} // namespace hrx
