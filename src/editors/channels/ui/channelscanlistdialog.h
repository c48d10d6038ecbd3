#pragma once
// The channel scan-list dialog: a view over ChannelScanListEditor, opened by the channel
// editor's scan-list button on its work list.

#include "editors/channels/channelscanlisteditor.h"

#include <QDialog>

#include <array>

class QLabel;
class QTreeWidget;

namespace hrx {

class ChannelScanListDialog : public QDialog {
    Q_OBJECT
public:
    ChannelScanListDialog(const Codeplug& cp, ChannelScanWork& work, const QString& rowText,
                          QWidget* parent = nullptr);

    const ChannelScanListEditor& editor() const { return editor_; }

private:
    void showState();

    ChannelScanListEditor editor_;
    std::array<QTreeWidget*, 2> lists_{};
};

} // namespace hrx
