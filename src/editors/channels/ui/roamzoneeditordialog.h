/*
 * Declares a dialog whose name box and two member lists only display the editor inherited from
 * RecordDialog; showState refills them, and save overrides the base class's hook to store the
 * record.
 */
#pragma once
// The roaming zone editor's dialog: a view over RoamZoneEditor.

#include "editors/channels/roamzoneeditor.h"

#include "editors/frame/ui/recorddialog.h"

#include <array>

class QLineEdit;
class QTreeWidget;

namespace hrx {

class RoamZoneEditorDialog : public RecordDialog<RoamZoneEditor> {
    Q_OBJECT
public:
    RoamZoneEditorDialog(Codeplug& cp, const EditorContext& context, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showState();
    void save(SaveAction action) override;

    QLineEdit* name_ = nullptr;
    std::array<QTreeWidget*, 2> lists_{};
};

} // namespace hrx
