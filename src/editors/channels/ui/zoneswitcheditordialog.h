#pragma once
// The position-based zone switch editor's dialog: a view over ZoneSwitchEditor.

#include "editors/channels/zoneswitcheditor.h"

#include "editors/frame/ui/recorddialog.h"

#include <array>

class QComboBox;
class QLineEdit;
class QTabWidget;

namespace hrx {

class ZoneSwitchEditorDialog : public RecordDialog<ZoneSwitchEditor> {
    Q_OBJECT
public:
    ZoneSwitchEditorDialog(Codeplug& cp, const EditorContext& context, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void showState();
    void save(SaveAction action) override;

    QComboBox* onOff_ = nullptr;
    QComboBox* zone_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    std::array<QComboBox*, 2> degrees_{};
    // Per axis: the hemisphere list of page 0 and of page 1.
    std::array<std::array<QComboBox*, 2>, 2> hemispheres_{};
    std::array<QLineEdit*, 4> boxes_{}; // by ZoneSwitchEditor::Box
    QLineEdit* radius_ = nullptr;
    bool showing_ = false;
};

} // namespace hrx
