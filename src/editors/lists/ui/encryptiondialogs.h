#pragma once
// The dialogs of the AES keys, the ARC4 keys and the encryption codes: thin views over their
// editors (encryptioneditors.h). A key box is masked until "show key" is ticked.

#include "editors/frame/ui/recorddialog.h"
#include "editors/lists/encryptioneditors.h"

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
template <class Editor> class KeyListDialog : public RecordDialog<Editor> {
    using Base = RecordDialog<Editor>;
    using Base::buttons_;
    using Base::editor_;

public:
    KeyListDialog(Codeplug& cp, const EditorContext& context, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showState();
    void save(SaveAction action) override;

    KeyControls controls_;
};

extern template class KeyListDialog<AesKeyEditor>;
extern template class KeyListDialog<Arc4KeyEditor>;
using AesKeyDialog = KeyListDialog<AesKeyEditor>;
using Arc4KeyDialog = KeyListDialog<Arc4KeyEditor>;

class EncryptionCodeDialog : public RecordDialog<EncryptionCodeEditor> {
    Q_OBJECT
public:
    EncryptionCodeDialog(Codeplug& cp, const EditorContext& context, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showState();
    void showCode(int box);
    void save(SaveAction action) override;

    QLineEdit* boxes_[2] = {}; // Text1(0), Text1(1)
    QLabel* labels_[2] = {};   // Label1(0), Label1(1)
};

} // namespace hrx
