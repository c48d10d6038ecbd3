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

class AesKeyDialog : public QDialog {
    Q_OBJECT
public:
    AesKeyDialog(Codeplug& cp, const EditorContext& context, QWidget* parent = nullptr);
    const AesKeyEditor& editor() const { return editor_; }
    int row() const { return editor_.row(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showState();
    void save(SaveAction action);

    AesKeyEditor editor_;
    KeyControls controls_;
    RecordButtons buttons_;
};

class Arc4KeyDialog : public QDialog {
    Q_OBJECT
public:
    Arc4KeyDialog(Codeplug& cp, const EditorContext& context, QWidget* parent = nullptr);
    const Arc4KeyEditor& editor() const { return editor_; }
    int row() const { return editor_.row(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showState();
    void save(SaveAction action);

    Arc4KeyEditor editor_;
    KeyControls controls_;
    RecordButtons buttons_;
};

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
