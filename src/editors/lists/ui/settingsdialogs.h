#pragma once
// The talker-alias and master-ID dialogs: thin views over their pages (talkeraliaspage.h,
// masteridpage.h), opened from the category tree on the working codeplug.

#include "editors/lists/masteridpage.h"
#include "editors/lists/talkeraliaspage.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace hrx {

class TalkerAliasDialog : public QDialog {
    Q_OBJECT
public:
    explicit TalkerAliasDialog(Codeplug& cp, QWidget* parent = nullptr);
    const TalkerAliasPage& page() const { return page_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TalkerAliasPage page_;
    std::array<QComboBox*, TalkerAliasPage::ListCount> lists_{}; // ComboBox1(0-3)
    QLineEdit* name_ = nullptr;                                  // TextBox1
};

class MasterIdDialog : public QDialog {
    Q_OBJECT
public:
    explicit MasterIdDialog(Codeplug& cp, QWidget* parent = nullptr);
    const MasterIdPage& page() const { return page_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showCode();

    MasterIdPage page_;
    QLineEdit* code_ = nullptr; // Text1(0)
    QLineEdit* name_ = nullptr; // Text1(1)
    QCheckBox* on_ = nullptr;   // Check1
};

// The tree's "Frm_TxAlias" and "Frm_Master_Id" nodes.
void OpenTalkerAliasDialog(QWidget* parent);
void OpenMasterIdDialog(QWidget* parent);

} // namespace hrx
