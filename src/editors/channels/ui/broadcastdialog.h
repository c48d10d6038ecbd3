#pragma once
// The FM and AM channel editors' dialog: a view over BroadcastChannelEditor, with the
// frequency box, the name box and the scan choice.

#include "editors/channels/broadcasteditor.h"
#include "editors/frame/ui/recorddialog.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace hrx {

class BroadcastChannelDialog : public RecordDialog<BroadcastChannelEditor> {
    Q_OBJECT
public:
    BroadcastChannelDialog(Codeplug& cp, BroadcastBand band, const EditorContext& context,
                           QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void showState();
    void save(SaveAction action) override;
    bool am() const { return editor_.band() == BroadcastBand::Am; }

    QLineEdit* frequency_ = nullptr; // Text1(0)
    QLineEdit* name_ = nullptr;      // Text1(1)
    QComboBox* scan_ = nullptr;      // Combo1(0)
    QLabel* frequencyLabel_ = nullptr;
    QLabel* nameLabel_ = nullptr;
    QLabel* scanLabel_ = nullptr;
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
