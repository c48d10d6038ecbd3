#pragma once
// The scan-list work list of the channel being edited: the scan lists the channel belongs
// to, in slot order, without repeats. The channel editor loads it from the edit copy's eight
// slots, the channel scan-list dialog edits it, and the editor writes it back.

#include "core/records/codeplug.h"

#include <QStringList>

#include <array>
#include <cstdint>

namespace hrx {

inline constexpr int ChannelScanSlots = 8;
inline constexpr uint8_t NoScanList = 255;

struct ChannelScanWork {
    std::array<int16_t, ChannelScanSlots> entries{}; // 0-based scan-list positions
    int count = 0;
    bool dialogResult = false; // set by the scan-list dialog's OK
};

// The program-wide work list.
ChannelScanWork& ScanListWork();

// Fills the work list with the slots that name a used scan list, in slot order, each once,
// then rewrites the slots from it (so the slots come back packed).
void LoadChannelScanList(const Codeplug& cp, std::array<uint8_t, ChannelScanSlots>& slotBytes);
// Slot k := entry k below the count, 255 for the rest.
void SaveChannelScanList(std::array<uint8_t, ChannelScanSlots>& slotBytes);
// The names of the work-list entries, in order.
QStringList ChannelScanListNames(const Codeplug& cp);

} // namespace hrx
