#include "editors/channels/channelscanlist.h"

#include "core/lists/lookups.h"

#include <algorithm>

namespace hrx {

namespace {

// A slot names a scan list when that list is in use and has a name, whatever the name: a
// list may well be called like the "none" text.
bool NamesScanList(const Codeplug& cp, int value) {
    if (value < 0 || value >= cp.ScanList.size()) return false;
    const ScanList& list = cp.ScanList[value];
    return list.Valid > 0 && !list.Name.text().isEmpty();
}

} // namespace

void LoadChannelScanList(const Codeplug& cp, ChannelScanWork& work,
                         std::array<uint8_t, ChannelScanSlots>& slotBytes) {
    work.count = 0;
    for (const uint8_t value : slotBytes) {
        if (!NamesScanList(cp, value)) continue;
        bool listed = false;
        for (int k = 0; k < work.count; ++k)
            listed = listed || work.entries[k] == value;
        if (!listed) work.entries[work.count++] = value;
    }
    SaveChannelScanList(work, slotBytes);
}

void SaveChannelScanList(const ChannelScanWork& work,
                         std::array<uint8_t, ChannelScanSlots>& slotBytes) {
    for (int k = 0; k < ChannelScanSlots; ++k)
        slotBytes[k] = k < work.count ? uint8_t(work.entries[k]) : NoScanList;
}

QStringList ChannelScanListNames(const Codeplug& cp, const ChannelScanWork& work) {
    QStringList names;
    const int count = std::min(work.count, ChannelScanSlots);
    for (int k = 0; k < count; ++k)
        names << GetScanListName(cp, work.entries[k]);
    return names;
}

} // namespace hrx
