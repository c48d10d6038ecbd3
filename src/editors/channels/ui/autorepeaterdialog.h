#pragma once
// The auto-repeater offset editor's dialog: a view over AutoRepeaterEditor, one box.

#include "editors/channels/autorepeatereditor.h"
#include "editors/frame/ui/recordbuttons.h"

#include <QDialog>

class QLabel;
class QLineEdit;

namespace hrx {

class AutoRepeaterDialog : public QDialog {
    Q_OBJECT
public:
    AutoRepeaterDialog(Codeplug& cp, const EditorContext& context, QWidget* parent = nullptr);

    const AutoRepeaterEditor& editor() const { return editor_; }
    int row() const { return editor_.row(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showState();
    void save(SaveAction action);

    AutoRepeaterEditor editor_;
    QLineEdit* offset_ = nullptr; // Text1(0)
    QLabel* label_ = nullptr;     // Label1(0)
    RecordButtons buttons_;
};

} // namespace hrx
