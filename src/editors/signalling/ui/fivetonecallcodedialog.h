#pragma once
// The 5Tone special-call dialog "FrmSpecial": a thin view over FiveToneCallCode. OK hands
// the composed code to the 5Tone dialog's editor and closes; Cancel closes.

#include "editors/signalling/fivetonecallcode.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace hrx {

class FiveToneEditor;

class FiveToneCallCodeDialog : public QDialog {
    Q_OBJECT
public:
    // `target` 0 the encode grid's `currentRow` (1-100, 0 for none), 1 and 2 the PTT-ID
    // begin and end codes.
    FiveToneCallCodeDialog(FiveToneEditor& editor, int target, int currentRow,
                           QWidget* parent = nullptr);

    FiveToneCallCode& state() { return state_; }

    void accept() override;

private:
    void sync();

    FiveToneCallCode state_;
    QComboBox* entry_ = nullptr;
    QComboBox* kind_ = nullptr;
    QGroupBox* dataFrame_ = nullptr;
    QGroupBox* aniFrame_ = nullptr;
    QLineEdit* sideId_[2]{};
    QLineEdit* data_ = nullptr;
    QComboBox* separator_ = nullptr;
};

} // namespace hrx
