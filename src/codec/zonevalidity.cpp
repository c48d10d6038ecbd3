// CheckZoneValid (categories.h): before the zones are encoded, a zone in use whose work
// channels are not both channels in use is taken out of use, and a working zone of either
// side that is no longer in use moves to the highest zone in use. The check never puts a
// zone back in use: a zone the user took out of use stays out. Only the working lists change.

#include "categories.h"

#include "core/records/codeplug.h"

namespace hrx {

namespace {

bool ChannelInUse(const Codeplug& cp, int16_t channel) {
    return channel >= 0 && channel < cp.ChannelData.size() && cp.ChannelData[channel].Valid == 1;
}

bool ZoneInUse(const Codeplug& cp, int16_t zone) {
    return zone >= 0 && zone < cp.zones.size() && cp.zones[zone].Valid == 1;
}

// A working zone outside the list counts as not in use. Without any zone in use it stays.
void MoveToZoneInUse(const Codeplug& cp, int16_t& workZone) {
    if (ZoneInUse(cp, workZone)) return;
    for (int z = cp.zones.size() - 1; z >= 0; --z) {
        if (cp.zones[z].Valid == 1) {
            workZone = int16_t(z);
            return;
        }
    }
}

} // namespace

void CheckZoneValid(Codeplug& cp, CodecState&) {
    for (zones& z : cp.zones)
        z.Valid = z.Valid == 1 && ChannelInUse(cp, z.CurWorkCH) && ChannelInUse(cp, z.CurWorkCH_Sub)
                      ? 1
                      : 0;
    hrx::option& option = cp.CodeplugSettings.option;
    MoveToZoneInUse(cp, option.Work_Zone1);
    MoveToZoneInUse(cp, option.Work_Zone2);
}

} // namespace hrx
