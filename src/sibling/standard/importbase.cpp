#include "importbase.h"

#include "core/records/codeplug.h"
#include "core/records/defaults.h"

namespace hrx {

namespace {

// Sets each named member of `to` to its value in `from`.
template <class T, class... M> void resetMembers(T& to, const T& from, M T::*... members) {
    ((to.*members = from.*members), ...);
}

} // namespace

std::unique_ptr<Codeplug> SiblingImportBase(const Codeplug& open) {
    auto cp = std::make_unique<Codeplug>(open);
    Codeplug defaults;
    InitCodeplugDefaults(defaults);

    resetMembers(*cp, defaults, &Codeplug::ChannelData, &Codeplug::SelfCodeData, &Codeplug::zones,
                 &Codeplug::ScanList, &Codeplug::CommunicationUnit, &Codeplug::Contacts,
                 &Codeplug::SMSData, &Codeplug::Fmdata, &Codeplug::GCall_List, &Codeplug::EMG_Codes,
                 &Codeplug::Tone2_Decode, &Codeplug::GpsExampleText, &Codeplug::APRS_Information);
    // The height unit is how the user enters altitudes, not data of the radio; no sibling
    // file carries it, and the program's unit is set from the codeplug after every open.
    cp->APRS_Information.highunit = open.APRS_Information.highunit;
    resetMembers(cp->ToneTip, defaults.ToneTip, &ToneTip::ToneTip_S, &ToneTip::ToneTip_E,
                 &ToneTip::ToneTip_O);

    using Settings = CodeplugSettings;
    resetMembers(cp->CodeplugSettings, defaults.CodeplugSettings, &Settings::Tone5Data,
                 &Settings::DTMFData, &Settings::Tone2Data, &Settings::option,
                 &Settings::alert_Information, &Settings::OneKeyData);
    return cp;
}

} // namespace hrx
