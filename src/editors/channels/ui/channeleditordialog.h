#pragma once
// The channel editor's dialog: a view over ChannelEditor. Its controls keep the editor's
// array indexes (ComboBox1(i), CheckBox1(i), ...) as object names; it fills them from the
// controller with their signals blocked, forwards only the user's input, and shows the
// controller's state again whenever the controller reports a change.

#include "editors/channels/channeleditor.h"
#include "editors/channels/channelscanlist.h"

#include <QDialog>
#include <QStringList>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace hrx {

class ChannelEditorDialog : public QDialog {
    Q_OBJECT
public:
    // Opens on the record of the context's row, or on the default-channel template in that
    // mode.
    ChannelEditorDialog(Codeplug& cp, const EditorContext& context, QWidget* parent = nullptr);
    ~ChannelEditorDialog() override;

    ChannelEditor& editor() { return editor_; }
    // The row shown last; 0 on the default-channel template.
    int row() const { return editor_.row(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    QWidget* buildPage();
    QGroupBox* buildDigitalFrame();
    QGroupBox* buildAnalogFrame();
    QGroupBox* buildNxdnFrame();
    QGroupBox* buildScanFrame();
    QComboBox* makeCombo(int index);
    QCheckBox* makeCheck(int index);
    QLineEdit* makeBox(const QString& objectName, int maxLength);
    // The grid redraws of a save (`page` is the page the paged views show) and the scan-list
    // dialog over `cp`.
    void installHooks(const Codeplug& cp, int page);
    // The controller's state into every widget.
    void showState();

    ChannelScanWork scanWork_;
    ChannelEditor editor_;
    bool showing_ = false; // widget events raised while the state is shown are not input

    std::array<QComboBox*, ChannelEditor::ComboCount> combos_{};
    std::array<QLabel*, ChannelEditor::ComboCount> comboLabels_{};
    std::array<QStringList, ChannelEditor::ComboCount> comboItems_{};
    std::array<QComboBox*, ChannelEditor::ToneComboCount> tones_{};
    std::array<QStringList, ChannelEditor::ToneComboCount> toneItems_{};
    std::array<QCheckBox*, ChannelEditor::CheckCount> checks_{};
    std::array<QLineEdit*, 3> frequencies_{};
    std::array<QLabel*, 3> frequencyLabels_{};
    QLineEdit* userTone_ = nullptr;
    QLabel* userToneLabel_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLabel* nameLabel_ = nullptr;
    QPushButton* contact_ = nullptr;
    QLabel* contactLabel_ = nullptr;
    QPushButton* nxdnContact_ = nullptr;
    QLabel* nxdnContactLabel_ = nullptr;
    QListWidget* scanLists_ = nullptr;
    QWidget* settings_ = nullptr;        // Frame1
    std::array<QGroupBox*, 4> frames_{}; // digital, analog, NXDN, scan lists
    QPushButton* previous_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

} // namespace hrx
