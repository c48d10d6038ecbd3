#pragma once
// The language choice dialog: the languages offered, OK applies the chosen one (not stored)
// and reloads the help tips; the main window then translates itself again.

#include <QDialog>

class QComboBox;

namespace hrx {

class LanguageDialog : public QDialog {
    Q_OBJECT
public:
    explicit LanguageDialog(QWidget* parent = nullptr);
    QComboBox* combo() const { return combo_; }

signals:
    void languageChanged();

private:
    void accept() override;
    QComboBox* combo_;
};

} // namespace hrx
