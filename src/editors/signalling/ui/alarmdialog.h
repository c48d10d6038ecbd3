#pragma once
// The alarm settings dialog "FrmAlert": a thin view over AlarmEditor. Its widgets keep the
// names of the dialog's controls (ComboBox1_0 .. ComboBox1_10, ComboBox2_0 .. ComboBox2_10,
// ComboBox3_0 .. ComboBox3_2, ComboBox4, the NXDN ID ComboBox6, txtText1_0/1, Text1_0,
// CheckBox1, CheckBox2, the frames Frame1_0 .. Frame1_2, Frame2 and FraNXDN). The controls
// that are never shown have no widget: the editor passes their fields through. The NXDN ID
// list is filled in steps after the dialog shows; OK stores through the editor and closes
// when it passes; Cancel closes and the working codeplug keeps its alarm settings.

#include "editors/signalling/alarmeditor.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QTimer;

namespace hrx {

struct Codeplug;

class AlarmDialog : public QDialog {
    Q_OBJECT
public:
    // `nxdn`: the radio reported NXDN; the NXDN frame is shown only then.
    AlarmDialog(Codeplug& cp, bool nxdn, QWidget* parent = nullptr);

    AlarmEditor& editor() { return editor_; }
    QComboBox* nxdnIdBox() const { return nxdnId_; }
    // True once the NXDN ID list holds all its items.
    bool nxdnListFilled() const;
    void accept() override;
    // Puts the editor's values into the widgets.
    void sync();

private:
    QComboBox* addList(int list, const QString& name, const QString& tag);
    void fillNxdnStep();

    AlarmEditor editor_;
    std::array<QComboBox*, AlarmEditor::ListCount> lists_{};
    std::array<QLineEdit*, 2> hexIds_{};
    QLineEdit* dmrId_ = nullptr;
    QCheckBox* manDown_ = nullptr;
    QCheckBox* receiveAlarm_ = nullptr;
    QGroupBox* ktcFrame_ = nullptr;
    QGroupBox* nxdnFrame_ = nullptr;
    QComboBox* nxdnId_ = nullptr;
    QTimer* fillTimer_ = nullptr;
};

} // namespace hrx
