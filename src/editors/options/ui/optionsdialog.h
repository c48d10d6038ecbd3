#pragma once
// The optional settings dialog: eighteen pages of numbered items and the text boxes, a thin
// view over OptionsEditor. Items show the engine's state; a choice goes to the engine and
// every item is shown again.

#include "editors/options/optionseditor.h"

#include <QDialog>

#include <array>

class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace hrx {

class OptionsDialog : public QDialog {
    Q_OBJECT
public:
    OptionsDialog(Codeplug& cp, const EditorContext& context, bool defaultEdition,
                  OptionEditCopies copies, QWidget* parent = nullptr);

    OptionsEditor& editor() { return editor_; }
    QTabWidget* tabs() const { return tabs_; }
    QComboBox* itemBox(int item) const { return combos_.at(size_t(item)); }

    void accept() override;
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Pages and items (optionsdialog.cpp).
    void buildPages();
    QGridLayout* itemGrid(int tab, OptionGroup group);
    void addItem(const OptionItem& item);
    void showItems();
    void choose(int item, int row);
    void tabShown(int tab);
    void showQuickHelp();
    bool leavesPage(int item) const;

    // Text boxes (optionsdialogboxes.cpp).
    void buildBoxes();
    QLineEdit* addBox(QWidget* parent, const QString& name, int maxLength, const char* helpTag);
    void showBoxes();
    bool filterBoxKey(QLineEdit* box, QKeyEvent* key);
    void boxLeft(QLineEdit* box, bool tabbed);
    void playToneTip(int table);

    OptionsEditor editor_;
    QTabWidget* tabs_ = nullptr;
    std::array<QWidget*, OptionTabCount> pages_{};
    std::array<QGridLayout*, OptionTabCount> grids_{};
    QGroupBox* bluetoothFrame_ = nullptr;
    QGroupBox* fmFrame_ = nullptr;
    QGroupBox* amFrame_ = nullptr;
    std::array<QComboBox*, OptionItemCount> combos_{};
    std::array<QLabel*, OptionItemCount> labels_{};
    std::array<OptionRows, OptionItemCount> shownRows_{};

    std::array<QLineEdit*, PowerOnBoxCount> powerOn_{};
    QLineEdit* password_ = nullptr;
    std::array<QLineEdit*, RangeBoxCount> range_{};
    std::array<QLineEdit*, ToneTipBoxCount> toneFreq_{};
    std::array<QLineEdit*, ToneTipBoxCount> toneTime_{};
    std::array<QGroupBox*, 5> toneFrames_{};
    QLineEdit* gps_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

// Opens the dialog modally on the working codeplug and the shell's edit copies.
void OpenOptionsDialog(QWidget* parent);

} // namespace hrx
