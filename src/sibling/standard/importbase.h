#pragma once
// The codeplug a sibling import fills: the defaults of a new codeplug, with the lists and
// records that no sibling file carries taken over from the codeplug that was open (its
// band, the auto-repeater offsets, the AM, NXDN and MDC1200 lists, the key lists, the zone
// switches, the extended options, the talker alias, the master ID, the relay black lists,
// the tone-tip tables A and B, the roaming lists, the received contacts and the APRS
// height unit). Everything a sibling file can carry starts from its default, so nothing of
// the open codeplug shows through a record the file fills.

#include <memory>

namespace hrx {

struct Codeplug;

std::unique_ptr<Codeplug> SiblingImportBase(const Codeplug& open);

} // namespace hrx
