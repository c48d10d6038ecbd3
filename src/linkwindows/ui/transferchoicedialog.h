#pragma once
// The choice of what a read or write transfers. OK writes the ticks into the codec state's
// CommObj; closing the dialog otherwise leaves the choice as it was.

#include "link/transferchoice.h"

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;

namespace hrx {

struct CodecState;

class TransferChoiceDialog : public QDialog {
    Q_OBJECT
public:
    // Shows the choice held in `st`; the NXDN box only when the radio reported NXDN
    // (`nxdnEnabled`). The caller gives the shell's state.
    TransferChoiceDialog(CodecState& st, bool nxdnEnabled, bool defaultEdition,
                         QWidget* parent = nullptr);

    QCheckBox* box(TransferObject object) const { return boxes_.at(size_t(object)); }

    void accept() override;

private:
    CodecState& st_;
    TransferChoice choice_;
    std::array<QCheckBox*, 3> boxes_{};
};

// Opens the dialog window-modally over `parent` on the program's codec state; when it
// closes, `done` learns whether anything is chosen (text 99022 has been shown when not).
void OpenTransferChoice(QWidget* parent, bool nxdnEnabled, bool defaultEdition,
                        std::function<void(bool chosen)> done);

} // namespace hrx
