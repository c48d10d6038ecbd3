#include "editors/channels/bulksetters.h"

namespace hrx {

// A record is in use at any Valid above 0: files and imports may hold values other than 1.
void SetAllZonesHidden(Codeplug& cp, bool on) {
    for (zones& z : cp.zones)
        if (z.Valid > 0) z.hide = on ? 1 : 0;
}

void SetAllChannelsTalkerAlias(Codeplug& cp, bool on) {
    for (ChannelData& ch : cp.ChannelData)
        if (ch.Valid > 0) ch.SctTxTalkAliasEn = on ? 1 : 0;
}

QString BulkFlagSetter::title() const {
    // The zone title keeps the window's own spelling.
    return flag_ == BulkFlag::ZoneHide ? QStringLiteral("Zone Hide Operaiton")
                                       : QStringLiteral("Channel Talker Alias Operation");
}

QString BulkFlagSetter::frameCaption() const {
    return flag_ == BulkFlag::ZoneHide ? QStringLiteral("Zone Hide Operation")
                                       : QStringLiteral("Channel Talker Alias Operation");
}

void BulkFlagSetter::apply(Codeplug& cp) const {
    if (flag_ == BulkFlag::ZoneHide)
        SetAllZonesHidden(cp, allChecked_);
    else
        SetAllChannelsTalkerAlias(cp, allChecked_);
}

} // namespace hrx
