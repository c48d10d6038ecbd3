#pragma once
// The settings block at the head of the HRX_4N3, K512TR and K530TR bodies: the header and
// the signalling, option, alert and one-touch records, in body order. The records the
// families share with the own codeplug are kept in the own record types.

#include "core/records/codeplug.h"

#include <cstdint>

namespace hrx {

struct SiblingSettings {
    FixedText<8> Model{};
    int16_t Band{};
    FixedText<4> Version{};
    hrx::Tone5Data Tone5{};
    hrx::DTMFData DTMF{};
    hrx::Tone2Data Tone2{};
    hrx::option Option{}; // `option_key` holds the family's ten programmable keys
    hrx::alert_Information Alert{};
    hrx::OneKeyData OneKey{};
};

} // namespace hrx
