#pragma once
// The roaming channel editor's dialog: a view over RoamChannelEditor.

#include "editors/channels/roamchanneleditor.h"

#include "editors/frame/ui/recorddialog.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;

namespace hrx {

class RoamChannelEditorDialog : public RecordDialog<RoamChannelEditor> {
    Q_OBJECT
public:
    RoamChannelEditorDialog(Codeplug& cp, const EditorContext& context, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showState();
    void save(SaveAction action) override;

    std::array<QLineEdit*, 3> boxes_{};  // TextBox1(0..2)
    std::array<QComboBox*, 3> combos_{}; // ComboBox1(0..2): colour code, slot, copy list
};

} // namespace hrx
