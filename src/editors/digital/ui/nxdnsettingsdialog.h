/*
 * Declares a dialog that owns its editor by value and reaches its controls through two pointer
 * arrays sized by the editor's own counts.
 */
#pragma once
// The NXDN settings page (Frm_X_NxdnSetting): a view over NxdnSettingsEditor.

#include "editors/digital/nxdnsettingseditor.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLineEdit;

namespace hrx {

class NxdnSettingsDialog : public QDialog {
    Q_OBJECT
public:
    NxdnSettingsDialog(Codeplug& cp, QWidget* parent = nullptr);

    NxdnSettingsEditor& editor() { return editor_; }
    // Neither this index nor box()'s is range-checked: j must stay below
    // NxdnSettingsEditor::Lists, i below Boxes.
    QComboBox* list(int j) const { return lists_[j]; }
    QLineEdit* box(int i) const { return boxes_[i]; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showState();

    NxdnSettingsEditor editor_;
    std::array<QLineEdit*, NxdnSettingsEditor::Boxes> boxes_{}; // Text1(i)
    std::array<QComboBox*, NxdnSettingsEditor::Lists> lists_{}; // Combo2(j)
};

} // namespace hrx
