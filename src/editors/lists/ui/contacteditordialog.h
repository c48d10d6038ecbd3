#pragma once
// The digital contact editor's dialog (views 5 and 17): a view over ContactEditor with the
// seven text boxes, the call-type list and the ring list.

#include "editors/frame/ui/recorddialog.h"
#include "editors/lists/contacteditor.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;

namespace hrx {

class ContactEditorDialog : public RecordDialog<ContactEditor> {
    Q_OBJECT
public:
    ContactEditorDialog(Codeplug& cp, const EditorContext& context, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void showState();
    void save(SaveAction action) override;

    std::array<QLineEdit*, ContactBox::Count> boxes_{}; // TextBox1(i)
    std::array<QLabel*, ContactBox::Count> labels_{};   // Label3(i)
    QComboBox* ring_ = nullptr;                         // ComboBox1(0)
    QComboBox* callType_ = nullptr;                     // ComboBox1(1)
    QLabel* ringLabel_ = nullptr;                       // Label2(0)
    QLabel* callTypeLabel_ = nullptr;                   // Label2(1)
};

} // namespace hrx
