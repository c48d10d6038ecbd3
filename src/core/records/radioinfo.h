#pragma once
// The radio's factory and dealer information, read from the radio on request and shown in
// the radio-information window. It is never part of a codeplug and never written back.
//
// The fixed texts are stored as their text, one NUL and blanks (or cut to the length).

#include "fixedtext.h"

#include <QString>

#include <cstdint>

namespace hrx {

struct RadioInfoData {
    int16_t BandIndex{}; // row of the band list shown in the window; not from the radio
    FixedText<16> SerialNumber{};
    FixedText<16> MaintainedDate{}; // date of the last repair
    FixedText<16> ProductedDate{};
    FixedText<80> MaintainedReason{}; // repair note
    QString ModelText;                // free length: read byte by byte from the radio
    QString AreaCode;                 // free length: read byte by byte from the radio
    FixedText<8> ManufactureCode{};   // production batch
    int32_t NumericCode{};
    FixedText<16> DealerCode{};
    FixedText<16> StockDate{};
    FixedText<16> SellDate{};
    FixedText<16> Seller{};

    bool operator==(const RadioInfoData&) const = default;
};

// The one program-wide record.
RadioInfoData& RadioInfo();

} // namespace hrx
