#pragma once
// The FM and AM channel editors' dialog: a view over BroadcastChannelEditor, with the
// frequency box, the name box and the scan choice.

#include "editors/channels/broadcasteditor.h"
#include "editors/frame/ui/recordbuttons.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;

namespace hrx {

class BroadcastChannelDialog : public QDialog {
    Q_OBJECT
public:
    BroadcastChannelDialog(Codeplug& cp, BroadcastBand band, const EditorContext& context,
                           QWidget* parent = nullptr);

    const BroadcastChannelEditor& editor() const { return editor_; }
    int row() const { return editor_.row(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void showState();
    void save(SaveAction action);
    bool am() const { return editor_.band() == BroadcastBand::Am; }

    BroadcastChannelEditor editor_;
    QLineEdit* frequency_ = nullptr; // Text1(0)
    QLineEdit* name_ = nullptr;      // Text1(1)
    QComboBox* scan_ = nullptr;      // Combo1(0)
    QLabel* frequencyLabel_ = nullptr;
    QLabel* nameLabel_ = nullptr;
    QLabel* scanLabel_ = nullptr;
    RecordButtons buttons_;
};

// The two editors as the grids open them.
class FmChannelDialog : public BroadcastChannelDialog {
public:
    FmChannelDialog(Codeplug& cp, const EditorContext& context, QWidget* parent = nullptr)
        : BroadcastChannelDialog(cp, BroadcastBand::Fm, context, parent) {}
};
class AmChannelDialog : public BroadcastChannelDialog {
public:
    AmChannelDialog(Codeplug& cp, const EditorContext& context, QWidget* parent = nullptr)
        : BroadcastChannelDialog(cp, BroadcastBand::Am, context, parent) {}
};

} // namespace hrx
