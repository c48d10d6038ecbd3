// Start values of the import buffers.

#include "importbuffers.h"

#include "core/records/defaultchannel.h"
#include "core/records/defaults.h"

#include <array>
#include <optional>
#include <utility>

namespace hrx {

namespace {

// A new contact's values, friend mark cleared: no contact file carries one, so a replaced
// list holds no friend until the friends saved before the import are marked again (as a
// pass over the whole list clearing every mark would leave it). Start values are made as
// records are first touched: an unused half million costs nothing.
template <size_t N> void resetContacts(FixedList<Contacts, N>& list) {
    list.setEach(InitDigitalContact);
}

void resetGroupLists(FixedList<GCall_List, 250>& list, KeptEntries<KeptGroupList>& kept) {
    list.setEach(InitGroupList);
    kept.reset(size_t(list.size()));
}

// The channel a file does not give: a copy of the run's new-channel template at its
// position. A list's untouched records are made by a plain function, so each template a run
// starts from is kept here, one function per template, for the life of the program: records
// a list makes later still follow its own run's template after the user edits the default
// channel. Templates seldom change (an edit of the default channel); once every place is
// taken, a run makes its channels at once instead.
using ChannelList = decltype(Codeplug::ChannelData);
constexpr size_t KeptChannelTemplates = 8;

std::array<std::optional<ChannelData>, KeptChannelTemplates>& channelTemplates() {
    static std::array<std::optional<ChannelData>, KeptChannelTemplates> kept;
    return kept;
}

template <size_t Place> void setTemplateChannel(ChannelData& c, size_t i) {
    c = *channelTemplates()[Place];
    c.ID = int16_t(i + 1);
}

template <size_t... Places>
constexpr std::array<ChannelList::SetRecord, KeptChannelTemplates>
templateSetters(std::index_sequence<Places...>) {
    return {setTemplateChannel<Places>...};
}

// The function that makes channels of `fresh`; none when no place is left for it.
ChannelList::SetRecord templateChannelSetter(const ChannelData& fresh) {
    static constexpr auto setters =
        templateSetters(std::make_index_sequence<KeptChannelTemplates>());
    auto& kept = channelTemplates();
    for (size_t p = 0; p < KeptChannelTemplates; ++p) {
        if (!kept[p]) kept[p] = fresh;
        if (*kept[p] == fresh) return setters[p];
    }
    return nullptr;
}

} // namespace

void InitImportBuffers(ImportBuffers& buffers, const Codeplug& cur) {
    buffers.imported.fill(false);
    buffers.languages.fill(0);
    buffers.bands = BandLimitsOf(cur.CodeplugSettings.Band);
    for (int k = 0; k < ListKindCount; ++k)
        InitImportBuffersOfKind(buffers, cur, ListKind(k));
}

void InitImportBuffersOfKind(ImportBuffers& buffers, const Codeplug& cur, ListKind kind) {
    Codeplug& b = buffers.lists;
    CodeplugSettings& s = b.CodeplugSettings;
    switch (kind) {
    case ListKind::Channels: {
        // A channel the file does not give is a new default channel, not in use. No channel
        // of the buffer is in use yet, so every one gets the template's own name.
        ChannelData fresh;
        NewChannelFromDefault(b, fresh, 1);
        fresh.Call_ID_Index = -1;
        fresh.GroupID_Index = -1;
        if (const ChannelList::SetRecord set = templateChannelSetter(fresh)) {
            b.ChannelData.resetTo(set);
        } else {
            for (int i = 0; i < b.ChannelData.size(); ++i) {
                b.ChannelData[size_t(i)] = fresh;
                b.ChannelData[size_t(i)].ID = int16_t(i + 1);
            }
        }
        buffers.channelRefs.reset(size_t(b.ChannelData.size()));
        break;
    }
    case ListKind::RadioIds:
        b.SelfCodeData.setEach(InitNumbered<SelfCodeData>);
        break;
    case ListKind::Zones:
        b.zones.setEach(InitZone);
        buffers.zoneMembers.reset(size_t(b.zones.size()));
        break;
    case ListKind::ScanLists:
        b.ScanList.setEach([](ScanList& l, size_t i) {
            InitNumbered(l, i);
            l.CH_Count = 0;
            l.CH_Index.fill(-1);
            l.Name.clear();
        });
        buffers.scanMembers.reset(size_t(b.ScanList.size()));
        break;
    case ListKind::CommunicationUnits:
        b.CommunicationUnit.setEach([](CommunicationUnit& u, size_t i) {
            InitNumbered(u, i);
            u.CallID.clear();
            u.Num = 0;
            u.CBName.clear();
        });
        break;
    case ListKind::Contacts:
        resetContacts(b.Contacts);
        break;
    case ListKind::RxContacts:
        resetContacts(b.RxContacts);
        break;
    case ListKind::ShortMessages:
        b.SMSData.setEach(InitMessage);
        break;
    case ListKind::AmChannels:
        b.Amdata.setEach([](Amdata& a, size_t i) {
            a = Amdata();
            a.ID = int16_t(i + 1);
        });
        buffers.codeplugAmChannels = cur.Amdata;
        break;
    case ListKind::FmChannels:
        b.Fmdata.setEach([](Fmdata& f, size_t i) {
            InitNumbered(f, i);
            f.Scan = 0;
            f.Name.clear();
        });
        break;
    case ListKind::GroupLists:
        resetGroupLists(b.GCall_List, buffers.groupMembers);
        break;
    case ListKind::NxdnGroupLists:
        resetGroupLists(b.NxdnGCall_List, buffers.nxdnGroupMembers);
        break;
    case ListKind::FiveToneEncode:
        for (int i = 0; i < 100; ++i) {
            Tone5Info& t = s.Tone5Data.Tone5Info[size_t(i)];
            t = Tone5Info();
            InitTone5Code(t, size_t(i));
            t.ToneShow.clear();
        }
        break;
    case ListKind::TwoToneEncode:
        for (int i = 0; i < 24; ++i) {
            tone2inf& t = s.Tone2Data.tone2inf[size_t(i)];
            t = tone2inf();
            InitTwoToneCode(t, size_t(i));
        }
        break;
    case ListKind::DtmfEncode:
        for (DTMFEncInfo& d : s.DTMFData.DTMFEncInfo) {
            d.Code.clear();
            d.Length = 0;
        }
        break;
    case ListKind::QuickCalls:
        s.OneKeyData.QiuckCall.fill(QiuckCall());
        break;
    case ListKind::StateInformation:
        for (int i = 0; i < 32; ++i)
            InitStatusText(s.OneKeyData.StatusInformation[size_t(i)], size_t(i));
        break;
    case ListKind::HotKeys:
        for (int i = 0; i < 18; ++i) {
            OneKeys& k = s.OneKeyData.OneKeys[size_t(i)];
            k = OneKeys();
            InitOneKey(k, i);
            k.Call_ID_Index = -1;
            k.Content_Index = -1;
        }
        buffers.hotKeyTargets.fill(KeptContact());
        break;
    case ListKind::AutoRepeaterOffsets:
        b.AutoRepFreqs.setEach([](double& f, size_t) { f = 0.0; });
        break;
    case ListKind::RoamChannels:
        b.Wander_Channel.setEach([](Wander_Channel& w, size_t) { w.Valid = 0; });
        break;
    case ListKind::RoamZones:
        b.RomaZoneList.setEach([](Cur_RomaZones& z, size_t i) {
            InitNumbered(z, i);
            z.RomaCH_Count = 0;
            z.Name.clear();
            z.RomaCH_Index.fill(-1);
        });
        buffers.roamMembers.reset(size_t(b.RomaZoneList.size()));
        break;
    case ListKind::NxdnContacts:
        b.PrivateContacts.setEach([](PrivateContacts& c, size_t) { c.Valid = 0; });
        break;
    case ListKind::NxdnRxContacts:
        b.PrivateRxContacts.setEach([](PrivateContacts& c, size_t) { c.Valid = 0; });
        break;
    case ListKind::AmZones:
        b.AMZoneDatas.setEach([](AMZoneDatas& z, size_t i) {
            z = AMZoneDatas();
            z.ID = int16_t(i + 1);
            z.CH_Index.fill(-1);
            z.CH_Scan.fill(-1);
        });
        break;
    case ListKind::RelayBlackList:
        b.Relay_Black_contact.setEach([](Relay_Black_contact& r, size_t) { r.Valid = 0; });
        break;
    case ListKind::RelayBlackRxList:
        b.Relay_Black_Rxcontact.setEach([](Relay_Black_contact& r, size_t) { r.Valid = 0; });
        break;
    case ListKind::MdcContacts:
        b.Mdc_Contacts.setEach(InitNumbered<Mdc_Contacts>);
        break;
    case ListKind::MdcCallList:
        for (int i = 0; i < MdcListCount; ++i) {
            b.mdc.mdc_list[size_t(i)].ENC_Valid = 0;
            b.mdc.mdc_list[size_t(i)].ID = int16_t(i + 1);
        }
        break;
    case ListKind::EncryptionCodes:
        b.EMG_Codes.setEach(InitEmergencyCode);
        break;
    // Settings records and the lists a file fills in place: the codeplug's own.
    case ListKind::AprsSettings:
        b.APRS_Information = cur.APRS_Information;
        break;
    case ListKind::ZoneSwitches:
        b.STR_ZONE_BARS = cur.STR_ZONE_BARS;
        break;
    case ListKind::OptionalSettings:
        s.option = cur.CodeplugSettings.option;
        b.Optional_Ex = cur.Optional_Ex;
        break;
    case ListKind::ToneTips:
        b.ToneTip = cur.ToneTip;
        break;
    case ListKind::NxdnEncryptionCodes:
        b.NXDN_EMG_Codes = cur.NXDN_EMG_Codes;
        break;
    case ListKind::NxdnStatusMessages:
        b.nxdnStatus = cur.nxdnStatus;
        break;
    case ListKind::AesKeys:
        b.EMG_Code32s = cur.EMG_Code32s;
        break;
    case ListKind::Arc4Keys:
        b.ARC4s = cur.ARC4s;
        break;
    case ListKind::NxdnSettings:
        b.nxdxSetting = cur.nxdxSetting;
        break;
    }
}

ImportRecords ConflictRecords(const ImportBuffers& buffers) {
    ImportRecords r;
    r.channels = &buffers.lists.ChannelData;
    r.radioIds = &buffers.lists.SelfCodeData;
    r.zoneList = &buffers.lists.zones;
    r.scanLists = &buffers.lists.ScanList;
    r.contacts = &buffers.lists.Contacts;
    return r;
}

} // namespace hrx
