#include "importbase.h"

#include "core/records/codeplug.h"
#include "core/records/defaults.h"

namespace hrx {

std::unique_ptr<Codeplug> SiblingImportBase(const Codeplug& open) {
    auto cp = std::make_unique<Codeplug>(open);
    Codeplug defaults;
    InitCodeplugDefaults(defaults);

    cp->ChannelData = defaults.ChannelData;
    cp->SelfCodeData = defaults.SelfCodeData;
    cp->zones = defaults.zones;
    cp->ScanList = defaults.ScanList;
    cp->CommunicationUnit = defaults.CommunicationUnit;
    cp->Contacts = defaults.Contacts;
    cp->SMSData = defaults.SMSData;
    cp->Fmdata = defaults.Fmdata;
    cp->GCall_List = defaults.GCall_List;
    cp->EMG_Codes = defaults.EMG_Codes;
    cp->Tone2_Decode = defaults.Tone2_Decode;
    cp->GpsExampleText = defaults.GpsExampleText;
    cp->APRS_Information = defaults.APRS_Information;
    // The height unit is how the user enters altitudes, not data of the radio; no sibling
    // file carries it, and the program's unit is set from the codeplug after every open.
    cp->APRS_Information.highunit = open.APRS_Information.highunit;
    cp->ToneTip.ToneTip_S = defaults.ToneTip.ToneTip_S;
    cp->ToneTip.ToneTip_E = defaults.ToneTip.ToneTip_E;
    cp->ToneTip.ToneTip_O = defaults.ToneTip.ToneTip_O;

    CodeplugSettings& s = cp->CodeplugSettings;
    const CodeplugSettings& d = defaults.CodeplugSettings;
    s.Tone5Data = d.Tone5Data;
    s.DTMFData = d.DTMFData;
    s.Tone2Data = d.Tone2Data;
    s.option = d.option;
    s.alert_Information = d.alert_Information;
    s.OneKeyData = d.OneKeyData;
    return cp;
}

} // namespace hrx
