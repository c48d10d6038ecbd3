#pragma once
// The scan-list work list of the channel being edited: the scan lists the channel belongs
// to, in slot order, without repeats. The channel editor loads it from the edit copy's eight
// slots, the channel scan-list dialog edits it, and the editor writes it back. The editor's
// dialog owns the work list and hands it to the editor.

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

// Fills `work` with the slots that name a used scan list, in slot order, each once, then
// rewrites the slots from it (so the slots come back packed).
void LoadChannelScanList(const Codeplug& cp, ChannelScanWork& work,
                         std::array<uint8_t, ChannelScanSlots>& slotBytes);
// Slot k := entry k of `work` below its count, 255 for the rest.
void SaveChannelScanList(const ChannelScanWork& work,
                         std::array<uint8_t, ChannelScanSlots>& slotBytes);
// The names of the entries of `work`, in order.
QStringList ChannelScanListNames(const Codeplug& cp, const ChannelScanWork& work);

} // namespace hrx
