#pragma once
// The members of a codeplug as data: every record list and every settings record, as
// pointers to members, for the walks that go over all of them (a save lending the working
// copy's lists, a copy made whole or not at all). A test holds the two tables to the
// codeplug's layout, so that a member added there and not here is found.

#include "codeplug.h"

#include <tuple>

namespace hrx {

inline constexpr std::tuple CodeplugLists{
    &Codeplug::ChannelData,
    &Codeplug::SelfCodeData,
    &Codeplug::zones,
    &Codeplug::ScanList,
    &Codeplug::CommunicationUnit,
    &Codeplug::Contacts,
    &Codeplug::RxContacts,
    &Codeplug::RomaZoneList,
    &Codeplug::STR_ZONE_BARS,
    &Codeplug::ARC4s,
    &Codeplug::Amdata,
    &Codeplug::nxdnStatus,
    &Codeplug::SMSData,
    &Codeplug::Fmdata,
    &Codeplug::Mdc_Contacts,
    &Codeplug::GCall_List,
    &Codeplug::EMG_Code32s,
    &Codeplug::AutoRepFreqs,
    &Codeplug::Wander_Channel,
    &Codeplug::NxdnGCall_List,
    &Codeplug::PrivateContacts,
    &Codeplug::AMZoneDatas,
    &Codeplug::PrivateRxContacts,
    &Codeplug::Relay_Black_contact,
    &Codeplug::Relay_Black_Rxcontact,
    &Codeplug::EMG_Codes,
    &Codeplug::Tone2_Decode,
    &Codeplug::GroupContact,
    &Codeplug::OldList28_1,
    &Codeplug::OldList28_2,
    &Codeplug::OldList28_3,
    &Codeplug::OldSMS_1,
    &Codeplug::OldSMS_2,
    &Codeplug::OldSMS_3,
    &Codeplug::OldList52,
    &Codeplug::OldList8,
};

inline constexpr std::tuple CodeplugRecords{
    &Codeplug::CodeplugSettings, &Codeplug::Optional_Ex,    &Codeplug::ToneTip,
    &Codeplug::Talk_Alias,       &Codeplug::GpsExampleText, &Codeplug::APRS_Information,
    &Codeplug::MasterCodeData,   &Codeplug::nxdxSetting,    &Codeplug::mdc,
    &Codeplug::NXDN_EMG_Codes,
};

// Calls `visit(member)` for every list (ForEachList) or settings record (ForEachRecord) in
// declaration order, `member` its pointer to member: `visit` applies it to the codeplugs it
// works on.
template <class Visit> constexpr void ForEachList(Visit&& visit) {
    std::apply([&visit](auto... member) { (visit(member), ...); }, CodeplugLists);
}
template <class Visit> constexpr void ForEachRecord(Visit&& visit) {
    std::apply([&visit](auto... member) { (visit(member), ...); }, CodeplugRecords);
}

// `to` becomes a copy of `from`, whole or not at all: the memory the copy takes is taken
// first, so that when there is none (std::bad_alloc) `to` is as it was. A list that holds its
// block already takes no more (a working copy copied into keeps its lists where they are).
void CopyCodeplug(Codeplug& to, const Codeplug& from);

// Every list of `cp` takes its block now (FixedList::reserve), so that no later copy into it
// takes memory: what a command that ends in such a copy takes before it changes anything.
// Throws std::bad_alloc when the memory is not there; the blocks taken stay, no record
// changes.
void ReserveLists(Codeplug& cp);

} // namespace hrx
