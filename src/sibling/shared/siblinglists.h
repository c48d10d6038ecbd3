#pragma once
// The lists every sibling family's data holds with the same record type and capacity, so
// that each capacity has one place. A family's data takes them as its base and adds the lists
// whose form or size is its own (scan lists, received contacts, roaming tables).

#include "core/records/codeplug.h"

namespace hrx {

inline constexpr int SiblingChannelCount = 4002; // channels, then VFO A and VFO B
inline constexpr int SiblingContactCount = 10000;

struct SiblingLists {
    FixedList<hrx::ChannelData, SiblingChannelCount> Channels;
    FixedList<hrx::SelfCodeData, 250> RadioIds;
    FixedList<hrx::zones, 250> Zones;
    FixedList<hrx::CommunicationUnit, 128> CBs;
    FixedList<hrx::Contacts, SiblingContactCount> Contacts;
    FixedList<hrx::SMSData, 100> SMSs;
    FixedList<hrx::Fmdata, 101> FMs;
    FixedList<hrx::GCall_List, 250> GCalls; // G_Call holds the members (ContactID)
    FixedList<hrx::EMG_Codes, 32> EmgCodes;
    FixedList<double, 250> AutoRepFreqs;
    FixedList<hrx::Tone2_Decode, 16> Tone2Decodes;
    hrx::ToneTip ToneTips; // tables S, E and O reach the tree; A and B are only kept as read
    FixedText<32> GpsExampleText{};
};

} // namespace hrx
