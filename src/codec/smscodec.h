#pragma once
// The pre-set short messages in the radio image: 100 slots chained in list order. A head
// byte names the first used slot, a table of slot states marks the used ones (0) and the
// free ones (255), a 16-byte header per slot names the next used slot, and the texts lie
// 20 to a 0x80000-byte page. A read packs the used messages to the front in chain order, and
// the hot keys that send one follow it. The encoder and decoder are declared in categories.h.

#include "categories.h"
#include "memorymap.h"

#include <cstdint>
#include <span>

namespace hrx {

struct SMSData;

inline constexpr int PreSMSSlotCount = 100;
inline constexpr uint32_t PreSMSHead = area::SmsHead.base;
inline constexpr uint32_t PreSMSStates = area::SmsStates.base;
inline constexpr int PreSMSStatesMarkBytes = 128;
inline constexpr int PreSMSHeaderBytes = 16;
inline constexpr int PreSMSTextBytes = 512;
// Head, next-slot and state value of "none" / "free".
inline constexpr uint8_t PreSMSNone = 255;

constexpr uint32_t PreSMSHeaderAddress(int slot) {
    return area::SmsHeaders.base + 16 * uint32_t(slot);
}

// The lowest message index above `after` (up to 99) in use; 255 when there is none.
// GetNextValidPreSMS(cp, -1) is the first used message.
uint8_t GetNextValidPreSMS(const Codeplug& cp, int after);

// One step of rebuilding the message list from the slots as read (`stored`): when `source`
// names a used slot, its text, code and attributes go into message `target` (which comes
// into use), `target` moves on by one and `source` to the slot's successor; true when that
// successor is a slot. Otherwise false, nothing changed.
bool GetPreSMSIndexFromCommData(Codeplug& cp, std::span<const SMSData> stored, int& target,
                                int& source);

} // namespace hrx
