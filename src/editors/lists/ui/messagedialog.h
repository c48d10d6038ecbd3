#pragma once
// The short message editor's dialog (Frm_X_SMS): a view over MessageEditor.

#include "editors/lists/messageeditor.h"

#include "editors/frame/ui/recorddialog.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace hrx {

class MessageDialog : public RecordDialog<MessageEditor> {
    Q_OBJECT
public:
    MessageDialog(Codeplug& cp, const EditorContext& context, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showState();
    void showMessage();
    void save(SaveAction action) override;

    int page_;
    QLineEdit* number_ = nullptr;        // Text1(0)
    QPlainTextEdit* message_ = nullptr;  // Text1(1)
    std::array<QComboBox*, 2> combos_{}; // ComboBox1(0) read flag (hidden), (1) attribute
};

} // namespace hrx
