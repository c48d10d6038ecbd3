#pragma once
// The relay black list editor's dialog (views 25 and 26): a view over BlackListEditor with
// the ID box alone.

#include "editors/frame/ui/recordbuttons.h"
#include "editors/lists/blacklisteditor.h"

#include <QDialog>

class QLabel;
class QLineEdit;

namespace hrx {

class BlackListDialog : public QDialog {
    Q_OBJECT
public:
    BlackListDialog(Codeplug& cp, const EditorContext& context, QWidget* parent = nullptr);

    const BlackListEditor& editor() const { return editor_; }
    int row() const { return editor_.row(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showState();
    void save(SaveAction action);

    BlackListEditor editor_;
    QLineEdit* id_ = nullptr; // TextBox1(0)
    QLabel* label_ = nullptr; // Label3(0)
    RecordButtons buttons_;
};

} // namespace hrx
