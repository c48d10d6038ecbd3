#pragma once
// What a read or write transfers (the codec state's CommObj): the digital received-contact
// database, the codeplug itself and the NXDN received-contact list, a 16-bit flag each, above
// 0 = chosen. The choice lives for the whole run; start-up chooses the codeplug alone.

#include <cstdint>

namespace hrx {

struct TransferObjects {
    int16_t RxContacts = 0; // the digital received-contact database
    int16_t OtherData = 1;  // the codeplug itself (all other data)
    int16_t NxdnRx = 0;     // the NXDN received-contact list

    bool rxContactsChosen() const { return RxContacts > 0; }
    bool otherDataChosen() const { return OtherData > 0; }
    bool nxdnRxChosen() const { return NxdnRx > 0; }

    friend bool operator==(const TransferObjects&, const TransferObjects&) = default;
};

} // namespace hrx
