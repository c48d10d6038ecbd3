#pragma once
// The dialogs of the AES keys, the ARC4 keys and the encryption codes: thin views over their
// editors (encryptioneditors.h). A key box is masked until "show key" is ticked.

#include "editors/frame/ui/recordbuttons.h"
#include "editors/lists/encryptioneditors.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace hrx {

// The key-ID list, the masked key box, its "show key" switch and the note on short keys.
struct KeyControls {
    QComboBox* keyId = nullptr; // ComboBox1
    QLineEdit* key = nullptr;   // txtText1(0)
    QCheckBox* reveal = nullptr;
    QLabel* note = nullptr;
};

// The dialog of a key list, AES or ARC4: the key-ID list, the masked key box and the record
// buttons over its editor.
template <class Editor> class KeyListDialog : public QDialog {
public:
    KeyListDialog(Codeplug& cp, const EditorContext& context, QWidget* parent = nullptr);
    const Editor& editor() const { return editor_; }
    int row() const { return editor_.row(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showState();
    void save(SaveAction action);

    Editor editor_;
    KeyControls controls_;
    RecordButtons buttons_;
};

extern template class KeyListDialog<AesKeyEditor>;
extern template class KeyListDialog<Arc4KeyEditor>;
using AesKeyDialog = KeyListDialog<AesKeyEditor>;
using Arc4KeyDialog = KeyListDialog<Arc4KeyEditor>;

class EncryptionCodeDialog : public QDialog {
    Q_OBJECT
public:
    EncryptionCodeDialog(Codeplug& cp, const EditorContext& context, QWidget* parent = nullptr);
    const EncryptionCodeEditor& editor() const { return editor_; }
    int row() const { return editor_.row(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showState();
    void showCode(int box);
    void save(SaveAction action);

    EncryptionCodeEditor editor_;
    QLineEdit* boxes_[2] = {}; // Text1(0), Text1(1)
    QLabel* labels_[2] = {};   // Label1(0), Label1(1)
    RecordButtons buttons_;
};

} // namespace hrx
