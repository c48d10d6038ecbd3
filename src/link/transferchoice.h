#pragma once
// The choice of what a read or write transfers: the digital received-contact database, the
// codeplug itself and the NXDN received-contact list. The choice lives in CommObj of the
// codec state for the whole run; each read or write starts from the last one.

#include "codec/transferobjects.h"

#include <QString>

#include <array>

namespace hrx {

// The dialog's three choices, in the order it shows them.
enum class TransferObject : int {
    RxContacts, // the digital received-contact database
    OtherData,  // the codeplug itself
    NxdnRx,     // the NXDN received-contact list
};
inline constexpr TransferObject TransferObjectOrder[] = {
    TransferObject::RxContacts, TransferObject::OtherData, TransferObject::NxdnRx};

// The dialog's state: one tick per choice, taken from CommObj and written back on OK only.
class TransferChoice {
public:
    // `nxdnEnabled`: the radio reported NXDN; `defaultEdition`: the edition's own captions.
    TransferChoice(const TransferObjects& commObj, bool nxdnEnabled, bool defaultEdition);

    QString title() const;
    QString caption(TransferObject object) const;
    QString okText() const;
    // The NXDN choice is shown only for a radio with NXDN; hidden, it keeps its value.
    bool visible(TransferObject object) const {
        return object != TransferObject::NxdnRx || nxdnEnabled_;
    }

    bool checked(TransferObject object) const { return checked_.at(size_t(object)); }
    void setChecked(TransferObject object, bool on) { checked_.at(size_t(object)) = on; }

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
