#pragma once
// The whole codeplug: every record list and settings record of the radio.
//
// The program keeps two instances, the working copy `Cur` that editors, the radio codec
// and the exchanges change, and the file image `Pre` that the file reader and writer use;
// copying one into the other and comparing them are whole-object operations. Counts are
// fixed; a list takes its memory when its records are first used (fixedlist.h), so an
// unused list costs nothing to make, copy, move or compare. Positions are 0-based.
//
// Members are named after their lists; the record types carry the same names, so they
// are written qualified here.

#include "aprs.h"
#include "channel.h"
#include "fixedlist.h"
#include "fixedtext.h"
#include "groups.h"
#include "ids.h"
#include "legacy.h"
#include "nxdnmdc.h"
#include "options.h"
#include "settings.h"
#include "smalllists.h"

namespace hrx {

// List sizes.
inline constexpr int ChannelCount = 4000; // channels 1-4000; positions 4000, 4001 are the VFOs
inline constexpr int VfoA = 4000;
inline constexpr int VfoB = 4001;
inline constexpr int ContactCount = 10000;
inline constexpr int RxContactCount = 500000;
inline constexpr int PrivateRxContactCount = 66000;
inline constexpr int FmVfo = 100;
inline constexpr int AmVfo = 256;
inline constexpr int ViewCount = 27;

struct Codeplug {
    // Record lists.
    FixedList<hrx::ChannelData, 4002> ChannelData;
    FixedList<hrx::SelfCodeData, 250> SelfCodeData;
    FixedList<hrx::zones, 250> zones;
    FixedList<hrx::ScanList, 250> ScanList;
    FixedList<hrx::CommunicationUnit, 128> CommunicationUnit;
    FixedList<hrx::Contacts, ContactCount> Contacts;
    FixedList<hrx::Contacts, RxContactCount> RxContacts;
    FixedList<hrx::Cur_RomaZones, 64> RomaZoneList;
    FixedList<hrx::STR_ZONE_BARS, 32> STR_ZONE_BARS;
    FixedList<hrx::ARC4s, 255> ARC4s;
    FixedList<hrx::Amdata, 257> Amdata;
    FixedList<hrx::nxdnStatus, 50> nxdnStatus;
    FixedList<hrx::SMSData, 100> SMSData;
    FixedList<hrx::Fmdata, 101> Fmdata;
    FixedList<hrx::Mdc_Contacts, 128> Mdc_Contacts;
    FixedList<hrx::GCall_List, 250> GCall_List;
    FixedList<hrx::EMG_Code32s, 255> EMG_Code32s;
    FixedList<double, 250> AutoRepFreqs; // auto-repeater offsets, MHz
    FixedList<hrx::Wander_Channel, 250> Wander_Channel;
    FixedList<hrx::GCall_List, 250> NxdnGCall_List;
    FixedList<hrx::PrivateContacts, 1000> PrivateContacts;
    FixedList<hrx::AMZoneDatas, 16> AMZoneDatas;
    FixedList<hrx::PrivateContacts, PrivateRxContactCount> PrivateRxContacts;
    FixedList<hrx::Relay_Black_contact, 1000> Relay_Black_contact;
    FixedList<hrx::Relay_Black_contact, 1000> Relay_Black_Rxcontact;
    FixedList<hrx::EMG_Codes, 32> EMG_Codes;
    FixedList<hrx::Tone2_Decode, 16> Tone2_Decode;
    FixedList<hrx::GroupContact, 250> GroupContact;

    // Lists used only by the loader of the older file layout.
    FixedList<hrx::OldRecord28, 256> OldList28_1;
    FixedList<hrx::OldRecord28, 256> OldList28_2;
    FixedList<hrx::OldRecord28, 256> OldList28_3;
    FixedList<hrx::SMSData, 100> OldSMS_1;
    FixedList<hrx::SMSData, 100> OldSMS_2;
    FixedList<hrx::SMSData, 100> OldSMS_3;
    FixedList<hrx::OldRecord52, 50000> OldList52;
    FixedList<hrx::OldRecord8, 50000> OldList8;

    // Single settings records.
    hrx::CodeplugSettings CodeplugSettings{};
    hrx::Optional_Ex Optional_Ex{};
    hrx::ToneTip ToneTip{};
    hrx::Talk_Alias Talk_Alias{};
    FixedText<32> GpsExampleText{};
    hrx::APRS_Information APRS_Information{};
    hrx::MasterCodeData MasterCodeData{};
    hrx::nxdxSetting nxdxSetting{};
    hrx::mdc mdc{};
    hrx::NXDN_EMG_Codes NXDN_EMG_Codes{};

    bool operator==(const Codeplug&) const = default;
};

} // namespace hrx
