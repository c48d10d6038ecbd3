#pragma once
// The radio-information window: the factory and dealer information last read from the
// radio, read-only.

#include "link/radioinfoview.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace hrx {

class RadioInfoWindow : public QDialog {
    Q_OBJECT
public:
    // Shows `info` with the captions of the current language.
    explicit RadioInfoWindow(const RadioInfoData& info, QWidget* parent = nullptr);

    void ShowBydata(const RadioInfoData& info);

    QLineEdit* box(int i) const { return boxes_.at(i); }
    QComboBox* modelCombo() const { return model_; }
    QComboBox* bandCombo() const { return band_; }
    QPlainTextEdit* bandTextBox() const { return bandText_; }

private:
    std::array<QLineEdit*, RadioInfoBoxCount> boxes_{};
    QComboBox* model_;
    QComboBox* band_;
    QPlainTextEdit* bandText_;
};

// Opens the window window-modally over `parent` on the program's record.
void OpenRadioInfoWindow(QWidget* parent);

} // namespace hrx
