#pragma once
// The auto-repeater offset editor's dialog: a view over AutoRepeaterEditor, one box.

#include "editors/channels/autorepeatereditor.h"
#include "editors/frame/ui/recorddialog.h"

class QLabel;
class QLineEdit;

namespace hrx {

class AutoRepeaterDialog : public RecordDialog<AutoRepeaterEditor> {
    Q_OBJECT
public:
    AutoRepeaterDialog(Codeplug& cp, const EditorContext& context, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showState();
    void save(SaveAction action) override;

    QLineEdit* offset_ = nullptr; // Text1(0)
    QLabel* label_ = nullptr;     // Label1(0)
};

} // namespace hrx
