#pragma once
// The short message editor's dialog (Frm_X_SMS): a view over MessageEditor.

#include "editors/lists/messageeditor.h"

#include "editors/frame/ui/recordbuttons.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace hrx {

class MessageDialog : public QDialog {
    Q_OBJECT
public:
    MessageDialog(Codeplug& cp, const EditorContext& context, QWidget* parent = nullptr);

    int row() const { return editor_.row(); }
    const MessageEditor& editor() const { return editor_; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showState();
    void showMessage();
    void save(SaveAction action);

    MessageEditor editor_;
    int page_;
    QLineEdit* number_ = nullptr;        // Text1(0)
    QPlainTextEdit* message_ = nullptr;  // Text1(1)
    std::array<QComboBox*, 2> combos_{}; // ComboBox1(0) read flag (hidden), (1) attribute
    RecordButtons buttons_;
};

} // namespace hrx
