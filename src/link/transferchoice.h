#pragma once
// The choice of what a read or write transfers: the digital received-contact database, the
// codeplug itself and the NXDN received-contact list. The choice lives in CommObj of the
// codec state for the whole run; each read or write starts from the last one.

#include <QString>

#include <array>
#include <cstdint>

namespace hrx {

using TransferObjects = std::array<int16_t, 3>;

enum TransferObject : int {
    TransferRxContacts = 0, // the digital received-contact database
    TransferOtherData = 1,  // the codeplug itself
    TransferNxdnRx = 2,     // the NXDN received-contact list
};

// The dialog's state: one tick per choice, taken from CommObj and written back on OK only.
class TransferChoice {
public:
    // `nxdnEnabled`: the radio reported NXDN; `defaultEdition`: the edition's own captions.
    TransferChoice(const TransferObjects& commObj, bool nxdnEnabled, bool defaultEdition);

    QString title() const;
    QString caption(int object) const;
    QString okText() const;
    // The NXDN choice is shown only for a radio with NXDN; hidden, it keeps its value.
    bool visible(int object) const { return object != TransferNxdnRx || nxdnEnabled_; }

    bool checked(int object) const { return checked_.at(object); }
    void setChecked(int object, bool on) { checked_.at(object) = on; }

    // OK: the ticks become the choice.
    void accept(TransferObjects& commObj) const;

private:
    std::array<bool, 3> checked_{};
    bool nxdnEnabled_;
    bool defaultEdition_;
};

// True when at least one object is chosen.
bool AnyTransferChosen(const TransferObjects& commObj);
// The read and write commands' check after the dialog: reports text 99022 and returns false
// when nothing is chosen.
bool CheckTransferChosen(const TransferObjects& commObj);

} // namespace hrx
