#pragma once
// The font dialog: the screen fonts, the typed name selecting the listed font of that name;
// OK stores the selected font (accepted() then means the windows are to take it).

#include <QDialog>
#include <QStringList>

class QComboBox;

namespace hrx {

class FontDialog : public QDialog {
    Q_OBJECT
public:
    explicit FontDialog(QWidget* parent = nullptr, QStringList fonts = {});
    QComboBox* combo() const { return combo_; }
    // True after OK with a listed font selected.
    bool fontChanged() const { return fontChanged_; }

private:
    void matchTypedText();
    void accept() override;

    QComboBox* combo_;
    QStringList fonts_;
    int selectedRow_ = -1;
    bool fontChanged_ = false;
};

} // namespace hrx
