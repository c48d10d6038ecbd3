#pragma once
// The roaming zone editor's dialog: a view over RoamZoneEditor.

#include "editors/channels/roamzoneeditor.h"

#include "editors/frame/ui/recordbuttons.h"

#include <QDialog>

#include <array>

class QLineEdit;
class QTreeWidget;

namespace hrx {

class RoamZoneEditorDialog : public QDialog {
    Q_OBJECT
public:
    RoamZoneEditorDialog(Codeplug& cp, const EditorContext& context, QWidget* parent = nullptr);

    int row() const { return editor_.row(); }
    const RoamZoneEditor& editor() const { return editor_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showState();
    void save(SaveAction action);
    template <class F> void act(F&& f) {
        f();
        showState();
    }

    RoamZoneEditor editor_;
    QLineEdit* name_ = nullptr;
    std::array<QTreeWidget*, 2> lists_{};
    RecordButtons buttons_;
};

} // namespace hrx
